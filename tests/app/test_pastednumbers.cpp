// One cell pasted from a spreadsheet into a number field arrives as "30\r\n": the line end is
// no part of the number, in every window that reads a typed number. Before, each refused it as
// "'30⏎' is not a valid floating point value".
#include "compositecalculator.h"
#include "fieldform.h"
#include "numeric.h"
#include "numformat.h"
#include "settingsitems.h"
#include "units.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace sorvo;

namespace {

// Feeds the same pasted strings to seven readers of typed numbers and expects each to give the
// same number as a plain "30". The readers report refusal differently: some throw ConvertError,
// which this wrapper turns into an empty optional, the forms return an optional from TryRead, and
// the calculator cells answer with a result other than Stored. The table's lambdas bring all of
// them to one optional, so a single loop can check them. Any other exception passes through and
// fails the test.
template <class TRead> std::optional<double> Tried(TRead read) {
    try {
        return read();
    } catch (const ConvertError&) {
        return std::nullopt;
    }
}

} // namespace

TEST(PastedNumbers, ALineEndAfterANumberIsNoPartOfItInAnyField) {
    const struct {
        const char* Field;
        std::function<std::optional<double>(const std::string&)> Read;
        double Expected; // of "30"
    } fields[] = {
        {"a main window's plain field",
         [](const std::string& t) {
             return Tried([&] { return PlainRead(QString::fromStdString(t), '.'); });
         },
         30},
        {"a main window's length field",
         [](const std::string& t) {
             return Tried([&] { return LengthRead(QString::fromStdString(t), '.'); });
         },
         30},
        {"a property dialog's length field",
         [](const std::string& t) {
             // The field's factor of 1000 divides what is typed: 30 is read as 30 / 1000 = 0.03.
             // The number field below has factor 1 and keeps 30.
             TFieldForm form({{TFieldKind::Length, 1000, 15, 1}}, '.');
             form.Type(0, QString::fromStdString(t));
             return form.TryRead(0);
         },
         0.03},
        {"a property dialog's number field",
         [](const std::string& t) {
             TFieldForm form({{TFieldKind::Fixed, 1, 15, 0}}, '.');
             form.Type(0, QString::fromStdString(t));
             return form.TryRead(0);
         },
         30},
        {"a composite calculator's area cell",
         [](const std::string& t) -> std::optional<double> {
             TCompositeCalculator calc;
             // The result is checked first, so that a refused cell counts as a refusal and not as
             // whatever value the new calculator holds.
             if (calc.TypeCell(GridThirdOctave, kAreaColumn, kFirstLineRow, t, '.').Result !=
                 TCellEdit::Stored)
                 return std::nullopt;
             return calc.Data().Areas[0];
         },
         30},
        {"a composite calculator's band cell",
         [](const std::string& t) -> std::optional<double> {
             TCompositeCalculator calc;
             if (calc.TypeCell(GridThirdOctave, kFirstValueColumn, kFirstLineRow, t, '.').Result !=
                 TCellEdit::Stored)
                 return std::nullopt;
             // The band index runs two ahead of the grid column, so the cell typed in
             // kFirstValueColumn is found at kFirstValueColumn + 2.
             return calc.Data().ThirdOctaveTL[0][kFirstValueColumn + 2];
         },
         30},
        {"the settings' rain area",
         [](const std::string& t) {
             return Tried([&] {
                 return RainAreaFromText(QString::fromStdString(t), SetUnitSystem(0), '.');
             });
         },
         30},
    };
    for (const auto& f : fields) {
        for (const char* pasted : {"30\r\n", "30\n", "30 \r\n"}) {
            const std::optional<double> read = f.Read(pasted);
            // An empty optional must not be dereferenced below, so the first refusal ends the
            // whole test.
            ASSERT_TRUE(read.has_value()) << f.Field << " refused " << pasted;
            EXPECT_DOUBLE_EQ(*read, f.Expected) << f.Field;
        }
        // Two cells are two numbers, not one.
        EXPECT_FALSE(f.Read("30\r\n40\r\n").has_value()) << f.Field;
    }
}
