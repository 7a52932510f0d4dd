// Every window of the program on a small (1024×768) and a large (1600×1000) screen, in every
// language: no window is wider or taller than the screen or can only be made so, every control
// can be reached (inside its window, or inside a part that scrolls), and no caption is wider
// than its control as the control's own font measures it (labels, buttons, check boxes, radio
// buttons, group box titles, tab texts and table headings). The screen is the offscreen
// platform's, sized by the configuration CTest passes (tests/data/screens/). Pictures of the
// main window in German and Polish and of the save prompt in German and Chinese go to
// build/test-artefacts/window-fit/.
#include "aboutbox.h"
#include "audiosettings.h"
#include "audiosourcedialog.h"
#include "changelanguage.h"
#include "changeraintype.h"
#include "compositeopeners.h"
#include "compositetlclose.h"
#include "compositetlform.h"
#include "constructionkind.h"
#include "flankingpicture.h"
#include "fmfacadefactors.h"
#include "fmindooroutdoorcalc.h"
#include "fmrt.h"
#include "fmsettings.h"
#include "fmsourcespectrumcalculator.h"
#include "helpcollection.h"
#include "helpwindow.h"
#include "leakpicture.h"
#include "libraryopeners.h"
#include "mainwindowenv.h"
#include "programhelp.h"
#include "programwindows.h"
#include "progresswindow.h"
#include "projectcontroller.h"
#include "receiverdialog.h"
#include "settingswindow.h"
#include "sidepanelcore.h"
#include "startup.h"
#include "uitexts_calculators.h"
#include "uitexts_mainwindow.h"
#include "wrapradiobutton.h"

