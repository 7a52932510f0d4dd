// The editor keeps every list readable: each typed, pasted or edited value is checked through
// the range table the list readers use, a list whose entries lie outside their ranges opens
// for repair with those entries marked, and nothing the readers would refuse is written.
#include "editorfixture.h"

#include "entryfields.h"
#include "gaintable.h"
#include "listfiles.h"
#include "units.h"

#include <QFile>

using namespace sorvo;
using namespace sorvo::testing;
using F = TEntryField;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TMaterialEntry Sandwich() {
    TMaterialEntry m = MaterialEntry("Panel");
    m.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    m.Core.SkinT2 = 0.0005;
    m.Core.Density2 = 7800;
    return m;
}

TUiTexts English() {
    TUiTexts texts;
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, texts, report);
    return texts;
}

} // namespace

// Every number field of every kind of entry refuses a value outside the range of its
// quantity, whatever the entry's kind, naming the field, the value and the range in the
// user's units and decimal separator; the entry keeps its value.
TEST(EditorRanges, EveryNumberFieldRefusesAValueOutsideItsRange) {
    const TUiTexts texts = English();
    const TFieldFormat metric{SetUnitSystem(0), '.'};
    const TFieldFormat comma{SetUnitSystem(0), ','};
    const TFieldFormat imperial{SetUnitSystem(1), '.'};
    const struct {
        F field;
        const char* text;
        TFieldFormat format;
        const char* message; // the whole message, or its start
    } materialCases[] = {
        {F::SideADensity, "1e30", metric,
         "Density (Side A): 1E30 kg/m3 is outside 1 to 25000 kg/m3. It has been set back to "
         "700.0 kg/m3."},
        {F::SideADensity, "-5", comma,
         "Density (Side A): -5 kg/m3 is outside 1 to 25000 kg/m3. It has been set back to "
         "700,0 kg/m3."},
        {F::SideADensity, "0", imperial, "Density (Side A): 0 lbs/ft3 is outside 0.06242796 to "},
        {F::SideAYoungs, "0", metric, "Youngs Modulus (Side A): 0 GPa is outside 1E-6 to "},
        {F::SideAThickness, "-12.5", metric,
         "Thickness (Side A): -12.5 mm is outside 0.01 to 2000 mm. It has been set back to "
         "12.0 mm."},
        {F::SideAThickness, "100", imperial, "Thickness (Side A): 100 in is outside 0.0003937 to "},
        {F::SideADamping, "-0.5", metric, "Damping (Side A): -0.5 is outside 0.00001 to 2."},
        {F::SideAOrthotropicRatio, "0", metric, "Orthotropic Ratio: 0 is outside 0.01 to 1000."},
        {F::SideAPoissonsRatio, "0.7", metric, "Poissons Ratio (Side A): 0.7 is outside 0 to 0.5."},
        {F::CoreDensity, "30000", metric, "Density (Core): 30000 kg/m3 is outside 1 to 25000"},
        {F::CoreThickness, "-1", metric, "Thickness (Core): -1 mm is outside 0 to 2000 mm."},
        {F::CoreModulus, "1e20", metric, "Youngs Modulus (Core): 1E20 MPa is outside 0.001 to"},
        {F::CoreEta, "3", metric, "Damping (Core): 3 is outside 0.00001 to 2."},
        {F::CorePlateau, "61", metric, "Plateau Height: 61 dB is outside 0 to 60 dB."},
        {F::CorePoissonsRatio, "-0.1", metric, "Poissons Ratio (Core): -0.1 is outside 0 to 0.5."},
        {F::SideBDensity, "-1", metric, "Density (Side B): -1 kg/m3 is outside 1 to 25000"},
        {F::SideBThickness, "3000", metric, "Thickness (Side B): 3000 mm is outside 0.01 to 2000"},
        {F::SideBYoungs, "-70", metric, "Youngs Modulus (Side B): -70 GPa is outside"},
        {F::SideBDamping, "2.5", metric, "Damping (Side B): 2.5 is outside 0.00001 to 2."},
        {F::SideBPoissonsRatio, "1", metric, "Poissons Ratio (Side B): 1 is outside 0 to 0.5."},
        {F::RibHeight, "-40", metric, "Rib height: -40 mm is outside 1 to 5000 mm."},
        {F::RibPeriod, "6000", metric, "Rib period: 6000 mm is outside 1 to 5000 mm."},
        {F::RibWidth, "-1", metric, "Rib width: -1 mm is outside"},
        {F::RibValley, "1e9", metric, "Rib valley: 1E9 mm is outside"},
    };
    for (const auto& c : materialCases) {
        TMaterialEntry m = MaterialEntry("Board");
        const TMaterialEntry before = m;
        try {
            StoreField(m, c.field, c.text, c.format, texts);
            ADD_FAILURE() << c.text << " was taken for field " << c.field.Path;
        } catch (const TFieldError& e) {
            EXPECT_TRUE(e.Message.startsWith(c.message))
                << c.field.Path << ": " << e.Message.toStdString();
        }
        EXPECT_EQ(m, before) << c.field.Path;
    }

    // Profiles, floor coverings and absorbers alike.
    auto refused = [&](auto entry, F field, const char* text, const char* message) {
        const auto before = entry;
        try {
            StoreField(entry, field, text, metric, texts);
            ADD_FAILURE() << text << " was taken";
        } catch (const TFieldError& e) {
            EXPECT_TRUE(e.Message.startsWith(message)) << e.Message.toStdString();
        }
        EXPECT_TRUE(entry == before) << text;
    };
    refused(ProfileEntry("Deck"), F::RibPeriod, "-200", "Rib period: -200 mm is outside 1 to 5000");
    refused(
        FloorCoverEntry("Carpet"), F::CoverThickness, "-5",
        "Floor Cover Thickness: -5 mm is outside 0 to 1000 mm. It has been set back to 5.0 mm.");
    refused(FloorCoverEntry("Carpet"), F::UnderlayThickness, "1e300",
            "Underlay Thickness: 1E300 mm is outside 0 to 1000 mm.");
    refused(AbsorberEntry("Wool"), F::AbsorberThickness, "-50",
            "Absorption thickness: -50 mm is outside 0 to 2000 mm. It has been set back to "
            "100.0 mm.");
    refused(AbsorberEntry("Wool"), F::AbsorberFlowResistivity, "-1",
            "Flow Resistivity: -1 Rayl/m is outside 1 to 1E7 Rayl/m.");
    refused(AbsorberEntry("Wool"), F::AbsorberDensity, "3000",
            "Density: 3000 kg/m3 is outside 0 to 2000 kg/m3.");

    // The ends of a range and the zeros of side B (a one-sided sandwich) are taken.
    TMaterialEntry m = MaterialEntry("Board");
    StoreField(m, F::SideADensity, "25000", metric, texts);
    EXPECT_EQ(m.Density, 25000);
    EXPECT_THROW(StoreField(m, F::SideBDensity, "0", metric, texts), TFieldError)
        << "a side B with a skin has a density";
    StoreField(m, F::SideBThickness, "0", metric, texts);
    StoreField(m, F::SideBDensity, "0", metric, texts);
    StoreField(m, F::SideBYoungs, "0", metric, texts);
    EXPECT_EQ(m.Core.SkinT2, 0);
    EXPECT_EQ(m.Core.Density2, 0);
}

