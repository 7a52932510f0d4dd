// One file, one result: a project opened after another shows what sorvo-calc predict gives for
// it (kind, ratings, bands, octaves), on its own page and partition tab, and is not marked
// changed, whatever was open before it: a project of each construction kind, a triple roof
// (which has no result) and the older releases' files.
#include "clirunner.h"
#include "mainwindowenv.h"
#include "project.h"
#include "projectcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabBar>
#include <QTabWidget>

#include <map>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString Data(const QString& relative) {
    return QStringLiteral(SORVO_TEST_DATA_DIR "/") + relative;
}

// Every pinned project (a project of each construction kind that has a result, the leaks, the
// absorber and the profile), the triple roof, and a stud wall whose frame code lies outside
// its range (the frame then keeps the value the file is read onto).
QStringList ProjectsAfter() {
    QStringList files;
    const QDir cases(Data(QStringLiteral("predict")));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        files << cases.filePath(name + QStringLiteral("/project.sxl"));
    files << Data(QStringLiteral("projects/triple-roof.sxl"))
          << Data(QStringLiteral("projects/frame-code-out-of-range.sxl"));
    return files;
}

// What sorvo-calc predict gives for a file, in the window's settings and data folders; an
// empty object when it gives no result.
QJsonObject Predicted(const QString& path) {
    const TCalcRun run = RunCalc({QStringLiteral("predict"), path});
    if (run.ExitCode != 0) return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
}

struct TShown {
    int Page = -1;
    int PartitionTab = -1;
};

// The page and partition tab the file asks for, where it names one that exists.
TShown FilePages(const QString& path) {
    TShown s;
    const TFileRead<TProjectData> read = ReadProjectFile(path, TProjectData{});
    if (!read) return s;
    const TProgramState& ps = read.Value->ProgramState;
    s.Page = ps.ConstructionTab;
    s.PartitionTab = ps.ConstructionType <= PtGlazing ? ps.ConstructionType : -1;
    return s;
}

void ExpectAsPredicted(TWindowFixture& f, const QJsonObject& p, const TShown& pages,
                       const std::string& what) {
    const TAppState& s = f.W().State();
    const TCalcResults& r = s.Results;
    if (p.isEmpty()) {
        EXPECT_FALSE(r.HasResult) << what << ": the command gives no result";
        return;
    }
    ASSERT_TRUE(r.HasResult) << what;
    EXPECT_EQ(p["ConstructionKind"].toInt(), r.ConstructionKind) << what;
    EXPECT_EQ(p["RatingKind"].toInt(), r.Rating.RatingKind) << what;
    EXPECT_EQ(p["RatingValue"].toInt(), r.Rating.RatingValue) << what;
    const bool rw = r.Rating.RatingKind == RatingRw;
    EXPECT_EQ(p["RatingC"].toInt(), rw ? r.Rating.RatingC : 0) << what;
    EXPECT_EQ(p["RatingCtr"].toInt(), rw ? r.Rating.RatingCtr : 0) << what;
    if (p.contains("DnTw")) {
        EXPECT_EQ(p["DnTw"].toInt(), r.Rating.RatingValue + RoundInt(r.Rating.DnTCorrection))
            << what;
    }
    const QJsonArray bands = p["bands"].toArray();
    EXPECT_EQ(bands.size(), 21) << what;
    for (int i = 0; i < bands.size(); ++i) {
        const double v = r.ResultSpectrum[static_cast<size_t>(i + kFirstShownBand)];
        EXPECT_NEAR(bands[i].toDouble(), v, 1e-12 * std::max(1.0, std::abs(v)))
            << what << " band " << i;
    }
    const QJsonArray octaves = p["octaves"].toArray();
    for (int i = 0; i < octaves.size(); ++i)
        EXPECT_NEAR(octaves[i].toDouble(), r.ResultOctaves[static_cast<size_t>(i + 2)], 1e-9)
            << what << " octave " << i;
    if (pages.Page >= 0) {
        EXPECT_EQ(f.C<QTabWidget>("PcConstruction")->currentIndex(), pages.Page) << what;
    }
    if (pages.PartitionTab >= 0) {
        EXPECT_EQ(f.C<QTabBar>("TsPartitionType")->currentIndex(), pages.PartitionTab) << what;
    }
}

class OpenAfterAnother : public ::testing::TestWithParam<const char*> {};

} // namespace

// For each project open before: every project after it.
TEST_P(OpenAfterAnother, ShowsWhatTheCommandGivesForTheFile) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    const QString before = Data(QString::fromLatin1(GetParam()));
    for (const QString& after : ProjectsAfter()) {
        const std::string what =
            QDir(Data(QString())).relativeFilePath(after).toStdString() + " after " + GetParam();
        const QJsonObject predicted = Predicted(after);
        ASSERT_TRUE(f.W().Project().OpenXMLRoutine(before)) << GetParam();
        ASSERT_TRUE(f.W().Project().OpenXMLRoutine(after)) << what;
        // What an open leaves to run once it has returned runs, and changes nothing.
        QCoreApplication::processEvents();
        ExpectAsPredicted(f, predicted, FilePages(after), what);
        EXPECT_FALSE(f.W().Project().Modified()) << what << ": an open is no change";
    }
    EXPECT_TRUE(f.Messages.empty() || f.Messages.back().Kind != TMessageKind::Error)
        << f.Messages.back().Text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndOlderReleasesFiles, OpenAfterAnother,
    ::testing::Values("predict/single/project.sxl", "predict/double-stud-wall/project.sxl",
                      "predict/ceiling-with-joists/project.sxl", "predict/triple-wall/project.sxl",
                      "predict/triple-ceiling/project.sxl", "predict/glazing-double/project.sxl",
                      "predict/facing-only/project.sxl", "predict/floor-with-covering/project.sxl",
                      "predict/double-floor/project.sxl", "predict/triple-floor/project.sxl",
                      "predict/single-roof/project.sxl", "predict/roof-with-rain/project.sxl",
                      "projects/triple-roof.sxl", "legacy/v5900.sor", "legacy/v6101.sor",
                      "legacy/v6400.sor"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name;
        for (const char* c = info.param; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
        return name;
    });
