// The single-angle transmission loss of the last single leaf, computed when it is read.
//
// Every single-leaf calculation replaces it, but only a single-angle sound field, the expert
// panels and the table or chart that shows it read it: a leaf's calculation leaves it
// pending, and the first read computes it for that leaf, at the angle and the element size
// that leaf was calculated with. Bands 1 to 24 are written; the others keep what they held.
#pragma once

#include "bands.h"
#include "records.h"

#include <optional>

namespace sorvo {

class TAngleResult {
public:
    // The spectrum; a pending leaf is computed first (CalcError as its model raises it).
    const spectrum& Spectrum() const;
    double operator[](int band) const { return Spectrum()[static_cast<size_t>(band)]; }

    // The leaf whose single-angle result this becomes, computed when it is read.
    void Defer(const TLayerRecord& layer, double theta, const TPartitionRecord& partition);
    // Bands 1 to 24 taken from R as they stand (models without a single-angle form).
    void CopyBands(const spectrum& R);
    // The whole spectrum replaced.
    void Assign(const spectrum& values);
    // Computes a pending leaf now, so that later reads cannot fail.
    void Resolve() const { Spectrum(); }
    bool Pending() const { return pending_.has_value(); }

private:
    struct TLeaf {
        TLayerRecord Layer;
        double Theta = 0;
        TPartitionRecord Partition;
    };
    mutable spectrum values_{};
    mutable std::optional<TLeaf> pending_;
};

} // namespace sorvo
