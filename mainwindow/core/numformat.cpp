/*
 * Carries numbers between Qt's QString and the std::string formatters and parsers, handing on the
 * caller's separator wherever one applies.
 */
#include "numformat.h"

#include "numtext.h"
#include "units.h"

namespace sorvo {

QString FixedText(double value, int decimals, char sep, int precision) {
    // Precision goes before decimals here, the reverse of this function's own parameters; both are
    // int, so a mix-up would still compile.
    return QString::fromStdString(FormatFixed(value, precision, decimals, sep));
}

QString GeneralText(double value, int precision, char sep) {
    return QString::fromStdString(FormatGeneral(value, precision, sep));
}

QString IntText(long long value) {
    return QString::fromStdString(FormatInt(value));
}

double PlainRead(const QString& text, char sep) {
    return ParseFloat(text.toStdString(), sep);
}

double LengthRead(const QString& text, char sep) {
    return ParseLengthText(text.toStdString(), sep);
}

bool TryPlainRead(const QString& text, char sep, double& value) {
    const auto v = TryParseFloat(text.toStdString(), sep);
    // On text that does not parse, `value` keeps what the caller had in it.
    if (!v) return false;
    value = *v;
    return true;
}

} // namespace sorvo
