// The materials editor window: what it shows, that showing and selecting store nothing, that
// a field is stored only when typed in, and pictures of every tab.
#include "editorfixture.h"
#include "materialseditorform.h"
#include "materialstestapp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;

namespace {

class EditorWindow : public EditorTest {
protected:
    void SetUp() override {
        MaterialsTestApp();
        EditorTest::SetUp();
        TMaterialEntry sandwich = MaterialEntry("Sandwich panel", Only({C::UK}));
        sandwich.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
        sandwich.eta = 0.0004;
        sandwich.Core.Name = "PU foam";
        sandwich.Core.T = 0.05;
        sandwich.Core.E = 4e6;
        sandwich.Core.Density = 40;
        sandwich.Core.SkinT2 = 0.0006;
        sandwich.Core.Density2 = 7850;
        sandwich.Core.YoungsModulus2 = 2.1e11;
        TMaterialEntry deck = MaterialEntry("Steel deck", Only({C::UK}));
        deck.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
        deck.Profile.RibL = 0.2;
        deck.Profile.RibH = 0.04;
        deck.Profile.RibW = 0.05;
        deck.Profile.RibV = 0.06;
        WriteFile<TMaterialEntry>(
            TabMaterials, Files().LibraryMaterialsFile,
            {MaterialEntry("Plasterboard 13 mm", Only({C::UK})), sandwich, deck});
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                                  {MaterialEntry("My board", {}, true)});
        TMaterialEntry laminate = MaterialEntry("Laminated 6.38", Only({C::UK}));
        laminate.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
        laminate.Density = 2500;
        laminate.YoungsModulus = 70e9;
        laminate.Core.Name = "0.38 mm PVB";
        WriteFile<TMaterialEntry>(TabGlazing, Files().LibraryGlazingFile,
                                  {MaterialEntry("Float 6 mm", Only({C::UK})), laminate});
        TMaterialEntry pvb = MaterialEntry("0.38 mm PVB");
        pvb.Core.Name = "0.38 mm PVB";
        pvb.Core.T = 0.00038;
        WriteFile<TMaterialEntry>(TabMaterials, Files().LibraryCoresFile, {pvb});
        WriteFile<TProfileEntry>(TabProfiles, Files().LibraryProfileFile,
                                 {ProfileEntry("Trapezoidal 40/200", Only({C::UK}))});
        TFloorCoverEntry carpet = FloorCoverEntry("Carpet on underlay", Only({C::UK}));
        for (int b = 0; b < 28; ++b)
            carpet.ImpactSoundReduction[static_cast<std::size_t>(b)] = b < 8 ? 0 : 2.0 * (b - 7);
        WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().LibraryFlooringFile, {carpet});
        TAbsorptionEntry wool = AbsorberEntry("Glass wool 50 mm", Only({C::UK}));
        wool.Density = 1234;
        WriteFile<TAbsorptionEntry>(TabAbsorption, Files().LibraryAbsorptionFile, {wool});
        form_ = std::make_unique<TMaterialsEditorForm>(host_, host_.RegionState, &prompter_);
        form_->resize(1000, 700);
        form_->Prepare();
        form_->show();
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    template <class W> W* Find(const char* name) {
        W* w = form_->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types into a field as the user does, then leaves it.
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void SelectRow(int tab, int row) {
        auto* grid =
            Find<QTableView>(std::array{"SGMaterials", "SGProfiles", "SGGlazing", "SGFloorCover",
                                        "SGAbsorption"}[static_cast<std::size_t>(tab)]);
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }

    std::unique_ptr<TMaterialsEditorForm> form_;
};

} // namespace

TEST_F(EditorWindow, ShowingAndSelectingStoreNothing) {
    EXPECT_EQ(Find<QLineEdit>("LEMaterialName")->text(), "Plasterboard 13 mm");
    for (int row : {1, 2, 0}) SelectRow(TabMaterials, row);
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        Find<QTabWidget>("TFEPageControl")->setCurrentIndex(tab);
    EXPECT_EQ(form_->Editor().History().UndoCount(), 0);
    EXPECT_FALSE(form_->Editor().ListsChanged());
    form_->Prepare();
    EXPECT_EQ(form_->Editor().History().UndoCount(), 0);
}