// A trapezoidal sheet's period must hold its two webs: a period typed shorter than two sheet
// thicknesses, or a sheet typed thicker than half its period, is refused with the period and
// the thickness in the user's length unit (at the editor's OK it read "Profile/RibL:
// 1.42857142857143 sheet thicknesses is outside 2 to 1000000 sheet thicknesses").
TEST(EditorRanges, AProfilePeriodShorterThanTwoSheetsIsRefusedInTheUsersLength) {
    const TUiTexts texts = English();
    TMaterialEntry deck = MaterialEntry("Deck");
    deck.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    deck.thickness = deck.Core.SkinT1 = 0.0007;
    deck.Profile.Type = deck.Sort;
    deck.Profile.RibL = 0.2;
    deck.Profile.RibW = 0.0173;
    deck.Profile.RibH = 0.04;
    deck.Profile.RibV = 0.045;
    const struct {
        F Field;
        const char* Text;
        TFieldFormat Format;
        const char* Message;
    } cases[] = {
        {F::SideAThickness,
         "140",
         {SetUnitSystem(0), '.'},
         "Rib period: 200 mm is less than 2 times the thickness of its sheets, 140 mm. It has "
         "been set back to 0.7 mm."},
        {F::RibPeriod,
         "1",
         {SetUnitSystem(0), '.'},
         "Rib period: 1 mm is less than 2 times the thickness of its sheets, 0.7 mm. It has been "
         "set back to 200 mm."},
        {F::RibPeriod,
         "0,05",
         {SetUnitSystem(1), ','},
         "Rib period: 0,05 in is less than 2 times the thickness of its sheets, 0,027559 in. It "
         "has been set back to 7,9 in."},
    };
    for (const auto& c : cases) {
        TMaterialEntry m = deck;
        try {
            StoreField(m, c.Field, c.Text, c.Format, texts);
            ADD_FAILURE() << c.Text << " was taken for field " << c.Field.Path;
        } catch (const TFieldError& e) {
            EXPECT_EQ(e.Message.toStdString(), c.Message);
        }
        EXPECT_EQ(m, deck) << c.Field.Path;
    }
    // Two sheet thicknesses exactly stand.
    TMaterialEntry m = deck;
    StoreField(m, F::SideAThickness, "100", {SetUnitSystem(0), '.'}, texts);
    EXPECT_DOUBLE_EQ(m.thickness, 0.1);
}

