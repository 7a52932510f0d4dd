/*
 * Drives the harness's `rate` commands from outside: a test hands over arguments and a text of
 * band values on standard input, then examines the exit code, standard output and standard error.
 * Successful runs are held against exact JSON text, against rounding cases and against the
 * engine's own functions, called in this process on the same spectrum. Failures are told apart by
 * exit code: 2 for arguments or input that are refused, 1 for a calculation that breaks down. The
 * tests share no state, so their order does not matter.
 */
#include "bands.h"
#include "clirunner.h"
#include "noisecriteria.h"
#include "numtext.h"
#include "ratings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs the built harness with `args`, writing `input` to its standard input.
TCalcRun Calc(const QStringList& args, const std::string& input) {
    TCalcOptions options;
    options.Input = input;
    return RunCalc(args, options);
}

// Every fifth value is followed by a newline and the others by a space, so the input mixes both
// separators. With a count of 21, newlines follow values 5, 10, 15 and 20, and the text ends in a
// space.
std::string Repeat(const std::string& value, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += value + (i % 5 == 4 ? "\n" : " ");
    return s;
}

// The one JSON line of a run that succeeded without a word on standard error.
QJsonObject ParseLine(const TCalcRun& run) {
    // A word on standard error is recorded as a failure but does not stop the helper, so the
    // caller's checks on the JSON are still reported.
    EXPECT_TRUE(run.Err.empty()) << run.Err;
    return JsonLine(run);
}

} // namespace

TEST(CalcRate, WorkedValuesAsOneJsonLine) {
    // Each entry is the arguments, the input and the exact output. Comparing text rather than
    // parsed values also pins the key order and the number format. Inputs of 40.0 and 6e1 and the
    // form --range=3 cover other spellings of the same thing. For CI, 15 equal bands of 60 dB sum
    // to 60 + 10*log10(15); taking off 15 and the Lnw of 66 leaves the -21 in the formula below.
    const std::pair<QStringList, std::pair<std::string, std::string>> cases[] = {
        {{"rate", "airborne"},
         {Repeat("40", 21),
          R"({"STC":40,"OITC":40,"Rw":40,"C":0,"Ctr":0,"DnTAPink":40,"DnTATraffic":40})"}},
        {{"rate", "airborne", "--range", "4"},
         {Repeat("40", 21),
          R"({"STC":40,"OITC":40,"Rw":40,"C":2,"Ctr":0,"DnTAPink":40,"DnTATraffic":40})"}},
        {{"rate", "airborne", "--range=3"},
         {Repeat("40.0", 21),
          R"({"STC":40,"OITC":40,"Rw":40,"C":0,"Ctr":0,"DnTAPink":40,"DnTATraffic":40})"}},
        // CI unrounded: 10*log10(15) - 21 and 10*log10(18) - 21, to 15 digits.
        {{"rate", "impact"}, {Repeat("60", 21), R"({"IIC":40,"Lnw":66,"CI":-9.23908740944319})"}},
        {{"rate", "impact", "--ci-range", "1"},
         {Repeat("6e1", 21), R"({"IIC":40,"Lnw":66,"CI":-8.44727494896694})"}},
        // A spectrum of 0 dB has no A level (every band skipped); each octave of three
        // 0 dB bands is 4.77 dB, below every NC and PNC curve.
        {{"rate", "level"},
         {Repeat("0", 21),
          R"({"A":0,"NC":15,"NCInRange":false,"PNC":15,"PNCInRange":false,"NR":10.6060610216552})"}},
    };
    for (const auto& [args, io] : cases) {
        const TCalcRun run = Calc(args, io.first);
        EXPECT_EQ(run.ExitCode, 0) << args.join(' ').toStdString() << ": " << run.Err;
        EXPECT_EQ(run.Out, io.second + "\n") << args.join(' ').toStdString();
        EXPECT_EQ(run.Err, "");
    }
}

