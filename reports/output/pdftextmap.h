// The text a reader copies or searches in a report PDF. Qt's PDF writer tells a reader which
// character each glyph stands for by the lowest code point its font gives that glyph, so where
// a font gives one glyph to several characters the PDF reads as the first of them: 日 (U+65E5)
// as the Kangxi radical ⽇ (U+2F47), 工 as ⼯, ／ as ∕. The report knows what it drew; this puts
// the drawn character in the PDF's map wherever exactly one drawn character has that glyph.
#pragma once

#include "paintercanvas.h"

#include <QByteArray>

#include <vector>

namespace sorvo {

// `pdf` with the glyph-to-text maps (ToUnicode) of its fonts naming the characters of `drawn`;
// a PDF whose maps already do, or that cannot be read as this writer writes, comes back as it
// was.
QByteArray MapGlyphsToDrawnText(const QByteArray& pdf, const std::vector<TDrawnText>& drawn);

} // namespace sorvo
