// The two listen buttons beside the drawing: their images and where they go.
#pragma once

#include "drawinginput.h"
#include "picturewindow.h"
#include "records.h"

#include <QIcon>
#include <QPoint>
#include <QSize>

#include <cstdint>

namespace sorvo {

// The image list of the listen buttons: 0 source released, 1 source playing, 4 and 5 the
// same for floors (a tapping machine), 6 receiver playing, 7 receiver released. 2 and 3 are
// the source's images again.
inline constexpr int kListenImageCount = 8;
QIcon ListenButtonImage(int index);

// Where the source box and the receiver box go (their top-left corners in the picture
// window): beside a wall's faces, or above and under a horizontal element near its right
// end, at the drawing's listening positions mapped into the window; the source box follows
// the angle arrow of a single angle of incidence. Each box keeps to its side of the element,
// both stay inside the window and never cover each other.
struct TListenBoxPlacement {
    QPoint Source;
    QPoint Receiver;
};
TListenBoxPlacement PlaceListenBoxes(const TDrawingState& layout, std::uint8_t partitionType,
                                     const TSoundFieldRecord& soundField, const TPictureFit& fit,
                                     QSize picture, QSize sourceBox, QSize receiverBox);

} // namespace sorvo
