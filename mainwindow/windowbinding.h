// The main window's controls by their Designer names, and the one place that turns the
// controls the core writes in its effects (TPresentation, TFieldRewrite, by TControl) into
// widgets: each id is bound to its widget once, when the binding is made. Controllers bind
// their part of the form to the inputs through typed tables of widget pointers
// (AddInputPart) and apply what only they know (AddEffectsPart): the result grids, the
// chart, the construction pages. The window's code reaches a control by its typed id, or
// through the form's own member; a few tables still name controls as text (the window's
// captions, the radio buttons of a group), and a name that no control carries is noted
// (UnknownNames), so a test finds a renamed control there too. The language fonts' table
// names controls as text as well, but reaches them by their ids (ControlNamed), which a test
// holds to the table.
#pragma once

#include "calceffects.h"
#include "maininputs.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QSignalBlocker;
class QWidget;

namespace sorvo {

// A colour 0x00BBGGRR as the window shows it, and a widget's background in one.
QColor ColourOf(int bgr);
void SetBackground(QWidget* widget, int bgr);

class TWindowBinding {
public:
    // Every named child of `root` (layouts and Qt's own parts aside), and the radio groups the
    // forms declare.
    explicit TWindowBinding(QWidget* root);
    ~TWindowBinding();

    // A control made at run time.
    void Add(QObject* control);
    // A control by its object name; null, and noted, when no control carries it.
    QObject* Control(const QString& name) const;
    template <class T> T* ControlAs(const QString& name) const {
        return qobject_cast<T*>(Control(name));
    }
    // The widget (or action) bound to a control id; null only for an id no control of the
    // forms carries (a test holds that there is none).
    QObject* Control(TControl control) const { return bound_[static_cast<size_t>(control)]; }
    template <class T> T* ControlAs(TControl control) const {
        return qobject_cast<T*>(Control(control));
    }
    // The buttons of a radio group by the group's id; null for an id that is no group.
    QButtonGroup* Group(TControl group) const { return boundGroups_[static_cast<size_t>(group)]; }
    // The names asked for that no control carried, in the order first asked.
    const QStringList& UnknownNames() const { return unknownNames_; }
    const QHash<QString, QObject*>& Controls() const { return controls_; }
    // The status bar's panels, by index.
    void SetStatusPanels(std::vector<QLabel*> panels) { statusPanels_ = std::move(panels); }

    // A caption by control name: a label's, a button's, a group's title, an action's, an
    // edit's text (its signals blocked), a memo's, or a notebook page's tab.
    void SetCaption(const QString& name, const QString& text);
    void SetCaption(TControl control, const QString& text);
    // The captions and hints set through here again, after the forms retranslated theirs
    // (an edit's or a memo's text is the user's and is never set again).
    void ReapplyTexts();

    // Applies `effects`: rewritten fields, captions, hints, visibility, enabling, indices,
    // ticks, tab visibility, colours and status panels, then each controller's part. Names
    // a controller claimed are left to its part.
    void Apply(const TCalcEffects& effects);
    using TEffectsPart = std::function<void(const TCalcEffects&)>;
    void AddEffectsPart(TEffectsPart part) { effectsParts_.push_back(std::move(part)); }
    void Claim(TControl control) { claimed_[static_cast<size_t>(control)] = true; }

    // How a controller reads its part of the form into the inputs and shows it from them.
    struct TInputPart {
        std::function<void(TMainInputs&)> Read;
        std::function<void(const TMainInputs&)> Show;
    };
    void AddInputPart(TInputPart part) { inputParts_.push_back(std::move(part)); }
    void ReadInputs(TMainInputs& inputs) const;
    // Shows the inputs with the signals of every control blocked, so nothing calculates.
    void ShowInputs(const TMainInputs& inputs);

    // Blocks the signals of every named control while it lives.
    std::vector<std::unique_ptr<QSignalBlocker>> BlockAll() const;

private:
    void SetCaptionOf(QObject* control, const QString& text);
    // Binds every control id to the control of its name, and to its radio group (of `groups`,
    // by name) if it is one.
    void BindIds(const QHash<QString, QButtonGroup*>& groups);

    QHash<QString, QObject*> controls_;
    mutable QStringList unknownNames_;
    std::array<QObject*, kControlCount> bound_{};
    std::array<QButtonGroup*, kControlCount> boundGroups_{};
    std::vector<QLabel*> statusPanels_;
    QHash<QObject*, QString> captions_;
    QHash<QWidget*, QString> hints_;
    std::array<bool, kControlCount> claimed_{};
    std::vector<TEffectsPart> effectsParts_;
    std::vector<TInputPart> inputParts_;
};

} // namespace sorvo
