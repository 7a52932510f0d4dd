// sorvo-calc predict calculates a project as the window does after opening it.
#include "clirunner.h"
#include "mainwindowenv.h"
#include "project.h"
#include "projectcontroller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs the predict command and compares the JSON it prints with the results a main window holds
// for the same construction. Predict starts the command and parses its output, and
// ExpectSameAsWindow then sets exit code, rating, bands and octaves against the window's state. A
// TWindowFixture must be alive before Predict is called, because it provides the temporary
// settings and data folders. Projects travel from an author window to a reader window through a
// file, so the comparison covers reading as well as calculating.
struct TPredicted {
    int ExitCode = -1;
    QJsonObject Json;
    std::string Err;
};

// sorvo-calc predict in the window's settings and data folders.
TPredicted Predict(const QString& what) {
    const TCalcRun run = RunCalc({QStringLiteral("predict"), what});
    TPredicted r;
    r.ExitCode = run.ExitCode;
    r.Err = run.Err;
    // Output that is no JSON gives a null document and from it an empty object, so a failed run
    // leaves Json empty; the test of the unreadable file relies on that.
    r.Json = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    return r;
}

void ExpectSameAsWindow(TForm1& w, const TPredicted& p, const std::string& what) {
    // A failed ASSERT leaves this function only. The calling test goes on, for the project loop
    // with its next case.
    ASSERT_EQ(p.ExitCode, 0) << what << ": " << p.Err;
    const TAppState& s = w.State();
    EXPECT_EQ(p.Json["ConstructionKind"].toInt(), s.Results.ConstructionKind) << what;
    EXPECT_EQ(p.Json["RatingKind"].toInt(), s.Results.Rating.RatingKind) << what;
    EXPECT_EQ(p.Json["RatingName"].toString(), s.Results.Rating.RatingName) << what;
    EXPECT_EQ(p.Json["RatingValue"].toInt(), s.Results.Rating.RatingValue) << what;
    const int kind = s.Results.Rating.RatingKind;
    // C and Ctr belong to Rw. For another kind the command must report 0 or leave the key out, as
    // toInt() reads a missing key as 0.
    EXPECT_EQ(p.Json["RatingC"].toInt(), kind == RatingRw ? s.Results.Rating.RatingC : 0) << what;
    EXPECT_EQ(p.Json["RatingCtr"].toInt(), kind == RatingRw ? s.Results.Rating.RatingCtr : 0)
        << what;
    EXPECT_EQ(p.Json["RatingOITC"].toInt(), kind == RatingSTC ? s.Results.Rating.RatingOITC : 0);
    EXPECT_NEAR(p.Json["RatingCI"].toDouble(), kind == RatingLnw ? s.Results.Rating.RatingCI : 0,
                1e-9);
    // Here the key itself has to be absent for other kinds; a DnTw of 0 would fail.
    EXPECT_EQ(p.Json.contains("DnTw"), kind == RatingRw) << what;
    const QJsonArray bands = p.Json["bands"].toArray();
    ASSERT_EQ(bands.size(), 21) << what;
    for (int i = 0; i < 21; ++i) {
        // The JSON list starts at the spectrum's index 4: bands[0] is element 4 and bands[20] is
        // element 24.
        const double v = s.Results.ResultSpectrum[static_cast<size_t>(i + 4)];
        // Relative above 1 and absolute below it: a band of 50 may differ by 5e-11, one of 0.3 by
        // 1e-12.
        EXPECT_NEAR(bands[i].toDouble(), v, 1e-12 * std::max(1.0, std::abs(v)))
            << what << " band " << i;
    }
    const QJsonArray octaves = p.Json["octaves"].toArray();
    ASSERT_EQ(octaves.size(), 7);
    // The octaves are offset by 2, so the seven values are elements 2 to 8.
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(octaves[i].toDouble(), s.Results.ResultOctaves[static_cast<size_t>(i + 2)],
                    1e-9);
}

} // namespace

TEST(Predict, TheStartUpConstructionIsTheWindowsDefaultWall) {
    TWindowFixture f;
    const TPredicted p = Predict(QStringLiteral("--defaults"));
    ExpectSameAsWindow(f.W(), p, "defaults");
    EXPECT_EQ(p.Json["DnTw"].toInt(), 29);
    EXPECT_TRUE(p.Json["warnings"].toArray().isEmpty());
}