TEST_F(EditorWindow, FieldsAreStoredOnlyWhenTyped) {
    SelectRow(TabMaterials, 1); // the sandwich: loss factor 0.0004 shown as 0.000
    EXPECT_EQ(Find<QLineEdit>("LESideADamping")->text(), "0.000");
    Type("LESideADensity", "800");
    Find<QLineEdit>("LESideAThickness")->setFocus(); // leaving the field stores it
    const TMaterialEntry& e = form_->Editor().Material(TabMaterials);
    EXPECT_EQ(e.Density, 800);
    EXPECT_EQ(e.eta, 0.0004); // never read back from its rounded display
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);

    // A refused value comes back with a message.
    Type("LESideAYoungs", "0");
    Find<QLineEdit>("LESideAThickness")->setFocus();
    EXPECT_EQ(prompter_.Texts("message").back(), "Youngs Modulus must be greater than zero");
    EXPECT_EQ(Find<QLineEdit>("LESideAYoungs")->text(), "2.000");
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);
}

TEST_F(EditorWindow, APendingEditIsStoredBeforeATabChangeOrACommand) {
    Type("LEMaterialName", "Typed name");
    // The tab bar takes no focus: the edit is committed before the tab changes.
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabGlazing);
    EXPECT_EQ(form_->Editor().State().FactoryLists.Materials.At(0).Name, "Typed name");
    EXPECT_EQ(form_->Editor().View().Tab, TabGlazing);

    // A toolbar command: the typed name goes in as its own step before the insert.
    Type("LEGlazingName", "Pane");
    Find<QToolButton>("SBInsert")->click();
    EXPECT_EQ(form_->Editor().History().UndoCount(), 3);
    EXPECT_EQ(form_->Editor().State().FactoryLists.Glazing.At(1).Name, "Pane");
    Find<QToolButton>("SBUndo")->click();
    EXPECT_EQ(form_->Editor().State().FactoryLists.Glazing.Count(), 2);
}

TEST_F(EditorWindow, KindsShowTheirPagesAndPictures) {
    EXPECT_FALSE(Find<QWidget>("LECoreDensity")->isEnabled());
    SelectRow(TabMaterials, 1);
    EXPECT_TRUE(Find<QWidget>("LECoreDensity")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("CBMaterialType")->currentIndex(), 2);
    EXPECT_TRUE(Find<QLabel>("LBDilFreq")->text().startsWith("Dilitational resonance "));
    SelectRow(TabMaterials, 2);
    Find<QTabWidget>("PCMaterials")->setCurrentIndex(3);
    EXPECT_TRUE(Find<QLineEdit>("EDMaterialProfileValleyWidth")->isVisible());
    EXPECT_EQ(Find<QLineEdit>("EDMaterialProfilePeriod")->text(), "200");
    // Glazing: a laminate shows "Laminate".
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabGlazing);
    SelectRow(TabGlazing, 1);
    EXPECT_EQ(Find<QComboBox>("CBGlazingType")->currentText(), "Laminate");
}

TEST_F(EditorWindow, Screenshots) {
    const std::array<const char*, kEditorTabCount> names = {"materials", "profiles", "glazing",
                                                            "floorcoverings", "absorbers"};
    SelectRow(TabMaterials, 1);
    form_->Editor().ToggleAdvanced(TabMaterials);
    form_->Refresh();
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        Find<QTabWidget>("TFEPageControl")->setCurrentIndex(tab);
        if (tab == TabFloorCovers) Find<QTabWidget>("PCFloorCover")->setCurrentIndex(1);
        SaveArtefact(*form_,
                     QString("materials-editor-%1.png").arg(names[static_cast<std::size_t>(tab)]));
    }
}
