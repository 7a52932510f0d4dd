#include "reportfonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace sorvo {

namespace {

// Text is measured on a large em, where hinting no longer moves anything, and scaled.
constexpr double kMeasureEm = 1000.0;

double UnitsPerMeasurePixel(const TPageFont& font) {
    return font.Size * kPageUnitsPerPoint / kMeasureEm;
}

} // namespace

QFont PageQFont(const TPageFont& font, double pixelSize) {
    QFont f;
    QStringList families{font.Name};
    if (font.Name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("Liberation Sans");
    families << QStringLiteral("Noto Sans CJK TC") << QStringLiteral("Noto Sans CJK SC");
    f.setFamilies(families);
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double PageTextAdvance(const TPageFont& font, const QString& text) {
    const QFontMetricsF fm(PageQFont(font, kMeasureEm));
    return fm.horizontalAdvance(text) * UnitsPerMeasurePixel(font);
}

double PageTextCellHeight(const TPageFont& font) {
    const QFontMetricsF fm(PageQFont(font, kMeasureEm));
    return (fm.ascent() + fm.descent()) * UnitsPerMeasurePixel(font);
}

double PageTextAscent(const TPageFont& font) {
    const QFontMetricsF fm(PageQFont(font, kMeasureEm));
    return fm.ascent() * UnitsPerMeasurePixel(font);
}

} // namespace sorvo
