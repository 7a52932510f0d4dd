// sorvo-calc composite against a second, independent computation of the composite: its own
// writer of both file layouts, its own reader and its own area-weighted composite, sharing
// nothing with the calculator's module but the engine's rating routines. Files it has never
// seen are generated at random, rated by both standards and every C and Ctr range.
#include "clirunner.h"
#include "ratings.h"
#include "settingskeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// --- The independent model ---------------------------------------------------------------

constexpr int kLines = 14;

// In both arrays the index is the band number, and octave j covers the thirds 3j - 2 to 3j.
// Octaves 2 to 8 therefore span the thirds 4 to 24, the bands that the command reports.
struct RefLine {
    std::string Name; // Windows-1252 bytes
    double Area = 0;
    std::array<double, 11> Octaves{};
    std::array<double, 28> Thirds{};
    bool Used = false;
};

// EntryMode 1 means third-octave entry, where the octaves are derived, and 0 means octave entry.
// AreaEdited and PlotElements are only written to the file, to vary it; no result depends on them.
struct RefCalc {
    int EntryMode = 1;
    std::array<RefLine, kLines> Lines{};
    bool AreaEdited = false;
    bool PlotElements = true;
};

// --- Writers of both layouts ---

std::string Real25(double v) {
    // The fixed width is also the separator between reals written in a row. An 85 dB value takes
    // 20 characters, which leaves five blanks before it; a number that filled all 25 would run
    // into its neighbour.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%25.17f", v);
    return buf;
}

std::string JobHeader() {
    char buf[128];
    // The job fields are told apart by column width, 7, 20 and 9 characters, with the last one
    // running to the end of the line.
    std::snprintf(buf, sizeof buf, "%7s%20s%9s%s\r\n", "J12", "Test job", "1/1/2024", "XY");
    std::string s = buf;
    // These ten notes and the job line are part of the line count that the bad-input test expects
    // in its error message.
    for (int i = 0; i < 10; ++i) s += "note " + std::to_string(i) + "\r\n";
    return s;
}

// Each section has a heading and a fixed number of lines: one line per name and per area, then one
// row per element for the octaves and for the thirds.
std::string WriteCurrent(const RefCalc& c) {
    std::string s = "[Composite TL Calculator File test.cns]\r\n7.0 13\r\n" + JobHeader();
    s += "[Calculation type]\r\n" + std::to_string(c.EntryMode) + "\r\n[Element names]\r\n";
    for (const RefLine& l : c.Lines) s += l.Name + "\r\n";
    s += "[Areas]\r\n";
    for (const RefLine& l : c.Lines) s += Real25(l.Area) + "\r\n";
    s += "[1/1 Octaves]\r\n";
    for (const RefLine& l : c.Lines) {
        // The file holds ten octaves for a line, so the last of the eleven array elements is not
        // written.
        for (int j = 0; j < 10; ++j) s += Real25(l.Octaves[static_cast<size_t>(j)]);
        s += "\r\n";
    }
    s += "[1/3 Octaves]\r\n";
    for (const RefLine& l : c.Lines) {
        for (double v : l.Thirds) s += Real25(v);
        s += "\r\n";
    }
    s += "[Display information]\r\n";
    s += std::string(c.AreaEdited ? "1" : "0") + "\r\n" + (c.PlotElements ? "1" : "0") + "\r\n";
    for (const RefLine& l : c.Lines) s += l.Used ? "  1" : "  0";
    return s + "\r\n";
}

// The older layout holds lines 0..9, its reals spread over lines freely where the layout
// names no line end.
std::string WriteOlder(const RefCalc& c, std::mt19937& rng) {
    std::string s = "[Composite TL Calculator File old.cns]\r\n6.3  9\r\n" + JobHeader();
    s += std::to_string(c.EntryMode) + "\r\n";
    for (int i = 0; i < 10; ++i) s += c.Lines[static_cast<size_t>(i)].Name + "\r\n";
    // About one separator in three is a line break. The draws come from the same generator as the
    // data, so changing how often this is called also changes the files generated after it.
    const auto sep = [&rng] { return rng() % 3 == 0 ? std::string("\r\n") : std::string(" "); };
    for (int i = 0; i < 10; ++i) {
        char buf[40];
        // Six decimals lose nothing here, because RandomCalc rounds the areas to three.
        std::snprintf(buf, sizeof buf, "%.6f", c.Lines[static_cast<size_t>(i)].Area);
        s += buf + sep();
    }
    s += "\r\n";
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j)
            s += Real25(c.Lines[static_cast<size_t>(i)].Octaves[static_cast<size_t>(j)]);
        s += "\r\n";
    }
    // A single line of dashes stands between the octaves and the thirds, where the current layout
    // has a heading.
    s += "----\r\n";
    for (int i = 0; i < 10; ++i)
        for (double v : c.Lines[static_cast<size_t>(i)].Thirds) s += Real25(v) + "\r\n";
    s += std::string(c.AreaEdited ? "1" : "0") + "\r\n" + (c.PlotElements ? "1" : "0") + "\r\n";
    for (int i = 0; i < 10; ++i)
        s += std::string(c.Lines[static_cast<size_t>(i)].Used ? "1" : "0") + sep();
    return s + "\r\n";
}

