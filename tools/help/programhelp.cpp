#include "programhelp.h"

#include "helpbrowser.h"
#include "helpcollection.h"
#include "helpwindow.h"
#include "screenfit.h"
#include "settingskeys.h"
#include "units.h"

#include <QApplication>
#include <QFileInfo>
#include <QHelpEngine>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

namespace sorvo {

namespace {

// The help window's size when none was kept, and the smallest kept size it takes.
constexpr QSize kDefaultSize(1100, 760);
constexpr QSize kSmallestSize(400, 300);

const QWidget* ShownPage(const QTabWidget& tabs) {
    const QWidget* page = tabs.currentWidget();
    while (page != nullptr) {
        const auto* inner = page->findChild<const QTabWidget*>();
        if (inner == nullptr || inner->currentWidget() == nullptr) break;
        page = inner->currentWidget();
    }
    return page;
}

} // namespace

THelpFocus HelpFocusOf(const QWidget* focused) {
    const QWidget* w = focused;
    if (const auto* bar = qobject_cast<const QTabBar*>(w))
        if (const auto* tabs = qobject_cast<const QTabWidget*>(bar->parentWidget()))
            if (const QWidget* page = ShownPage(*tabs)) w = page;
    THelpFocus focus;
    THelpFocusWindow current;
    for (; w != nullptr; w = w->parentWidget()) {
        if (w->isWindow()) {
            current.Window = w->objectName();
            focus.push_back(std::move(current));
            current = {};
        } else {
            current.Widgets << w->objectName();
        }
    }
    return focus;
}

TProgramHelp::TProgramHelp(QStringList candidates, QString workFolder, TSettingsStore store,
                           QObject* parent)
    : QObject(parent), candidates_(std::move(candidates)), workFolder_(std::move(workFolder)),
      store_(store) {}

TProgramHelp::~TProgramHelp() = default;

int TProgramHelp::Partition() const {
    return PartitionType ? PartitionType() : PtWall;
}

void TProgramHelp::Fail(const QString& text) {
    if (ShowMessage) {
        ShowMessage(text);
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), tr("Sorvo Help"), text);
}

bool TProgramHelp::Open() {
    if (engine_) return true;
    const std::optional<QString> found = FindHelpCollection(candidates_);
    if (!found) {
        Fail(HelpNotFoundMessage(candidates_));
        return false;
    }
    // The pages file the collection names, read from the collection as it was found.
    QString pages;
    {
        QHelpEngineCore probe(*found);
        if (!probe.setupData()) {
            Fail(HelpDamagedMessage(*found, tr("it is not a help collection")));
            return false;
        }
        pages = probe.documentationFileName(QString::fromLatin1(kHelpNamespace));
    }
    if (pages.isEmpty()) {
        Fail(HelpDamagedMessage(*found, tr("it does not hold Sorvo's guide")));
        return false;
    }
    if (!QFileInfo(pages).isFile()) {
        Fail(HelpNotFoundMessage({pages}));
        return false;
    }
    if (QHelpEngineCore::namespaceName(pages) != QLatin1String(kHelpNamespace)) {
        Fail(HelpDamagedMessage(pages, tr("it does not hold Sorvo's guide")));
        return false;
    }
    const THelpCopy copy = CopyHelpFiles({*found, pages}, workFolder_);
    if (!copy.Reason.isEmpty()) {
        Fail(HelpDamagedMessage(copy.FailedFile, copy.Reason));
        return false;
    }
    auto engine = std::make_unique<QHelpEngine>(copy.Files.at(0));
    engine->setUsesFilterEngine(true);
    // Made before the data is set up, so that it indexes the pages once they are.
    engine->searchEngine();
    if (!engine->setupData()) {
        Fail(HelpDamagedMessage(*found, engine->error()));
        return false;
    }
    if (engine->fileData(HelpTopicUrl(QString::fromLatin1(kHelpContentsTopic))).isEmpty()) {
        Fail(HelpDamagedMessage(pages, tr("its contents page cannot be read")));
        return false;
    }
    engine_ = std::move(engine);
    window_ = std::make_unique<THelpWindow>(*engine_);
    QSize size = kDefaultSize;
    if (const std::optional<QSize> kept = store_.ReadSize(keys::HelpWindowSize)) size = *kept;
    // The whole window on the screen, its title bar included.
    window_->resize(SizeOnScreen(*window_, size).expandedTo(kSmallestSize));
    PlaceOnScreen(*window_);
    window_->SizeToKeep = [store = store_](const QSize& s) {
        store.WriteSize(keys::HelpWindowSize, s);
    };
    return true;
}

bool TProgramHelp::ShowTopic(const QString& topic) {
    if (!Open()) return false;
    // Over a modal dialog the help window belongs to the dialog, so that it can be read and
    // used while the dialog waits.
    QWidget* modal = QApplication::activeModalWidget();
    window_->winId();
    if (QWindow* handle = window_->windowHandle()) {
        QWindow* owner = nullptr;
        if (modal != nullptr && modal != window_.get()) {
            modal->winId();
            owner = modal->windowHandle();
        }
        handle->setTransientParent(owner);
    }
    window_->ShowUrl(HelpTopicUrl(topic));
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

bool TProgramHelp::ShowContents() {
    return ShowTopic(QString::fromLatin1(kHelpContentsTopic));
}

bool TProgramHelp::ShowWindowHelp(const QWidget* window) {
    if (window == nullptr) return ShowContents();
    return ShowTopic(WindowHelpTopic(window->window()->objectName(), Partition()));
}

bool TProgramHelp::ShowFocusHelp(const QWidget* focused) {
    return ShowTopic(HelpTopicForFocus(HelpFocusOf(focused), Partition()));
}

void TProgramHelp::CatchHelpKey(QCoreApplication& app) {
    app.installEventFilter(this);
}

bool TProgramHelp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // F1 is the help key everywhere: no window's shortcut takes it, and the key press that
    // follows shows the topic.
    if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // The key goes to the focused widget; a key sent to the window's handle stands for the
    // window's focus.
    const QWidget* focused = qobject_cast<const QWidget*>(watched);
    if (focused == nullptr) focused = QApplication::focusWidget();
    if (focused == nullptr) focused = QApplication::activeWindow();
    ShowFocusHelp(focused);
    return true;
}

} // namespace sorvo
