// sorvo-calc outdoor against a separate implementation of the calculation written here from
// its definition, on calculation files generated here (never written by the program), for
// every noise criterion; and the command's failures.
#include "bands.h"
#include "clirunner.h"
#include "noisecriteria.h"
#include "ratings.h"
#include "settingskeys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// ---- A calculation as the file holds it ------------------------------------------------

struct TGenElement {
    std::string Description; // Windows-1252 bytes
    double Area = 0;
    std::array<double, 28> R{}, Shape{};
};

// Holds input alone. The arrays have 28 slots whatever the bandwidth, and the window picks the
// ones that count.
struct TGenCalc {
    int Bandwidth = 0, Standard = 0;
    std::array<double, 28> Lpinc{}, T{};
    std::array<TGenElement, 8> Elements;
    double Volume = 50;
};

// A tenth of a random whole number: the file keeps one decimal exactly.
double Tenths(std::mt19937& rng, int lo, int hi) {
    // The limits are given in tenths: 300 to 900 stands for 30.0 to 90.0.
    return std::uniform_int_distribution<int>(lo, hi)(rng) / 10.0;
}

TGenCalc Generate(unsigned seed, int bandwidth) {
    // A fixed seed makes a failure repeatable. The draws depend on their order, so a draw added in
    // the middle changes every value after it.
    std::mt19937 rng(seed);
    TGenCalc c;
    c.Bandwidth = bandwidth;
    c.Standard = static_cast<int>(seed % 2);
    // Three decimals, as many as the file's volume line holds; a finer value would be rounded in
    // the file and differ from the expected one.
    c.Volume = std::uniform_int_distribution<int>(8000, 250000)(rng) / 1000.0;
    for (int k = 0; k < 28; ++k) {
        // Slots outside the band window carry values too; they must not count.
        c.Lpinc[static_cast<size_t>(k)] = Tenths(rng, 300, 900);
        // From 0.2 to 2.5 and so never 0, which would leave no logarithm to take.
        c.T[static_cast<size_t>(k)] = Tenths(rng, 2, 25);
    }
    for (int e = 0; e < 8; ++e) {
        TGenElement& el = c.Elements[static_cast<size_t>(e)];
        // The bytes EA and 80 are ê and € in Windows-1252. Read as Latin-1, the second would
        // become a control character, so the description tells the two encodings apart.
        el.Description = e == 0 ? "Fen\xEAtre \x80 2" : "Element " + std::to_string(e);
        // About one element in five gets an area of 0, so that the null results of such elements
        // are tested too. The others get 0.10 to 40.00.
        const int kind = std::uniform_int_distribution<int>(0, 4)(rng);
        el.Area = kind == 0 ? 0.0 : std::uniform_int_distribution<int>(10, 4000)(rng) / 100.0;
        for (int k = 0; k < 28; ++k) {
            el.R[static_cast<size_t>(k)] = Tenths(rng, 100, 600);
            el.Shape[static_cast<size_t>(k)] = Tenths(rng, -30, 70);
        }
    }
    return c;
}

// ---- The file, written by this test --------------------------------------------------

std::string Real(double v, int width, int decimals) {
    // The width is a minimum, filled with blanks on the left: 4.5 with width 5 and one decimal
    // gives two blanks and 4.5. A longer number takes more room and is not cut to the width.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
    return buf;
}

std::string SpectrumLine(const std::array<double, 28>& s) {
    std::string line;
    for (double v : s) line += Real(v, 5, 1) + " ";
    return line + "\r\n";
}

std::string OctaveLine(const std::array<double, 28>& s) {
    std::string line;
    // Takes the slots 2 to 8 as they are. For a third-octave calculation these are not octave
    // sums, so the expected values never use this line.
    for (int k = 2; k <= 8; ++k) line += Real(s[static_cast<size_t>(k)], 5, 1) + " ";
    return line + "\r\n";
}

