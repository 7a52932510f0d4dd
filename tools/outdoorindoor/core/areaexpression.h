// The arithmetic typed into the calculator's area and volume fields ("2,5*4", "3.2*2.7 - 1.5").
#pragma once

#include <QString>

#include <optional>

namespace sorvo {

struct TExpressionValue {
    std::optional<double> Value;
    QString Error; // the parser's message when there is no value
};

// An empty (or blank) text gives 1.0. Otherwise the first ',' becomes '.' and the text is
// evaluated; a text the parser rejects, or one without a finite value ("1/0"), gives its
// message.
TExpressionValue EvaluateFieldExpression(const QString& text);

} // namespace sorvo
