/*
 * Drives the profile dialog through its named widgets and checks the layer, the profile label and
 * the choice of model that it returns. A test opens it on a sample layer with three profiles to
 * pick from, acts on the fields and reads Result() after OK or Cancel. The labels for ratio, model
 * and critical frequencies are read while the dialog is still open, since they must follow each
 * change at once.
 */
#include "core/propertiestestenv.h"
#include "dialogtestenv.h"
#include "profiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The tests rely on this order: index 1 is picked as the corrugated sheet, and index 2 must be
// found as the deck's own profile, which is why that entry is taken from SteelDeck().
std::vector<TProfileEntry> Profiles() {
    TProfileEntry flat;
    flat.Name = "Flat";
    TProfileEntry corr;
    corr.Name = "Corrugated 18/76";
    corr.RibH = 0.018;
    corr.RibL = 0.0762;
    corr.Type = static_cast<std::uint8_t>(MatType::Corrugated);
    TProfileEntry deck = SteelDeck().Profile;
    deck.Custom = true;
    return {flat, corr, deck};
}

class ProfileDialog : public ::testing::Test {
protected:
    // The application object has to exist before a widget is built.
    void SetUp() override { TestApp(); }
    std::unique_ptr<TFmProfile> Open(const TLayerRecord& layer, const TUnitSystem& units,
                                     bool lamWindle = false) {
        units_ = units;
        auto d = std::make_unique<TFmProfile>(layer, lamWindle, profiles_,
                                              TDialogEnv{units_, '.', English(units.System)});
        // The prompts refer to the fixture's prompts_, where the tests read the messages
        // afterwards.
        d->Prompts = prompts_.Prompts();
        return d;
    }
    template <typename T> static T* C(QDialog& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::vector<TProfileEntry> profiles_ = Profiles();
    TUnitSystem units_;
    TScriptedPrompts prompts_;
};

} // namespace

TEST_F(ProfileDialog, Pictures) {
    for (const auto& units : {Metric(), Imperial()}) {
        auto d = Open(SteelDeck(), units, true);
        EXPECT_TRUE(Grab(*d, QString("properties-profile-") +
                                 (units.System == Units::mm ? "mm" : "in") + ".png"));
    }
}

// Showing the dialog selects the layer's own profile and changes nothing; an orthotropic
// layer has no shape chosen and stays orthotropic.
TEST_F(ProfileDialog, OpenAndOkKeepsTheLayer) {
    for (const TLayerRecord& layer : {SteelDeck(), Orthotropic()}) {
        auto d = Open(layer, Imperial());
        d->show();
        const bool deck = layer.Kind() == MatType::Trapezoidal;
        // The deck matches entry 2 of the list; the orthotropic layer matches none, so the picker
        // stands at -1.
        EXPECT_EQ(C<QComboBox>(*d, "CbProfile")->currentIndex(), deck ? 2 : -1);
        EXPECT_EQ(C<QRadioButton>(*d, "RbTrapezoidal")->isChecked(), deck);
        EXPECT_FALSE(C<QRadioButton>(*d, "RbFlat")->isChecked());
        C<QPushButton>(*d, "OKBtn")->click();
        ASSERT_TRUE(d->Result());
        TLayerRecord expected = layer;
        // OK works out the ratio afresh from the profile, so the expected layer needs it too;
        // everything else must be exactly as opened.
        expected.ProfileRatio = CrownToWebRatio(layer.Profile);
        EXPECT_EQ(d->Result()->Layer, expected);
        // No profile was picked, so there is no new label for the panel.
        EXPECT_FALSE(d->Result()->PanelProfileLabel);
    }
}