std::string FileText(const TGenCalc& c) {
    std::string f =
        "[Details]\r\nGenerated\r\nline one\r\n\r\nline three\r\n[Incident Sound Level]\r\n";
    // The octave line of the incident level is written as zeros even for an octave calculation. A
    // program that took its levels from there instead of the line of 28 values would miss the
    // expected ones.
    const std::array<double, 28> zero{};
    f += SpectrumLine(c.Lpinc) + OctaveLine(zero);
    f += "[Reverberant sound level]\r\n" + SpectrumLine(zero) + OctaveLine(zero);
    f += "[Reverberation Time]\r\n" + SpectrumLine(c.T) + OctaveLine(c.T);
    for (const TGenElement& e : c.Elements) {
        f += "[Description]\r\n" + e.Description + "\r\n[Area]\r\n" + Real(e.Area, 7, 2) + "\r\n";
        f += "[Transmission Loss]\r\n" + SpectrumLine(e.R) + OctaveLine(e.R);
        f += "[facade shape level factor]\r\n" + SpectrumLine(e.Shape) + OctaveLine(e.Shape);
        // The same design parameters for every element. Expect does not use them, so they must not
        // influence the result.
        f += "[facade design and absorption parameters]\r\n  3   1   2\r\n";
    }
    f += "[Room Parameters]\r\n" + Real(c.Volume, 8, 3) + "\r\n";
    // The room section repeats the reverberation times of the earlier section. Both carry the same
    // values, so the test does not depend on which of them is read.
    for (int k = 0; k < 28; ++k) f += Real(c.T[static_cast<size_t>(k)], 6, 1) + " ";
    f += "\r\n";
    // Eight equal blocks that complete the room section. None of their values enters Expect.
    for (int s = 0; s < 8; ++s) {
        f += "\r\nwall\r\n\r\n0\r\n   10.0\r\n";
        for (int k = 0; k < 28; ++k) f += " " + Real(0.1, 5, 2);
        f += "\r\n";
    }
    f += "[Settings]\r\n" + Real(c.Bandwidth, 3, 0) + Real(c.Standard, 3, 0) + "\r\n";
    return f;
}

// ---- The calculation, from its definition ----------------------------------------------

struct TExpected {
    // The vectors hold just the bands of the window, 7 or 21 of them, with index 0 for the first.
    // An element without area leaves its two optionals empty, and Compare then asks for null in
    // the output.
    double S = 0;
    std::vector<double> Rcombined, Lprev, D2mnT;
    double LpincOverall = 0, LprevOverall = 0;
    std::array<std::optional<std::vector<double>>, 8> ElementLevels;
    std::array<std::optional<double>, 8> ElementOverall;
};

std::vector<int> WindowSlots(int bandwidth) {
    std::vector<int> window;
    for (int b = bandwidth == 1 ? 4 : 2; b <= (bandwidth == 1 ? 24 : 8); ++b) window.push_back(b);
    return window;
}

// Includes the factor 10, so Lg(100) is 20.
double Lg(double x) {
    return 10 * std::log10(x);
}

// Octave A-weights of 63 Hz to 4 kHz.
constexpr std::array<double, 7> kOctaveA = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0};

double Rate(const std::vector<double>& levels, int bandwidth, int criterion) {
    OctSpectrum oct{};
    if (bandwidth == 0) {
        if (criterion == 4) {
            double sum = 0;
            // A level of exactly 0 counts as an empty band and adds no energy; taken as a real
            // level at 1 kHz, where the weight is 0, it would add 1 to the sum.
            for (size_t i = 0; i < 7; ++i)
                if (levels[i] != 0) sum += std::pow(10.0, (levels[i] + kOctaveA[i]) / 10);
            // With nothing to add up the result is 0 instead of the logarithm of 0.
            return sum > 0 ? Lg(sum) : 0;
        }
        for (size_t i = 0; i < 7; ++i) oct[i + 2] = levels[i];
    } else {
        if (criterion == 4) {
            double sum = 0;
            for (size_t i = 0; i < 21; ++i)
                if (levels[i] != 0)
                    sum += std::pow(10.0, (levels[i] + AWeighting(BandCentres[i + 4])) / 10);
            return sum > 0 ? Lg(sum) : 0;
        }
        // Three thirds make an octave: the levels 0 to 2, slots 4 to 6, go into octave slot 2.
        // Three bands of 50 dB give 54.77 dB. The slots outside 2 to 8 stay 0 for the rating
        // functions.
        for (size_t o = 0; o < 7; ++o) {
            double sum = 0;
            for (size_t j = 0; j < 3; ++j) sum += std::pow(10.0, levels[3 * o + j] / 10);
            oct[o + 2] = Lg(sum);
        }
    }
    if (criterion == 5) return RateNC(oct).Value;
    if (criterion == 6) return RatePNC(oct).Value;
    return RateNR(oct).Value;
}