// A field the tables give the editor is named by texts of the program's text table, so a
// refusal names it in the user's language; a key the table lacks would name nothing.
TEST(EditorRanges, EveryNumberFieldIsNamedByTheProgramsTexts) {
    const TUiTexts texts = English();
    const auto known = [&texts](const char* key) { return FindUiText(texts, key) != nullptr; };
    int named = 0;
    const auto check = [&](auto rows) {
        for (const auto& row : rows) {
            const TEditorField& e = row.Editor;
            if (e.Edits[0] == nullptr || row.Member.Type != TValueType::Real) continue;
            ASSERT_NE(e.Caption, nullptr) << e.Edits[0];
            EXPECT_TRUE(known(e.Caption)) << e.Edits[0] << ": " << e.Caption;
            if (e.CaptionPart) {
                EXPECT_TRUE(known(e.CaptionPart)) << e.Edits[0];
            }
            EXPECT_FALSE(FieldCaption(e, texts).isEmpty()) << e.Edits[0];
            ++named;
        }
    };
    check(MaterialFields());
    check(ProfileFields());
    check(FloorCoverFields());
    check(AbsorberFields());
    EXPECT_GE(named, 30);
}

// The density and modulus of a plain sheet (and of a sandwich's core) must give a wave speed
// within its range; one already outside (a list opened for repair) does not block the mend.
TEST(EditorRanges, DensityAndModulusMustGiveAPossibleWaveSpeed) {
    const TUiTexts texts = English();
    const TFieldFormat metric{SetUnitSystem(0), '.'};
    TMaterialEntry m = MaterialEntry("Board"); // 700 kg/m3, 2 GPa
    const TMaterialEntry before = m;
    try {
        StoreField(m, F::SideADensity, "1", metric, texts);
        ADD_FAILURE() << "a wave speed of 44721 m/s was taken";
    } catch (const TFieldError& e) {
        EXPECT_EQ(e.Message.toStdString(),
                  "Density (Side A): 1 kg/m3 with Youngs Modulus (Side A) 2.000 GPa gives a wave "
                  "speed of 44721.36 m/s, outside 10 to 20000 m/s. It has been set back to 700.0 "
                  "kg/m3.");
    }
    EXPECT_EQ(m, before);
    // A profiled sheet's modulus stands for the whole sheet: no wave speed is asked of it.
    m.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    StoreField(m, F::SideAYoungs, "5000", metric, texts);
    EXPECT_EQ(m.YoungsModulus, 5e12);
    // A sandwich's core.
    TMaterialEntry s = Sandwich();
    EXPECT_THROW(StoreField(s, F::CoreModulus, "1000000", metric, texts), TFieldError);
    // An elastic core couples two skins through its thickness: it takes a sheet's range, and
    // its side B is always there; an inelastic core may be 0 thick and one-sided.
    try {
        StoreField(s, F::CoreThickness, "0.001", metric, texts);
        ADD_FAILURE() << "a core of 0.001 mm was taken";
    } catch (const TFieldError& e) {
        EXPECT_TRUE(e.Message.startsWith("Thickness (Core): 0.001 mm is outside 0.01 to 2000 mm."))
            << e.Message.toStdString();
    }
    EXPECT_THROW(StoreField(s, F::SideBThickness, "0", metric, texts), TFieldError);
    EXPECT_THROW(StoreField(s, F::SideBDensity, "0", metric, texts), TFieldError);
    TMaterialEntry soft = Sandwich();
    soft.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    StoreField(soft, F::CoreThickness, "0", metric, texts);
    StoreField(soft, F::SideBThickness, "0", metric, texts);
    StoreField(soft, F::SideBDensity, "0", metric, texts);
    EXPECT_EQ(soft.Core.T, 0);
    EXPECT_EQ(soft.Core.SkinT2, 0);
    // Already outside: mending one of the two is taken even while the speed stays outside.
    TMaterialEntry odd = MaterialEntry("Odd");
    odd.Density = 1;
    odd.YoungsModulus = 1e12;
    StoreField(odd, F::SideAYoungs, "500", metric, texts);
    EXPECT_DOUBLE_EQ(odd.YoungsModulus, 5e11);
}