TEST(Predict, ProjectsOfEveryPartitionTypeAsTheWindowOpensThem) {
    struct Case {
        const char* name;
        int tab;
        int page;
        int sheets2;
    };
    const Case cases[] = {
        {"double-wall", PtWall, PageFrame1, 1},   {"triple-ceiling", PtCeiling, PageFrame2, 1},
        {"double-floor", PtFloor, PagePanel2, 1}, {"single-roof", PtRoof, PagePanel1, 1},
        {"glazing", PtGlazing, PagePanel1, 1},    {"facing", PtWall, PageFacing, 0}};
    QTemporaryDir projects;
    for (const Case& c : cases) {
        const QString path = projects.path() + "/" + c.name + ".sxl";
        {
            // One window builds the construction and writes it as a project.
            TWindowFixture author;
            author.C<QSpinBox>("Panel2InnerLayer")->setValue(c.sheets2);
            author.C<QSpinBox>("Panel3InnerLayer")->setValue(1);
            author.C<QTabWidget>("PcConstruction")->setCurrentIndex(c.page);
            author.C<QTabBar>("TsPartitionType")->setCurrentIndex(c.tab);
            // The file is written from State().Project and not from the controls, so the
            // calculation has to succeed first.
            ASSERT_TRUE(author.W().Calculate());
            const TAppState& s = author.W().State();
            ASSERT_EQ(WriteProjectFile(path, s.Project, WriteOptionsFromProject(s.Project, '.')),
                      "");
        }
        // The author is destroyed by now; the reader starts with fresh state and knows the
        // construction from the file alone.
        TWindowFixture reader;
        ASSERT_TRUE(reader.W().Project().OpenProject(path))
            << c.name << ": "
            << (reader.Messages.empty() ? std::string()
                                        : reader.Messages.back().Text.toStdString());
        ASSERT_TRUE(reader.W().Calculate()) << c.name;
        ExpectSameAsWindow(reader.W(), Predict(path), c.name);
    }
}

TEST(Predict, AFileThatCannotBeReadFailsWithItsMessage) {
    TWindowFixture f; // for the temporary settings and data folders
    const TPredicted p = Predict(f.Env.Path() + "/nothing.sxl");
    EXPECT_EQ(p.ExitCode, 2);
    EXPECT_NE(p.Err.find("nothing.sxl"), std::string::npos) << p.Err;
    EXPECT_TRUE(p.Json.isEmpty());
    // An empty argument has to fail too, but which code it gives is left open.
    const TPredicted usage = Predict(QString());
    EXPECT_NE(usage.ExitCode, 0);
}

TEST(Predict, AConcreteFloorWithTheProjectsOwnCovering) {
    QTemporaryDir projects;
    const QString path = projects.path() + "/concrete.sxl";
    {
        TWindowFixture author;
        TAppState& s = author.W().State();
        TLayerRecord& slab = s.Project.LayerRecords[0];
        slab.Name = "Concrete slab";
        slab.Density = 2300;
        slab.YoungsModulus = 2.5e10;
        // Derived from the two values above, so it has to follow them.
        slab.FcM = CalcFcM(slab.Density, slab.YoungsModulus);
        author.C<QLineEdit>("EdThickness1")->setText("150");
        author.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
        ASSERT_TRUE(author.W().Calculate());
        // A covering of the project's own, not in the library.
        s.Project.FloorCovering.Description = "Our own carpet";
        s.Project.FloorCovering.ImpactSoundReduction.fill(0);
        // Each band gets its own index as value, so a shift by one shows: element 20 must come
        // back as 20 in the reader, not 19 or 21.
        for (int b = 7; b <= 24; ++b) s.Project.FloorCovering.ImpactSoundReduction[b] = b;
        ASSERT_EQ(WriteProjectFile(path, s.Project, WriteOptionsFromProject(s.Project, '.')), "");
    }
    TWindowFixture reader;
    ASSERT_TRUE(reader.W().Project().OpenProject(path));
    ASSERT_TRUE(reader.W().Calculate());
    ASSERT_EQ(reader.W().State().Results.ConstructionKind, KindSingleFloor);
    EXPECT_EQ(reader.W().State().Calc.FloorCoverImprovement[20], 20) << "the project's covering";
    ExpectSameAsWindow(reader.W(), Predict(path), "concrete floor");
}