TExpected Expect(const TGenCalc& c, int criterion) {
    TExpected x;
    for (const TGenElement& e : c.Elements) x.S += e.Area;
    std::vector<double> lpinc;
    for (int b : WindowSlots(c.Bandwidth)) {
        const auto k = static_cast<size_t>(b);
        double sum = 0;
        for (const TGenElement& e : c.Elements)
            sum += e.Area * std::pow(10.0, -(e.R[k] + e.Shape[k]) / 10);
        // The area-weighted mean of the transmissions, turned back into an index. Elements with an
        // area of 0 add 0 to both the sum and the total area.
        const double r = -Lg(sum / x.S);
        x.Rcombined.push_back(r);
        // The two constants together are the 10.93 dB of the worked room level.
        x.Lprev.push_back(c.Lpinc[k] - r + Lg(x.S) - Lg(c.Volume) + Lg(c.T[k]) + 7.93 + 3.0);
        x.D2mnT.push_back(r + Lg(c.Volume / (3 * x.S)));
        lpinc.push_back(c.Lpinc[k]);
    }
    x.LpincOverall = Rate(lpinc, c.Bandwidth, criterion);
    x.LprevOverall = Rate(x.Lprev, c.Bandwidth, criterion);
    for (size_t i = 0; i < 8; ++i) {
        const TGenElement& e = c.Elements[i];
        if (!(e.Area > 0)) continue;
        std::vector<double> levels;
        for (int b : WindowSlots(c.Bandwidth)) {
            const auto k = static_cast<size_t>(b);
            levels.push_back(c.Lpinc[k] - e.R[k] - e.Shape[k] + Lg(e.Area) - Lg(c.Volume) +
                             Lg(c.T[k]) + 7.93 + 3.0);
        }
        x.ElementOverall[i] = Rate(levels, c.Bandwidth, criterion);
        // Moved after the rating in the line above, which still needs the levels.
        x.ElementLevels[i] = std::move(levels);
    }
    return x;
}

// ---- Running the command ---------------------------------------------------------------

TCalcRun Outdoor(const QTemporaryDir& home, const QStringList& args) {
    TCalcOptions options;
    // The settings file lies in the temporary folder, so whatever criterion is stored for the
    // person running the tests cannot change the outcome.
    options.SettingsFile = home.path() + "/settings.ini";
    return RunCalc(QStringList{"outdoor"} + args, options);
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    // Opened without text translation, so the line ends and the Windows-1252 bytes arrive
    // unchanged. The file is closed when f goes out of scope, before the command reads it.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

void ExpectBands(const QJsonValue& actual, const std::vector<double>& expected,
                 const std::string& what) {
    const QJsonArray a = actual.toArray();
    // The lengths must agree before the loop may index. A value that is missing or null becomes an
    // empty array and fails here. The assertion leaves this function alone, and Compare goes on
    // with its other checks.
    ASSERT_EQ(a.size(), static_cast<qsizetype>(expected.size())) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(a[static_cast<qsizetype>(i)].toDouble(), expected[i], 1e-9)
            << what << " band " << i;
}

void Compare(const TCalcRun& run, const TGenCalc& c, const TExpected& x, const std::string& what) {
    ASSERT_EQ(run.ExitCode, 0) << what << ": " << run.Err;
    ASSERT_EQ(run.Out.find('\n'), run.Out.size() - 1) << "one line";
    const QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out)).object();
    // The default of -1 keeps a missing key from passing as a bandwidth of 0.
    EXPECT_EQ(j["Bandwidth"].toInt(-1), c.Bandwidth) << what;
    EXPECT_EQ(j["Standard"].toInt(-1), c.Standard) << what;
    EXPECT_NEAR(j["FacadeArea"].toDouble(), x.S, 1e-9) << what;
    ExpectBands(j["Rcombined"], x.Rcombined, what + " Rcombined");
    ExpectBands(j["Lprev"], x.Lprev, what + " Lprev");
    ExpectBands(j["D2mnT"], x.D2mnT, what + " D2mnT");
    EXPECT_NEAR(j["LpincOverall"].toDouble(), x.LpincOverall, 1e-9) << what;
    EXPECT_NEAR(j["LprevOverall"].toDouble(), x.LprevOverall, 1e-9) << what;
    const QJsonArray elements = j["Elements"].toArray();
    ASSERT_EQ(elements.size(), 8) << what;
    for (qsizetype i = 0; i < 8; ++i) {
        const QJsonObject e = elements[i].toObject();
        const auto k = static_cast<size_t>(i);
        EXPECT_NEAR(e["Area"].toDouble(), c.Elements[k].Area, 1e-12);
        if (x.ElementLevels[k]) {
            ExpectBands(e["Lprev"], *x.ElementLevels[k], what + " element " + std::to_string(i));
            EXPECT_NEAR(e["Overall"].toDouble(), *x.ElementOverall[k], 1e-9)
                << what << " element " << i;
        } else {
            // A missing key would be undefined, not null, so the command has to write both keys
            // for elements without area too.
            EXPECT_TRUE(e["Lprev"].isNull()) << what << " element " << i;
            EXPECT_TRUE(e["Overall"].isNull()) << what << " element " << i;
        }
    }
    EXPECT_EQ(elements[0].toObject()["Description"].toString(), QString::fromUtf8("Fenêtre € 2"));
}

} // namespace