// Values are rounded to a few decimals so that both writers can carry them as text. The octaves
// are drawn independently of the thirds, so in third-octave entry the file holds octaves that do
// not match and must be derived anew.
RefCalc RandomCalc(std::mt19937& rng, bool older) {
    std::uniform_real_distribution<double> tl(-5, 85);
    std::uniform_real_distribution<double> area(0, 40);
    RefCalc c;
    c.EntryMode = static_cast<int>(rng() % 2);
    c.AreaEdited = rng() % 2 == 0;
    c.PlotElements = rng() % 2 == 0;
    // The byte EA is an e with circumflex in Windows-1252, which tests the conversion of names to
    // UTF-8. The escape ends before the t because t is not a hexadecimal digit.
    const char* names[] = {"Wall",       "Window", "Door",         "Vent",
                           "Fen\xEAtre", "",       "Brick 230 mm", "Skylight"};
    const int count = older ? 10 : kLines;
    for (int i = 0; i < count; ++i) {
        RefLine& l = c.Lines[static_cast<size_t>(i)];
        const unsigned kind = rng() % 5;
        if (kind == 0) continue; // an empty line
        l.Name = names[rng() % std::size(names)];
        l.Used = kind != 1; // kind 1: data on a line not in use still counts
        // About one area in six is 0, which covers lines that carry a spectrum but must not affect
        // the composite.
        l.Area = rng() % 6 == 0 ? 0 : std::round(area(rng) * 1000) / 1000;
        for (double& v : l.Thirds) v = std::round(tl(rng) * 100) / 100;
        for (int j = 0; j < 10; ++j)
            l.Octaves[static_cast<size_t>(j)] = std::round(tl(rng) * 10) / 10;
    }
    return c;
}

// --- The computation ---

struct RefRatings {
    int Main = 0, Second = 0, Ctr = 0, OctaveRw = 0, OctaveC = 0, OctaveCtr = 0;
};

// Ratings has one element more than there are lines; the last one, at index kLines, belongs to the
// composite.
struct RefResult {
    double TotalArea = 0;
    std::array<double, 28> Thirds{};
    std::array<double, 11> Octaves{};
    std::array<RefRatings, kLines + 1> Ratings{};
};

RefRatings Rate(const std::array<double, 28>& thirds, const std::array<double, 11>& octaves,
                bool astm, int range) {
    spectrum s{};
    std::copy(thirds.begin(), thirds.end(), s.begin());
    OctSpectrum o{};
    std::copy(octaves.begin(), octaves.end(), o.begin());
    RefRatings r;
    // ASTM fills only Main and Second; the other ratings stay 0 and ExpectRatings does not compare
    // them.
    if (astm) {
        r.Main = RateSTC(s);
        r.Second = RateOITC(s);
        return r;
    }
    const TRwRating t = RateRwCCtr(s, range);
    const TRwRating oct = RateRwCCtrOctave(o, range);
    // The values are assigned by position, so their order must stay that of the members of
    // RefRatings.
    r = {t.Rw, t.C, t.Ctr, oct.Rw, oct.C, oct.Ctr};
    return r;
}

// The composite transmission loss of a band: 10 lg(S / sum S_i 10^(-TL_i / 10)), every line
// counting with its area whether it is in use or not; 0 when S is 0.
template <class Get> double Composite(const RefCalc& c, double total, Get tlOf) {
    if (total == 0) return 0;
    double sum = 0;
    for (int i = 0; i < kLines; ++i) {
        const RefLine& l = c.Lines[static_cast<size_t>(i)];
        // Areas of 5 and 5 with 20 and 40 dB give 0.05 + 0.0005 = 0.0505, and a total of 10 then
        // yields 10 lg(10 / 0.0505), about 22.97 dB.
        sum += l.Area * std::pow(10.0, -tlOf(l) / 10);
    }
    return sum > 0 ? 10 * std::log10(total / sum) : 0;
}

