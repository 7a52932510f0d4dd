// Values outside their plausible range that a project or a list brings in: a message that
// names the file, what holds the value and the range; the construction, the fields and the
// lists as they were; no exception.
#include "appstatefixture.h"
#include "liststore.h"
#include "projectinputs.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The tests only read this file; their edited versions go to a temporary folder.
const QString kWall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");

// Reads the project anew on each call, so the edits of one case do not reach the next.
TProjectData Wall() {
    TFileRead<TProjectData> read = ReadProjectFile(kWall, TProjectData{});
    EXPECT_TRUE(read) << read.Error;
    return *read.Value;
}

// Writing has to succeed even with values out of range, since the tests are about what happens on
// opening. The file name is the same each time, so a case overwrites the one before it, and the
// expected messages can name edited.sxl.
QString Save(const QTemporaryDir& dir, const TProjectData& p) {
    const QString path = dir.path() + "/edited.sxl";
    EXPECT_EQ(WriteProjectFile(path, p, WriteOptionsFromProject(p, '.')), "");
    return path;
}

} // namespace

// Each case spoils a good project, saves it and opens it over a construction that is already
// calculated. The error must contain the text in names, and the state must equal the snapshot
// taken before.
TEST(OutOfRange, AProjectWithAValueOutsideItsRangeChangesNothing) {
    const struct {
        const char* what;
        std::function<void(TProjectData&)> edit;
        const char* names;
    } cases[] = {
        {"angle 1e300",
         [](auto& p) {
             // Whether an angle is refused depends on the rest of the project: the next test opens
             // the same 1e300 with another sound field. The edit therefore sets more than the
             // angle.
             p.ProgramState.ConstructionTab = PagePanel1;
             p.SoundFieldSettings.IncidentAngle = 1e300;
         },
         "SoundField: IncidentAngle"},
        {"angle -1e300",
         [](auto& p) {
             p.ProgramState.ConstructionTab = PagePanel1;
             p.SoundFieldSettings.IncidentAngle = -1e300;
         },
         "SoundField: IncidentAngle"},
        {"size 0", [](auto& p) { p.PartitionDimensions.Height = 0; }, "Partition: Height"},
        {"size 1e75", [](auto& p) { p.PartitionDimensions.Length = 1e75; }, "Partition: Length"},
        {"room 0", [](auto& p) { p.ReceivingRoom.Volume = 0; }, "RoomParameters: Volume"},
        {"room 1e76", [](auto& p) { p.ReceivingRoom.Volume = 1e76; }, "RoomParameters: Volume"},
        {"negative gap",
         [](auto& p) {
             p.ProgramState.ConstructionType = PtGlazing;
             p.ProgramState.GlazingType = 1;
             // Messages count cavities from one, so index 4 is reported as Cavity 5.
             p.CavityRecords[4].D = -0.004;
         },
         "Cavity 5: D"},
        {"leak larger than the wall",
         [](auto& p) {
             p.PartitionHasLeaks = true;
             p.LeakInputs.LeakType = LeakAperture;
             // The limit here is the wall, not a fixed range: a circle of radius 10 has an area of
             // about 314, more than the wall's.
             p.LeakInputs.radius = 10;
         },
         "LeakageParameters: radius: the leak's area"},
        {"negative density", [](auto& p) { p.LayerRecords[0].Density = -1000; },
         "Panel 1: Material: Density"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        TCoreFixture f;
        // Calculating first gives the test a result that a failed opening could disturb.
        ASSERT_TRUE(f.Calc());
        const TConstructionDoc::TState before = f.Core->Doc().Snapshot();
        const spectrum result = f.S().Results.ResultSpectrum;
        TProjectData p = Wall();
        c.edit(p);
        QString error;
        // The assignment sits inside the macro so that the text stays available to the checks
        // below.
        EXPECT_NO_THROW(error = OpenProjectFile(Save(dir, p), f.S(), f.Inputs)) << c.what;
        EXPECT_TRUE(error.contains("edited.sxl: ")) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(c.names)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(" is outside ") || error.contains("is not smaller") ||
                    error.contains("must be greater than 0"))
            << error.toStdString();
        EXPECT_EQ(f.S().Project, before.Project) << c.what;
        EXPECT_EQ(f.Inputs.EdThickness, before.Inputs.EdThickness) << c.what;
        EXPECT_EQ(f.Inputs.SeIncidentAngle, before.Inputs.SeIncidentAngle) << c.what;
        EXPECT_EQ(f.S().Page, before.Page) << c.what;
        EXPECT_EQ(f.S().Results.ResultSpectrum, result) << c.what;
    }
}

// An unused angle is no reason to refuse a project. It is brought into the range of the field
// instead, and the construction can still be calculated.
TEST(OutOfRange, AnAngleTheConstructionDoesNotUseOpensIntoTheField) {
    QTemporaryDir dir;
    for (const double angle : {1e300, -1e300, 2.0}) {
        TCoreFixture f;
        TProjectData p = Wall();
        p.SoundFieldSettings.TypeOfSoundField = 0;
        p.SoundFieldSettings.IncidentAngle = angle;
        QString error;
        EXPECT_NO_THROW(error = OpenProjectFile(Save(dir, p), f.S(), f.Inputs)) << angle;
        EXPECT_EQ(error.toStdString(), "") << angle;
        // Both 1e300 and 2.0 end at 90 and -1e300 ends at 0. That 2.0 is too large fits an angle
        // stored in radians, where it is about 114.6 degrees.
        EXPECT_EQ(f.Inputs.SeIncidentAngle, angle < 0 ? 0 : 90) << angle;
        EXPECT_TRUE(f.Calc()) << angle;
    }
}

TEST(OutOfRange, AListEntryWithANegativeDensityLeavesTheLibrary) {
    TCoreFixture f;
    const auto materials = f.S().Lists.MaterialsTable;
    auto user = std::make_unique<TMaterialLists>();
    // The library's own file serves as the pattern, so the density set below is the only value
    // made implausible.
    ASSERT_TRUE(LoadListFile(*user, ListKind::Materials, f.S().Files.LibraryMaterialsFile).Loaded);
    user->MaterialsLast = 2;
    // Index 1 is the entry that the message calls entry 2.
    user->Materials[1].Density = -1000;
    // The user's folder may not exist yet, and the file is written into it next.
    QDir().mkpath(QFileInfo(f.S().Files.UserMaterialsFile).absolutePath());
    ASSERT_TRUE(WriteListFile(*user, ListKind::Materials, f.S().Files.UserMaterialsFile).Saved);
    QStringList messages;
    EXPECT_NO_THROW(LoadXMLFiles(f.S().Files, f.S().Regions, f.S().Lists, messages));
    const QString file = QDir::toNativeSeparators(f.S().Files.UserMaterialsFile);
    // Exactly one message may name the file. This is an assertion because the checks below index
    // the first match.
    ASSERT_EQ(messages.filter(file).size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages.filter(file)[0].contains(
        "entry 2 \"" + QString::fromStdString(user->Materials[1].Name.str()) +
        "\": SideA/Density: -1000 kg/m³ is outside 1 to 25000 kg/m³"))
        << messages.filter(file)[0].toStdString();
    // The table must equal the copy made before loading, so the refused list neither adds to it
    // nor replaces anything in it.
    EXPECT_EQ(f.S().Lists.MaterialsTable.size(), materials.size());
    EXPECT_TRUE(f.S().Lists.MaterialsTable == materials);
}
