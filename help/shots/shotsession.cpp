#include "shotsession.h"

#include "filelocations.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace sorvo {

namespace {

// Runs the event loop until `done` holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Pictures wider than this are shrunk to the second width: a help page is about as wide.
constexpr int kWidestPicture = 820;
constexpr int kShrunkWidth = 720;

template <class T> T* Find(QWidget* within, const char* name) {
    return within->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

TShotSession::TShotSession(const QString& outDir) : out_(outDir) {
    out_.mkpath(QStringLiteral("."));
    home_ = QDir::cleanPath(out_.absoluteFilePath(QStringLiteral("../helpshots-home")));
    QDir(home_).removeRecursively();
    QDir().mkpath(home_);
    // Settings and data folders of this run only; the region choice is stored so that the
    // first start's dialog stays away.
    const QString& home = home_;
    // The documents folder the PDF dialogs propose is that of a user of this name, whoever
    // takes the pictures; the caches stay in this run's folder.
    qputenv("HOME", "/home/user");
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    qputenv(kSettingsFileEnv, (home + QStringLiteral("/settings.ini")).toLocal8Bit());
    // Both data folders where an installed program keeps them, in the user's data folder.
    const QString data = home + QStringLiteral("/home/user/.local/share");
    QDir().mkpath(data);
    qputenv(kUserDataEnv, data.toLocal8Bit());
    qputenv(kSharedDataEnv, data.toLocal8Bit());
    TSettingsStore().WriteBool(keys::RegionAll, true);
}

TShotSession::~TShotSession() {
    Finish();
}

void TShotSession::Finish() {
    window_.reset();
    QDir(home_).removeRecursively();
}

bool TShotSession::Start() {
    window_ = std::make_unique<TForm1>();
    openers_ = MakeWindowOpeners(*window_, parts_);
    window_->SetOpeners(openers_);
    // Messages and questions are answered here, never shown.
    window_->ShowMessage = [](const TUserMessage&) {};
    window_->AskSaveChangesChoice = [](const QString&) { return TSaveChoice::Discard; };
    window_->AskComparisonName = [] { return QStringLiteral("Single boards"); };
    // The same rain drops in the roof's drawing at every run.
    window_->State().Results.RainSeed = 1;
    window_->resize(1060, 940);
    window_->show();
    const bool calculated = WaitFor([this] { return window_->State().Results.HasResult; }, 20000);
    // The window lays its parts out once more after the first calculation.
    Settle(300);
    return calculated;
}

void TShotSession::Settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void TShotSession::Save(QWidget& w, const QString& name, const QRect& area) {
    Settle();
    const QString path = out_.filePath(name + QStringLiteral(".png"));
    // A picture of the whole window is shown smaller, smoothly, so that it fits a help page.
    QImage picture = (area.isNull() ? w.grab() : w.grab(area)).toImage();
    if (picture.width() > kWidestPicture)
        picture = picture.scaledToWidth(kShrunkWidth, Qt::SmoothTransformation);
    if (!picture.save(path)) {
        Problem(QStringLiteral("could not write ") + path);
        return;
    }
    ++saved_;
}

bool TShotSession::SaveModal(const QString& name, const std::function<void()>& open,
                             const std::function<void(QWidget&)>& arrange,
                             const std::function<void(QWidget&)>& close) {
    bool seen = false;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || seen) return;
        seen = true;
        watcher.stop();
        if (arrange) arrange(*modal);
        if (!name.isEmpty()) Save(*modal, name);
        if (close)
            close(*modal);
        else if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    });
    watcher.start();
    open();
    watcher.stop();
    if (!seen)
        Problem((name.isEmpty() ? QStringLiteral("a window") : name) +
                QStringLiteral(": no window came up"));
    return seen;
}

bool TShotSession::Choose(const char* picker, const QString& text, QWidget* within) {
    auto* box = Find<QComboBox>(within ? within : window_.get(), picker);
    const int row = box ? box->findText(text) : -1;
    if (row < 0) {
        Problem(QStringLiteral("%1: no item %2").arg(QString::fromLatin1(picker), text));
        return false;
    }
    box->setCurrentIndex(row);
    emit box->activated(row);
    Settle();
    return true;
}

bool TShotSession::Click(const char* button, QWidget* within) {
    auto* b = Find<QAbstractButton>(within ? within : window_.get(), button);
    if (b == nullptr) {
        Problem(QStringLiteral("no button ") + QString::fromLatin1(button));
        return false;
    }
    b->click();
    Settle();
    return true;
}

bool TShotSession::Type(const char* field, const QString& text, QWidget* within) {
    auto* edit = Find<QLineEdit>(within ? within : window_.get(), field);
    if (edit == nullptr) {
        Problem(QStringLiteral("no field ") + QString::fromLatin1(field));
        return false;
    }
    edit->setFocus();
    edit->selectAll();
    edit->insert(text); // as typed: marks the field modified and emits textEdited
    emit edit->returnPressed();
    emit edit->editingFinished();
    Settle();
    return true;
}

bool TShotSession::Spin(const char* box, int value, QWidget* within) {
    auto* spin = Find<QSpinBox>(within ? within : window_.get(), box);
    if (spin == nullptr) {
        Problem(QStringLiteral("no spin box ") + QString::fromLatin1(box));
        return false;
    }
    spin->setValue(value);
    Settle();
    return true;
}

bool TShotSession::ShowTab(const char* tabs, int index, QWidget* within) {
    QWidget* w = within ? within : window_.get();
    if (auto* t = Find<QTabWidget>(w, tabs)) {
        t->setCurrentIndex(index);
        Settle();
        return true;
    }
    if (auto* bar = Find<QTabBar>(w, tabs)) {
        bar->setCurrentIndex(index);
        Settle();
        return true;
    }
    Problem(QStringLiteral("no tabs ") + QString::fromLatin1(tabs));
    return false;
}

} // namespace sorvo
