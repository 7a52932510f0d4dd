// The project commands through the window's menus and buttons: Save, Open, the recent files,
// New, the older releases' files, the unit switch and the evaluation standard.
#include "clirunner.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "mainwindowenv.h"
#include "numformat.h"
#include "project.h"
#include "projectcontroller.h"
#include "uitexts_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Drives the project commands through the window's actions and checks fields, results, settings
// and the bytes on disk. Answer scripts the file dialog, Trigger runs an action, and Shown takes a
// snapshot of the controls that ExpectSameShown compares with another. The round trip saves each
// construction of kKinds in one window, opens it in a second one and sets the command line's
// prediction against it. The later tests cover cancelled, refused and failing saves, older files,
// units and the evaluation standard. Messages pile up in the fixture, so a test that counts them
// has to clear them or go on counting.
const QString kLegacy = QStringLiteral(SORVO_TEST_DATA_DIR "/legacy/");

// The file dialogs answer with these names, in turn; an empty name is a cancel.
void Answer(TWindowFixture& f, QStringList names,
            std::vector<TForm1::TFileRequest>* asked = nullptr) {
    // The lambda owns its copy of the names and is mutable, so each call uses one up; another
    // Answer replaces what is left. `asked` is kept as a pointer, so the vector must live as long
    // as dialogs can open.
    f.W().AskFileName = [names, asked](const TForm1::TFileRequest& r) mutable {
        if (asked != nullptr) asked->push_back(r);
        return names.isEmpty() ? QString() : names.takeFirst();
    };
}

// The messages that report a failure (a triple roof's notice is not one).
std::string Errors(const TWindowFixture& f) {
    // Each text ends with a newline, so even an error without text makes the result non-empty, and
    // "" means that there was no error.
    std::string errors;
    for (const TUserMessage& m : f.Messages)
        if (m.Kind == TMessageKind::Error) errors += m.Text.toStdString() + "\n";
    return errors;
}

