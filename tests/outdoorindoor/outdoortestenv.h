// What the window tests of the outdoor-to-indoor calculator share: a host with English texts
// and a main result to take, and the modal dialogs answered from the event loop.
#pragma once

#include "changelanguage.h"
#include "outdoorindoorhost.h"
#include "testapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace sorvo::testing {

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
