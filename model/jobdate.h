// The job date of a project header holds at most 9 characters.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace sorvo {

inline constexpr int kJobDateLength = 9;

// The locale's short date, made to fit 9 characters without cutting a digit: a four-digit
// year becomes two digits, and day and month lose their leading zeros if still needed.
QString FormatJobDate(const QDate& date, const QLocale& locale);

} // namespace sorvo
