/*
 * Measures texts with fonts made at an em of 1000 pixels and scales the results to page units.
 * Measuring goes through Find, which returns the entry of a face or makes it, and widths are
 * remembered per text in that entry. The free functions at the end build a cache for a single
 * call.
 */
#include "reportfonts.h"

#include <QStringList>

namespace sorvo {

QFont PageQFont(const TPageFont& font, double pixelSize) {
    QFont f;
    QStringList families{font.Name};
    if (font.Name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("Liberation Sans");
    families << QStringLiteral("Noto Sans CJK TC") << QStringLiteral("Noto Sans CJK SC");
    f.setFamilies(families);
    // Rounded to whole pixels and kept at 1 or more, because Qt takes no pixel size of zero.
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// Size, colour and angle are not compared, as they don't change the measuring font. Entries are
// held by pointer, so references handed out earlier stay valid when the vector grows.
TPageFontCache::TEntry& TPageFontCache::Find(const TPageFont& font) {
    for (auto& e : entries_)
        if (e->Bold == font.Bold && e->Underline == font.Underline && e->Name == font.Name)
            return *e;
    const QFont f = PageQFont(font, kPageMeasureEm);
    entries_.push_back(std::make_unique<TEntry>(
        TEntry{font.Name, font.Bold, font.Underline, f, QFontMetricsF(f), {}}));
    return *entries_.back();
}

const QFont& TPageFontCache::Font(const TPageFont& font) {
    return Find(font).Font;
}

const QFontMetricsF& TPageFontCache::Metrics(const TPageFont& font) {
    return Find(font).Metrics;
}

double TPageFontCache::EmAdvance(const TPageFont& font, const QString& text) {
    TEntry& e = Find(font);
    const auto known = e.Advances.constFind(text);
    if (known != e.Advances.constEnd()) return *known;
    const double advance = e.Metrics.horizontalAdvance(text);
    e.Advances.insert(text, advance);
    return advance;
}

// At 11 points a measuring pixel is 0.0388 page units, so an advance of 5000 pixels becomes about
// 194.
double TPageFontCache::Advance(const TPageFont& font, const QString& text) {
    return EmAdvance(font, text) * PageUnitsPerMeasurePixel(font);
}

double TPageFontCache::CellHeight(const TPageFont& font) {
    const QFontMetricsF& fm = Metrics(font);
    return (fm.ascent() + fm.descent()) * PageUnitsPerMeasurePixel(font);
}

double TPageFontCache::Ascent(const TPageFont& font) {
    return Metrics(font).ascent() * PageUnitsPerMeasurePixel(font);
}

double PageTextAdvance(const TPageFont& font, const QString& text) {
    return TPageFontCache().Advance(font, text);
}

double PageTextCellHeight(const TPageFont& font) {
    return TPageFontCache().CellHeight(font);
}

double PageTextAscent(const TPageFont& font) {
    return TPageFontCache().Ascent(font);
}

} // namespace sorvo
