/*
 * Puts a whole saved state back into the construction document.
 */
#include "constructiondoc.h"

namespace sorvo {

void TConstructionDoc::Restore(TState state) {
    state_ = std::move(state);
    emit changed(TDocPart::Everything, -1);
}

} // namespace sorvo
