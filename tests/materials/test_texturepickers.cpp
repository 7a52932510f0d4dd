// The two texture pickers: what they check when they open, what OK or Close gives back, and
// that Cancel and the close box give nothing back.
#include "swatchbox.h"
#include "texturecodes.h"
#include "textureform.h"
#include "textureproperty.h"

#include "testapp.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sorvo;

namespace {

// findChild searches all descendants by object name and returns null for a name it does not find.
// The callers use the result unchecked, so each name passed here must be a real object name in the
// dialog.
QRadioButton* Radio(QDialog& d, const char* name) {
    return d.findChild<QRadioButton*>(name);
}

// Ordered by texture code: entry i belongs to code i + 1, so "RBFDiagonalBrush" at index 3 is the
// button for code 4. There is no button for code 0.
const char* const kFormRadios[] = {"RBClearBrush",     "RBHorizontalBrush", "RBVerticalBrush",
                                   "RBFDiagonalBrush", "RBBDiagonalBrush",  "RBCrossBrush",
                                   "RBDiagCrossBrush"};

// The name of the checked radio button of the editor's picker, or "" for none.
QString CheckedFormRadio(TTextureForm& form) {
    for (const char* name : kFormRadios)
        if (Radio(form, name)->isChecked()) return name;
    // A null QString compares equal to the empty one built from "" in the case table, so "nothing
    // checked" matches without a special case.
    return {};
}

} // namespace

TEST(TextureCodes, DrawingTakesOnlyPlainValues) {
    EXPECT_EQ(DrawableColour(0), 0);
    EXPECT_EQ(DrawableColour(0xFFFFFF), 0xFFFFFF);
    EXPECT_EQ(DrawableColour(255), 255);
    // In 32 bits this is 0xFF00000F: the high byte is set, so the value is negative and cannot be
    // a plain 24-bit colour.
    EXPECT_EQ(DrawableColour(-16777201), kUndrawableColour); // a system colour
    // One above 0xFFFFFF, the largest plain colour.
    EXPECT_EQ(DrawableColour(0x1000000), kUndrawableColour);
    for (int code = 0; code < 8; ++code) EXPECT_EQ(DrawableTexture(code), code);
    EXPECT_EQ(DrawableTexture(8), kTextureClear);
    EXPECT_EQ(DrawableTexture(-1), kTextureClear);
}

TEST(TextureForm, OpensOnTheSidesTextureAndOkGivesTheCheckedOne) {
    // Qt cannot build a widget before a QApplication exists, so each test that makes one starts
    // with this call.
    sorvo::testing::TestApp();
    struct Case {
        int Code;
        QString Checked;
        int OkGives;
    };
    const Case cases[] = {
        {0, "RBDiagCrossBrush", 7}, // solid has no swatch: the diagonal cross stands for it
        {1, "RBClearBrush", 1},
        {4, "RBFDiagonalBrush", 4},
        {7, "RBDiagCrossBrush", 7},
        {9, "", 9}, // nothing checked: OK keeps the code
        {-3, "", -3},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that a button checked by an earlier code cannot still be
        // checked when a code selects none.
        TTextureForm form;
        form.Prepare(255, c.Code);
        EXPECT_EQ(CheckedFormRadio(form), c.Checked) << c.Code;
        EXPECT_EQ(form.ChosenCode(), c.OkGives) << c.Code;
    }
}

TEST(TextureForm, SwatchClickChoosesAndCancelGivesNothing) {
    sorvo::testing::TestApp();
    // A swatch click, then OK: that swatch's code.
    QTimer::singleShot(0, [] {
        // Pick blocks in the dialog's own event loop. The timer is started before the call and
        // fires inside that loop, when the active modal widget is the dialog.
        auto* form = qobject_cast<TTextureForm*>(QApplication::activeModalWidget());
        // A fatal assertion needs a function returning void, which this lambda is. It leaves only
        // the lambda, not the test around it.
        ASSERT_NE(form, nullptr);
        auto* cross = form->findChild<TSwatchBox*>("PBCrossBrush");
        QTest::mouseClick(cross, Qt::LeftButton);
        EXPECT_TRUE(form->findChild<QRadioButton*>("RBCrossBrush")->isChecked());
        // focusWidget gives the child that last took the focus inside the form, so this holds even
        // if the window is not active on the desktop.
        EXPECT_EQ(form->focusWidget(), form->findChild<QPushButton*>("BTOk"));
        form->findChild<QPushButton*>("BTOk")->click();
    });
    // Starting from texture 0, an untouched dialog would give 7 (see the first case of the table
    // above). The 6 can come only from the swatch click.
    EXPECT_EQ(TTextureForm::Pick(nullptr, 0x00FF00, 0), std::optional<int>(6));

    // A swatch click, then Cancel: nothing.
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TTextureForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<TSwatchBox*>("PBHorizontalBrush"), Qt::LeftButton);
        form->findChild<QPushButton*>("BTCancel")->click();
    });
    // Cancel has to be an empty optional and not a number, because 0 is a texture code that a
    // caller could take for a choice.
    EXPECT_EQ(TTextureForm::Pick(nullptr, 0x00FF00, 0), std::nullopt);

    // The close box (Escape): nothing.
    QTimer::singleShot(0, [] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        // QDialog turns Escape into a reject, so this takes the path of a dismissed dialog without
        // pressing one of its buttons.
        QTest::keyClick(form, Qt::Key_Escape);
    });
    // Opened with 3, a texture that has its own button: the code already checked must not come
    // back either.
    EXPECT_EQ(TTextureForm::Pick(nullptr, 0x00FF00, 3), std::nullopt);
}

