// Texture codes and colour values of library entries as the windows show them. The codes
// are hatch styles: 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 forward diagonal,
// 5 backward diagonal, 6 cross, 7 diagonal cross. Colours are 0x00BBGGRR values. Stored
// values are never changed here: these functions only decide what is drawn and checked.
#pragma once

#include "entries.h"

namespace sorvo {

inline constexpr int kTextureSolid = 0;
inline constexpr int kTextureClear = 1;
inline constexpr int kTextureDiagonalCross = 7;
inline constexpr int kTextureCodeCount = 8;

// The grey of outlines and of disabled colour panels.
inline constexpr TColour kPanelGrey = 8421504;
// What a colour that is no plain 24-bit value (negative, or a system colour) is drawn as.
inline constexpr TColour kUndrawableColour = kPanelGrey;

// The colour to draw: the value itself when it is a 24-bit colour, else kUndrawableColour.
TColour DrawableColour(TColour colour);
// The code to draw: the code itself when it is 0..7, else clear.
int DrawableTexture(int code);

// The editor's texture picker: the swatch checked when it opens with `code` (0 solid shows
// as the diagonal cross, having no swatch of its own); -1 checks none (a code outside 0..7).
int TexturePickerShownCode(int code);
// The code the picker gives back on OK: the checked swatch's, or `shown` when none is checked.
int TexturePickerResult(int checkedCode, int shown);

// The layer properties' texture picker lists the codes 1..7 as items 0..6: the item of a
// texture (-1, none, for 0 and codes outside), and the texture of an item (0 for none).
int TexturePropertyItem(int texture);
int TexturePropertyTexture(int item);

} // namespace sorvo