TEST_F(ProfileDialog, StandardProfileAndShape) {
    auto d = Open(Plasterboard(), Metric());
    d->show();
    auto* picker = C<QComboBox>(*d, "CbProfile");
    picker->setCurrentIndex(1);
    // Setting the index alone does not count as a choice by the user, so activated is emitted by
    // hand.
    emit picker->activated(1);
    EXPECT_TRUE(C<QRadioButton>(*d, "RbCorrugations")->isChecked());
    // The entry holds metres and the field shows millimetres: 0.018 becomes 18.
    EXPECT_EQ(C<QLineEdit>(*d, "TxtHeight")->text(), "18");
    // Ribs make a sheet stiffer along them than across, which gives two critical frequencies.
    EXPECT_NE(C<QLineEdit>(*d, "TxtFc1")->text(), C<QLineEdit>(*d, "TxtFc2")->text());
    C<QPushButton>(*d, "OKBtn")->click();
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Layer.Kind(), MatType::Corrugated);
    // The pitch comes from the entry's 0.0762 and not from the rounded 76 in its name.
    EXPECT_EQ(d->Result()->Layer.Profile.RibL, 0.0762);
    EXPECT_EQ(d->Result()->PanelProfileLabel, "Corrugated 18/76");

    // A flat sheet: one frequency in both fields.
    auto f = Open(SteelDeck(), Metric());
    f->show();
    C<QRadioButton>(*f, "RbFlat")->click();
    EXPECT_EQ(C<QLineEdit>(*f, "TxtFc1")->text(), C<QLineEdit>(*f, "TxtFc2")->text());
    C<QPushButton>(*f, "CancelBtn")->click();
    EXPECT_FALSE(f->Result());
}

TEST_F(ProfileDialog, RatioAndModelFollowTheFields) {
    auto d = Open(SteelDeck(), Metric(), true);
    d->show();
    EXPECT_EQ(C<QLabel>(*d, "LbLcLw")->text(), "Lc/Lw = 0.22");
    // The Lam + Windle option is on, yet at a ratio of 0.22 Heckl is shown: the model depends on
    // the ratio as well as on the option.
    EXPECT_EQ(C<QLabel>(*d, "LbAlgorithm")->text(), "Heckl  algorithms");
    // Typing is enough to update both labels; the field is not left first.
    TypeInto(C<QLineEdit>(*d, "EdRibWidth"), "60");
    EXPECT_EQ(C<QLabel>(*d, "LbLcLw")->text(), "Lc/Lw = 0.97");
    EXPECT_EQ(C<QLabel>(*d, "LbAlgorithm")->text(), "Lam + Windle algorithms");
    // With the option off, Heckl returns although the ratio is still 0.97.
    C<QCheckBox>(*d, "CbLamWindle")->click();
    EXPECT_EQ(C<QLabel>(*d, "LbAlgorithm")->text(), "Heckl  algorithms");
    C<QPushButton>(*d, "OKBtn")->click();
    ASSERT_TRUE(d->Result());
    EXPECT_FALSE(d->Result()->UseLamWindle);
    EXPECT_EQ(d->Result()->Layer.Profile.RibW, 0.06);
}

TEST_F(ProfileDialog, NotANumberKeepsTheDialogOpen) {
    auto d = Open(SteelDeck(MatType::Corrugated), Metric());
    d->show();
    TypeInto(C<QLineEdit>(*d, "TxtHeight"), "1 1");
    C<QPushButton>(*d, "OKBtn")->click();
    EXPECT_FALSE(d->Result());
    // Only the number of messages is checked: one bad field gives one message.
    EXPECT_EQ(prompts_.Messages.size(), 1);
}

// The dialog's line edits and the material table's profile rows go together: every edit a row
// names is there (a misspelt name would leave its field unbound), and every edit of the two
// pages is a row's.
TEST_F(ProfileDialog, EveryDimensionEditIsAFieldOfTheMaterialTable) {
    auto d = Open(SteelDeck(), Metric());
    std::set<QString> named;
    for (const TMaterialField& row : MaterialFields())
        for (const char* edit : row.Dialog.Edits) {
            if (edit == nullptr) continue;
            named.insert(QString::fromLatin1(edit));
            EXPECT_NE(d->findChild<QLineEdit*>(QString::fromLatin1(edit)), nullptr) << edit;
        }
    // Only the two shape pages are searched, so edits elsewhere in the dialog, if not in the
    // table, do not fail the test.
    for (const char* page : {"GbCorrugations", "GbTrapezoid"})
        for (const QLineEdit* edit : C<QWidget>(*d, page)->findChildren<QLineEdit*>())
            EXPECT_TRUE(named.count(edit->objectName())) << edit->objectName().toStdString();
    // The set drops repeated names, so this counts distinct edits; it also keeps the loops from
    // passing on an empty table.
    EXPECT_EQ(named.size(), 6u);
}