// The calculation is taken by value because third-octave entry overwrites its octaves, while the
// caller uses the same one for both standards and for comparing the lines.
RefResult Compute(RefCalc c, bool astm, int range) {
    // Third-octave entry: each line's octaves 63 Hz..4 kHz from its three bands first.
    if (c.EntryMode == 1)
        for (RefLine& l : c.Lines)
            for (int j = 2; j <= 8; ++j) {
                // The transmission factors are averaged, not the decibels: 10, 20 and 30 dB give
                // (0.1 + 0.01 + 0.001) / 3 = 0.037, which is about 14.3 dB, well below the 20 dB
                // of a plain mean.
                double mean = 0;
                for (int b = 3 * j - 2; b <= 3 * j; ++b)
                    mean += std::pow(10.0, -l.Thirds[static_cast<size_t>(b)] / 10) / 3;
                l.Octaves[static_cast<size_t>(j)] = -10 * std::log10(mean);
            }
    RefResult r;
    for (const RefLine& l : c.Lines) r.TotalArea += l.Area;
    for (int b = 0; b < 28; ++b)
        r.Thirds[static_cast<size_t>(b)] = Composite(
            c, r.TotalArea, [b](const RefLine& l) { return l.Thirds[static_cast<size_t>(b)]; });
    for (int j = 2; j <= 8; ++j)
        r.Octaves[static_cast<size_t>(j)] = Composite(
            c, r.TotalArea, [j](const RefLine& l) { return l.Octaves[static_cast<size_t>(j)]; });
    // The lines are rated after the derivation above, so in third-octave entry their octave
    // ratings come from the derived octaves and not from those in the file.
    for (int i = 0; i < kLines; ++i)
        r.Ratings[static_cast<size_t>(i)] =
            Rate(c.Lines[static_cast<size_t>(i)].Thirds, c.Lines[static_cast<size_t>(i)].Octaves,
                 astm, range);
    r.Ratings[kLines] = Rate(r.Thirds, r.Octaves, astm, range);
    return r;
}

// --- Running the harness ---

TCalcRun Calc(const QStringList& args, const QString& settingsFile = {}) {
    TCalcOptions options;
    options.SettingsFile = settingsFile;
    return RunCalc(QStringList{"composite"} + args, options);
}

void ExpectRatings(const QJsonObject& o, const RefRatings& r, bool astm, const std::string& where) {
    EXPECT_EQ(o["Main"].toInt(), r.Main) << where;
    EXPECT_EQ(o["Second"].toInt(), r.Second) << where;
    // Presence is checked separately because a missing key would read as 0 and could pass for a
    // rating of 0.
    EXPECT_EQ(o.contains("Ctr"), !astm) << where;
    if (astm) return;
    EXPECT_EQ(o["Ctr"].toInt(), r.Ctr) << where;
    EXPECT_EQ(o["OctaveRw"].toInt(), r.OctaveRw) << where;
    EXPECT_EQ(o["OctaveC"].toInt(), r.OctaveC) << where;
    EXPECT_EQ(o["OctaveCtr"].toInt(), r.OctaveCtr) << where;
}

std::string Latin1ToUtf8(const std::string& bytes) {
    // Latin-1 and Windows-1252 differ only in the bytes 80 to 9F, so this conversion suits the
    // names used here but not one with a character from that range.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
    // Binary mode keeps the CR LF pairs as written on every platform. The stream closes when the
    // function returns, so the file is complete before a command opens it.
    std::ofstream f(path.toStdString(), std::ios::binary);
    f << bytes;
}

} // namespace

