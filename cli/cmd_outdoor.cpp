// sorvo-calc outdoor FILE.soz [--criterion A|NC|PNC|NR]
// An outdoor-to-indoor calculation file calculated as the calculator window does after
// opening it: R' of the facade, the room level, D2m,nT, the overall values by the noise
// criterion (the stored setting unless the option names one) and every element's share.
// One line of JSON; a file that cannot be read or calculated exits with 2.
#include "commands.h"
#include "json.h"
#include "numeric.h"
#include "numtext.h"
#include "outdoorindoorcalculator.h"
#include "outdoorindoorfile.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <QString>

#include <iostream>
#include <optional>

namespace sorvo::cli {

namespace {

// Each value passes CheckFinite on its way to text. RunOutdoor makes all its calls to this
// function, direct or through Bands, inside the block that catches CalcError.
std::string NumberText(double v) {
    return FormatGeneral(CheckFinite(v), 15, '.');
}

// Both ends of the window are included, and the slots index the spectrum directly. A window whose
// last slot lies before its first gives "[]".
std::string Bands(const spectrum& s, const TBandWindow& w) {
    std::string text = "[";
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        if (b > w.FirstSlot()) text += ',';
        text += NumberText(s[static_cast<size_t>(b)]);
    }
    return text + "]";
}

// The match is exact and case-sensitive, so "nc" is refused. Both spellings of the option come
// through here and so accept the same names.
int CriterionOf(const std::string& name) {
    if (name == "A") return CriterionALevel;
    if (name == "NC") return CriterionNC;
    if (name == "PNC") return CriterionPNC;
    if (name == "NR") return CriterionNR;
    throw UsageError("--criterion must be A, NC, PNC or NR, not '" + name + "'");
}

// The criterion the program keeps in its settings; a missing or unknown value rates as an
// A-weighted level, as at start-up.
int StoredCriterion() {
    const std::optional<long long> value = TSettingsStore().ReadInt(keys::NoiseCriteria);
    // The range is tested on the wide integer before the cast, so a stored 5000000000 falls back
    // to the A level instead of being narrowed to some other number.
    return value && *value >= CriterionALevel && *value <= CriterionNR ? static_cast<int>(*value)
                                                                       : CriterionALevel;
}

} // namespace

int RunOutdoor(const CommandContext& context) {
    const std::vector<std::string>& args = context.args;
    std::optional<std::string> file;
    std::optional<int> criterion;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--criterion") {
            if (i + 1 >= args.size()) throw UsageError("--criterion needs a value");
            // Stepping i here consumes the value, so the next round does not take it for the file
            // name. If the option is repeated, the last one wins.
            criterion = CriterionOf(args[++i]);
        } else if (arg.rfind("--criterion=", 0) == 0) {
            // The prefix "--criterion=" is 12 characters long, so "--criterion=NR" leaves "NR".
            // With nothing after the equals sign, the empty name is refused by CriterionOf.
            criterion = CriterionOf(arg.substr(12));
        } else if (!file && arg.rfind("--", 0) != 0) {
            file = arg;
        } else {
            // A second file name ends here too, not just an unknown option.
            throw UsageError("unknown argument '" + arg + "'");
        }
    }
    if (!file) throw UsageError("give an outdoor-to-indoor file (.soz)");
    // The settings are read only when no option named a criterion.
    const int noiseCriteria = criterion ? *criterion : StoredCriterion();

    TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(QString::fromStdString(*file));
    if (!read) {
        std::cerr << "sorvo-calc outdoor: " << read.Error << '\n';
        return kExitUsage;
    }
    TOutdoorIndoorCalculator calc;
    calc.Model = std::move(*read.Value);
    std::string line;
    // The whole line is built before anything is written, so a CalcError part-way leaves standard
    // output empty.
    try {
        calc.CompositeCalc();
        calc.Calculate(noiseCriteria);
        const TBandWindow w = calc.Window();
        std::string elements = "[";
        for (int e = 0; e < kFacadeElementCount; ++e) {
            const TFacadeElement& element = calc.Model.Facade[static_cast<size_t>(e)];
            // An element without a positive area still gets its object, with null for its levels,
            // so positions in the array match the facade's indices.
            const bool counts = element.Area > 0;
            // The overall level lands in one field of Results that all elements share, so it must
            // be read before the next element is calculated. The bands are read through the
            // reference into the model.
            if (counts) calc.CalculateElement(e, noiseCriteria);
            JsonObject json;
            json.AddString("Description", element.Description).AddNumber("Area", element.Area);
            std::string object = json.Text();
            // The closing brace comes off so that ready-made JSON, an array or null, can be
            // appended as further members; the brace is put back after "Overall".
            object.pop_back();
            object += ",\"Lprev\":" + (counts ? Bands(element.LprevElement, w) : "null");
            object +=
                ",\"Overall\":" + (counts ? NumberText(calc.Results.LprevElementOverall) : "null") +
                "}";
            if (e > 0) elements += ',';
            elements += object;
        }
        elements += "]";
        const TOutdoorIndoorResults& r = calc.Results;
        line = "{\"Bandwidth\":" + FormatInt(calc.Model.Bandwidth) +
               ",\"Standard\":" + FormatInt(calc.Model.Standard) +
               ",\"FacadeArea\":" + NumberText(r.FacadeArea) +
               ",\"Rcombined\":" + Bands(calc.Model.Rcombined, w) +
               ",\"Lprev\":" + Bands(calc.Model.Lprev, w) + ",\"D2mnT\":" + Bands(r.D2mnT, w) +
               ",\"LpincOverall\":" + NumberText(r.LpincOverall) +
               ",\"LprevOverall\":" + NumberText(r.LprevOverall) + ",\"Elements\":" + elements +
               "}";
    } catch (const CalcError& e) {
        std::cerr << "sorvo-calc outdoor: " << *file
                  << ": the calculation cannot be made: " << e.what() << '\n';
        return kExitUsage;
    }
    context.out << line << '\n';
    return kExitOk;
}

} // namespace sorvo::cli
