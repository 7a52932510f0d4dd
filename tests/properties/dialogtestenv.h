// One QApplication for the dialog tests (offscreen in CTest), scripted prompts and the
// pictures of the dialogs under build/test-artefacts/.
#pragma once

#include "dialogprompts.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace sorvo::testing {

inline void DialogTestApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests_properties";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole test run
}

// Prompts that record the messages and answer as scripted.
struct TScriptedPrompts {
    QStringList Messages;
    std::optional<TColour> ColourAnswer;
    std::optional<int> TextureAnswer;
    bool QuestionAnswer = false;
    QStringList Questions;

    TDialogPrompts Prompts() {
        TDialogPrompts p;
        p.Message = [this](QWidget*, const QString& text) { Messages << text; };
        p.Question = [this](QWidget*, const QString& text) {
            Questions << text;
            return QuestionAnswer;
        };
        p.Colour = [this](QWidget*, TColour) { return ColourAnswer; };
        p.Texture = [this](QWidget*, TColour, int) { return TextureAnswer; };
        return p;
    }
};

// Types into a line edit as a user does (textEdited), and leaves it with Tab.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
inline void Leave(QLineEdit* edit) {
    // What losing the focus does, without a window manager.
    emit edit->editingFinished();
}

inline void Grab(QWidget& w, const QString& name) {
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts"));
    w.grab().save(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts/") + name);
}

} // namespace sorvo::testing
