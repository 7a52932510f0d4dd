// The ".soz" file of an outdoor-to-indoor calculation: text in bracketed sections, read and
// written by position, Windows-1252 bytes with CR LF line ends, numbers in fixed notation
// with '.' whatever the locale (levels and indices with one decimal, element areas with two
// and the room's volume with three, its reverberation times with one, each with as many more
// as the value has, so that a file calculates as the window that saved it; the room as the
// room text record of the project files).
//
// The file holds the whole model except the results of the calculation (Rcombined, the
// elements' shares); Lprev, LpincOct and LprevOct go in as they stand.
#pragma once

#include "outdoorindoorcalc.h"
#include "project.h"

#include <QString>

#include <string>
#include <string_view>

namespace sorvo {

// The section line that ends the comment. A comment line reading exactly this is written with
// one blank after it, so it reads back as comment text.
inline constexpr const char* kIncidentSoundLevelSection = "[Incident Sound Level]";
// The section line before the description.
inline constexpr const char* kDescriptionSection = "[Description]";

// A level, a sound reduction index or a level difference as the file keeps it, to one
// decimal. What enters the calculation is taken so (typed, pasted, taken from the main
// window, read), so that what the window calculates with, shows and saves is one value.
double KeptBandValue(double value);

// The bytes of the file.
std::string OutdoorIndoorFileBytes(const TOutdoorIndoorCalc& calc);

// The first text of the calculation that the file cannot keep (a character outside
// Windows-1252: "the title: ..."), else the first value that the reader would refuse, in its
// words ("element 2, R at 125 Hz: 1768 dB is outside -50 to 300 dB"); empty when the file it
// makes reads back as it is.
std::string OutdoorIndoorFileProblem(const TOutdoorIndoorCalc& calc);

// Reads a file's bytes into a new model. A comment without its end ("not an outdoor-to-indoor
// file"), a number that cannot be read, a file that ends before the room block is complete,
// a settings section that is not whole (its line and both numbers), a bandwidth or standard
// other than 0 and 1, or a value of the file's band window outside its range (a negative R
// among them) fail with a message naming the file and the line; a file that ends right after
// the room block (an older file without settings) reads as bandwidth 0 and standard 0.
// Facade shape codes and classes outside their tables keep their defaults.
TFileRead<TOutdoorIndoorCalc> ParseOutdoorIndoorFile(std::string_view bytes,
                                                     const QString& fileName);
TFileRead<TOutdoorIndoorCalc> ReadOutdoorIndoorFile(const QString& path);

// Writes through a temporary file, so a failed save leaves the previous file as it was; a
// calculation holding a value that the reader refuses is not written. Empty on success, else
// the message.
std::string WriteOutdoorIndoorFile(const QString& path, const TOutdoorIndoorCalc& calc);

} // namespace sorvo
