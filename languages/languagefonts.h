// The few controls whose font size depends on the language, so that its longer texts fit.
// The layouts fit every language's texts; these sizes are what stays of the per-language
// layout. A language that sets no size for a control gives it its layout size back, so a size
// one language set never outlives a switch to another.
#pragma once

#include <array>
#include <span>

namespace sorvo {

struct TLanguageFont {
    const char* Control;       // object name
    std::array<int, 7> Points; // by language index; 0: the layout's size
};

// The controls of the main window's construction pages.
std::span<const TLanguageFont> MainWindowLanguageFonts();

// The size of `font` in language `index`, or `layoutPoints` when the language sets none (or
// the index is outside 0..6).
int LanguageFontPoints(const TLanguageFont& font, int index, int layoutPoints);

} // namespace sorvo
