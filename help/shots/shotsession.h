// What the guide's pictures are taken with: the program's windows made as the program makes
// them, offscreen, with a settings file and data folders of their own, and the ways a user
// works them (choose from a picker, click, type), each followed by the window's own reaction.
#pragma once

#include "mainwindow.h"
#include "programwindows.h"

#include <QDir>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace sorvo {

class TShotSession {
public:
    // Pictures go into `outDir`, which is made when missing.
    explicit TShotSession(const QString& outDir);
    ~TShotSession();

    // The main window, shown and calculated once; false when it did not come up.
    bool Start();

    // Closes the windows and removes the settings and data folders.
    void Finish();

    TForm1& Window() { return *window_; }
    TWindowOpeners& Openers() { return openers_; }
    template <class T> T* Control(const char* name) const {
        return window_->ControlAs<T>(QString::fromLatin1(name));
    }

    // Saves a picture of `w` (of its part `area`, when given) as <name>.png.
    void Save(QWidget& w, const QString& name, const QRect& area = QRect());
    // Runs `open`; the first modal window that comes up is handed to `arrange` (when given),
    // pictured as <name>.png (unless the name is empty) and closed with `close` (Cancel when not
    // given). Returns whether a window came up.
    bool SaveModal(const QString& name, const std::function<void()>& open,
                   const std::function<void(QWidget&)>& arrange = {},
                   const std::function<void(QWidget&)>& close = {});

    // The user's choice of `text` from a picker of the main window (or of `within`).
    bool Choose(const char* picker, const QString& text, QWidget* within = nullptr);
    // A click on a button, radio button or check box of the main window (or of `within`).
    bool Click(const char* button, QWidget* within = nullptr);
    // Text typed into a field of the main window (or of `within`), then Enter.
    bool Type(const char* field, const QString& text, QWidget* within = nullptr);
    // A value set in a spin box of the main window (or of `within`).
    bool Spin(const char* box, int value, QWidget* within = nullptr);
    // A tab of a tab widget or tab bar of the main window chosen by its index.
    bool ShowTab(const char* tabs, int index, QWidget* within = nullptr);
    // Lets pending events (layouts, the charts' own layout) run.
    static void Settle(int ms = 20);

    // Problems met (a missing control, a window that did not come up).
    const QStringList& Problems() const { return problems_; }
    void Problem(const QString& what) { problems_ << what; }
    int Saved() const { return saved_; }

private:
    QDir out_;
    // Settings and data folders of this run, beside the pictures (a fixed path, so that a
    // window showing a path shows the same one at every run); removed at the end.
    QString home_;
    TProgramParts parts_;
    std::unique_ptr<TForm1> window_;
    TWindowOpeners openers_;
    QStringList problems_;
    int saved_ = 0;
};

} // namespace sorvo