void Trigger(TWindowFixture& f, const char* action) {
    QAction* a = f.C<QAction>(action);
    // A failed ASSERT returns from this helper only; the test that called it continues.
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

// Types a number into a field and confirms it with Enter.
void Type(TWindowFixture& f, const char* field, const char* text) {
    auto* edit = f.C<QLineEdit>(field);
    edit->setFocus();
    // The typed keys have to replace the old number. Without the selection they would go in at the
    // cursor.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

// Everything the controls show that a project carries, numbers as numbers.
struct TShown {
    // Kept as values, so that two spellings of one number, such as 12.5 and 12.50, compare equal.
    std::map<std::string, double> Numbers;
    std::map<std::string, int> Items;
    std::map<std::string, std::string> Texts;
};

// Takes the snapshot from the inputs the window reports and from some widgets directly. It changes
// nothing, so it can be taken before and after a command.
TShown Shown(TWindowFixture& f) {
    TShown s;
    const TMainInputs& in = f.W().Inputs();
    for (const char* name :
         {"EdThickness1",       "EdThickness2",           "EdThickness3",
          "EdThickness4",       "EdThickness5",           "EdThickness6",
          "EdThickness7",       "EdThickness8",           "EdThickness9",
          "EdFrame1Airgap",     "EdFrame2Airgap",         "EdCavity2Airgap",
          "EdCavity3Airgap",    "EdStudToStud",           "EdStudToStud2",
          "LeResistance",       "LeResistance2",          "EdFloorJoistDepth",
          "EdFloorJoistDepth2", "EdAbsorptionThickness0", "EdAbsorptionThickness1",
          "apertureradiusedit", "aperturedepthedit",      "LeLeakDepth",
          "LeLeakHeight",       "LeLeakLength",           "RainRateEdit"})
        s.Numbers[name] = LengthRead(*FieldByName(in, QString::fromLatin1(name)), '.');
    // A cell that holds no number gets no entry, not a 0. A cell lost or gained then shows in the
    // number of entries, which ExpectSameShown compares as well.
    for (size_t row = 0; row < in.RefColumn1.size(); ++row) {
        double v = 0;
        if (TryPlainRead(in.RefColumn1[row], '.', v)) s.Numbers["ref1 " + std::to_string(row)] = v;
        if (TryPlainRead(in.RefColumn2[row], '.', v)) s.Numbers["ref2 " + std::to_string(row)] = v;
    }
    // Check boxes and buttons are stored as 0 or 1 beside the indexes, so that one map holds them
    // all.
    s.Items = {{"PcConstruction", in.PcConstruction},
               {"TsPartitionType", in.TsPartitionType},
               {"TsGlazing", in.TsGlazing},
               {"Leakpagecontrol", in.Leakpagecontrol},
               {"Panel1Outerlayer", in.Panel1Outerlayer},
               {"Panel1InnerLayer", in.Panel1InnerLayer},
               {"Panel2InnerLayer", in.Panel2InnerLayer},
               {"Panel2OuterLayer", in.Panel2OuterLayer},
               {"Panel3InnerLayer", in.Panel3InnerLayer},
               {"Panel3OuterLayer", in.Panel3OuterLayer},
               {"SeIncidentAngle", in.SeIncidentAngle},
               {"RgFrameType", in.RgFrameType},
               {"RgFrame2Type", in.RgFrame2Type},
               {"RgCeilingFrame", in.RgCeilingFrame},
               {"RgCeilingFrame2", in.RgCeilingFrame2},
               {"RgSoundField", in.RgSoundField},
               {"ISORainRateRadioGroup", in.ISORainRateRadioGroup},
               {"CBRefSpect", in.CBRefSpect},
               {"CBRef2Spect", in.CBRef2Spect},
               {"CbFacingMaterial", in.CbFacingMaterial},
               {"CheckBoxLinktoAirGap", in.CheckBoxLinktoAirGap},
               {"CbLinkToAirgap2", in.CbLinkToAirgap2},
               {"SbSetLeakage1", f.C<QToolButton>("SbSetLeakage1")->isChecked()},
               {"SBSetLeakage5", f.C<QToolButton>("SBSetLeakage5")->isChecked()}};
    // The pickers are compared by the text shown, not by index: the same material counts as equal
    // wherever it stands in its list.
    for (const char* picker :
         {"MaterialList1", "MaterialList2", "MaterialList3", "MaterialList4", "MaterialList5",
          "MaterialList6", "MaterialList10", "MaterialList11", "MaterialList12", "CBAbsorber1",
          "CbAbsorber2", "CbFacingMaterialNew", "flooringlist"})
        s.Texts[picker] = f.C<QComboBox>(picker)->currentText().toStdString();
    for (const char* edit : {"TxtJobNo", "TxtJobName", "TxtInitials"})
        s.Texts[edit] = f.C<QLineEdit>(edit)->text().toStdString();
    s.Texts["Notes"] = f.C<QPlainTextEdit>("Notes")->toPlainText().toStdString();
    // The rating is part of the snapshot, so a comparison also covers the calculated result. A
    // test where the rating may differ removes this entry from both sides.
    s.Texts["TxtSTC"] = f.C<QLabel>("TxtSTC")->text().toStdString();
    return s;
}

// `a` is what is expected: the loops go through its entries and look each one up in `b`. Only the
// numbers can vary in count, so only their sizes are compared; items and texts have the same fixed
// names in every snapshot.
void ExpectSameShown(const TShown& a, const TShown& b, const std::string& what) {
    for (const auto& [name, v] : a.Numbers) {
        ASSERT_TRUE(b.Numbers.count(name)) << what << " " << name;
        // Relative to the value but at least 1e-9: for 406.4 about 4e-7 is allowed.
        EXPECT_NEAR(b.Numbers.at(name), v, 1e-9 * std::max(1.0, std::abs(v)))
            << what << " " << name;
    }
    EXPECT_EQ(a.Numbers.size(), b.Numbers.size()) << what;
    // Only the frame groups of the partition type in force show a choice of the project.
    const bool wall = a.Items.at("TsPartitionType") == PtWall;
    // Takes in the types from PtCeiling to PtRoof as a range, so it depends on the order of these
    // constants.
    const bool ceiling =
        a.Items.at("TsPartitionType") >= PtCeiling && a.Items.at("TsPartitionType") <= PtRoof;
    for (const auto& [name, v] : a.Items) {
        // Which button is down in a group that is not in force may differ after reopening, and
        // that is no difference of the project.
        if (!wall && (name == "RgFrameType" || name == "RgFrame2Type")) continue;
        if (!ceiling && (name == "RgCeilingFrame" || name == "RgCeilingFrame2")) continue;
        EXPECT_EQ(b.Items.at(name), v) << what << " " << name;
    }
    for (const auto& [name, v] : a.Texts) EXPECT_EQ(b.Texts.at(name), v) << what << " " << name;
}

QJsonObject Predict(const QString& path) {
    return JsonLine(RunCalc({QStringLiteral("predict"), path}));
}

// A construction of each kind, built through the controls.
struct TKindCase {
    const char* Name;
    // The kind the calculation must find for what Build has set; the round trip checks it after
    // saving and again after opening.
    int Kind;
    // A plain function pointer: the lambdas in the table can convert to it only because they
    // capture nothing.
    void (*Build)(TWindowFixture&);
};

// The tab comes last. A change of the partition type calculates at once, and by then the sheet
// counts and the page should already be those of the new construction.
void PageAndTab(TWindowFixture& f, int page, int tab, int panel2, int panel3) {
    f.C<QSpinBox>("Panel2InnerLayer")->setValue(panel2);
    f.C<QSpinBox>("Panel3InnerLayer")->setValue(panel3);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(page);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(tab);
}

// The names serve as file, screenshot and test names, so they must differ from each other. Two
// tests take kKinds[1] as the double wall with its slit; a row put in before it would change what
// they test.
const TKindCase kKinds[] = {
    {"single-panel", KindSinglePanel,
     [](TWindowFixture& f) {
         // The last two arguments are the sheets of panels 2 and 3. The triple constructions below
         // pass 1 and 1, the double ones 1 and 0.
         PageAndTab(f, PagePanel1, PtWall, 1, 0);
         Type(f, "EdThickness1", "12.75");
         f.C<QSpinBox>("Panel1Outerlayer")->setValue(2);
     }},
    {"double-wall", KindDoubleWall,
     [](TWindowFixture& f) {
         PageAndTab(f, PageFrame1, PtWall, 1, 0);
         QTest::mouseClick(f.C<QRadioButton>("RgFrameType_3"), Qt::LeftButton);
         // 406.4 mm is exactly 16 inches, which the test of the unit switch expects to read in
         // this field.
         Type(f, "EdStudToStud", "406.4");
         Type(f, "EdFrame1Airgap", "92.5");
         // A slit through the wall, the leak switches down.
         f.W().State().Project.PartitionHasLeaks = true;
         for (const char* name : {"SbSetLeakage1", "SBSetLeakage5"}) {
             // Qt ignores setChecked on a button that is not checkable, so this has to come first.
             f.C<QToolButton>(name)->setCheckable(true);
             f.C<QToolButton>(name)->setChecked(true);
         }
         // The leak type in the state and the page of the leak control are set to the same index,
         // so that the state and the controls describe one kind of leak.
         f.W().State().Project.LeakInputs.LeakType = 1;
         f.C<QTabWidget>("Leakpagecontrol")->setCurrentIndex(1);
         Type(f, "LeLeakHeight", "0.5");
     }},
    {"double-ceiling", KindDoubleCeiling,
     [](TWindowFixture& f) {
         PageAndTab(f, PageFrame1, PtCeiling, 1, 0);
         // A ceiling has its own group of frame buttons, apart from the wall's RgFrameType;
         // ExpectSameShown compares whichever group is in force.
         QTest::mouseClick(f.C<QRadioButton>("RgCeilingFrame_2"), Qt::LeftButton);
     }},
    {"triple-wall", KindTripleWall,
     [](TWindowFixture& f) {
         PageAndTab(f, PagePanel3, PtWall, 1, 1);
         Type(f, "EdFrame2Airgap", "35");
     }},
    {"triple-ceiling", KindTripleCeiling,
     [](TWindowFixture& f) { PageAndTab(f, PageFrame2, PtCeiling, 1, 1); }},
    {"glazing", KindGlazing,
     [](TWindowFixture& f) {
         PageAndTab(f, PagePanel1, PtGlazing, 1, 0);
         // Index 1 is double glazing, so there is one space between panes, and its width is typed
         // next.
         f.C<QTabBar>("TsGlazing")->setCurrentIndex(1);
         Type(f, "EdCavity2Airgap", "16");
     }},
    {"facing", KindFacingOnly,
     [](TWindowFixture& f) {
         // No sheets in panels 2 and 3: the facing has to stand alone to be KindFacingOnly.
         PageAndTab(f, PageFacing, PtWall, 0, 0);
         QTest::mouseClick(f.C<QCheckBox>("CbFacingMaterial"), Qt::LeftButton);
     }},
    {"single-floor", KindSingleFloor,
     [](TWindowFixture& f) { PageAndTab(f, PagePanel1, PtFloor, 1, 0); }},
    {"double-floor", KindDoubleFloor,
     [](TWindowFixture& f) {
         PageAndTab(f, PagePanel2, PtFloor, 1, 0);
         // Clicked before the depth is typed, so that the depth is entered with the link already
         // in its new state.
         QTest::mouseClick(f.C<QCheckBox>("CheckBoxLinktoAirGap"), Qt::LeftButton);
         Type(f, "EdFloorJoistDepth", "190");
     }},
    {"triple-floor", KindTripleFloor,
     [](TWindowFixture& f) { PageAndTab(f, PagePanel3, PtFloor, 1, 1); }},
    {"single-roof", KindSingleRoof,
     [](TWindowFixture& f) {
         PageAndTab(f, PagePanel1, PtRoof, 1, 0);
         Type(f, "RainRateEdit", "55");
     }},
    {"double-roof", KindDoubleRoof,
     [](TWindowFixture& f) { PageAndTab(f, PagePanel2, PtRoof, 1, 0); }},
    {"triple-roof", KindTripleRoof,
     [](TWindowFixture& f) { PageAndTab(f, PagePanel3, PtRoof, 1, 1); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TKindCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TKindCase& c, std::ostream* os) {
    *os << c.Name;
}

// Adds nothing to the base, which carries the parameter; each test makes its own windows.
class RoundTrip : public ::testing::TestWithParam<TKindCase> {};

} // namespace

// Compares three views of one file: the author window that saved it, a reader window that opened
// it, and the command line. What the author showed is copied into `saved` and `result`, which
// outlive its window.
TEST_P(RoundTrip, AProjectSavedAndReopenedShowsTheSameFieldsAndResults) {
    const TKindCase& c = GetParam();
    QTemporaryDir projects;
    const QString path = projects.path() + "/" + c.Name + ".sxl";
    TShown saved;
    spectrum result{};
    {
        TWindowFixture author;
        ASSERT_TRUE(author.Started);
        c.Build(author);
        author.C<QLineEdit>("TxtJobNo")->setText("J-42");
        author.C<QLineEdit>("TxtJobName")->setText(QString::fromLatin1(c.Name));
        // Two lines, so that the line break in the notes has to survive the file as well.
        author.C<QPlainTextEdit>("Notes")->setPlainText("first line\nsecond line");
        // Changes one cell of the table, so that the reference columns in the file are not just
        // those of the start.
        author.C<QTableWidget>("SgThirdOctTable")->item(3, 4)->setText("31.5");
        QTest::mouseClick(author.C<QCheckBox>("CBRefSpect"), Qt::LeftButton);
        std::vector<TForm1::TFileRequest> asked;
        Answer(author, {path}, &asked);
        Trigger(author, "Save2");
        ASSERT_EQ(Errors(author), "");
        // Nothing here called Calculate after the last inputs: Save2 calculates before it writes,
        // and the kind is that of the project saved.
        ASSERT_EQ(author.W().State().Results.ConstructionKind, c.Kind) << c.Name;
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Kind, TForm1::TFileRequest::Save);
        // An unnamed project is proposed as "sorvo"; a project that has a name is proposed by that
        // name.
        EXPECT_EQ(asked[0].Proposal.toStdString(), "sorvo");
        EXPECT_EQ(asked[0].Title, author.W().State().Texts.MainWindow->TxtSaveAs);
        EXPECT_EQ(author.W().State().Settings.RecentFiles[0], path);
        EXPECT_EQ(author.C<QAction>("RecentFile1")->text().toStdString(),
                  std::string("1 ") + c.Name + ".sxl");
        EXPECT_TRUE(author.W().windowTitle().endsWith(QString("File name: ") + c.Name + ".sxl"));
        EXPECT_EQ(author.W().Project().ProjectName(), path);
        // Taken after the save, so that fields and rating belong to the calculation that went into
        // the file.
        saved = Shown(author);
        result = author.W().State().Results.ResultSpectrum;
    }

    // A second fixture with settings of its own, so that nothing of the author's window can stand
    // in for something the file fails to carry.
    TWindowFixture reader;
    Answer(reader, {path});
    Trigger(reader, "Open1");
    ASSERT_EQ(Errors(reader), "");
    EXPECT_EQ(reader.W().State().Results.ConstructionKind, c.Kind);
    ExpectSameShown(saved, Shown(reader), c.Name);
    // Checked against the literal text as well, since two empty fields would have compared equal.
    EXPECT_EQ(Shown(reader).Texts["TxtJobNo"], "J-42");
    EXPECT_EQ(Shown(reader).Texts["Notes"], "first line\nsecond line");
    // (A triple roof has no rain model, so no result to compare.)
    if (reader.W().State().Results.HasResult) {
        // Elements 4 to 24 are the 21 bands compared; the rest of the spectrum is not looked at.
        for (size_t b = 4; b <= 24; ++b)
            EXPECT_NEAR(reader.W().State().Results.ResultSpectrum[b], result[b], 1e-9)
                << c.Name << " band " << b;
    }
    // Opening names the project as given and leaves the recent files alone.
    EXPECT_TRUE(reader.W().windowTitle().endsWith("File name: " + path));
    EXPECT_EQ(reader.W().windowIconText(), "Sorvo - " + path);
    EXPECT_TRUE(reader.W().State().Settings.RecentFiles[0].isEmpty());
    reader.Window->resize(1307, 840);
    QTest::qWait(20);
    reader.Screenshot(QStringLiteral("project-%1.png").arg(QString::fromLatin1(c.Name)));

    // The command-line calculator predicts the saved file as the window shows it; a
    // construction the window gives no result for is refused there too, with the reason.
    const TAppState& s = reader.W().State();
    // The construction is calculated in both programs, so a missing result has to agree too: exit
    // code 2, with the window's reason somewhere in the error text.
    if (!s.Results.HasResult) {
        const TCalcRun refused = RunCalc({QStringLiteral("predict"), path});
        EXPECT_EQ(refused.ExitCode, 2) << c.Name;
        EXPECT_NE(refused.Err.find(s.Results.NoResultReason.toStdString()), std::string::npos)
            << refused.Err;
        // A refused run has no prediction, so the comparison below does not apply.
        return;
    }
    const QJsonObject p = Predict(path);
    EXPECT_EQ(p["ConstructionKind"].toInt(), s.Results.ConstructionKind);
    EXPECT_EQ(p["RatingValue"].toInt(), s.Results.Rating.RatingValue) << c.Name;
    const QJsonArray bands = p["bands"].toArray();
    ASSERT_EQ(bands.size(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(bands[i].toDouble(), s.Results.ResultSpectrum[static_cast<size_t>(i + 4)], 1e-9)
            << c.Name << " band " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryConstructionKind, RoundTrip, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             std::string n = info.param.Name;
                             // A GoogleTest name may hold only letters, digits and underscores, so
                             // "single-panel" becomes "single_panel".
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

TEST(ProjectCommands, ARecentEntryOpensTheProjectAndTheListStays) {
    QTemporaryDir projects;
    const QString wall = projects.path() + "/wall.sxl";
    {
        TWindowFixture author;
        PageAndTab(author, PageFrame1, PtWall, 1, 0);
        Answer(author, {wall});
        Trigger(author, "SbXMLWrite");
        ASSERT_TRUE(QFile::exists(wall));
    }
    const QString legacy = kLegacy + "v6400.sor";
    // The settings are filled before the window starts, because it reads its list of recent files
    // then. File1 becomes RecentFiles[0] and File2 becomes RecentFiles[1].
    TWindowFixture f([&](QSettings& s) {
        s.setValue("File1", wall);
        s.setValue("File2", legacy);
    });
    ASSERT_TRUE(f.C<QAction>("RecentFile1")->isEnabled());
    Trigger(f, "RecentFile1");
    EXPECT_TRUE(f.Messages.empty());
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindDoubleWall);
    EXPECT_EQ(f.W().Project().ProjectName(), wall);
    // An older release's file on the list opens as such, named by its file name.
    Trigger(f, "RecentFile2");
    // The streamed text is evaluated only when the check fails, and then the list is not empty, so
    // back() has an element.
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.back().Text.toStdString();
    EXPECT_TRUE(f.W().windowTitle().endsWith("File name: v6400.sor"));
    EXPECT_EQ(f.W().State().Project.ProjectJobInfo.JobNo.str(), "  J-101");
    // Opening the second entry does not move it to the front; the order is still the one from the
    // settings.
    EXPECT_EQ(f.W().State().Settings.RecentFiles[0], wall);
    EXPECT_EQ(f.W().State().Settings.RecentFiles[1], legacy);
    EXPECT_FALSE(f.C<QAction>("RecentFile3")->isVisible());
}

TEST(ProjectCommands, NewPutsTheConstructionBackAsTheProgramStarted) {
    TWindowFixture f;
    // The snapshot of the untouched window is what New has to bring back.
    const TShown start = Shown(f);
    kKinds[1].Build(f); // the double wall with its slit
    f.C<QLineEdit>("TxtJobNo")->setText("J-1");
    ASSERT_TRUE(f.W().Calculate());
    ASSERT_TRUE(f.C<QWidget>("PnLeak")->isVisible());
    // Changed from its starting value, so that a New that put everything back, this setting
    // included, would be noticed below.
    f.W().State().Project.PartitionDimensions.SewellsCorrection = false;
    Trigger(f, "New1");
    EXPECT_TRUE(f.Messages.empty());
    TShown now = Shown(f);
    // The Sewell correction (a setting) stays, so the rating of the start is not expected.
    now.Texts.erase("TxtSTC");
    // The rating is removed from both sides. Removed from one only, the lookup of the missing text
    // would throw.
    TShown expected = start;
    expected.Texts.erase("TxtSTC");
    ExpectSameShown(expected, now, "New");
    EXPECT_FALSE(f.W().State().Project.PartitionHasLeaks);
    EXPECT_FALSE(f.C<QWidget>("PnLeak")->isVisible());
    EXPECT_FALSE(f.W().State().Project.PartitionDimensions.SewellsCorrection);
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindSinglePanel);
    // With the Sewell correction back, Reset (F12) gives the start's rating.
    f.W().State().Project.PartitionDimensions.SewellsCorrection = true;
    Trigger(f, "Reset1");
    // The same rating as that of the start construction, which the test of the malformed file also
    // reads.
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw 27");
    f.Screenshot("project-new.png");
}

TEST(ProjectCommands, ACancelledOrFailedSaveChangesNothing) {
    TWindowFixture f;
    const QString title = f.W().windowTitle();
    // An empty name is how the dialog reports a cancel. It must leave no message, unlike the
    // failed save that follows.
    Answer(f, {QString()});
    Trigger(f, "Save2");
    EXPECT_TRUE(f.W().State().Settings.RecentFiles[0].isEmpty());
    EXPECT_EQ(f.W().windowTitle(), title);
    EXPECT_TRUE(f.Messages.empty());

    // The folder does not exist, so the file cannot be created there.
    const QString unwritable = f.Env.Path() + "/no such folder/wall.sxl";
    Answer(f, {unwritable});
    Trigger(f, "SaveAs1");
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(f.Messages[0].Text.contains("wall.sxl")) << f.Messages[0].Text.toStdString();
    EXPECT_TRUE(f.W().State().Settings.RecentFiles[0].isEmpty())
        << "a save that failed is not a recent file";
    EXPECT_EQ(f.W().windowTitle(), title);
    EXPECT_EQ(f.W().Project().ProjectName().toStdString(), "sorvo");

    // A disk that fills up before the end of the file: the file saved before stays whole.
    const QString saved = f.Env.Path() + "/saved.sxl";
    Answer(f, {saved});
    Trigger(f, "SaveAs1");
    // Still one message, the one from the failed save above: this save added none.
    ASSERT_TRUE(f.Messages.size() == 1u && QFile::exists(saved));
    const QByteArray before = FileBytes(saved);
    Answer(f, {saved});
    {
        // The same project is written again, so a limit 100 bytes below its size lets most of the
        // file through and then fails. The limit lives in this block, around this one save.
        const TFileSizeLimit limit(before.size() - 100);
        ASSERT_TRUE(limit.Set());
        Trigger(f, "SaveAs1");
    }
    ASSERT_EQ(f.Messages.size(), 2u);
    EXPECT_EQ(f.Messages[1].Kind, TMessageKind::Error);
    EXPECT_EQ(f.Messages[1].Text, "The project was not saved: " + QDir::toNativeSeparators(saved) +
                                      ": The file cannot be written: File too large");
    // Byte for byte the earlier file: the failed attempt must neither shorten it nor leave a part
    // of the new one.
    EXPECT_EQ(FileBytes(saved), before);

    // A construction that does not calculate is not saved.
    f.Messages.clear();
    f.C<QLineEdit>("EdThickness1")->setText("abc");
    std::vector<TForm1::TFileRequest> asked;
    Answer(f, {f.Env.Path() + "/never.sxl"}, &asked);
    Trigger(f, "Save2");
    // The calculation comes before the dialog, so a project that does not calculate never gets as
    // far as asking for a name.
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(QFile::exists(f.Env.Path() + "/never.sxl"));
}

TEST(ProjectCommands, SaveAsKeepsTheTitleOfTheLastSave) {
    TWindowFixture f;
    std::vector<TForm1::TFileRequest> asked;
    // Four answers for the four commands below: SaveAs1 and the first Save2 are cancelled, then
    // Save2 and SaveAs1 both save to a.sxl.
    Answer(f, {QString(), QString(), f.Env.Path() + "/a.sxl", f.Env.Path() + "/a.sxl"}, &asked);
    Trigger(f, "SaveAs1");
    Trigger(f, "Save2");
    Trigger(f, "Save2");
    // The second save proposes the project's name; the same file saved twice stands twice.
    Trigger(f, "SaveAs1");
    ASSERT_EQ(asked.size(), 4u);
    // Even the cancelled Save2 sets the title: request 0 comes before it and has none, while
    // request 3 is a SaveAs1 again and carries the title.
    EXPECT_TRUE(asked[0].Title.isEmpty()) << "the dialog's own title before any Save";
    EXPECT_EQ(asked[1].Title, f.W().State().Texts.MainWindow->TxtSaveAs);
    EXPECT_EQ(asked[3].Title, f.W().State().Texts.MainWindow->TxtSaveAs);
    EXPECT_EQ(asked[3].Proposal, f.Env.Path() + "/a.sxl");
    EXPECT_EQ(f.W().State().Settings.RecentFiles[0], f.Env.Path() + "/a.sxl");
    EXPECT_EQ(f.W().State().Settings.RecentFiles[1], f.Env.Path() + "/a.sxl");
    EXPECT_EQ(f.C<QAction>("RecentFile2")->text().toStdString(), "2 a.sxl");
    // The open dialog starts at the file saved last.
    Answer(f, {QString()}, &asked);
    Trigger(f, "SbXMLOpen");
    EXPECT_EQ(asked.back().Kind, TForm1::TFileRequest::Open);
    EXPECT_EQ(asked.back().Proposal, f.Env.Path() + "/a.sxl");
}

TEST(ProjectCommands, AFileThatCannotBeOpenedChangesNothing) {
    TWindowFixture f;
    ASSERT_TRUE(f.W().Calculate());
    // A copy, not a reference: the state itself could change during the failed open, and the
    // comparison would then say nothing.
    const TProjectData before = f.W().State().Project;
    const QString title = f.W().windowTitle();
    Answer(f, {QStringLiteral(SORVO_TEST_DATA_DIR "/projects/malformed.sxl")});
    Trigger(f, "Open1");
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_TRUE(f.Messages[0].Text.contains("malformed.sxl"));
    EXPECT_EQ(f.W().windowTitle(), title);
    EXPECT_EQ(f.W().Project().ProjectName().toStdString(), "sorvo");
    EXPECT_EQ(f.W().State().Project, before);
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw 27");
}

TEST(ProjectCommands, AnOlderReleasesFileOpensInExpertMode) {
    TWindowFixture f;
    f.W().State().Settings.Flags.ExpertMode = true;
    ASSERT_TRUE(f.W().Calculate());
    EXPECT_TRUE(f.C<QAction>("SpeedButton6")->isVisible());
    std::vector<TForm1::TFileRequest> asked;
    // Cancel adds nothing to the recent files.
    Answer(f, {QString()}, &asked);
    // With the dialog cancelled this shows only how the file is asked for; the same action opens a
    // file further down.
    Trigger(f, "SpeedButton6");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Kind, TForm1::TFileRequest::LegacyOpen);
    EXPECT_EQ(asked[0].Proposal.toStdString(), "Sorvo");
    EXPECT_TRUE(f.W().State().Settings.RecentFiles[0].isEmpty());

    const QString path = kLegacy + "v6400_unlinked.sor";
    Answer(f, {path});
    Trigger(f, "SpeedButton6");
    ASSERT_TRUE(f.Messages.empty()) << f.Messages.back().Text.toStdString();
    EXPECT_EQ(f.W().State().Settings.RecentFiles[0], path);
    EXPECT_TRUE(f.W().windowTitle().endsWith("File name: v6400_unlinked.sor"));
    EXPECT_EQ(f.W().Project().ProjectName(), path);
    const TProjectData& p = f.W().State().Project;
    // Trimmed, because the job number of an older file can come with leading spaces.
    EXPECT_EQ(f.C<QLineEdit>("TxtJobNo")->text().trimmed().toStdString(), "J-101");
    // The euro sign lies outside ASCII, so this also checks that the text of the older file is
    // decoded correctly.
    EXPECT_TRUE(f.C<QPlainTextEdit>("Notes")->toPlainText().startsWith("Note € one\n"));
    EXPECT_EQ(f.C<QLabel>("LbProfileNameP1")->text().toStdString(),
              p.LayerRecords[0].Profile.Name.str());
    // The slit's fields show the file's slit.
    EXPECT_NEAR(LengthRead(f.C<QLineEdit>("LeLeakHeight")->text(), '.') / 1000, p.LeakInputs.height,
                1e-12);
    EXPECT_NEAR(LengthRead(f.C<QLineEdit>("LeLeakLength")->text(), '.') / 1000, p.LeakInputs.length,
                1e-12);
    // The joist depth stays out of the stud spacing.
    EXPECT_FALSE(f.C<QCheckBox>("CheckBoxLinktoAirGap")->isChecked());
    // With the link off the two fields have to stay independent; equal texts would mean that the
    // depth had gone into the spacing.
    EXPECT_NE(f.C<QLineEdit>("EdStudToStud")->text(), f.C<QLineEdit>("EdFloorJoistDepth")->text());
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    f.Screenshot("project-legacy-v6400.png");

    // Saved again, the project carries the program's own version, not the file's.
    const QString resaved = f.Env.Path() + "/resaved.sxl";
    Answer(f, {resaved});
    Trigger(f, "Save2");
    // Read from the disk and not from the window's state, so that the version is the one that was
    // really written.
    const TFileRead<TProjectData> read = ReadProjectFile(resaved, TProjectData{});
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value->FileVersionText.str(), std::string(VersionText));
}

TEST(ProjectCommands, TheUnitSwitchKeepsTheFieldsAndTheResults) {
    TWindowFixture f;
    // Brings lengths that are awkward in inches, such as the 92.5 mm air gap, and one that is
    // exact, the 406.4 mm stud spacing.
    kKinds[1].Build(f);
    ASSERT_TRUE(f.W().Calculate());
    const TShown metric = Shown(f);
    const spectrum result = f.W().State().Results.ResultSpectrum;
    // The unit system as the settings dialog's Apply switches it.
    TAppSettings inches = f.W().Session().Settings;
    inches.UnitsOfMeasurement = 1;
    // Applies a changed copy of the session's settings, which also stores the unit and rewrites
    // the fields and their captions.
    f.W().ApplySettings(inches);
    EXPECT_EQ(f.C<QLabel>("LBThicknessUnitsP1")->text().toStdString(), "(in)");
    EXPECT_EQ(f.C<QLabel>("Slitheightunitlabel")->text().toStdString(), "(in)");
    EXPECT_EQ(OpenSettings()->value(keys::UnitsOfMeasurement).toInt(), 1);
    // 406.4 mm shown to four digits.
    EXPECT_EQ(f.C<QLineEdit>("EdStudToStud")->text().toStdString(), "16");
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), metric.Texts.at("TxtSTC"));
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    f.Screenshot("project-inches.png");
    TAppSettings mm = f.W().Session().Settings;
    mm.UnitsOfMeasurement = 0;
    f.W().ApplySettings(mm);
    EXPECT_EQ(OpenSettings()->value(keys::UnitsOfMeasurement).toInt(), 0);
    // The lengths must not be read back from their rounded inch texts. 92.5 mm to four digits is
    // 3.642 in, and that is 92.507 mm, far outside the tolerance of about 1e-7.
    ExpectSameShown(metric, Shown(f), "back in millimetres");
    // Compared exactly: a change of units alters only how lengths are shown, not the values
    // calculated with.
    for (size_t b = 4; b <= 24; ++b)
        EXPECT_EQ(f.W().State().Results.ResultSpectrum[b], result[b]) << b;
}