// Forms whose Ui classes live in the program's namespace: after the ones whose Ui classes are
// global, which would no longer find theirs.
#include "ctlpdfdialog.h"
#include "materialregionsproperty.h"
#include "materialslist.h"
#include "pdfdialog.h"
#include "textureform.h"
#include "textureproperty.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace sorvo::testing {
namespace {

// Captions the program shortens on purpose, each with its whole text as a tip: the end of
// the object path the faults name.
const QStringList& DeliberateElisions() {
    static const QStringList kept = {
        // The construction pages' tabs on a narrow window in a language with long page names.
        QStringLiteral("/ConstructionPanel/PcConstruction/qt_tabwidget_tabbar#tab"),
    };
    return kept;
}

bool Deliberate(const QString& where) {
    for (const QString& kept : DeliberateElisions())
        if (where.contains(kept)) return true;
    return false;
}

QString PathOf(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (const QWidget* p = w; p != nullptr && p != top; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(u'/');
}

QString Plain(QString text) {
    // A mnemonic's "&" is not drawn, "&&" draws one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

bool IsViewport(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area != nullptr && area->viewport() == w;
}

// Widgets inside a compound control (a combo box's line edit, a spin box's, a view's cell
// editors, a chart) are that control's business.
bool InsideCompound(const QWidget* w, const QWidget* window) {
    // A view's headers are its own captions.
    const QWidget* from = qobject_cast<const QHeaderView*>(w) ? w->parentWidget() : w;
    for (const QWidget* p = from->parentWidget(); p != nullptr && p != window;
         p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QChartView*>(p) ||
            qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QChartView*>(w);
}

// The frame a window manager draws around a window, which the offscreen screen does not: a
// title bar above it and a border on every side, as common window managers draw them. A window
// fits the screen when its frame lies on the screen's free area.
constexpr int kTitleBar = 28;
constexpr int kBorder = 4;

// Where the window's frame lies: the platform's where it draws one as large as the allowance
// above, else the allowance around the window. (The offscreen platform gives a window a border
// of a pixel or two and no title bar: taken as the frame, a window 760 pixels high seemed to
// fit a screen 768 high.)
QRect FrameOf(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect platform = window->frameGeometry();
    return QRect(QPoint(std::min(platform.left(), inner.left() - kBorder),
                        std::min(platform.top(), inner.top() - kTitleBar - kBorder)),
                 QPoint(std::max(platform.right(), inner.right() + kBorder),
                        std::max(platform.bottom(), inner.bottom() + kBorder)));
}

class TFitCheck {
public:
    QStringList Faults;

    void Window(QWidget* window, const QString& name) {
        // A page shown for the first time lays out its nested parts one after the other.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        const QRect screen = window->screen()->availableGeometry();
        // The window with the window manager's frame around it, where the program put it.
        const QRect inner = window->geometry();
        const QRect frame = FrameOf(window);
        if (frame.width() > screen.width() || frame.height() > screen.height())
            Add(name, QStringLiteral("window %1x%2 and its frame on a screen of %3x%4")
                          .arg(inner.width())
                          .arg(inner.height())
                          .arg(screen.width())
                          .arg(screen.height()));
        else if (!screen.contains(frame))
            Add(name, QStringLiteral("window at %1,%2 %3x%4: its frame or title bar leaves the "
                                     "screen")
                          .arg(inner.x())
                          .arg(inner.y())
                          .arg(inner.width())
                          .arg(inner.height()));
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (least.width() + 2 * kBorder > screen.width() ||
            least.height() + kTitleBar + 2 * kBorder > screen.height())
            Add(name, QStringLiteral("window cannot be made smaller than %1x%2, and its frame")
                          .arg(least.width())
                          .arg(least.height()));
        // A tool bar shows each of its commands, or its overflow button that shows the rest.
        for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
            if (bar->window() != window || !bar->isVisible()) continue;
            const auto* more =
                bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            const bool overflow = more != nullptr && more->isVisible() && more->isEnabled();
            for (QAction* a : bar->actions()) {
                const QWidget* button = bar->widgetForAction(a);
                if (a->isSeparator() || !a->isVisible() || button == nullptr ||
                    button->isVisible() || overflow)
                    continue;
                Add(name + u'/' + bar->objectName(),
                    QStringLiteral("\"%1\" is hidden with no overflow button")
                        .arg(Plain(a->text())));
            }
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisible() || InsideCompound(w, window)) continue;
            const QString where = name + u'/' + PathOf(w, window);
            if (IsControl(w)) Reach(w, window, where);
            Caption(w, where);
            // The results chart of the main window (the materials editor's chart of a floor
            // covering still shortens its texts on a small screen).
            if (auto* chart = qobject_cast<QChartView*>(w);
                chart != nullptr && chart->objectName() == QLatin1String("Chart1"))
                ChartTexts(chart, where);
        }
    }

private:
    void Add(const QString& where, const QString& what) { Faults << where + ": " + what; }

    // A control is reachable when each part it sits in holds it whole, up to the window or to
    // a part that scrolls (checked on its own).
    void Reach(const QWidget* w, const QWidget* window, const QString& where) {
        QRect r = w->geometry();
        for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
            if (IsViewport(p)) return;
            if (!p->rect().adjusted(-1, -1, 1, 1).contains(r)) {
                Add(where, QStringLiteral("%1x%2 at %3,%4 outside %5 (%6x%7)")
                               .arg(r.width())
                               .arg(r.height())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(p == window ? QStringLiteral("the window") : p->objectName())
                               .arg(p->width())
                               .arg(p->height()));
                return;
            }
            if (p == window) return;
            r.translate(p->pos());
        }
    }

    // A chart's titles, axis titles and legend entries are drawn whole, not shortened.
    void ChartTexts(QChartView* view, const QString& where) {
        if (view->chart() == nullptr || view->chart()->scene() == nullptr) return;
        for (QGraphicsItem* item : view->chart()->scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (text == nullptr || !text->isVisible()) continue;
            // Qt Charts shortens a text that has no room with "...".
            const QString shown = text->toPlainText();
            if (shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026)))
                Add(where, QStringLiteral("the chart shows \"%1\" shortened").arg(shown));
        }
    }

    void Cut(const QString& where, const QString& text, int need, int room) {
        if (Deliberate(where)) return;
        Add(where, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room));
    }

    void Caption(QWidget* w, const QString& where) {
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) return;
            const QString text =
                label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                    ? label->text()
                    : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            if (label->wordWrap()) {
                const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                                   Qt::TextWordWrap, Plain(text));
                if (need.width() > room.width() + 1 || need.height() > room.height() + 1)
                    Cut(where, text, need.height(), room.height());
            } else {
                const int need = WidestLine(fm, Plain(text));
                if (need > room.width() + 1) Cut(where, text, need, room.width());
            }
        } else if (auto* wrap = qobject_cast<TWrapRadioButton*>(w)) {
            if (wrap->heightForWidth(wrap->width()) > wrap->height() + 1)
                Cut(where, wrap->text(), wrap->heightForWidth(wrap->width()), wrap->height());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (button->text().isEmpty()) return;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            opt.icon = button->icon();
            opt.iconSize = button->iconSize();
            const auto element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                             : QStyle::SE_RadioButtonContents;
            const QRect room = button->style()->subElementRect(element, &opt, button);
            const int need = WidestLine(fm, Plain(button->text()));
            if (need > room.width() + 1) Cut(where, button->text(), need, room.width());
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->text().isEmpty()) return;
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = push->text();
            const QRect contents =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            int room = contents.width();
            if (!push->icon().isNull()) room -= push->iconSize().width() + 4;
            const int need = WidestLine(fm, Plain(push->text()));
            if (need > room + 1) Cut(where, push->text(), need, room);
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                return;
            int room = tool->width() - 4;
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
                room -= tool->iconSize().width() + 4;
            const int need = WidestLine(fm, Plain(tool->text()));
            if (need > room + 1) Cut(where, tool->text(), need, room);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty()) return;
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.lineWidth = 1;
            opt.textAlignment = group->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (group->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                               QStyle::SC_GroupBoxLabel, group);
            if (label.left() < 0 || label.right() > group->width())
                Cut(where, group->title(), label.right(), group->width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            const int pad = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i)) continue;
                const QRect r = bar->tabRect(i);
                const int need = fm.horizontalAdvance(Plain(bar->tabText(i))) + pad;
                const bool vertical =
                    bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast;
                const int room = vertical ? r.height() : r.width();
                const QString tab = where + "#tab" + QString::number(i);
                if (need > room + 1)
                    Cut(tab, bar->tabText(i), need, room);
                else if ((vertical ? r.bottom() : r.right()) >
                         (vertical ? bar->height() : bar->width()))
                    Cut(tab, bar->tabText(i), r.right(), bar->width());
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // The grids' row headings are cells the program writes and the user cannot edit.
            // The style keeps the focus frame's margin on either side of a cell's text rectangle
            // and again inside it, beside the grid's line.
            const int margin =
                2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int r = 0; r < table->rowCount() && r < 60; ++r)
                for (int c = 0; c < table->columnCount() && c < 60; ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (item == nullptr || (item->flags() & Qt::ItemIsEditable) ||
                        item->text().trimmed().isEmpty() || table->isColumnHidden(c) ||
                        table->isRowHidden(r) || table->columnWidth(c) == 0)
                        continue;
                    const QFontMetrics cfm(item->font().resolve(table->font()));
                    const int need = WidestLine(cfm, item->text()) + 2 * margin + 1;
                    if (need > table->columnWidth(c) + 1)
                        Cut(where + QStringLiteral("#cell%1,%2").arg(r).arg(c), item->text(), need,
                            table->columnWidth(c));
                }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            QAbstractItemModel* m = header->model();
            if (m == nullptr) return;
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const bool horizontal = header->orientation() == Qt::Horizontal;
            const int n = horizontal ? m->columnCount() : m->rowCount();
            for (int i = 0; i < n && i < 100; ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
                const QString text =
                    m->headerData(i, header->orientation(), Qt::DisplayRole).toString();
                if (text.trimmed().isEmpty()) continue;
                QFont font = header->font();
                const QVariant role = m->headerData(i, header->orientation(), Qt::FontRole);
                if (role.canConvert<QFont>()) font = role.value<QFont>().resolve(font);
                const QFontMetrics hfm(font);
                // The text with half the header's margin on either side.
                const int need = WidestLine(hfm, text) + margin;
                const int room = horizontal ? header->sectionSize(i) : header->width();
                const int lines = int(text.count(u'\n')) + 1;
                const QString section = where + "#section" + QString::number(i);
                if (need > room + 1)
                    Cut(section, text, need, room);
                else if (lines * hfm.lineSpacing() >
                         (horizontal ? header->height() : header->sectionSize(i)) + 1)
                    Cut(section, text, lines * hfm.lineSpacing(),
                        horizontal ? header->height() : header->sectionSize(i));
            }
        }
    }
};

