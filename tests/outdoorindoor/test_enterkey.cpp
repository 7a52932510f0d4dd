// Enter in the calculator's fields and grids: it presses none of the window's buttons.
#include "calcwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

// Before, Enter in the area field or a grid pressed the first button, which opens the source
// spectrum calculator over the window.
TEST(OutdoorEnterKey, EnterInAFieldOrAGridOpensNoOtherWindow) {
    TCalcWindow w;
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened << modal->objectName();
            modal->close();
        }
    });
    closer.start(100);
    w.Type("LeArea", "12");
    QTest::keyClick(&w.Edit("LeArea"), Qt::Key_Return);
    w.Type("LeVolume", "40");
    QTest::keyClick(&w.Edit("LeVolume"), Qt::Key_Return);
    TOutdoorGridView& grid = w.Grid("SgLpinc");
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
    EXPECT_TRUE(w.Form->isVisible());
    EXPECT_TRUE(w.Questions.isEmpty());
    for (const QPushButton* button : w.Form->findChildren<QPushButton*>()) {
        if (button->window() != w.Form.get()) continue; // the small dialogs keep their OK
        EXPECT_FALSE(button->autoDefault() || button->isDefault())
            << button->objectName().toStdString();
    }
}