TEST(CalcRate, HalvesOfTheInputRoundToEven) {
    // Flat 40.5 rates STC 40 and flat 41.5 STC 42; the level differences are the flat
    // value itself, so they round the same way.
    const QJsonObject a = ParseLine(Calc({"rate", "airborne"}, Repeat("40.5", 21)));
    // 40.5 lies halfway between 40 and 41, and the even neighbour is 40. Rounding halves up would
    // give 41 here.
    EXPECT_EQ(a["STC"].toInt(), 40);
    EXPECT_EQ(a["DnTAPink"].toInt(), 40);
    EXPECT_EQ(a["DnTATraffic"].toInt(), 40);
    const QJsonObject b = ParseLine(Calc({"rate", "airborne"}, Repeat("41.5", 21)));
    // Here the even neighbour of 41.5 is the upper one. Truncation or rounding halves down would
    // give 41, so the two spectra together leave only rounding to even.
    EXPECT_EQ(b["STC"].toInt(), 42);
    EXPECT_EQ(b["DnTAPink"].toInt(), 42);
}

TEST(CalcRate, AgreesWithTheEngineOnRandomSpectra) {
    // The harness reads the values exactly as written and reports what the engine gives
    // for bands 4..24 with the others 0.
    std::mt19937 rng(12345);
    // Whole tenths from -10.0 to 100.0 dB. A value with one decimal survives being written with 15
    // digits and read back, so both sides rate the same doubles.
    std::uniform_int_distribution<int> tenths(-100, 1000);
    for (int n = 0; n < 8; ++n) {
        // The braces zero the whole spectrum; the loop fills only the shown bands, and the rest
        // must match the zeros the harness assumes.
        spectrum s{};
        std::string input;
        for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
            s[i] = tenths(rng) / 10.0;
            // Tabs are a third separator beside the spaces and newlines of Repeat. The decimal
            // sign is fixed to a point because a comma is refused.
            input += FormatGeneral(s[i], 15, '.') + "\t";
        }
        // The remainders walk through the frequency ranges from one spectrum to the next and
        // alternate the CI range between 0 and 1.
        const int range = n % kFreqRangeCount, ciRange = n % 2;
        const QJsonObject air =
            ParseLine(Calc({"rate", "airborne", "--range", QString::number(range)}, input));
        const TRwRating rw = RateRwCCtr(s, range);
        EXPECT_EQ(air["STC"].toInt(), RateSTC(s));
        EXPECT_EQ(air["OITC"].toInt(), RateOITC(s));
        EXPECT_EQ(air["Rw"].toInt(), rw.Rw);
        EXPECT_EQ(air["C"].toInt(), rw.C);
        EXPECT_EQ(air["Ctr"].toInt(), rw.Ctr);
        // The second argument stays 0 while --range changes from run to run, so these two results
        // must not depend on that option.
        EXPECT_EQ(air["DnTAPink"].toInt(), RateAWeightedReductions(s, 0).DnTAPink);
        EXPECT_EQ(air["DnTATraffic"].toInt(), RateAWeightedReductions(s, 0).DnTATraffic);

        const QJsonObject imp =
            ParseLine(Calc({"rate", "impact", "--ci-range", QString::number(ciRange)}, input));
        EXPECT_EQ(imp["IIC"].toInt(), RateIIC(s));
        EXPECT_EQ(imp["Lnw"].toInt(), RateLnw(s));
        // The tolerance leaves room for output of 15 digits: a value of 100 or more then keeps 12
        // decimals and is off by at most 5e-13.
        EXPECT_NEAR(imp["CI"].toDouble(), ImpactCI(s, RateLnw(s), ciRange), 1e-12);

        const QJsonObject lev = ParseLine(Calc({"rate", "level"}, input));
        OctSpectrum oct{};
        // NC, PNC and NR are rated from octaves, so the thirds are combined first; the A level is
        // taken from the thirds directly.
        ThirdsToOctavesLevel(s, oct);
        EXPECT_NEAR(lev["A"].toDouble(), ThirdOctaveALevel(s), 1e-12);
        EXPECT_NEAR(lev["NC"].toDouble(), RateNC(oct).Value, 1e-12);
        EXPECT_EQ(lev["NCInRange"].toBool(), RateNC(oct).InRange);
        EXPECT_NEAR(lev["PNC"].toDouble(), RatePNC(oct).Value, 1e-12);
        EXPECT_EQ(lev["PNCInRange"].toBool(), RatePNC(oct).InRange);
        EXPECT_NEAR(lev["NR"].toDouble(), RateNR(oct).Value, 1e-12);
    }
}

