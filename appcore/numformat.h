// The number texts of the main window, all through the number text module with the user's
// decimal separator: the fixed form F(x, d) with d decimals, the general form G(x, p) with p
// significant digits, and the two reads of a typed number (a plain decimal number, or a
// length that may also be a whole number with a fraction).
#pragma once

#include <QString>

namespace sorvo {

// Fixed notation with `decimals` decimals (and up to `precision` significant digits).
QString FixedText(double value, int decimals, char sep, int precision = 15);
// General notation with at most `precision` significant digits.
QString GeneralText(double value, int precision, char sep);
// A length field's fixed text: as FixedText, but a positive value that would show as zero
// (a tenth of a millimetre in inches) keeps three significant digits, so the field never
// reads back as 0.
QString LengthFixedText(double value, int decimals, char sep, int precision = 15);
// An area as a label shows it: fixed notation with `decimals` decimals, but a value below 1
// that would keep fewer than `digits` significant digits there (a pinhole's 3.1E-8 m2 reads
// 0.00000 to five decimals) shows them in the general form ("3.14E-8", "0.0000785").
QString AreaFixedText(double value, int decimals, char sep, int digits = 3);
// A stored length as a field shows it after opening a project: the general text of at least
// `precision` digits, or the fixed text with `decimals` decimals, when it reads back as the
// value; otherwise the shortest general text that does (to twelve significant digits), so
// a project shows, and calculates with, the lengths it holds.
QString FaithfulGeneralText(double value, int precision, char sep);
QString FaithfulFixedText(double value, int decimals, char sep, int precision = 15);
// A decimal integer.
QString IntText(long long value);

// A typed or pasted field text without the line ends after it: one cell pasted from a
// spreadsheet arrives as "30\r\n", and the field keeps "30".
QString WithoutTrailingLineEnds(const QString& text);

// A plain read: a decimal number only. Throws ConvertError naming the text.
double PlainRead(const QString& text, char sep);
// A length read: a decimal number, or a whole number and a fraction ("3 1/2").
double LengthRead(const QString& text, char sep);
// The same without throwing; empty when the text is not such a number.
bool TryPlainRead(const QString& text, char sep, double& value);

} // namespace sorvo
