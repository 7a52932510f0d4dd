// Random and damaged projects through the calculation and the main report, as the window and
// sorvo-calc take them: each one is read and calculated, or refused with a message that names
// what it refused; one that calculates also makes its report. A bare "Invalid floating point
// operation" or "Division by zero" never reaches the user. The seeds are fixed, so a failure
// names the project that shows it; SORVO_SWEEP_COUNT runs a longer sweep. The edge sweep puts
// 0 and the smallest positive values into every field a model divides by, in every
// construction kind and kind of sheet: such a value is refused by its field and range, never
// with a floating-point message after the name of a part.
#include "appstate.h"
#include "calculate.h"
#include "chartdata.h"
#include "mainreportinput.h"
#include "printroutine.h"
#include "projectinputs.h"
#include "recordingcanvas.h"

#include "appstatefixture.h"
#include "reportfixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The projects the sweeps start from: one of every construction kind the pinned predictions
// hold, and the wall of the project tests.
QStringList Fixtures() {
    QStringList texts{ReadText(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl"))};
    const QDir predict(QStringLiteral(SORVO_TEST_DATA_DIR "/predict"));
    for (const QString& kind : predict.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& file :
             QDir(predict.filePath(kind)).entryList({QStringLiteral("*.sxl")}, QDir::Files))
            texts << ReadText(predict.filePath(kind) + QLatin1Char('/') + file);
    return texts;
}

// Where the file holds a number: the text between an element's tags.
std::vector<std::pair<qsizetype, qsizetype>> NumberSpans(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    static const QRegularExpression number(QStringLiteral(">(-?[0-9][0-9.,eE+-]*)<"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        spans.emplace_back(m.capturedStart(1), m.capturedLength(1));
    }
    return spans;
}

// Values at or beyond the edges of what a construction can hold.
const char* const kOdd[] = {"0",     "-1",     "1e-9",  "1e-320", "-1e-320", "1e9",
                            "1e308", "-1e308", "2",     "0.5",    "-0.5",    "1e-5",
                            "5e4",   "3",      "1e300", "-2",     "100",     "7"};

// A value damaged as a file is: a character cut, doubled or replaced, digits or an exponent
// added, the sign turned, or the value doubled.
QString Damaged(QString value, std::mt19937& random) {
    const int i = static_cast<int>(random() % static_cast<unsigned>(value.size()));
    const QString chars = QStringLiteral("0123456789-.,eE");
    const char* const tails[] = {"0", "00000", "e5", "e-5", "e300"};
    switch (random() % 5) {
    case 0:
        return value.remove(i, 1);
    case 1:
        return value.insert(i, value.at(i));
    case 2:
        value[i] = chars.at(static_cast<int>(random() % chars.size()));
        return value;
    case 3:
        return value + QLatin1String(tails[random() % std::size(tails)]);
    default:
        return random() % 2 == 0 ? QLatin1Char('-') + value : value + value;
    }
}

// A project of a fixture with one to six numbers replaced by odd values (and any construction
// page, partition type, glazing and leak), or with one to five numbers damaged.
QByteArray RandomProject(const QStringList& fixtures, std::mt19937& random, bool damaged) {
    QString text = fixtures.at(static_cast<int>(random() % fixtures.size()));
    const int changes = damaged ? 1 + static_cast<int>(random() % 5) : 1 + random() % 6;
    for (int n = 0; n < changes; ++n) {
        const auto spans = NumberSpans(text);
        if (spans.empty()) break;
        const auto [from, length] = spans[random() % spans.size()];
        const QString value = damaged ? Damaged(text.mid(from, length), random)
                                      : QString::fromLatin1(kOdd[random() % std::size(kOdd)]);
        text.replace(from, length, value);
    }
    if (!damaged) {
        const auto choose = [&](const char* name, int choices) {
            const QRegularExpression e(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(name)));
            text.replace(e, QStringLiteral("<%1>%2</%1>")
                                .arg(QLatin1String(name))
                                .arg(static_cast<int>(random() % choices)));
        };
        choose("ConstructionType", 6);
        choose("ConstructionTab", 6);
        choose("GlazingType", 3);
        choose("PartitionHasLeaks", 2);
    }
    return text.toUtf8();
}

// A message names what it refused when it is more than one of the engine's bare messages.
bool Named(const QString& message) {
    const QString m = message.trimmed();
    return !m.isEmpty() && m != QLatin1String(kInvalidFloatOp) &&
           m != QLatin1String(kDivisionByZero);
}

// A message names the field it refused when it carries none of the engine's bare messages,
// which name no field ("The facing: Division by zero" names only the construction).
bool NamesAField(const QString& message) {
    const QString m = message.trimmed();
    return !m.isEmpty() && !m.contains(QLatin1String(kInvalidFloatOp)) &&
           !m.contains(QLatin1String(kDivisionByZero));
}

struct TSweepResult {
    int Calculated = 0;
    int Refused = 0;
    QStringList Faults;
};

// The main report of the calculated project, as its print command draws it.
void DrawMainReport(TCoreFixture& f, const QString& path) {
    const TChartData chart = PlotResults(f.S().Session, f.S().Project, f.S().Output, f.Inputs);
    TReportEnvironment env;
    env.Today = QDate(2024, 3, 5);
    env.ProjectFileName = path;
    TReportRequest request;
    request.Kind = PrintMainToPdf;
    request.Main = std::make_shared<const TMainReportInput>(
        MainReportInputOf(f.Core->Session(), f.Core->Doc(), f.Core->Output(), chart, env));
    TRecordingCanvas canvas(PaperWidth(TPaper::A4), PaperHeight(TPaper::A4));
    if (!DrawReport(canvas, request)) throw std::runtime_error("the report was not drawn");
}

TSweepResult Sweep(int count, bool damaged, std::uint32_t seed) {
    ReportApp();
    TSweepResult result;
    TCoreFixture f;
    const QStringList fixtures = Fixtures();
    EXPECT_GE(fixtures.size(), 10);
    std::mt19937 random(seed);
    const QString path = f.Env.Path() + QStringLiteral("/sweep.sxl");
    for (int n = 0; n < count; ++n) {
        const QByteArray project = RandomProject(fixtures, random, damaged);
        {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly)) return result;
            out.write(project);
        }
        f.Start();
        const QString name = QStringLiteral("%1 #%2").arg(damaged ? "damaged" : "random").arg(n);
        const QString error = OpenProjectFile(path, f.S(), f.Inputs);
        if (!error.isEmpty()) {
            ++result.Refused;
            // "sweep.sxl: Panel 7: Material: Density: ...": the reason is the last part.
            if (!Named(error.section(QStringLiteral(": "), -1)))
                result.Faults << name + QStringLiteral(": open: ") + error;
            continue;
        }
        if (!f.Calc()) {
            ++result.Refused;
            const QString message = f.Effects.Messages.back().Text;
            if (!Named(message))
                result.Faults << name + QStringLiteral(": calculation: ") + message;
            continue;
        }
        if (!f.S().Results.HasResult) continue;
        ++result.Calculated;
        try {
            DrawMainReport(f, path);
        } catch (const std::exception& e) {
            result.Faults << name + QStringLiteral(": calculated, but the report: ") +
                                 QString::fromStdString(e.what());
        }
    }
    return result;
}

