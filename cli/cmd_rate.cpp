// rate airborne|impact|level: the single-number ratings of a spectrum read from standard
// input, as one line of JSON.
#include "commands.h"
#include "json.h"
#include "noisecriteria.h"
#include "numeric.h"
#include "numtext.h"
#include "ratings.h"
#include "spectruminput.h"

#include <optional>
#include <ostream>

namespace sorvo::cli {

namespace {

// The value of option `name` ("--range R" or "--range=R"), an integer in lo..hi.
struct IntOption {
    // The spelling to match, leading dashes included; ParseOptions also quotes it in its error
    // messages.
    std::string name;
    // Both bounds are allowed values. ParseOptions uses `lo - 1` as its mark for unreadable text,
    // so `lo` must not be the smallest int.
    int lo, hi;
    // Holds the default until ParseOptions overwrites it.
    int value;
};

// Reads the arguments from index `first` on and writes each value straight into the caller's
// IntOption. An option that is not given keeps its initial value, and one given twice keeps the
// last. With an empty option list every further argument is refused.
void ParseOptions(const std::vector<std::string>& args, size_t first,
                  std::vector<IntOption*> options) {
    for (size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        IntOption* match = nullptr;
        std::optional<std::string> text;
        for (IntOption* option : options) {
            if (arg == option->name) {
                match = option;
                if (i + 1 >= args.size()) throw UsageError(option->name + " needs a value");
                // Steps over the value as well, so the outer loop does not take it for an option
                // of its own.
                text = args[++i];
            } else if (arg.rfind(option->name + "=", 0) == 0) {
                match = option;
                // For "--range=3" the name has 7 characters, so the text starts at index 8 and is
                // "3".
                text = arg.substr(option->name.size() + 1);
            }
            if (match) break;
        }
        if (!match) throw UsageError("unknown option '" + arg + "'");
        int value = 0;
        try {
            value = StrToIntStrict(*text);
        } catch (const ConvertError&) {
            // Text that is no integer becomes a value just below the range, so the check below
            // reports it with the same message as a number out of range. For 0..4 that is -1.
            value = match->lo - 1;
        }
        if (value < match->lo || value > match->hi) {
            throw UsageError(match->name + " must be a whole number from " + FormatInt(match->lo) +
                             " to " + FormatInt(match->hi) + ", not '" + *text + "'");
        }
        match->value = value;
    }
}

// `range` reaches only RateRwCCtr; the other ratings are the same whatever range is chosen.
std::string RateAirborne(const spectrum& tl, int range) {
    const TRwRating rw = RateRwCCtr(tl, range);
    const TDnTARating dnta = RateAWeightedReductions(tl, 0);
    JsonObject json;
    json.AddInt("STC", RateSTC(tl))
        .AddInt("OITC", RateOITC(tl))
        .AddInt("Rw", rw.Rw)
        .AddInt("C", rw.C)
        .AddInt("Ctr", rw.Ctr)
        .AddInt("DnTAPink", dnta.DnTAPink)
        .AddInt("DnTATraffic", dnta.DnTATraffic);
    return json.Text();
}

std::string RateImpact(const spectrum& level, int ciRange) {
    // Rated before the object is built because ImpactCI needs it too, so CI belongs to the Lnw
    // written beside it.
    const int lnw = RateLnw(level);
    JsonObject json;
    json.AddInt("IIC", RateIIC(level))
        .AddInt("Lnw", lnw)
        .AddNumber("CI", ImpactCI(level, lnw, ciRange));
    return json.Text();
}

std::string RateLevel(const spectrum& level) {
    // The criterion ratings work on octaves, so the third-octave levels are combined once and
    // shared by NC, PNC and NR. The A level is taken from the third-octaves themselves.
    OctSpectrum octaves{};
    ThirdsToOctavesLevel(level, octaves);
    const TCriterionRating nc = RateNC(octaves);
    const TCriterionRating pnc = RatePNC(octaves);
    JsonObject json;
    json.AddNumber("A", ThirdOctaveALevel(level))
        .AddNumber("NC", nc.Value)
        .AddBool("NCInRange", nc.InRange)
        .AddNumber("PNC", pnc.Value)
        .AddBool("PNCInRange", pnc.InRange)
        .AddNumber("NR", RateNR(octaves).Value);
    return json.Text();
}

} // namespace

// In each branch the options are parsed before standard input is read, so a bad option is reported
// without waiting for a spectrum. The line is written only when it is complete, so a rating that
// throws leaves no partial JSON.
int RunRate(const CommandContext& context) {
    const std::vector<std::string>& args = context.args;
    if (args.empty()) throw UsageError("needs a kind: airborne, impact or level");
    const std::string& kind = args[0];
    std::string line;
    if (kind == "airborne") {
        IntOption range{"--range", 0, kFreqRangeCount - 1, 0};
        ParseOptions(args, 1, {&range});
        line = RateAirborne(ReadShownBands(context.in), range.value);
    } else if (kind == "impact") {
        IntOption ciRange{"--ci-range", 0, kCiRangeCount - 1, 0};
        ParseOptions(args, 1, {&ciRange});
        line = RateImpact(ReadShownBands(context.in), ciRange.value);
    } else if (kind == "level") {
        ParseOptions(args, 1, {});
        line = RateLevel(ReadShownBands(context.in));
    } else {
        throw UsageError("unknown kind '" + kind + "' (airborne, impact or level)");
    }
    context.out << line << '\n';
    return kExitOk;
}

} // namespace sorvo::cli
