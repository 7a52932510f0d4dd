// The report kinds, where each one goes, the paper and the constants of a page.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace sorvo {

// PrintChoice: the report kind 0 to 9.
enum PrintChoiceValue : std::uint8_t {
    PrintMainToPrinter = 0,
    PrintMainToPdf = 1,
    PrintMainToPreview = 2,
    PrintCompositeToPrinter = 3,
    PrintCompositeToPdf = 4,
    PrintCompositeToPreview = 5,
    PrintMaterialsToPrinter = 6,
    PrintMaterialsToPreview = 7,
    PrintOutdoorToPrinter = 8,
    PrintOutdoorToPreview = 9,
};

enum class TReportFamily : std::uint8_t { None, Main, Composite, Materials, OutdoorIndoor };
enum class TReportChannel : std::uint8_t { None, Printer, Pdf, Display };

// Family and channel of a kind; a kind above 9 has neither.
TReportFamily FamilyOfKind(int kind);
TReportChannel ChannelOfKind(int kind);

enum class TPaper : std::uint8_t { A4, Letter };

// The paper a printer's page gives: its shorter side over its longer side at most 0.74 is
// A4, else Letter (so a landscape printer still gives its paper). A page without size is A4.
TPaper PaperOfPageShape(double width, double height);
// The paper of a locale, for a system without a printer: Letter in the United States, A4
// elsewhere.
TPaper PaperOfLocale(const QLocale& locale);
// "a4" or "letter" (any case); empty when the text names neither.
bool PaperFromName(const QString& name, TPaper& paper);

// Page size in tenths of a millimetre.
int PaperWidth(TPaper paper);
int PaperHeight(TPaper paper);

// The constants of a page, settled from its paper.
struct TPageConstants {
    int X = 180;             // left column
    int PageDepthUnit = 300; // section strip height, leak block offsets, materials page depth
    int LetterLift = 0;      // lifts the lower part of the main and composite reports
};
TPageConstants PageConstantsOf(TPaper paper);

// Columns of the main report relative to the left column x.
inline constexpr int kMiddleColumn = 520;
inline constexpr int kNotesColumn = 1000;
inline constexpr int kMainRightColumn = 1360;

} // namespace sorvo