// Every element `tag` of the project set to `value`.
QString WithAll(QString text, const QString& tag, const QString& value) {
    const QRegularExpression e(QStringLiteral("<%1>[^<]*</%1>").arg(tag));
    return text.replace(e, QStringLiteral("<%1>%2</%1>").arg(tag, value));
}

// The project with every layer of the kind `sort`, its core, side B or profile filled in
// with a real one: a laminated pane (2), a honeycomb sandwich (3), a trapezoidal (4) or a
// corrugated (5) sheet.
QString WithSheetsOfKind(QString text, int sort) {
    text = WithAll(text, QStringLiteral("Sort"), QString::number(sort));
    const auto set = [&](const char* tag, const char* value) {
        text = WithAll(text, QLatin1String(tag), QLatin1String(value));
    };
    if (sort == 2 || sort == 3) {
        set("T", "0.00076");
        set("SkinT2", "0.004");
        set("Density2", "2500");
        set("E", "2e7");
        set("Plateau", "10");
    } else {
        set("RibL", "0.2");
        set("RibH", "0.04");
        set("RibW", sort == 4 ? "0.03" : "0.001");
        set("RibV", sort == 4 ? "0.1" : "0.001");
        set("OrthoRatio", "30");
    }
    return text;
}

// Each value of the file's elements `tags`, one at a time, replaced by each of `values`:
// what was changed ("eta 3 = 0": the fourth eta of the file) and the project.
std::vector<std::pair<QString, QString>> EdgeVariants(const QString& text, const QStringList& tags,
                                                      const QStringList& values) {
    std::vector<std::pair<QString, QString>> variants;
    for (const QString& tag : tags) {
        const QRegularExpression e(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
        int n = 0;
        for (auto it = e.globalMatch(text); it.hasNext(); ++n) {
            const QRegularExpressionMatch m = it.next();
            for (const QString& value : values)
                variants.emplace_back(
                    QStringLiteral("%1 %2 = %3").arg(tag).arg(n).arg(value),
                    QString(text).replace(m.capturedStart(1), m.capturedLength(1), value));
        }
    }
    return variants;
}

int SweepCount(int fallback) {
    const QByteArray n = qgetenv("SORVO_SWEEP_COUNT");
    return n.isEmpty() ? fallback : n.toInt();
}

} // namespace

