// The arithmetic typed into the calculator's area and volume fields ("2,5*4", "3.2*2.7 - 1.5").
#pragma once

#include <QString>

#include <optional>

namespace sorvo {

struct TExpressionValue {
    std::optional<double> Value;
    QString Error; // the parser's message when there is no value
};

// An empty (or blank) text gives 1.0. A text with a ',' or a ';' is read with ',' as its
// decimal separator and ';' between a function's arguments, any other with '.', so "2,5*3,2"
// is 8 and "2.5*4" is 10 in every locale. A text the parser rejects, one that
// gives more than one value ("1;2") or one without a finite value ("1/0") gives a message.
TExpressionValue EvaluateFieldExpression(const QString& text);

} // namespace sorvo
