// What the window tests of the outdoor-to-indoor calculator share: one QApplication, a host
// with English texts and a main result to take, and pictures under build/test-artefacts/.
#pragma once

#include "changelanguage.h"
#include "outdoorindoorhost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace sorvo::testing {

inline void OutdoorTestApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests_outdoorindoor";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // never destroyed: tests end with the process
}

inline void SaveArtefact(QWidget& window, const QString& name) {
    QDir().mkpath(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts"));
    QApplication::processEvents(); // pending layouts, as the user would see them
    window.grab().save(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts/") + name);
}

// Runs `act` on the modal dialog the next command opens.
template <class Dialog> void OnModal(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        act(*dialog);
    });
}

inline void Click(QWidget& parent, const char* name) {
    auto* button = parent.findChild<QAbstractButton*>(name);
    if (button) button->click();
}

class TTestHost : public TOutdoorIndoorHost {
public:
    TTestHost() { SetEnglish({}, texts, report); }
    TUiTexts& Texts() override { return texts; }
    const TUnitSystem& Units() const override { return units; }
    char DecimalSeparator() const override { return sep; }
    int NoiseCriteria() const override { return criteria; }
    void SetNoiseCriteria(int c) override { criteria = c; }
    TMainResult MainResult() const override { return main; }

    TUiTexts texts;
    TReportTexts report;
    TUnitSystem units = SetUnitSystem(0);
    char sep = '.';
    int criteria = 4;
    TMainResult main;
};

} // namespace sorvo::testing