namespace {

class EditorRepair : public EditorTest {
protected:
    // A user list of three materials, the second with a density of 1e30 and the third with a
    // negative thickness, as an older editor could write them.
    void WriteDamagedList() {
        TMaterialEntry dense = MaterialEntry("Dense", {}, true);
        dense.Density = 1e30;
        TMaterialEntry thin = MaterialEntry("Thin", {}, true);
        thin.thickness = -0.0125;
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                                  {MaterialEntry("Good", {}, true), dense, thin});
        WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile,
                                 {ProfileEntry("Deck", {}, true)});
        damaged_ = Contents(Files().UserMaterialsFile);
    }
    QByteArray damaged_;
};

} // namespace

// The editor opens a damaged user list for repair: every entry, those out of range marked
// and reported. It writes the list only once they are mended or deleted, and never a file
// the readers would refuse.
TEST_F(EditorRepair, ADamagedListOpensForRepairAndIsWrittenOnlyWhenMended) {
    WriteDamagedList();
    editor_->Show();
    const std::vector<QString> warnings = prompter_.Texts("warn");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains("User Materials.xml")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(
        "entry 2 \"Dense\": SideA/Density: 1E30 kg/m³ is outside 1 to 25000 kg/m³"))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("entry 3 \"Thin\": SideA/Thickness"));

    editor_->SwitchList(TabMaterials, kUserList);
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"Good", "Dense", "Thin"}));
    EXPECT_TRUE(editor_->RowProblem(TabMaterials, 0).isEmpty());
    EXPECT_TRUE(editor_->RowProblem(TabMaterials, 1).startsWith("SideA/Density: 1E30"));
    EXPECT_TRUE(editor_->RowProblem(TabMaterials, 2).startsWith("SideA/Thickness"));

    // An edit elsewhere in the list: OK refuses to write it while the two are out of range.
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Good board"));
    prompter_.Shown.clear();
    const TMaterialsEditor::TOkResult refused = editor_->Ok();
    EXPECT_FALSE(refused.Closes);
    const std::vector<QString> messages = prompter_.Texts("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("Nothing was written")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("2 \"Dense\": SideA/Density")) << messages[0].toStdString();
    EXPECT_TRUE(prompter_.Texts("confirm").empty());
    editor_->Save();
    EXPECT_EQ(Contents(Files().UserMaterialsFile), damaged_);
    EXPECT_EQ(host_.Reloads, 0);

    // Mended: a typed density, and the thin entry deleted.
    editor_->SelectRow(TabMaterials, 1);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideADensity, "900"));
    EXPECT_TRUE(editor_->RowProblem(TabMaterials, 1).isEmpty());
    editor_->SelectRow(TabMaterials, 2);
    editor_->Delete();
    prompter_.Answers = {true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    // The file now reads as an ordinary list.
    TEditorStore reread;
    QStringList readMessages;
    ASSERT_TRUE(ReadListInto(reread, TabMaterials, Files().UserMaterialsFile, readMessages))
        << readMessages.join('\n').toStdString();
    ASSERT_EQ(reread.Materials.Count(), 2);
    EXPECT_EQ(reread.Materials.At(1).Density, 900);
}

