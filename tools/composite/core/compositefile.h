// The composite calculation file (".cns"): Windows-1252 text with CR LF line ends. Every save
// writes the current layout (job header, entry mode, 14 names, areas, octave and one-third-
// octave spectra, display flags and line flags under section headings); files of version
// 6.4 release 4 and older hold 10 lines without headings and are read too. Results are not
// stored: the reader's caller recalculates.
#pragma once

#include "compositeundostack.h"
#include "legacytext.h"
#include "project.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvo {

// Files of this version code or later hold the current layout.
inline constexpr int kCompositeSectionsVersion = 6405;
// Lines of the older layout.
inline constexpr int kOldCompositeLines = 10;
// The first line of a composite calculation file begins so, the file's name follows.
inline constexpr std::string_view kCompositeFileHeading = "[Composite TL Calculator File ";

// Everything after the job header in the current layout: the headings and their sections.
void CTLWriteSections(const TCompositeSnapshot& calc, LegacyTextWriter& out);
// Everything after the job header, in the layout of calc.Lines.FileVersionCode.
void CTLReadSections(TCompositeSnapshot& calc, LegacyTextReader& in);

// The whole file; `fileName` (without its folder) goes on the first line.
std::string WriteCompositeText(const TCompositeSnapshot& calc, std::string_view fileName);

// A file's text read into a new calculation whose entry mode starts as `entryMode` (a file
// with another value than 0 or 1 leaves it). Only what the file holds is filled: a file of
// the older layout leaves lines 11 to 14 empty. The error names the file and the line.
TFileRead<TCompositeSnapshot> ParseCompositeText(std::string_view bytes, std::uint8_t entryMode,
                                                 const QString& fileName);
TFileRead<TCompositeSnapshot> ReadCompositeFile(const QString& path, std::uint8_t entryMode);

// The first value of the calculation that the reader would refuse, in its words ("element 3,
// area: 2000000 is outside 0.0001 to 1000000"), or the first text that the file cannot keep
// ("element 2, name: ..."); empty when the file it makes reads back as it is.
std::string CompositeFileProblem(const TCompositeSnapshot& calc);

// Writes the file through a temporary file, so a failed save leaves the previous file; a
// calculation holding a value that the reader refuses is not written. The message of a
// failure names the file; empty when saved.
std::string SaveCompositeFile(const QString& path, const TCompositeSnapshot& calc);

} // namespace sorvo