struct WindowFit : ::testing::Test {
    TProgramParts parts;
    TWindowFixture f;
    TWindowOpeners openers;
    TSettingsWindow* settings = nullptr;
    TCompositeTLForm* composite = nullptr;
    TFitCheck check;
    QString code;
    QSize screen;
    QFont desktopFont = QApplication::font();
    // Pictures of every window (SORVO_WINDOW_PICTURES=1), to look at them.
    bool pictures = qEnvironmentVariableIntValue("SORVO_WINDOW_PICTURES") != 0;

    void SetUp() override {
        ASSERT_TRUE(f.Started);
        // The help finds the guide the build compiled.
        qputenv(kHelpFileEnv, QByteArrayLiteral(SORVO_BINARY_DIR "/help/sorvo.qhc"));
        openers = MakeWindowOpeners(f.W(), parts);
        qunsetenv(kHelpFileEnv);
        f.W().SetOpeners(openers);
        composite = &CompositeWindow(f.W());
        settings = f.W().findChild<TSettingsWindow*>();
        ASSERT_NE(settings, nullptr);
        screen = QGuiApplication::primaryScreen()->size();
    }

    QString Size() const {
        return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    }

    void TearDown() override { QApplication::setFont(desktopFont); }

    // The font the desktop gives the program: in Chinese a Traditional Chinese desktop's, whose
    // lines are taller than those of the Latin font the test platform has (the outdoor window
    // stood 760 pixels high in it); fonts-noto-cjk, which scripts/install-deps.sh installs,
    // gives it on such a desktop. In the other languages the test platform's.
    void Switch(int index) {
        QFont font = desktopFont;
        if (index == LanguageChinese) font.setFamilies({QStringLiteral("Noto Sans CJK TC")});
        QApplication::setFont(font);
        f.W().State().Settings.LanguageIndex = static_cast<std::uint8_t>(index);
        f.W().ReapplyLanguage();
        code = LanguageCode(index);
    }

