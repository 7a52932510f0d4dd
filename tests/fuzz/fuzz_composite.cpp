// Composite calculation files (.cns, both layouts): any bytes are read or refused with a
// message naming the file; what is read calculates under both standards, shows on both pages,
// and written again reads back to the same file.
#include "compositeclipboard.h"
#include "compositefile.h"
#include "compositeview.h"
#include "numeric.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sorvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TFileRead<TCompositeSnapshot> read =
        ParseCompositeText(bytes, EntryThirdOctaves, QStringLiteral("fuzz.cns"));
    if (!read) {
        if (read.Error.empty()) std::abort();
        return 0;
    }
    TCompositeCalculator calc;
    calc.ApplyOpenedFile(*read.Value);
    for (const bool astm : {false, true}) {
        calc.SetStandard({astm, astm ? 0 : 1});
        try {
            calc.CTLCalculate();
        } catch (const CalcError&) {
            std::abort(); // every value the reader takes lies within its range
        }
        for (const int page : {PageThirdOctaves, PageOctaves}) {
            GridView(calc, page == PageOctaves ? GridOctave : GridThirdOctave, ',', {});
            RatingPanelView(calc, page);
            ChartView(calc, page, true, "Composite TL");
            CopyAllText(calc, page, '.', {});
            CopySpectrumText(calc, page, 0, '.');
        }
    }
    // Once written, a calculation reads back to the same file.
    const std::string first = WriteCompositeText(calc.Current(), "fuzz.cns");
    const TFileRead<TCompositeSnapshot> again =
        ParseCompositeText(first, EntryThirdOctaves, QStringLiteral("fuzz.cns"));
    if (!again) std::abort();
    if (WriteCompositeText(*again.Value, "fuzz.cns") != first) std::abort();
    return 0;
}
