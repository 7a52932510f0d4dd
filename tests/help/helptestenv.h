// The help under test: the guide the build compiled (build/help), a temporary settings file
// and working folder, and the messages collected instead of shown.
#pragma once

#include "helpbrowser.h"
#include "helptopics.h"
#include "helpwindow.h"
#include "programhelp.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QHelpEngine>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace sorvo::testing {

inline QString BuiltCollection() {
    return QStringLiteral(SORVO_BINARY_DIR "/help/sorvo.qhc");
}

struct THelpFixture {
    TTempEnvironment Env{TTempEnvironment::SettingsOnly};
    QStringList Messages;
    std::unique_ptr<TProgramHelp> Help;

    explicit THelpFixture(const QStringList& candidates = {BuiltCollection()}) {
        TestApp();
        Make(candidates);
    }
    ~THelpFixture() { Help.reset(); }
    // A new help for the run, as the next start of the program makes it.
    void Make(const QStringList& candidates = {BuiltCollection()}) {
        Help = std::make_unique<TProgramHelp>(candidates, Env.FilePath("work"), TSettingsStore{});
        Help->ShowMessage = [this](const QString& text) { Messages << text; };
    }
    THelpWindow& Window() { return *Help->Window(); }
    THelpBrowser& Browser() { return Help->Window()->Browser(); }
    QString Shown() {
        return HelpTopicOfUrl(Browser().source()).value_or(Browser().source().toString());
    }
};

// Waits until the help window's search index is made (in the background, once the help is
// opened).
inline bool WaitForSearchIndex(THelpWindow& window) {
    return QTest::qWaitFor([&] { return window.SearchReady(); }, 60000);
}

} // namespace sorvo::testing