    void Picture(QWidget& w, const QString& name) {
        ArtefactDir(QStringLiteral("window-fit"));
        EXPECT_TRUE(SaveArtefact(w,
                                 QStringLiteral("window-fit/%1-%2-%3.png").arg(name, code, Size()),
                                 TPendingEvents::Process));
    }

    // Checks `window` on each page of each of its tab widgets, the nested ones on each page of
    // theirs.
    void CheckPages(QWidget* window, const QString& name) {
        check.Window(window, name);
        QSet<QTabWidget*> visited;
        CheckTabs(window, name, visited);
    }

    void CheckTabs(QWidget* window, const QString& name, QSet<QTabWidget*>& visited) {
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (tabs->window() != window || !tabs->isVisible() || visited.contains(tabs)) continue;
            visited.insert(tabs);
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
                {
                    QSignalBlocker block(tabs);
                    tabs->setCurrentIndex(i);
                }
                const QString page = name + u'#' + tabs->objectName() + QString::number(i);
                if (i != was) {
                    check.Window(window, page);
                    if (pictures) Picture(*window, page);
                }
                // The tab widgets this page holds.
                CheckTabs(window, page, visited);
            }
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(was);
        }
    }

    // Runs `open`; every modal window that comes up meanwhile is checked on all its pages
    // (and `inspect` is called with it) and then closed.
    void CheckModal(const QString& name, const std::function<void()>& open,
                    const std::function<void(QWidget&)>& inspect = {}) {
        int seen = 0;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            closer.stop();
            CheckPages(modal, name + (seen == 0 ? QString() : QString::number(seen)));
            if (pictures) Picture(*modal, name);
            if (inspect) inspect(*modal);
            ++seen;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
            closer.start();
        });
        closer.start();
        open();
        closer.stop();
        EXPECT_GT(seen, 0) << name.toStdString() << " showed no window";
    }

    // The main window on every page of every construction kind.
    void CheckMainWindow() {
        auto* kinds = f.C<QTabBar>("TsPartitionType");
        auto* pages = f.C<QTabWidget>("PcConstruction");
        for (int kind = 0; kind < kinds->count(); ++kind) {
            kinds->setCurrentIndex(kind);
            for (int page = 0; page < pages->count(); ++page) {
                if (!pages->isTabEnabled(page) || !pages->isTabVisible(page)) continue;
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
                check.Window(&f.W(), QStringLiteral("main#kind%1page%2").arg(kind).arg(page));
            }
        }
        kinds->setCurrentIndex(0);
        pages->setCurrentIndex(PageFrame1);
        // The main window's other pages: the results' tabs and the side panels'.
        QSet<QTabWidget*> visited{pages};
        CheckTabs(&f.W(), QStringLiteral("main"), visited);
    }

    // The windows the other windows open: the property dialogs' own, the listening dialogs,
    // the prompts, the PDF name dialogs, the editor's and the calculators' small dialogs.
    void CheckSmallerWindows() {
        QWidget* parent = &f.W();
        const TAppState& state = f.W().State();
        if (openers.EditProfile)
            CheckModal(QStringLiteral("profile"), [this] { openers.EditProfile(0); });
        if (openers.EditFloorCoverTable)
            CheckModal(QStringLiteral("floorcover"), openers.EditFloorCoverTable);
        if (openers.EditPart)
            for (const std::uint8_t part : {PartLayer, PartCavityAbsorber, PartCavity})
                CheckModal(QStringLiteral("part%1").arg(part), [this, part] {
                    TPropertiesSelection selection;
                    selection.PropertiesPartKind = part;
                    openers.EditPart(selection);
                });
        CheckModal(QStringLiteral("rain"), [&] {
            TFmChangeRainType d(parent);
            d.Ask(RainPromptTexts(state.Session, state.Project),
                  state.Texts.MainWindow->TxtChangeRainType);
        });
        CheckModal(QStringLiteral("source"), [&] {
            TAudioSettings audio;
            TFormAudioSource(parent).Edit(audio);
        });
        CheckModal(QStringLiteral("receiver"), [&] {
            TAudioSettings audio;
            TFmreceiverProperties(parent).Edit(audio);
        });
        CheckModal(QStringLiteral("contact"), [&] { TContact(CountrySetting{}, parent).exec(); });
        CheckModal(QStringLiteral("pdf"), [&] {
            TPDFDialog::Ask(parent, QStringLiteral("/projects/Riverside flats block 7.pdf"),
                            QStringLiteral("Riverside flats block 7.sxl"),
                            state.Texts.Calculators->TxtFileName);
        });
        CheckModal(QStringLiteral("calculatorpdf"), [&] {
            TCtlPDFDialog::Ask(parent, QStringLiteral("/projects/Harbour offices.pdf"),
                               QStringLiteral("Harbour offices"));
        });
        CheckModal(QStringLiteral("compositeclose"),
                   [&] { TFmCompositeTLClose(parent).Ask(QStringLiteral("Sorvo")); });
        CheckModal(QStringLiteral("leakpicture"), [&] { TFmLeakPicture(parent).exec(); });
        CheckModal(QStringLiteral("flankingpicture"), [&] {
            TFmFlankingPicture d(parent);
            d.ShowPath(0);
            d.exec();
        });
        CheckModal(QStringLiteral("texture"), [&] { TTextureForm::Pick(parent, 0x40C0F0, 0); });
        CheckModal(QStringLiteral("textureproperty"),
                   [&] { TFmTextureProperty::Pick(parent, 0x40C0F0, 0); });
        CheckModal(QStringLiteral("entryregions"), [&] {
            TFMMaterialRegionsProperty::Edit(parent, state.Texts, TRegionDialogFlags{});
        });
        CheckModal(QStringLiteral("materialslist"), [&] {
            TFmMaterialsList(QStringList{QStringLiteral("Standard plasterboard 12.5 mm")}, parent)
                .exec();
        });
        CheckModal(QStringLiteral("outdoorsettings"),
                   [&] { TFmSettings(parent).Choose(BandwidthOctave, 0, 0); });
        CheckModal(QStringLiteral("sourcespectrum"), [&] {
            TFmSourceSpectrumcalculator(parent).Choose(BandwidthOctave, state.Texts, '.');
        });
        CheckModal(QStringLiteral("facadefactors"),
                   [&] { TFmFacadeFactors(parent).Choose(TFacadeElement{}, QStringLiteral("5")); });
        CheckModal(QStringLiteral("reverberation"), [&] { TFmRT(parent).exec(); });
        // The progress window stands beside the main window, not over it.
        {
            TProgressBarForm& progress = f.W().Progress();
            progress.ShowProgress(QString());
            check.Window(&progress, QStringLiteral("progress"));
            progress.Finish();
        }
    }

    void CheckEveryWindow() {
        CheckMainWindow();
        CheckModal(QStringLiteral("settings"),
                   [this] { settings->Open(TSettingsPageId::General); });
        // The composite calculator kept from an earlier language, then made anew in this one,
        // as at its first opening in a run in this language.
        openers.OpenCompositeCalculator();
        CheckPages(composite, QStringLiteral("composite"));
        composite->hide();
        delete composite;
        composite = &CompositeWindow(f.W());
        openers.OpenCompositeCalculator();
        CheckPages(composite, QStringLiteral("composite-first"));
        if (pictures) Picture(*composite, QStringLiteral("composite"));
        composite->hide();
        CheckModal(QStringLiteral("about"), [this] { f.W().AboutBox().exec(); });
        CheckModal(QStringLiteral("editor"), openers.OpenMaterialsEditor);
        // Expert mode adds the protection lists to the editor's pages: each shows its three
        // levels whole, on more rows where the column is narrow.
        f.W().State().Settings.Flags.ExpertMode = true;
        CheckModal(
            QStringLiteral("editor-expert"), openers.OpenMaterialsEditor, [this](QWidget& editor) {
                auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("TFEPageControl"));
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    for (QListWidget* list : editor.findChildren<QListWidget*>()) {
                        if (!list->objectName().endsWith(QStringLiteral("ExpertSecurity")) ||
                            !list->isVisible())
                            continue;
                        for (int k = 0; k < list->count(); ++k)
                            if (!list->viewport()->rect().contains(
                                    list->visualItemRect(list->item(k))))
                                check.Faults << QStringLiteral("editor-expert/") +
                                                    list->objectName() + QStringLiteral(": ") +
                                                    QStringLiteral("\"%1\" is not shown whole")
                                                        .arg(list->item(k)->text());
                    }
                }
                tabs->setCurrentIndex(0);
            });
        f.W().State().Settings.Flags.ExpertMode = false;
        CheckModal(QStringLiteral("material"), [this] { openers.EditMaterial(0); });
        CheckModal(QStringLiteral("absorber"), openers.EditFacingAbsorber);
        CheckModal(QStringLiteral("dimensions"), openers.EditPanelDimensions);
        CheckModal(QStringLiteral("outdoor"), openers.OpenOutdoorIndoorCalculator);
        qDeleteAll(f.W().findChildren<TFmIndoorOutDoorCalc*>(Qt::FindDirectChildrenOnly));
        CheckModal(QStringLiteral("outdoor-first"), openers.OpenOutdoorIndoorCalculator);
        CheckModal(QStringLiteral("datasheet"), openers.ExportDatasheet);
        CheckModal(QStringLiteral("preview"), openers.PrintPreview);
        if (openers.EditJoist) CheckModal(QStringLiteral("joist"), openers.EditJoist);
        if (openers.EditAperture) CheckModal(QStringLiteral("aperture"), openers.EditAperture);
        if (openers.EditSlit) CheckModal(QStringLiteral("slit"), openers.EditSlit);
        CheckModal(QStringLiteral("userlists"), [this] { OpenUserListLocations(f.W(), &f.W()); });
        CheckModal(QStringLiteral("regions"), [this] { OpenRegionSettings(f.W(), &f.W()); });
        CheckSmallerWindows();
        // The windows the program keeps, shown or not: prompts, the PDF dialogs, the
        // contact window, the calculators' own dialogs.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(top);
            if (d == nullptr || d->isVisible() || qobject_cast<QMessageBox*>(d)) continue;
            if (d->metaObject()->className() == QByteArrayLiteral("QPrintPreviewDialog") ||
                d->metaObject()->className() == QByteArrayLiteral("QPrintDialog"))
                continue;
            d->show();
            CheckPages(d, QStringLiteral("kept:") +
                              QString::fromLatin1(d->metaObject()->className()) + d->objectName());
            d->hide();
        }
    }
};