TEST(ProjectCommands, TheEvaluationStandardIsChosenAndStored) {
    TWindowFixture f;
    // (The settings panel may be scrolled out of the window: the click goes to the button.)
    f.C<QRadioButton>("RgEvaluationStandard_1")->click();
    EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().startsWith(" STC "));
    // Criteria is true for STC and false for Rw, and is compared as the text in the settings.
    EXPECT_EQ(OpenSettings()->value(keys::Criteria).toString().toStdString(), "true");
    f.C<QRadioButton>("RgEvaluationStandard_0")->click();
    EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().startsWith(" Rw "));
    EXPECT_EQ(OpenSettings()->value(keys::Criteria).toString().toStdString(), "false");

    // The toolbar's toggle, a click on the rating and one on the panel's edge switch to the
    // other standard as the radio group does: shown there, calculated and stored.
    struct Toggle {
        const char* how;
        std::function<void()> click;
    };
    const Toggle toggles[] = {
        {"toolbar", [&] { Trigger(f, "STC_Rw_ToggleButton"); }},
        {"rating", [&] { QTest::mouseClick(f.C<QLabel>("TxtSTC"), Qt::LeftButton); }},
        {"panel",
         [&] { QTest::mouseClick(f.C<QWidget>("STCPanel"), Qt::LeftButton, {}, QPoint(2, 2)); }},
    };
    for (const Toggle& t : toggles) {
        // Each way of switching goes to ASTM and back to ISO, so the next one starts from the same
        // standard.
        for (const bool astm : {true, false}) {
            SCOPED_TRACE(std::string(t.how) + (astm ? " to ASTM" : " to ISO"));
            t.click();
            EXPECT_EQ(f.W().Session().Settings.Criteria, astm);
            EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().startsWith(astm ? " STC " : " Rw "));
            EXPECT_TRUE(
                f.C<QRadioButton>(astm ? "RgEvaluationStandard_1" : "RgEvaluationStandard_0")
                    ->isChecked());
            EXPECT_EQ(OpenSettings()->value(keys::Criteria).toString().toStdString(),
                      astm ? "true" : "false");
        }
    }

    // On a floor the toggle switches between Ln,w and IIC.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    // No Calculate here: the change of the partition type has already brought the new rating.
    EXPECT_EQ(f.W().State().Results.Rating.RatingKind, RatingLnw);
    Trigger(f, "STC_Rw_ToggleButton");
    EXPECT_EQ(f.W().State().Results.Rating.RatingKind, RatingIIC);
    Trigger(f, "STC_Rw_ToggleButton");
    EXPECT_EQ(f.W().State().Results.Rating.RatingKind, RatingLnw);

    // On a roof a click on the rating steps the rain rating round too.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    std::vector<std::string> names;
    // Four clicks go once round the rain ratings and end on A, so the next step, the click on the
    // panel's edge below, has to give NC again.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(f.C<QLabel>("TxtSTC"), Qt::LeftButton);
        names.push_back(f.W().State().Results.Rating.RatingName.toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"NC", "PNC", "NR", "A"}));
    // The panel's edge steps it too; another label of the panel does not.
    QTest::mouseClick(f.C<QWidget>("STCPanel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f.W().State().Results.Rating.RatingName.toStdString(), "NC");
    QTest::mouseClick(f.C<QLabel>("LbCp"), Qt::LeftButton);
    EXPECT_EQ(f.W().State().Results.Rating.RatingName.toStdString(), "NC");
}

namespace {

// A writable copy of an older release's file in a folder of its own.
QString LegacyCopy(const QTemporaryDir& dir, const char* name) {
    const QString copy = dir.filePath(QString::fromLatin1(name));
    QFile::copy(kLegacy + name, copy);
    // The copy takes over the permissions of its source, which may be read-only. It has to be
    // writable, or the file would stay unchanged merely because it could not be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// The window's prediction equals the command's for `path`.
void ExpectPrediction(TWindowFixture& f, const QString& path, const std::string& what) {
    const TCalcResults& r = f.W().State().Results;
    // Without a result there is nothing to compare. The ASSERT ends this helper, not the test that
    // called it.
    ASSERT_TRUE(r.HasResult) << what;
    const QJsonObject p = Predict(path);
    EXPECT_EQ(p["ConstructionKind"].toInt(), r.ConstructionKind) << what;
    EXPECT_EQ(p["RatingValue"].toInt(), r.Rating.RatingValue) << what;
    const QJsonArray bands = p["bands"].toArray();
    ASSERT_EQ(bands.size(), 21) << what;
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(bands[i].toDouble(), r.ResultSpectrum[static_cast<size_t>(i + 4)], 1e-9)
            << what << " band " << i;
}

} // namespace

TEST(ProjectCommands, AnOlderReleasesFileIsNeverWrittenItsProjectIsSavedBesideIt) {
    // Every command that saves the project, the file dialog answered with what it proposes.
    const char* commands[] = {"Save2", "SbXMLWrite", "SaveAs1", "Exit1"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        // A new folder for each command, so that a v6400.sxl saved by the one before cannot pass
        // for this one's.
        QTemporaryDir dir;
        const QString legacy = LegacyCopy(dir, "v6400.sor");
        const QByteArray original = FileBytes(legacy);
        // LegacyCopy does not report a copy that failed; the size shows that the file is there and
        // complete.
        ASSERT_EQ(original.size(), 4104);
        const QString beside = dir.filePath(QStringLiteral("v6400.sxl"));

        TWindowFixture f;
        ASSERT_TRUE(f.W().Project().OpenXMLRoutine(legacy));
        ASSERT_EQ(Errors(f), "");
        // The space between the panes changed: the project has unsaved changes.
        f.C<QLineEdit>("EdCavity2Airgap")->setText(QStringLiteral("20"));
        ASSERT_TRUE(f.W().Project().Modified());
        std::vector<TForm1::TFileRequest> asked;
        // Accepts whatever is proposed. If the older file's own name were proposed it would come
        // back as the choice, and the checks below would notice.
        f.W().AskFileName = [&asked](const TForm1::TFileRequest& r) {
            asked.push_back(r);
            return r.Proposal;
        };
        // Needed for Exit1, which asks about the unsaved change before it closes; with Save as the
        // answer it goes on to the file dialog.
        f.SaveAnswer = TSaveChoice::Save;
        Trigger(f, command);
        EXPECT_EQ(Errors(f), "");
        ASSERT_EQ(asked.size(), 1u);
        // Same folder and base name with the ending exchanged: v6400.sor gives v6400.sxl.
        EXPECT_EQ(asked[0].Proposal.toStdString(), beside.toStdString());
        EXPECT_EQ(FileBytes(legacy), original) << "the older release's file is left as it was";
        ASSERT_TRUE(QFile::exists(beside));
        EXPECT_EQ(f.W().Project().ProjectName().toStdString(), beside.toStdString());
        // The project saved predicts what the window showed.
        ExpectPrediction(f, beside, command);
        if (std::string(command) == "Exit1") {
            EXPECT_EQ(f.SaveQuestions.size(), 1);
            EXPECT_FALSE(f.W().isVisible());
        }
    }
}

TEST(ProjectCommands, AnOlderReleasesFileChosenInTheSaveDialogIsRefused) {
    QTemporaryDir dir;
    const QString legacy = LegacyCopy(dir, "v6400.sor");
    const QByteArray original = FileBytes(legacy);
    TWindowFixture f;
    ASSERT_TRUE(f.W().Project().OpenXMLRoutine(legacy));
    f.C<QLineEdit>("EdCavity2Airgap")->setText(QStringLiteral("20"));
    // The user types the older file's name (any case) over the proposal.
    const QString upper = dir.filePath(QStringLiteral("V6400.SOR"));
    // Where file names ignore case the name already exists, so nothing is copied and both names
    // reach one file. Elsewhere these are two files. The refusal has to hold either way.
    QFile::copy(legacy, upper);
    for (const QString& chosen : {legacy, upper}) {
        // Cleared in each round, so that exactly one message belongs to this attempt.
        f.Messages.clear();
        Answer(f, {chosen});
        Trigger(f, "SaveAs1");
        ASSERT_EQ(f.Messages.size(), 1u);
        EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
        EXPECT_TRUE(f.Messages[0].Text.startsWith("The project was not saved"))
            << f.Messages[0].Text.toStdString();
        EXPECT_TRUE(f.Messages[0].Text.contains(QFileInfo(chosen).fileName()));
        EXPECT_EQ(FileBytes(chosen), original);
        EXPECT_TRUE(f.W().State().Settings.RecentFiles[0].isEmpty());
        EXPECT_TRUE(f.W().Project().Modified()) << "nothing was saved";
    }
    // Exit's question answered Save keeps the window open when the save was refused.
    f.SaveAnswer = TSaveChoice::Save;
    // The earlier answer is used up, so the older file is offered once more for the save that Exit
    // starts.
    Answer(f, {legacy});
    Trigger(f, "Exit1");
    EXPECT_TRUE(f.W().isVisible());
    EXPECT_EQ(FileBytes(legacy), original);
}

// In the window's own save dialog an older release's file is refused before the dialog asks
// whether to replace it: the user is told why and chooses again.
TEST(ProjectCommands, TheSaveDialogRefusesAnOlderReleasesFileBeforeAskingToReplaceIt) {
    QTemporaryDir dir;
    const QString legacy = LegacyCopy(dir, "v6400.sor");
    const QByteArray original = FileBytes(legacy);
    TWindowFixture f; // the window's own save dialog
    QStringList boxes;
    bool dialogStayed = false;
    // The dialog blocks inside the Trigger call at the end, so the steps are queued beforehand and
    // run in its event loop. The first selects the file, queues the second and accepts; accepting
    // opens the message box, and the second step runs in the box's own loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Returns from the lambda only, before anything is done with a dialog that is not there.
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(legacy);
        // The box over the dialog: read, then closed as Escape closes it.
        QTimer::singleShot(0, [&, dialog] {
            // Without a box nothing is recorded, and the check of the number of boxes after the
            // command fails.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                QTest::keyClick(box, Qt::Key_Escape);
            }
            QTimer::singleShot(0, [&, dialog] {
                // Read one timer step after the box was closed, so that it tells whether the
                // refusal left the dialog open.
                dialogStayed = dialog->isVisible();
                // Ends the dialog, which otherwise would stay open and keep the command from
                // returning.
                dialog->reject();
            });
        });
        // Save, as its button does.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Trigger(f, "SaveAs1");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("The project was not saved: ")) << boxes[0].toStdString();
    EXPECT_TRUE(dialogStayed) << "the user chooses again";
    EXPECT_EQ(FileBytes(legacy), original);
}

// The older file has to decide the whole construction. Anything it left to the controls would keep
// the value shown before, and the window would then differ from the command, which has no window
// before it.
TEST(ProjectCommands, AnOlderReleasesFileGivesOneConstructionWhateverWasShownBefore) {
    QTemporaryDir dir;
    const QString legacy = LegacyCopy(dir, "v6400.sor");
    // What the window showed before: each partition page, the glazing with each of its kinds,
    // and a wall of three panels.
    struct TBefore {
        const char* Name;
        int Tab;
        int Glazing;
        // Sheets of panel 3: 1 makes the wall a triple one, so a third panel is there that must
        // not survive the opening.
        int Panel3;
    };
    const TBefore cases[] = {
        {"wall", PtWall, 0, 0},
        {"ceiling", PtCeiling, 0, 0},
        {"floor", PtFloor, 0, 0},
        {"roof", PtRoof, 0, 0},
        {"single glazing", PtGlazing, 0, 0},
        {"double glazing", PtGlazing, 1, 0},
        {"triple glazing", PtGlazing, 2, 0},
        {"triple wall", PtWall, 0, 1},
    };
    for (const TBefore& c : cases) {
        SCOPED_TRACE(c.Name);
        TWindowFixture f;
        f.C<QSpinBox>("Panel3InnerLayer")->setValue(c.Panel3);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(c.Tab);
        if (c.Tab == PtGlazing) f.C<QTabBar>("TsGlazing")->setCurrentIndex(c.Glazing);
        // The outcome does not matter, as this only puts the window into its earlier state;
        // messages it may give are cleared before the file is opened.
        f.W().Calculate();
        f.Messages.clear();
        ASSERT_TRUE(f.W().Project().OpenXMLRoutine(legacy));
        ASSERT_EQ(Errors(f), "");
        // The file holds a wall, so the tab has to leave whichever partition type was chosen.
        EXPECT_EQ(f.C<QTabBar>("TsPartitionType")->currentIndex(), PtWall);
        ExpectPrediction(f, legacy, c.Name);
    }
}

TEST(ProjectCommands, ASaveTheCalculationRefusesSaysThatNothingWasSaved) {
    // Texts that are no number the calculation can take.
    const std::pair<const char*, const char*> values[] = {
        {"EdThickness1", "abc"}, {"EdThickness1", ""}, {"EdThickness1", "1e999"}};
    // "1e999" has the form of a number but is beyond the range of a double, which ends near
    // 1.8e308. Each text is tried with each command in a window of its own.
    for (const auto& [field, text] : values) {
        for (const char* command : {"Save2", "SaveAs1", "Exit1"}) {
            SCOPED_TRACE(std::string(field) + " " + text + " " + command);
            TWindowFixture f;
            f.C<QLineEdit>(field)->setText(QString::fromLatin1(text));
            // The calculation's own message says why.
            ASSERT_FALSE(f.W().Calculate());
            ASSERT_EQ(f.Messages.size(), 1u);
            // Copied before the messages are cleared, since the box of the refused save must
            // repeat this text.
            const QString why = f.Messages[0].Text;
            f.Messages.clear();
            std::vector<TForm1::TFileRequest> asked;
            Answer(f, {f.Env.FilePath("never.sxl")}, &asked);
            // Exit1 asks whether to save first; answered Save, it has to run into the same refusal
            // as the two save commands.
            f.SaveAnswer = TSaveChoice::Save;
            Trigger(f, command);
            EXPECT_TRUE(asked.empty());
            EXPECT_FALSE(QFile::exists(f.Env.FilePath("never.sxl")));
            // One box: that the project was not saved, then why.
            ASSERT_EQ(f.Messages.size(), 1u);
            EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
            // The whole text is compared: the fixed sentence, an empty line, then the
            // calculation's own message unchanged.
            EXPECT_EQ(f.Messages[0].Text.toStdString(),
                      "The project was not saved: the construction does not calculate.\n\n" +
                          why.toStdString());
            EXPECT_TRUE(f.W().isVisible()) << "the window stays open with the unsaved project";
        }
    }
}
