/*
 * Keeps a table of the window's named objects and uses it to write calculated effects into widgets
 * and to carry inputs to and from the form. The constructor fills the table first and then derives
 * from it the button ids and the two arrays indexed by TControl. Apply pushes effects outwards,
 * while ReadInputs and ShowInputs run the parts that controllers registered. Captions and tool
 * tips are remembered as they are set, so ReapplyTexts can put them back.
 */
#include "windowbinding.h"

#include "framecodes.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <utility>

namespace sorvo {

namespace {

// The radio groups of the forms and their number of items.
const std::pair<const char*, int> kRadioGroups[] = {
    {"RgFrameType", kWallFrameItems},
    {"RgFrame2Type", kWallFrameItems},
    {"RgCeilingFrame", kCeilingFrameItems},
    {"RgCeilingFrame2", kCeilingFrameItems},
    {"RgSoundField", 2},
    {"ISORainRateRadioGroup", 4},
    {"RgEvaluationStandard", 2},
};

} // namespace

// Red sits in the lowest byte, so 0x00FF8000 becomes red 0, green 128, blue 255; bits above the
// third byte are dropped.
QColor ColourOf(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Only the Window role of a copied palette changes, and the auto fill makes a child widget paint
// it instead of letting its parent show through. Null is accepted so that Apply can pass on a
// failed cast.
void SetBackground(QWidget* w, int bgr) {
    if (w == nullptr) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColourOf(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// findChildren walks the whole tree but leaves out the root itself, which is why the root is
// inserted separately. Two objects with one name share a single entry, and the later insert wins.
TWindowBinding::TWindowBinding(QWidget* root) {
    const auto objects = root->findChildren<QObject*>();
    for (QObject* o : objects) {
        if (o->objectName().isEmpty() || qobject_cast<QLayout*>(o) != nullptr) continue;
        // Qt's own parts of a widget (a tab widget's bar and stack) are not controls: blocking
        // their signals while the window is filled would leave a tab bar and its page apart.
        if (o->objectName().startsWith(QLatin1String("qt_"))) continue;
        controls_.insert(o->objectName(), o);
    }
    controls_.insert(root->objectName(), root);
    // The groups and their buttons by their names, from the table just made rather than a
    // search of the whole window for each.
    QHash<QString, QButtonGroup*> groups;
    for (const auto& [name, count] : kRadioGroups) {
        // A group is looked up as its name plus Buttons, and its buttons as the name plus an
        // index: RgSoundField uses RgSoundFieldButtons, RgSoundField_0 and RgSoundField_1. Each
        // button's id is that index, which lets Apply turn a stored index straight into a button.
        const QString groupName = QString::fromLatin1(name);
        auto* group =
            qobject_cast<QButtonGroup*>(controls_.value(groupName + QStringLiteral("Buttons")));
        if (group == nullptr) continue;
        for (int i = 0; i < count; ++i) {
            auto* button = qobject_cast<QAbstractButton*>(
                controls_.value(QStringLiteral("%1_%2").arg(groupName).arg(i)));
            if (button != nullptr) group->setId(button, i);
        }
        groups.insert(groupName, group);
    }
    BindIds(groups);
}

TWindowBinding::~TWindowBinding() = default;

// Needs controls_ filled first. A name missing from either table yields null in its array, and the
// casts and tests in Apply skip such an id.
void TWindowBinding::BindIds(const QHash<QString, QButtonGroup*>& groups) {
    for (int i = 0; i < kControlCount; ++i) {
        const QString name = ControlName(static_cast<TControl>(i));
        bound_[static_cast<size_t>(i)] = controls_.value(name);
        boundGroups_[static_cast<size_t>(i)] = groups.value(name);
    }
}

// Lookups by id read bound_ and do not go back to controls_, so both are updated; a control whose
// name has no id is reachable by name alone.
void TWindowBinding::Add(QObject* control) {
    controls_.insert(control->objectName(), control);
    if (const auto id = ControlNamed(control->objectName()))
        bound_[static_cast<size_t>(*id)] = control;
}

QObject* TWindowBinding::Control(const QString& name) const {
    QObject* control = controls_.value(name);
    if (control == nullptr && !unknownNames_.contains(name)) unknownNames_.append(name);
    return control;
}

void TWindowBinding::SetCaption(const QString& name, const QString& text) {
    SetCaptionOf(Control(name), text);
}

void TWindowBinding::SetCaption(TControl control, const QString& text) {
    SetCaptionOf(Control(control), text);
}

// The tests run from the specific types to QWidget, since labels, buttons, group boxes and edits
// are widgets too and would otherwise be taken for notebook pages.
void TWindowBinding::SetCaptionOf(QObject* o, const QString& text) {
    if (o == nullptr) return;
    if (qobject_cast<QLineEdit*>(o) == nullptr && qobject_cast<QPlainTextEdit*>(o) == nullptr)
        captions_.insert(o, text);
    if (auto* label = qobject_cast<QLabel*>(o)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(o)) {
        box->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(o)) {
        action->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        QSignalBlocker block(edit);
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) {
        memo->setPlainText(text);
    } else if (auto* page = qobject_cast<QWidget*>(o)) {
        // A notebook page: its tab.
        for (QWidget* p = page->parentWidget(); p != nullptr; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                // A page's direct parent is the tab widget's inner stack, so the walk climbs until
                // it meets a QTabWidget. It stops at the nearest one; if the control is not itself
                // a page there, indexOf gives -1 and no tab changes.
                const int index = tabs->indexOf(page);
                if (index >= 0) tabs->setTabText(index, text);
                break;
            }
    }
}

void TWindowBinding::ReapplyTexts() {
    // SetCaptionOf inserts into captions_ while the loop runs, so the loop walks a copy that those
    // inserts cannot disturb.
    const QHash<QObject*, QString> captions = captions_;
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        SetCaptionOf(it.key(), it.value());
    for (auto it = hints_.cbegin(); it != hints_.cend(); ++it) it.key()->setToolTip(it.value());
}

void TWindowBinding::Apply(const TCalcEffects& fx) {
    const TPresentation& P = fx.Presentation;
    for (const TFieldRewrite& r : fx.FieldRewrites)
        if (auto* edit = ControlAs<QLineEdit>(r.Control)) {
            QSignalBlocker block(edit);
            edit->setText(r.Text);
        }
    for (auto it = P.Captions.cbegin(); it != P.Captions.cend(); ++it)
        SetCaption(it.key(), it.value());
    for (auto it = P.Hints.cbegin(); it != P.Hints.cend(); ++it)
        if (auto* w = ControlAs<QWidget>(it.key())) {
            w->setToolTip(it.value());
            hints_.insert(w, it.value());
        }
    for (auto it = P.Visible.cbegin(); it != P.Visible.cend(); ++it) {
        if (auto* w = ControlAs<QWidget>(it.key()))
            w->setVisible(it.value());
        else if (auto* a = ControlAs<QAction>(it.key()))
            a->setVisible(it.value());
    }
    for (auto it = P.Enabled.cbegin(); it != P.Enabled.cend(); ++it) {
        if (auto* w = ControlAs<QWidget>(it.key()))
            w->setEnabled(it.value());
        else if (auto* a = ControlAs<QAction>(it.key()))
            a->setEnabled(it.value());
    }
    for (auto it = P.Indices.cbegin(); it != P.Indices.cend(); ++it) {
        const TControl name = it.key();
        if (claimed_[static_cast<size_t>(name)]) continue;
        // An index without a matching button leaves the group's choice as it was.
        if (QButtonGroup* g = boundGroups_[static_cast<size_t>(name)]) {
            QSignalBlocker block(g);
            if (QAbstractButton* b = g->button(it.value())) b->setChecked(true);
        } else if (auto* tabs = ControlAs<QTabWidget>(name)) {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(it.value());
        } else if (auto* bar = ControlAs<QTabBar>(name)) {
            QSignalBlocker block(bar);
            bar->setCurrentIndex(it.value());
        } else if (auto* spin = ControlAs<QSpinBox>(name)) {
            QSignalBlocker block(spin);
            spin->setValue(it.value());
        }
    }
    for (auto it = P.Checked.cbegin(); it != P.Checked.cend(); ++it)
        if (auto* box = ControlAs<QAbstractButton>(it.key())) {
            QSignalBlocker block(box);
            box->setChecked(it.value());
        }
    for (auto it = P.TabVisible.cbegin(); it != P.TabVisible.cend(); ++it) {
        if (claimed_[static_cast<size_t>(it.key())]) continue;
        if (auto* tabs = ControlAs<QTabWidget>(it.key())) {
            QSignalBlocker block(tabs);
            for (auto t = it.value().cbegin(); t != it.value().cend(); ++t)
                if (tabs->isTabVisible(t.key()) != t.value())
                    tabs->setTabVisible(t.key(), t.value());
        }
    }
    for (auto it = P.Colours.cbegin(); it != P.Colours.cend(); ++it)
        SetBackground(ControlAs<QWidget>(it.key()), it.value());
    // With three panels set, keys 0 to 2 are written, while -1 or 3 is skipped.
    for (auto it = P.StatusPanels.cbegin(); it != P.StatusPanels.cend(); ++it)
        if (it.key() >= 0 && it.key() < static_cast<int>(statusPanels_.size()))
            statusPanels_[static_cast<size_t>(it.key())]->setText(it.value());
    // The parts run in the order they were added and find the controls above already written.
    for (const TEffectsPart& part : effectsParts_) part(fx);
}

void TWindowBinding::ReadInputs(TMainInputs& inputs) const {
    // All parts fill the same inputs, in the order added; an unset function is skipped because
    // calling an empty std::function throws.
    for (const TInputPart& part : inputParts_)
        if (part.Read) part.Read(inputs);
}

void TWindowBinding::ShowInputs(const TMainInputs& inputs) {
    // The blockers need a named local: they then hold until the function returns, after the last
    // part has shown its values.
    const auto blockers = BlockAll();
    for (const TInputPart& part : inputParts_)
        if (part.Show) part.Show(inputs);
}

// Each blocker keeps a pointer to its control and uses it when destroyed, so the result must not
// outlive the controls.
std::vector<std::unique_ptr<QSignalBlocker>> TWindowBinding::BlockAll() const {
    // Every named object once (the button groups are among them), so each blocker restores
    // what it found.
    std::vector<std::unique_ptr<QSignalBlocker>> b;
    b.reserve(static_cast<size_t>(controls_.size()));
    for (QObject* o : controls_) b.push_back(std::make_unique<QSignalBlocker>(o));
    return b;
}

} // namespace sorvo
