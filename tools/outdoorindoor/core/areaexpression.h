// The arithmetic typed into the calculator's area and volume fields ("2,5*4", "3.2*2.7 - 1.5").
#pragma once

#include <QString>

#include <optional>

namespace sorvo {

struct TExpressionValue {
    std::optional<double> Value;
    QString Error; // the parser's message when there is no value
};

// An empty (or blank) text gives 1.0. Numbers are read with the user's decimal separator
// `sep`, the one every other field takes; ',' separates a function's arguments where the
// decimal separator is '.', and ';' where it is ','. A text that holds the other locale's
// separator ("1,250" or "2;3" with '.', "2.5" with ',') could mean two things and is refused
// with a message, as is a text the parser rejects, one that gives more than one value or one
// without a finite value ("1/0").
TExpressionValue EvaluateFieldExpression(const QString& text, char sep);

} // namespace sorvo
