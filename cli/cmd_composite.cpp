// sorvo-calc composite FILE.cns [--standard iso|astm] [--range 0..4]
// A composite calculation file read as the calculator's Open reads it and calculated as the
// calculator does. One line of JSON on standard output; a file that cannot be read exits with
// 2, its message (naming the file and the line) on standard error. The standard defaults to
// the stored evaluation standard, the C and Ctr range to 0 (no range is stored).
#include "commands.h"
#include "compositecalculator.h"
#include "compositefile.h"
#include "json.h"
#include "numtext.h"
#include "settingskeys.h"
#include "settingsstore.h"

#include <QString>
#include <QVariant>

#include <iostream>
#include <optional>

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

// The stored evaluation standard, read and never written; a missing value or one that is
// not a Boolean counts as ISO, the program's default.
bool StoredCriteria() {
    return TSettingsStore().ReadBool(keys::Criteria).value_or(false);
}

// The ratings of entry k as flat members of `object`.
void AddRatings(JsonObject& object, const TCompositeTLData& d, int k) {
    const size_t i = static_cast<size_t>(k);
    object.AddInt("Main", d.MainRating[i]).AddInt("Second", d.SecondRating[i]);
    if (d.CompositeRatingKind == CompositeRatingISO)
        object.AddInt("Ctr", d.CtrRating[i])
            .AddInt("OctaveRw", d.OctaveRw[i])
            .AddInt("OctaveC", d.OctaveC[i])
            .AddInt("OctaveCtr", d.OctaveCtr[i]);
}

} // namespace

int RunComposite(const CommandContext& context) {
    std::optional<std::string> file;
    std::optional<bool> criteria;
    int range = 0;
    const auto& args = context.args;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--standard" || a == "--range") {
            if (k + 1 >= args.size()) throw UsageError("composite: " + a + " needs a value");
            const std::string& value = args[++k];
            if (a == "--standard") {
                if (value != "iso" && value != "astm")
                    throw UsageError("composite: --standard is iso or astm, not '" + value + "'");
                criteria = value == "astm";
            } else {
                if (value.size() != 1 || value[0] < '0' || value[0] > '4')
                    throw UsageError("composite: --range is 0 to 4, not '" + value + "'");
                range = value[0] - '0';
            }
        } else if (!file && !a.starts_with("--")) {
            file = a;
        } else {
            throw UsageError("composite: unexpected argument '" + a + "'");
        }
    }
    if (!file) throw UsageError("composite: give a composite calculation file (.cns)");

    TCompositeCalculator calc;
    const TFileRead<TCompositeSnapshot> read =
        ReadCompositeFile(QString::fromStdString(*file), calc.Data().EntryMode);
    if (!read) {
        std::cerr << "sorvo-calc composite: " << read.Error << '\n';
        return kExitUsage;
    }
    calc.ApplyOpenedFile(*read.Value);
    calc.SetStandard({criteria.value_or(StoredCriteria()), range});
    calc.CTLCalculate();

    const TCompositeTLData& d = calc.Data();
    const TCompositeTLLineInfo& l = calc.Lines();
    std::string line = "{";
    auto member = [&line](std::string_view key, const std::string& value) {
        if (line.size() > 1) line += ',';
        line += JsonString(key) + ":" + value;
    };
    member("EntryMode", FormatInt(d.EntryMode));
    member("TotalArea", NumberText(d.TotalArea));
    member("ThirdOctave", NumberArray(d.CompositeThirdOctaveTL, kFirstShownBand, kLastShownBand));
    member("Octave", NumberArray(d.CompositeOctaveTL, kFirstCompositeOctave, kLastCompositeOctave));
    member("RatingKind", FormatInt(d.CompositeRatingKind));
    JsonObject composite;
    AddRatings(composite, d, kCompositeIndex);
    member("Composite", composite.Text());
    std::string lines = "[";
    for (int i = 0; i < kCompositeLines; ++i) {
        const size_t k = static_cast<size_t>(i);
        JsonObject object;
        object.AddString("Name", l.Names[k].str())
            .AddBool("Used", l.LineUsed[k])
            .AddNumber("Area", d.Areas[k]);
        AddRatings(object, d, i);
        if (i > 0) lines += ',';
        lines += object.Text();
    }
    member("Lines", lines + "]");
    context.out << line << "}\n";
    return kExitOk;
}

} // namespace sorvo::cli
