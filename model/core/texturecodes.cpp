/*
 * Turns stored texture codes and colours into values that can be drawn or listed, with a fallback
 * for anything out of range.
 */
#include "texturecodes.h"

namespace sorvo {

TColour DrawableColour(TColour colour) {
    return colour >= 0 && colour <= 0xFFFFFF ? colour : kUndrawableColour;
}

int DrawableTexture(int code) {
    return code >= 0 && code < kTextureCodeCount ? code : kTextureClear;
}

int TexturePickerShownCode(int code) {
    if (code == kTextureSolid) return kTextureDiagonalCross;
    return code > kTextureSolid && code < kTextureCodeCount ? code : -1;
}

int TexturePickerResult(int checkedCode, int shown) {
    // A picker opened on code 0 checks swatch 7, so OK with that swatch still checked returns 7,
    // not 0.
    return checkedCode > kTextureSolid && checkedCode < kTextureCodeCount ? checkedCode : shown;
}

int TexturePropertyItem(int texture) {
    return texture > kTextureSolid && texture < kTextureCodeCount ? texture - 1 : -1;
}

int TexturePropertyTexture(int item) {
    return item >= 0 && item < kTextureCodeCount - 1 ? item + 1 : kTextureSolid;
}

} // namespace sorvo