TEST(OutdoorCommand, AgreesWithTheDefinitionOnGeneratedFilesForEveryCriterion) {
    QTemporaryDir home;
    const struct {
        const char* Option;
        int Criterion;
    } criteria[] = {{"A", 4}, {"NC", 5}, {"PNC", 6}, {"NR", 7}};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // The factor 7919 is odd and keeps the parity of the seed. Seeds 1, 3 and 5 are thus
        // octave calculations with Standard 1, and seeds 2, 4 and 6 third-octave ones with
        // Standard 0.
        const TGenCalc c = Generate(seed * 7919, seed % 2 == 0 ? 1 : 0);
        const QString path = WriteFile(home, QString("gen%1.soz").arg(seed), FileText(c));
        for (const auto& t : criteria) {
            const std::string what = "seed " + std::to_string(seed) + " " + t.Option;
            Compare(Outdoor(home, {path, "--criterion", t.Option}), c, Expect(c, t.Criterion),
                    what);
        }
    }
}

TEST(OutdoorCommand, WithoutAnOptionTheStoredCriterionRates) {
    QTemporaryDir home;
    const TGenCalc c = Generate(42, 1);
    const QString path = WriteFile(home, "stored.soz", FileText(c));
    Compare(Outdoor(home, {path}), c, Expect(c, 4), "nothing stored: A-weighted");
    {
        // The inner block ends the life of the settings object, which writes the value to disk
        // before the next command reads the file.
        QSettings settings(home.path() + "/settings.ini", QSettings::IniFormat);
        settings.setValue(QStringLiteral("%1/%2").arg(kSettingsGroup, keys::NoiseCriteria), 6);
    }
    Compare(Outdoor(home, {path}), c, Expect(c, 6), "PNC stored");
    // The 6 is still stored here. This run also tests the form with an equals sign and the option
    // placed before the file.
    Compare(Outdoor(home, {"--criterion=NR", path}), c, Expect(c, 7), "the option wins");
}

TEST(OutdoorCommand, FilesAndCalculationsThatFailExitWith2) {
    QTemporaryDir home;
    TGenCalc noArea = Generate(5, 0);
    for (TGenElement& e : noArea.Elements) e.Area = 0;
    TGenCalc noVolume = Generate(6, 0);
    noVolume.Volume = 0;
    const struct {
        const char* Name;
        QStringList Args;
        const char* Message;
    } cases[] = {
        {"missing file", {home.filePath("none.soz")}, "cannot be opened"},
        {"not a calculation",
         {WriteFile(home, "text.soz", "hello\r\nworld\r\n")},
         "not an outdoor-to-indoor file"},
        {"no area", {WriteFile(home, "noarea.soz", FileText(noArea))}, "total area"},
        {"no volume", {WriteFile(home, "novolume.soz", FileText(noVolume))}, "room volume"},
        {"unknown criterion", {home.filePath("x.soz"), "--criterion", "dBA"}, "A, NC, PNC or NR"},
        {"no file", {}, "give an outdoor-to-indoor file"},
    };
    for (const auto& t : cases) {
        const TCalcRun r = Outdoor(home, t.Args);
        EXPECT_EQ(r.ExitCode, 2) << t.Name;
        // A failure leaves standard output empty, so that a program reading the JSON never gets
        // half a result.
        EXPECT_TRUE(r.Out.empty()) << t.Name;
        EXPECT_NE(r.Err.find(t.Message), std::string::npos) << t.Name << ": " << r.Err;
    }
}
