// The calculator window on a test host, with its messages and questions collected and the
// user's typing imitated.
#pragma once

#include "fmindooroutdoorcalc.h"
#include "outdoorgridview.h"
#include "outdoortestenv.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace sorvo::testing {

struct TCalcWindow {
    TCalcWindow() {
        TestApp();
        Form = std::make_unique<TFmIndoorOutDoorCalc>(Host);
        Form->ShowMessage = [this](const QString& m) { Messages << m; };
        Form->AskYesNo = [this](const QString& q) {
            Questions << q;
            return Answer;
        };
        Form->show();
    }
    TOutdoorGridView& Grid(const char* name) { return *Form->findChild<TOutdoorGridView*>(name); }
    QLineEdit& Edit(const char* name) { return *Form->findChild<QLineEdit*>(name); }
    // Types into a field as the user does (the field counts as edited).
    void Type(const char* name, const QString& text) {
        QLineEdit& e = Edit(name);
        e.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&e, Qt::Key_Delete);
        else
            QTest::keyClicks(&e, text);
    }
    // A cell edited as by the user's typing.
    void TypeCell(const char* grid, int row, int column, const QString& text) {
        Grid(grid).item(row, column)->setText(text);
    }
    QString Cell(const char* grid, int row, int column) { return Grid(grid).CellText(row, column); }
    void Tab(int n) { Form->findChild<QTabBar*>("TsElements")->setCurrentIndex(n); }

    TTestHost Host;
    std::unique_ptr<TFmIndoorOutDoorCalc> Form;
    QStringList Messages, Questions;
    bool Answer = true;
};

} // namespace sorvo::testing