TEST_F(WindowFit, EveryWindowFitsTheScreenAndShowsEveryCaptionWholeInEachLanguage) {
    for (int index = LanguageEnglish; index < LanguageCount; ++index) {
        Switch(index);
        check.Faults.clear();
        CheckEveryWindow();
        EXPECT_TRUE(check.Faults.isEmpty()) << code.toStdString() << " on " << Size().toStdString()
                                            << ": " << check.Faults.size() << " faults:\n"
                                            << check.Faults.join('\n').toStdString();
        if (index == LanguageGerman || index == LanguagePolish) {
            f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
            Picture(f.W(), QStringLiteral("main-frame"));
        }
    }
    Switch(LanguageEnglish);
}

// The save prompt's buttons are Qt's own: they speak the language, and the prompt fits.
TEST_F(WindowFit, TheSavePromptsButtonsSpeakTheLanguage) {
    f.W().AskSaveChangesChoice = f.DefaultAskSaveChanges;
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("17"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(f.W().Project().Modified());
    const struct {
        int Language;
        const char16_t* Save;
    } rows[] = {{LanguageEnglish, u"Save"},
                {LanguageGerman, u"Speichern"},
                {LanguageChinese, u"儲存"},
                {LanguageSwedish, u"Spara"}};
    for (const auto& row : rows) {
        Switch(row.Language);
        QStringList buttons;
        CheckModal(
            QStringLiteral("save prompt"), [this] { f.W().Project().MaySaveChanges(); },
            [&](QWidget& prompt) {
                for (QAbstractButton* b : prompt.findChildren<QPushButton*>()) buttons << b->text();
                if (row.Language == LanguageGerman || row.Language == LanguageChinese)
                    Picture(prompt, QStringLiteral("save-prompt"));
            });
        EXPECT_TRUE(buttons.contains(QString::fromUtf16(row.Save)))
            << code.toStdString() << ": " << buttons.join(u", ").toStdString();
    }
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
    Switch(LanguageEnglish);
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

// A language chosen while the settings dialog is up (on its General page, with Apply): the
// dialog grows to the new language's tabs and captions as when it is opened in it.
TEST_F(WindowFit, TheSettingsDialogFitsALanguageChosenWhileItIsUp) {
    for (const int language : {LanguageGerman, LanguageChinese, LanguagePolish}) {
        Switch(LanguageEnglish);
        QSize before, after, wanted;
        CheckModal(
            QStringLiteral("settings"), [this] { settings->Open(TSettingsPageId::General); },
            [&](QWidget& d) {
                before = d.size();
                // The user's way: the language on the General page, then Apply.
                auto* choice = d.findChild<QRadioButton*>(
                    QStringLiteral("LanguageRadioGroup_%1").arg(language));
                ASSERT_NE(choice, nullptr);
                choice->click();
                d.findChild<QPushButton*>(QStringLiteral("Applybutton"))->click();
                code = LanguageCode(language);
                // The dialog lays itself out again once every page has its new texts.
                QTest::qWait(50);
                after = d.size();
                wanted = d.sizeHint().boundedTo(d.screen()->availableGeometry().size());
                check.Window(&d, QStringLiteral("settings after the switch to ") + code);
            });
        EXPECT_GE(after.width(), wanted.width())
            << code.toStdString() << ": " << before.width() << " px before the switch";
    }
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
    Switch(LanguageEnglish);
}

// The help window, in each language: on the screen with its title bar, every caption whole.
TEST_F(WindowFit, TheHelpWindowFitsTheScreenInEachLanguage) {
    auto* help = f.W().findChild<TProgramHelp*>();
    ASSERT_NE(help, nullptr);
    QStringList messages;
    help->ShowMessage = [&](const QString& text) { messages << text; };
    ASSERT_TRUE(help->ShowContents()) << messages.join('\n').toStdString();
    ASSERT_NE(help->Window(), nullptr);
    for (int index = LanguageEnglish; index < LanguageCount; ++index) {
        Switch(index);
        check.Faults.clear();
        CheckPages(help->Window(), QStringLiteral("help"));
        EXPECT_TRUE(check.Faults.isEmpty())
            << code.toStdString() << " on " << Size().toStdString() << ":\n"
            << check.Faults.join('\n').toStdString();
        if (index == LanguageGerman || index == LanguageChinese)
            Picture(*help->Window(), QStringLiteral("help"));
    }
    Switch(LanguageEnglish);
}

// The settings dialog is kept from one showing to the next: shown first in English and then in
// another language, it is as wide as the other language's tabs and captions need, and shows
// every tab and caption whole.
TEST_F(WindowFit, TheSettingsDialogFitsEachLanguageItIsShownIn) {
    const auto widthShown = [this] {
        QSize shown, wanted;
        CheckModal(
            QStringLiteral("settings"), [this] { settings->Open(TSettingsPageId::Roof); },
            [&](QWidget& d) {
                shown = d.size();
                wanted = d.sizeHint().boundedTo(d.screen()->availableGeometry().size());
            });
        return std::pair{shown, wanted};
    };
    Switch(LanguageEnglish);
    widthShown();
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        Switch(index);
        const auto [shown, wanted] = widthShown();
        EXPECT_GE(shown.width(), wanted.width()) << code.toStdString();
    }
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
    Switch(LanguageEnglish);
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

// At the main window's first size every command of its tool bar is in sight in every language,
// in expert mode too (Open old), none only behind the tool bar's overflow button; the commands
// shown by a picture alone are named by their tool tips.
TEST_F(WindowFit, EveryToolBarCommandIsInSightAtTheMainWindowsFirstSize) {
    const TWindowLayout first = WindowLayoutForScreen(QSize(1920, 1080));
    ASSERT_TRUE(first.SetWidth);
    f.W().resize(first.Width, first.Height);
    auto* bar = f.W().findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    auto* openOld = f.W().findChild<QAction*>(QStringLiteral("SpeedButton6"));
    ASSERT_NE(openOld, nullptr);
    for (const bool expert : {false, true}) {
        openOld->setVisible(expert);
        for (int index = LanguageEnglish; index < LanguageCount; ++index) {
            Switch(index);
            for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
            const std::string where = code.toStdString() + (expert ? ", expert mode" : "");
            const auto* more =
                bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(more == nullptr || !more->isVisible())
                << where << ": the overflow button shows on a tool bar " << bar->width()
                << " px wide";
            QStringList tips;
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                ASSERT_NE(button, nullptr) << where;
                EXPECT_TRUE(button->isVisible())
                    << where << ": \"" << Plain(a->text()).toStdString()
                    << "\" only behind the overflow";
                if (a->icon().isNull()) continue;
                EXPECT_TRUE(a->toolTip().startsWith(Plain(a->text())))
                    << where << ": the picture of \"" << Plain(a->text()).toStdString()
                    << "\" has the tip \"" << a->toolTip().toStdString() << "\"";
                tips << a->toolTip();
            }
            // Open and Open old were both "Recall from file".
            EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size())
                << where << ": " << tips.join(QStringLiteral(" | ")).toStdString();
        }
    }
    openOld->setVisible(false);
    Switch(LanguageEnglish);
}

} // namespace
} // namespace sorvo::testing
