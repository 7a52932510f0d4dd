// sorvo-calc predict FILE | --defaults
// The prediction of a project as the main window makes it after opening the project: the
// same start-up (settings read, never written; library; start values), the same input
// snapshot and the same calculation. One line of JSON on standard output.
#include "appstate.h"
#include "commands.h"
#include "json.h"
#include "maininputs.h"
#include "numtext.h"
#include "projectrun.h"

#include <iostream>

namespace sorvo::cli {

namespace {

std::string NumberText(double v) {
    return FormatGeneral(v, 15, '.');
}

template <class Values> std::string NumberArray(const Values& values, int first, int last) {
    std::string s = "[";
    for (int i = first; i <= last; ++i) {
        if (i > first) s += ',';
        s += NumberText(values[static_cast<size_t>(i)]);
    }
    return s + "]";
}

std::string StringArray(const std::vector<QString>& texts) {
    std::string s = "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) s += ',';
        s += JsonString(texts[i].toStdString());
    }
    return s + "]";
}

// A calculation that fails exits with this code, its message on standard error.
constexpr int kPredictFailed = 2;

} // namespace

int RunPredict(const CommandContext& context) {
    if (context.args.size() != 1)
        throw UsageError("predict: give a project file (.sxl or .sor) or --defaults");
    const std::string& what = context.args.front();

    TProjectRun run;
    // What the start-up reported (library files) goes to standard error; the warnings of the
    // output are the calculation's own.
    QString error;
    if (what == "--defaults")
        StartAsTheWindowDoes("predict", run);
    else
        error = OpenAsTheWindowDoes(QString::fromStdString(what), "predict", run);
    TCalcEffects effects;
    if (error.isEmpty()) error = CalculateAsTheWindowDoes(run, effects);
    if (!error.isEmpty()) {
        std::cerr << "sorvo-calc predict: " << error.toStdString() << '\n';
        return kPredictFailed;
    }
    const TAppState* state = &run.State();
    const TCalcResults& r = state->Results;
    // A construction the calculation refuses (a roof of three leaves) has nothing to print.
    if (!r.HasResult) {
        std::cerr << "sorvo-calc predict: " << r.NoResultReason.toStdString() << '\n';
        return kPredictFailed;
    }
    const TRatingState& rating = r.Rating;
    std::string line = "{";
    auto member = [&line](std::string_view key, const std::string& value) {
        if (line.size() > 1) line += ',';
        line += JsonString(key) + ":" + value;
    };
    member("ConstructionKind", FormatInt(r.ConstructionKind));
    member("RatingKind", FormatInt(rating.RatingKind));
    member("HasResult", "true");
    member("RatingName", JsonString(rating.RatingName.toStdString()));
    member("RatingValue", FormatInt(rating.RatingValue));
    // The terms of the rating kind; 0 for the terms another kind has.
    const bool rw = rating.RatingKind == RatingRw;
    member("RatingC", FormatInt(rw ? rating.RatingC : 0));
    member("RatingCtr", FormatInt(rw ? rating.RatingCtr : 0));
    member("RatingOITC", FormatInt(rating.RatingKind == RatingSTC ? rating.RatingOITC : 0));
    member("RatingCI", NumberText(rating.RatingKind == RatingLnw ? rating.RatingCI : 0));
    if (rating.RatingKind == RatingRw && rating.DnTDefined)
        member("DnTw", FormatInt(rating.RatingValue + RoundInt(rating.DnTCorrection)));
    member("bands", NumberArray(r.ResultSpectrum, kFirstShownBand, kLastShownBand));
    member("octaves", NumberArray(r.ResultOctaves, 2, 8));
    member("warnings", StringArray(effects.MessageTexts()));
    line += "}";
    context.out << line << '\n';
    return kExitOk;
}

} // namespace sorvo::cli
