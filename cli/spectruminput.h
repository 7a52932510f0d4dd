// Spectra read from the harness's standard input.
#pragma once

#include "bands.h"

#include <iosfwd>

namespace sorvo::cli {

// The 21 one-third-octave values 50 Hz to 5 kHz (bands 4..24), whitespace separated with
// '.' decimals; the other bands are 0. Anything else throws UsageError.
spectrum ReadShownBands(std::istream& in);

} // namespace sorvo::cli