TEST(TextureProperty, SelectsTheItemOfTheTextureAndCloseGivesIt) {
    sorvo::testing::TestApp();
    for (int texture : {1, 5, 7}) {
        TFmTextureProperty form;
        form.Prepare(0, texture);
        EXPECT_TRUE(
            form.findChild<QRadioButton*>(QString("RbTexture%1").arg(texture))->isChecked());
        EXPECT_EQ(form.ChosenTexture(), texture);
    }
    // Texture 0 (and a code outside) selects nothing, and Close gives 0 back.
    for (int texture : {0, 12}) {
        // This picker differs from TTextureForm for a code outside its buttons: 12 comes back as 0
        // here, while the other form returns an unknown code such as 9 unchanged.
        TFmTextureProperty form;
        form.Prepare(0, texture);
        for (int i = 1; i <= 7; ++i)
            EXPECT_FALSE(form.findChild<QRadioButton*>(QString("RbTexture%1").arg(i))->isChecked());
        EXPECT_EQ(form.ChosenTexture(), 0);
    }

    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TFmTextureProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<TSwatchBox*>("Pb3"), Qt::LeftButton);
        form->findChild<QPushButton*>("BbClose")->click();
    });
    // Opened with 0, which checks nothing, so the 3 shows that a click on swatch "Pb3" alone
    // selects texture 3.
    EXPECT_EQ(TFmTextureProperty::Pick(nullptr, 0xFF0000, 0), std::optional<int>(3));

    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TFmTextureProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<TSwatchBox*>("Pb6"), Qt::LeftButton);
        form->findChild<QPushButton*>("BbCancel")->click();
    });
    // Neither the 2 it opened with nor the 6 clicked before Cancel is handed back.
    EXPECT_EQ(TFmTextureProperty::Pick(nullptr, 0xFF0000, 2), std::nullopt);
}

TEST(SwatchBox, PaintsTheColourUnderTheHatchAndGreyWhenDisabled) {
    sorvo::testing::TestApp();
    TSwatchBox box;
    // At 40 by 40 the pixel (20, 20) lies well inside the box, and only the border pixels belong
    // to the outline.
    box.resize(40, 40);
    // Red sits in the lowest byte, the reverse of the usual RGB order: 0x0000FF is QColor(255, 0,
    // 0).
    box.SetColour(0x0000FF); // red
    box.SetTexture(kTextureClear);
    // grab renders the widget into a pixmap without showing it, so no window has to appear on a
    // screen.
    QImage plain = box.grab().toImage();
    EXPECT_EQ(plain.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(plain.pixelColor(0, 0), QColor(128, 128, 128)); // outline

    box.SetTexture(kTextureSolid); // a black box
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 20), QColor(0, 0, 0));

    box.SetTexture(2); // horizontal lines: some rows black, the others red
    const QImage hatched = box.grab().toImage();
    // Counts one column of pixels, leaving out the outline rows 0 and 39. The test asks only that
    // both colours occur, so it does not depend on the spacing of the hatch lines.
    int black = 0, red = 0;
    for (int y = 1; y < 39; ++y) {
        const QColor c = hatched.pixelColor(20, y);
        black += c == QColor(0, 0, 0);
        red += c == QColor(255, 0, 0);
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(red, 0);

    box.SetColour(-2147483643); // a system colour: drawn grey, never a garbage colour
    box.SetTexture(kTextureClear);
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 20), QColor(128, 128, 128));

    // A plain colour again before disabling: the grey expected next can then come only from the
    // disabled state, not from the system colour set before.
    box.SetColour(0x00FF00);
    box.setEnabled(false);
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 20), QColor(128, 128, 128));
}

TEST(TexturePickers, Screenshots) {
    sorvo::testing::TestApp();
    TTextureForm form;
    form.Prepare(0x80C0FF, 4);
    // show returns at once, unlike the modal Pick, so the test itself goes on to save the picture.
    form.show();
    EXPECT_TRUE(sorvo::testing::SaveArtefact(form, "texture-picker.png",
                                             sorvo::testing::TPendingEvents::Process));
    TFmTextureProperty property;
    property.Prepare(0x3060A0, 2);
    property.show();
    // The test passes when saving succeeds; the picture's content is not compared with anything
    // here.
    EXPECT_TRUE(sorvo::testing::SaveArtefact(property, "texture-property.png",
                                             sorvo::testing::TPendingEvents::Process));
}