TEST(CalcRate, BadInputExitsWithTwoAndAMessage) {
    // Each entry is the arguments, the input and a fragment the message must hold. Twenty good
    // values plus one bad one make 21, so the count is right and the value itself must be what is
    // refused. 1e400 is well formed but exceeds the largest double, about 1.8e308.
    const std::tuple<QStringList, std::string, std::string> cases[] = {
        {{"rate", "airborne"}, Repeat("40", 20), "expected 21 numbers"},
        {{"rate", "airborne"}, Repeat("40", 22), "got 22"},
        {{"rate", "impact"}, "", "got 0"},
        {{"rate", "airborne"},
         Repeat("40", 20) + " abc",
         "'abc' is not a valid floating point value"},
        {{"rate", "airborne"}, Repeat("40,5", 21), "'40,5' is not a valid floating point value"},
        {{"rate", "level"}, Repeat("40", 20) + " nan", "'nan'"},
        {{"rate", "level"}, Repeat("40", 20) + " 1e400", "'1e400'"},
        {{"rate", "airborne", "--range", "5"}, Repeat("40", 21), "--range must be"},
        {{"rate", "airborne", "--range", "-1"}, Repeat("40", 21), "--range must be"},
        {{"rate", "airborne", "--range", "x"}, Repeat("40", 21), "not 'x'"},
        {{"rate", "airborne", "--range"}, Repeat("40", 21), "--range needs a value"},
        {{"rate", "airborne", "--ci-range", "1"}, Repeat("40", 21), "unknown option '--ci-range'"},
        {{"rate", "impact", "--ci-range", "2"}, Repeat("40", 21), "--ci-range must be"},
        {{"rate", "level", "--range", "1"}, Repeat("40", 21), "unknown option '--range'"},
        {{"rate", "noise"}, Repeat("40", 21), "unknown kind 'noise'"},
        {{"rate"}, Repeat("40", 21), "needs a kind"},
        {{"frobnicate"}, "", "unknown command 'frobnicate'"},
        {{}, "", "usage: sorvo-calc"},
    };
    for (const auto& [args, input, message] : cases) {
        const TCalcRun run = Calc(args, input);
        const std::string what = args.join(' ').toStdString();
        EXPECT_EQ(run.ExitCode, 2) << what;
        EXPECT_EQ(run.Out, "") << what;
        EXPECT_NE(run.Err.find(message), std::string::npos) << what << ": " << run.Err;
    }
}

TEST(CalcRate, CalculationFailureExitsWithOne) {
    // A transmission loss of 1e12 dB has no 32-bit rating.
    const TCalcRun run = Calc({"rate", "airborne"}, Repeat("1e12", 21));
    // The 21 numbers are readable, so this is not the exit code 2 of bad input; the rating itself
    // fails.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("Invalid floating point operation"), std::string::npos) << run.Err;
}

// Help that was asked for goes to standard output with code 0, whereas an empty command line gets
// the usage on standard error with code 2.
TEST(CalcRate, HelpListsTheCommands) {
    const TCalcRun run = Calc({"--help"}, "");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_NE(run.Out.find("rate airborne"), std::string::npos);
    EXPECT_NE(run.Out.find("rate level"), std::string::npos);
}
