// The dimensioned picture of a slit through a wall, as data for the window that draws it.
// The wall is seen obliquely: its cut face in front, the slit running into the picture.
// Sizes are squeezed so that any slit fits the box, with true dimensions in the labels.
#include "leaks.h"

#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr int kLeft = 40;   // x0: left edge of the wall's front face
constexpr int kBase = 185;  // y0: base line
constexpr int kMargin = 40; // right and top margin
constexpr int kEdgeSlitBottom = 175;
constexpr int kMaxReceding = 35; // vertical rise of the receding edges at full length

// Millimetres to the nearest whole number, kept within int range.
int WholeMillimetres(double metres) {
    return RoundInt(ClampReal(metres * 1000.0, -1e9, 1e9));
}

} // namespace

int LeakPictureSlitHeightPixels(double heightMetres) {
    const int h = WholeMillimetres(heightMetres);
    if (h < 2) return 2;
    if (h < 35) return h;
    if (h < 70) return 35 + (h - 35) / 2;
    if (h >= 75 && h < 125) return 55 + (h - 55) / 4;
    return RoundInt(100.0 * (1.0 - 30.0 / h)); // 70..74 and 125 up
}

int LeakPictureWallDepthPixels(double depthMetres) {
    const int d = WholeMillimetres(depthMetres);
    if (d <= 20) return d;
    if (d < 200) return 20 + (d - 20) / 4;
    if (d < 450) return 65 + (d - 200) / 5;
    return RoundInt(120.0 * (1.0 - 18.75 / d));
}

double LeakPictureRecedingScale(double lengthMetres) {
    return 0.1 + 0.9 * (1.0 - 1.0 / (lengthMetres + 1.0));
}

TLeakPicture MakeLeakPicture(const TLeakageParameters& leak, char sep) {
    TLeakPicture pic;
    if (leak.LeakType != LeakSlit || leak.SPosition > 1) return pic;
    const double h = leak.height;
    const double d = leak.slitdepth;
    const double l = leak.length;
    for (double v : {h, d, l})
        if (!(std::isfinite(v) && v > 0.0)) return pic;

    const int H = LeakPictureSlitHeightPixels(h);
    const int D = LeakPictureWallDepthPixels(d);
    const double s = LeakPictureRecedingScale(l);
    pic.Empty = false;
    pic.SlitHeightPixels = H;
    pic.WallDepthPixels = D;
    pic.RecedingScale = s;

    int slitTop = 0;
    if (leak.SPosition == 0) {
        slitTop = kLeakPictureHeight / 2 - H / 2;
    } else {
        slitTop = kEdgeSlitBottom - H;
    }
    const int slitBottom = slitTop + H;
    const int wallTop = kMargin;
    const int right = kLeft + D;

    // The receding edges run towards the upper right, longer for a longer slit.
    const int fullRun = kLeakPictureWidth - kMargin - right;
    const int dx = RoundInt(s * fullRun);
    const int dy = RoundInt(s * std::min(fullRun / 2.0, static_cast<double>(kMaxReceding)));

    // Dimension lines: depth under the front face, length along the receding base edge,
    // height beside the slit when it is tall enough to carry one.
    pic.DimensionLines.push_back({{kLeft, kBase + 3}, {right, kBase + 3}, kLeakPictureRed});
    pic.DimensionLines.push_back(
        {{right + 4, kBase}, {right + 4 + dx, kBase - dy}, kLeakPictureRed});
    if (h > 0.01)
        pic.DimensionLines.push_back({{kLeft, slitTop}, {kLeft, slitBottom}, kLeakPictureRed});

    // The wall below the slit: front face, the slit's floor above it, its side.
    pic.Faces.push_back({{{kLeft, slitBottom}, {right, slitBottom}, {right, kBase}, {kLeft, kBase}},
                         kLeakPictureCream});
    pic.Faces.push_back({{{kLeft, slitBottom},
                          {right, slitBottom},
                          {right + dx, slitBottom - dy},
                          {kLeft + dx, slitBottom - dy}},
                         kLeakPictureSilver});
    pic.Faces.push_back({{{right, slitBottom},
                          {right, kBase},
                          {right + dx, kBase - dy},
                          {right + dx, slitBottom - dy}},
                         kLeakPictureGrey});
    // The wall above the slit: front face and side.
    pic.Faces.push_back({{{kLeft, wallTop}, {right, wallTop}, {right, slitTop}, {kLeft, slitTop}},
                         kLeakPictureCream});
    pic.Faces.push_back({{{right, wallTop},
                          {right, slitTop},
                          {right + dx, slitTop - dy},
                          {right + dx, wallTop - dy}},
                         kLeakPictureSilver});

    // Labels in metric units whatever the unit system.
    pic.LengthLabel = {
        FormatGeneral(l, 15, sep) + "m", {right + 8 + dx / 2, kBase - dy / 2}, PictureAlign::Left};
    pic.DepthLabel = {FormatGeneral(d * 1000.0, 15, sep) + "mm",
                      {kLeft + D / 2, kBase + 6},
                      PictureAlign::Centre};
    pic.HeightLabel = {
        FormatGeneral(h * 1000.0, 15, sep) + "mm", {kLeft - 3, slitTop - 5}, PictureAlign::Right};
    return pic;
}

void DrawLeakPicture(const TLeakageParameters& leak, const TLeakPictureCallback& draw) {
    if (draw) draw(leak);
}

} // namespace sorvo