// Changes to other lists are written; the damaged list, left alone, stays as it is.
TEST_F(EditorRepair, OtherListsAreWrittenAndTheDamagedOneStays) {
    WriteDamagedList();
    editor_->Show();
    editor_->ChangeTab(TabProfiles);
    editor_->SwitchList(TabProfiles, kUserList);
    ASSERT_TRUE(editor_->EditField(TabProfiles, F::Name, "Deck 2"));
    prompter_.Answers = {true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    EXPECT_EQ(Contents(Files().UserMaterialsFile), damaged_);
    EXPECT_TRUE(Contents(Files().UserProfileFile).contains("Deck 2"));
}

// A file that cannot be read at all cannot be opened for repair: the editor says so, and
// the file is replaced only when the user agrees.
TEST_F(EditorRepair, AFileThatCannotBeReadSaysItCannotBeRepaired) {
    QDir().mkpath(Files().UserMaterialsFolder);
    QFile f(Files().UserMaterialsFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<SorvoMaterials><Material><Name>Cut");
    f.close();
    editor_->Show();
    const std::vector<QString> warnings = prompter_.Texts("warn");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains("cannot be opened for repair. The file is left as it is"))
        << warnings[0].toStdString();
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "replacement"));
    prompter_.Answers = {true, false};
    EXPECT_FALSE(editor_->Ok().Closes);
    EXPECT_EQ(Contents(Files().UserMaterialsFile), "<SorvoMaterials><Material><Name>Cut");
}

// OK and Save ask whether to write with Yes as the answer Enter gives: No would drop every
// edit. The questions whose Yes replaces or adds keep No.
TEST_F(EditorRepair, QuestionsWhoseNoDropsTheEditsDefaultToYes) {
    WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                              {MaterialEntry("Mine", {}, true)});
    editor_->Show();
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Mine 2"));
    prompter_.Answers = {false};
    editor_->Save();
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Mine 3"));
    prompter_.Answers = {false};
    editor_->Ok();
    EXPECT_EQ(prompter_.ConfirmDefaults, (std::vector<TAnswer>{TAnswer::Yes, TAnswer::Yes}));
}

// The gain table takes only improvements within their range, typed or pasted; a paste with
// one value outside is refused whole.
TEST_F(EditorRepair, TheGainTableRefusesValuesOutsideTheRange) {
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().UserFlooringFile,
                                {FloorCoverEntry("Carpet", {}, true)});
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    editor_->SwitchList(TabFloorCovers, kUserList);
    const TFloorCoverEntry before = editor_->FloorCover();

    editor_->PasteGain(0, "10\r\n11\r\n1E300\r\n13");
    EXPECT_TRUE(editor_->FloorCover() == before);
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    ASSERT_EQ(prompter_.Texts("message").size(), 1u);
    EXPECT_EQ(prompter_.Texts("message")[0].toStdString(),
              "Reduction Of Impact Sound (80 Hz): 1E300 dB is outside -50 to 100 dB. It has been "
              "set back to 6.0 dB.\nNothing was pasted.");

    // Typed: a value outside is not stored while typing, and leaving the cell says why.
    editor_->EditGainBand(1, "1e3");
    EXPECT_TRUE(editor_->FloorCover() == before);
    editor_->CommitGainBand(1, "-60");
    EXPECT_TRUE(editor_->FloorCover() == before);
    ASSERT_EQ(prompter_.Texts("message").size(), 2u);
    EXPECT_TRUE(prompter_.Texts("message")[1].startsWith(
        "Reduction Of Impact Sound (63 Hz): -60 dB is outside -50 to 100 dB."));

    // Within the range, the dip of a floating floor included, both are taken.
    editor_->PasteGain(0, "-5\t\r\n20");
    EXPECT_EQ(editor_->FloorCover().ImpactSoundReduction[kGainFirstBand], -5);
    EXPECT_EQ(editor_->FloorCover().ImpactSoundReduction[kGainFirstBand + 1], 20);
    EXPECT_EQ(prompter_.Texts("message").size(), 2u);
}

// Pasted text is cut into the same pieces however it is laid out: many tabs on one line, and
// many lines, as before the walk became a single one.
TEST(GainTable, LongPastesAreCutLikeShortOnes) {
    using P = std::vector<TGainPiece>;
    QString tabs;
    for (int i = 0; i < 5000; ++i) tabs += QStringLiteral("\t");
    EXPECT_EQ(GainPastePieces(tabs + "7\t" + tabs + "\n8", 0), (P{{0, "7"}, {1, "8"}}));
    EXPECT_EQ(GainPastePieces("1\t2\t\n\t3\n", 5), (P{{5, "1"}, {5, "2"}, {6, "3"}}));
    QString lines;
    for (int i = 0; i < 100; ++i) lines += QString::number(i) + "\n";
    const P pieces = GainPastePieces(lines, 0);
    ASSERT_EQ(pieces.size(), static_cast<size_t>(kGainRows));
    EXPECT_EQ(pieces.back(), (TGainPiece{kGainRows - 1, QString::number(kGainRows - 1)}));
}
