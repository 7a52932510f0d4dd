// A main window under test: temporary settings and data folders, the region choice stored
// (no first-run dialog), message boxes and the name prompt collected instead of shown.
#pragma once

#include "mainwindow.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace sorvo::testing {

struct TWindowFixture {
    TTempEnvironment Env;
    std::unique_ptr<TForm1> Window;
    std::vector<TUserMessage> Messages;
    // "Save changes to …?" questions asked, and the answer given (Discard unless a test sets
    // another).
    QStringList SaveQuestions;
    TSaveChoice SaveAnswer = TSaveChoice::Discard;
    // The window's own message boxes, which the fixture replaces.
    std::function<void(const TUserMessage&)> DefaultShowMessage;
    // The window's own "Save changes to …?" prompt, which the fixture replaces.
    std::function<TSaveChoice(const QString&)> DefaultAskSaveChanges;
    // The comparison name dialog's answer; none: Cancel.
    std::optional<QString> ComparisonName = QString();
    bool Started = false;

    explicit TWindowFixture(std::function<void(QSettings&)> settings = {},
                            const QString& project = QString()) {
        TestApp();
        {
            auto s = OpenSettings();
            s->setValue(QString::fromLatin1(keys::RegionAll), true);
            if (settings) settings(*s);
            s->sync();
        }
        Window = std::make_unique<TForm1>();
        DefaultShowMessage = Window->ShowMessage;
        Window->ShowMessage = [this](const TUserMessage& m) { Messages.push_back(m); };
        DefaultAskSaveChanges = Window->AskSaveChangesChoice;
        Window->AskComparisonName = [this] { return ComparisonName; };
        Window->AskSaveChangesChoice = [this](const QString& question) {
            SaveQuestions << question;
            return SaveAnswer;
        };
        Window->SetStartupProject(project);
        Window->show();
        // The first showing calculates once the window is up.
        Started = QTest::qWaitFor([this] { return Window->State().Results.HasResult; }, 10000);
    }
    ~TWindowFixture() { Window.reset(); }
    TForm1& W() { return *Window; }
    template <class T> T* C(const char* name) {
        return Window->ControlAs<T>(QString::fromLatin1(name));
    }
    // Saves a picture of the window under build/test-artefacts/; fails the test when it was
    // not saved or is blank.
    void Screenshot(const QString& name) { EXPECT_TRUE(SaveArtefact(*Window, name)); }
};

} // namespace sorvo::testing