TEST(CompositeCommand, AgreesWithAnIndependentComputationOnUnseenFiles) {
    QTemporaryDir dir;
    // A fixed seed makes a failure repeatable. The standard leaves the algorithm of the real
    // distributions open, so another library may draw other values, but file and reference always
    // come from the same ones.
    std::mt19937 rng(20240521);
    int compared = 0;
    for (int n = 0; n < 8; ++n) {
        const bool older = n % 2 == 1;
        const RefCalc calc = RandomCalc(rng, older);
        const QString path = dir.filePath(QStringLiteral("calc%1.cns").arg(n));
        WriteBytes(path, older ? WriteOlder(calc, rng) : WriteCurrent(calc));
        for (const bool astm : {false, true}) {
            // ISO draws one of the ranges 0 to 4. ASTM has no use for a range, yet the option is
            // passed with 0.
            const int range = astm ? 0 : static_cast<int>(rng() % 5);
            const std::string where = "file " + std::to_string(n) + (older ? " (older)" : "") +
                                      (astm ? " astm" : " iso range " + std::to_string(range));
            const QJsonObject j = JsonLine(Calc(
                {path, "--standard", astm ? "astm" : "iso", "--range", QString::number(range)}));
            const RefResult ref = Compute(calc, astm, range);
            EXPECT_EQ(j["EntryMode"].toInt(), calc.EntryMode) << where;
            EXPECT_EQ(j["RatingKind"].toInt(), astm ? 0 : 1) << where;
            EXPECT_NEAR(j["TotalArea"].toDouble(), ref.TotalArea, 1e-9) << where;
            const QJsonArray thirds = j["ThirdOctave"].toArray();
            const QJsonArray octaves = j["Octave"].toArray();
            ASSERT_EQ(thirds.size(), 21) << where;
            ASSERT_EQ(octaves.size(), 7) << where;
            // The command reports 21 of the 28 thirds, so its band 0 is index 4 here and its last
            // is index 24. The octaves below are shifted by 2 in the same way.
            for (int b = 0; b < 21; ++b)
                EXPECT_NEAR(thirds[b].toDouble(), ref.Thirds[static_cast<size_t>(b + 4)], 1e-9)
                    << where << " band " << b;
            for (int k = 0; k < 7; ++k)
                EXPECT_NEAR(octaves[k].toDouble(), ref.Octaves[static_cast<size_t>(k + 2)], 1e-9)
                    << where << " octave " << k;
            ExpectRatings(j["Composite"].toObject(), ref.Ratings[kLines], astm,
                          where + " composite");
            const QJsonArray lines = j["Lines"].toArray();
            ASSERT_EQ(lines.size(), kLines) << where;
            for (int i = 0; i < kLines; ++i) {
                const QJsonObject l = lines[i].toObject();
                const RefLine& r = calc.Lines[static_cast<size_t>(i)];
                const std::string at = where + " line " + std::to_string(i);
                EXPECT_EQ(l["Name"].toString().toStdString(), Latin1ToUtf8(r.Name)) << at;
                EXPECT_EQ(l["Used"].toBool(), r.Used) << at;
                EXPECT_NEAR(l["Area"].toDouble(), r.Area, 1e-12) << at;
                ExpectRatings(l, ref.Ratings[static_cast<size_t>(i)], astm, at);
            }
            ++compared;
        }
    }
    // Eight files by two standards; the count shows that no pass of the loops was skipped.
    EXPECT_EQ(compared, 16);
}

TEST(CompositeCommand, StandardFromTheSettingsAndBadInput) {
    QTemporaryDir dir;
    std::mt19937 rng(7);
    const QString path = dir.filePath(QStringLiteral("c.cns"));
    WriteBytes(path, WriteCurrent(RandomCalc(rng, false)));
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    {
        std::ofstream ini(settings.toStdString());
        // Criteria=true selects ASTM, reported as kind 0. With a settings file that does not
        // exist, the check below expects ISO, kind 1.
        ini << "[7.0.0.0]\nCriteria=true\n";
    }
    EXPECT_EQ(JsonLine(Calc({path}, settings))["RatingKind"].toInt(), 0);
    EXPECT_EQ(
        JsonLine(Calc({path}, dir.filePath(QStringLiteral("none.ini"))))["RatingKind"].toInt(), 1);

    // A file that cannot be read: exit 2, the file and the line named.
    const QString bad = dir.filePath(QStringLiteral("bad.cns"));
    std::string text = WriteCurrent(RandomCalc(rng, false));
    // The heading with its line end is 9 characters long, so this overwrites the start of the
    // first area. An area below 40 has at least five leading blanks, so only padding is replaced
    // and the number of lines stays the same.
    text.replace(text.find("[Areas]\r\n") + 9, 4, "abcd");
    WriteBytes(bad, text);
    const TCalcRun failed = Calc({bad});
    EXPECT_EQ(failed.ExitCode, 2);
    EXPECT_TRUE(failed.Out.empty());
    // The 32 follows from the layout: 2 header lines, 11 of job data, 3 for the calculation type
    // and the heading of the names, 14 names and the areas heading make 31, and the damaged area
    // comes next.
    EXPECT_NE(failed.Err.find("bad.cns: line 32: "), std::string::npos) << failed.Err;
    const TCalcRun missing = Calc({dir.filePath(QStringLiteral("missing.cns"))});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_NE(missing.Err.find("missing.cns"), std::string::npos) << missing.Err;
    // The cases are no file, an unknown standard, a range just above the highest valid one of 4,
    // an option without its value, and two files.
    for (const QStringList& args :
         {QStringList{}, QStringList{path, "--standard", "din"}, QStringList{path, "--range", "5"},
          QStringList{path, "--range"}, QStringList{path, path}})
        EXPECT_EQ(Calc(args).ExitCode, 2) << args.join(' ').toStdString();
}
