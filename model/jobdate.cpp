#include "jobdate.h"

namespace sorvo {

QString FormatJobDate(const QDate& date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    QString text = locale.toString(date, format);
    if (text.size() <= kJobDateLength) return text;
    format.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    text = locale.toString(date, format);
    if (text.size() <= kJobDateLength) return text;
    format.replace(QStringLiteral("dd"), QStringLiteral("d"));
    format.replace(QStringLiteral("MM"), QStringLiteral("M"));
    text = locale.toString(date, format);
    if (text.size() <= kJobDateLength) return text;
    // A long textual format: fall back to numbers in ISO order, which always fit.
    return date.toString(QStringLiteral("yy-MM-dd"));
}

} // namespace sorvo
