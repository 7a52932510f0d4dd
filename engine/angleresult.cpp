#include "angleresult.h"

#include "singlepanel.h"

namespace sorvo {

const spectrum& TAngleResult::Spectrum() const {
    if (pending_) {
        // A model that fails leaves the leaf pending and the values as they were.
        spectrum values = values_;
        CalcAngleIncidenceTL(pending_->Layer, values, pending_->Theta, pending_->Partition);
        values_ = values;
        pending_.reset();
    }
    return values_;
}

void TAngleResult::Defer(const TLayerRecord& layer, double theta,
                         const TPartitionRecord& partition) {
    pending_ = TLeaf{layer, theta, partition};
}

void TAngleResult::CopyBands(const spectrum& R) {
    // A pending leaf would write only the bands replaced here.
    pending_.reset();
    for (int i = 1; i <= kLastShownBand; ++i)
        values_[static_cast<size_t>(i)] = R[static_cast<size_t>(i)];
}

void TAngleResult::Assign(const spectrum& values) {
    pending_.reset();
    values_ = values;
}

} // namespace sorvo
