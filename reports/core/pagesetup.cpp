/*
 * Sorts report kinds into family and output channel, and settles a paper from a printer's page, a
 * locale or a name. The chosen paper then gives the page size and the constants the reports are
 * laid out with.
 */
#include "pagesetup.h"

#include <algorithm>

namespace sorvo {

// Relies on the order of the kind numbers: a kind inserted in between shifts every limit after it.
TReportFamily FamilyOfKind(int kind) {
    if (kind < 0) return TReportFamily::None;
    if (kind <= 2) return TReportFamily::Main;
    if (kind <= 5) return TReportFamily::Composite;
    if (kind <= 7) return TReportFamily::Materials;
    if (kind <= 9) return TReportFamily::OutdoorIndoor;
    return TReportFamily::None;
}

TReportChannel ChannelOfKind(int kind) {
    switch (kind) {
    case PrintMainToPrinter:
    case PrintCompositeToPrinter:
    case PrintMaterialsToPrinter:
    case PrintOutdoorToPrinter:
        return TReportChannel::Printer;
    case PrintMainToPdf:
    case PrintCompositeToPdf:
        return TReportChannel::Pdf;
    case PrintMainToPreview:
    case PrintCompositeToPreview:
    case PrintMaterialsToPreview:
    case PrintOutdoorToPreview:
        return TReportChannel::Display;
    default:
        return TReportChannel::None;
    }
}

// A4 at 210 x 297 gives 0.707, Letter at 215.9 x 279.4 gives 0.773.
TPaper PaperOfPageShape(double width, double height) {
    const double shorter = std::min(width, height);
    const double longer = std::max(width, height);
    if (!(shorter > 0) || !(longer > 0)) return TPaper::A4;
    return shorter / longer <= 0.74 ? TPaper::A4 : TPaper::Letter;
}

TPaper PaperOfLocale(const QLocale& locale) {
    return locale.territory() == QLocale::UnitedStates ? TPaper::Letter : TPaper::A4;
}

// Without a match paper stays untouched.
bool PaperFromName(const QString& name, TPaper& paper) {
    if (name.compare(QStringLiteral("a4"), Qt::CaseInsensitive) == 0) {
        paper = TPaper::A4;
        return true;
    }
    if (name.compare(QStringLiteral("letter"), Qt::CaseInsensitive) == 0) {
        paper = TPaper::Letter;
        return true;
    }
    return false;
}

int PaperWidth(TPaper paper) {
    return paper == TPaper::Letter ? 2159 : 2100;
}

int PaperHeight(TPaper paper) {
    return paper == TPaper::Letter ? 2794 : 2970;
}

TPageConstants PageConstantsOf(TPaper paper) {
    // Values follow the field order X, PageDepthUnit, LetterLift.
    if (paper == TPaper::Letter) return {240, 240, 110};
    return {180, 300, 0};
}

} // namespace sorvo
