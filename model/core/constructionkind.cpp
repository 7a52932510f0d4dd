/*
 * Looks up the construction kind by partition type in one of three tables, for one, two or three
 * panels; the page and the sheet counts choose the table.
 */
#include "constructionkind.h"

#include "units.h"

namespace sorvo {

int ClassifyConstruction(int page, int type, const std::array<int, kLayerCount>& sheets,
                         int previousKind) {
    if (page == PageGlazing) return KindGlazing;
    if (page == PageFacing) return KindFacingOnly;
    if (page < 0 || page > PageFacing) return previousKind;
    static constexpr int single[] = {KindSinglePanel, KindSinglePanel, KindSingleFloor,
                                     KindSingleRoof};
    static constexpr int twin[] = {KindDoubleWall, KindDoubleCeiling, KindDoubleFloor,
                                   KindDoubleRoof};
    static constexpr int triple[] = {KindTripleWall, KindTripleCeiling, KindTripleFloor,
                                     KindTripleRoof};
    // Must precede the lookups, since type indexes the tables directly.
    if (type < PtWall || type > PtRoof) return previousKind;
    const bool panel2 = sheets[2] != 0 || sheets[3] != 0;
    const bool panel3 = sheets[4] != 0 || sheets[5] != 0;
    switch (page) {
    case PagePanel1:
        return single[type];
    case PageFrame1:
    case PagePanel2:
        return panel2 ? twin[type] : single[type];
    default:
        // Pages 3 and 4 arrive here. Without sheets in panel 3 the result is the two-panel kind,
        // whatever panel 2 holds.
        return panel3 ? triple[type] : twin[type];
    }
}

} // namespace sorvo
