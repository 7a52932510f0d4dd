// Scripted prompts, typing as a user does, and the pictures of the dialogs under
// build/test-artefacts/ for the dialog tests.
#pragma once

#include "dialogprompts.h"
#include "testapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace sorvo::testing {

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

// Shows a dialog at its own size and saves its picture; fails when the picture was not saved
// or is blank.
inline ::testing::AssertionResult Grab(QWidget& w, const QString& name) {
    w.show();
    w.adjustSize();
    return SaveArtefact(w, name, TPendingEvents::Process);
}

} // namespace sorvo::testing