TEST(ProjectSweep, RandomConstructionsCalculateAndPrintOrSayWhy) {
    const TSweepResult r = Sweep(SweepCount(400), false, 20240305);
    EXPECT_TRUE(r.Faults.isEmpty()) << r.Faults.join('\n').toStdString();
    EXPECT_GT(r.Calculated, 40) << "the sweep reaches the report";
    EXPECT_GT(r.Refused, 40) << "the sweep reaches the checks";
}

TEST(ProjectSweep, DamagedProjectsCalculateAndPrintOrSayWhy) {
    const TSweepResult r = Sweep(SweepCount(400), true, 7070707);
    EXPECT_TRUE(r.Faults.isEmpty()) << r.Faults.join('\n').toStdString();
    EXPECT_GT(r.Calculated, 40) << "the sweep reaches the report";
    EXPECT_GT(r.Refused, 40) << "the sweep reaches the checks";
}

// 0 and the smallest positive values in every field a model divides by (loss factors, flow
// resistivities, air gaps, stud spacings, joist depths, leak sizes, a core and its skins, a
// profile's period, height, crown and valley), in every construction kind and every kind of
// sheet: each project calculates, without a band of its airborne sound reduction index below
// 0 dB, or is refused naming the field and its range.
TEST(ProjectSweep, EdgeValuesCalculateOrAreRefusedByField) {
    ReportApp();
    TCoreFixture f;
    // Each project starts from the program as it started, as the fuzz target does.
    const TConstructionDoc::TState start = f.Core->Doc().Snapshot();
    const TCalcSnapshot started = TakeSnapshot(f.S());
    const QString path = f.Env.Path() + QStringLiteral("/edge.sxl");
    const QStringList values{QStringLiteral("0"), QStringLiteral("1e-300"), QStringLiteral("1e-9")};
    const QStringList plain{"eta",          "Eta",    "FlowResistivity", "D",
                            "D0",           "D1",     "StudSpacing",     "StudSpacing0",
                            "StudSpacing1", "Depth",  "radius",          "aperturedepth",
                            "slitdepth",    "height", "length"};
    const QStringList sandwich{"T", "SkinT2", "eta"};
    const QStringList profile{"RibL", "RibH", "RibW", "RibV"};
    std::vector<std::pair<QString, QString>> projects; // name, text
    // The fixtures, and the triple wall as the kinds no fixture holds: a triple ceiling, a
    // single, double and triple floor, a single and a triple roof.
    QStringList fixtures = Fixtures();
    const QString triple =
        ReadText(QStringLiteral(SORVO_TEST_DATA_DIR "/predict/triple-wall/project.sxl"));
    const int kinds[][2] = {{PtCeiling, PageFrame2}, {PtFloor, PagePanel1}, {PtFloor, PageFrame1},
                            {PtFloor, PageFrame2},   {PtRoof, PagePanel1},  {PtRoof, PageFrame2}};
    for (const auto& [type, page] : kinds)
        fixtures << WithAll(
            WithAll(triple, QStringLiteral("ConstructionType"), QString::number(type)),
            QStringLiteral("ConstructionTab"), QString::number(page));
    for (int i = 0; i < fixtures.size(); ++i) {
        const QString name = QStringLiteral("fixture %1: ").arg(i);
        for (const auto& [what, v] : EdgeVariants(fixtures.at(i), plain, values))
            projects.emplace_back(name + what, v);
        for (int sort = 2; sort <= 5; ++sort) {
            const QString kind = WithSheetsOfKind(fixtures.at(i), sort);
            const QString sheets =
                QStringLiteral("fixture %1, sheets of kind %2: ").arg(i).arg(sort);
            for (const auto& [what, v] : EdgeVariants(kind, sort <= 3 ? sandwich : profile, values))
                projects.emplace_back(sheets + what, v);
        }
    }
    QStringList faults;
    int calculated = 0;
    int refused = 0;
    std::set<int> reached; // the construction kinds calculated
    for (const auto& [name, text] : projects) {
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
        f.Core->Doc().Restore(start);
        RestoreSnapshot(f.S(), started);
        const QString error = OpenProjectFile(path, f.S(), f.Inputs);
        QString message;
        if (!error.isEmpty())
            message = error;
        else if (!f.Calc())
            message = f.Effects.Messages.back().Text;
        if (!message.isEmpty()) {
            ++refused;
            if (!NamesAField(message)) faults << name + QStringLiteral(": ") + message;
            continue;
        }
        ++calculated;
        const TCalcResults& r = f.S().Results;
        reached.insert(r.ConstructionKind);
        if (r.HasResult && r.ConstructionKind < KindSingleFloor)
            for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
                if (r.ResultSpectrum[static_cast<size_t>(b)] < 0) {
                    faults << name + QStringLiteral(": a band below 0 dB");
                    break;
                }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_GT(calculated, 100) << "the sweep reaches the models";
    EXPECT_GT(refused, 100) << "the sweep reaches the checks";
    EXPECT_EQ(reached.size(), static_cast<size_t>(kConstructionKindCount))
        << "the sweep reaches every construction kind";
}
