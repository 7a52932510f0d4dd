#include "areaexpression.h"

#include "bands.h"

#include <QCoreApplication>

#include <muParser.h>

#include <cmath>

namespace sorvo {

TExpressionValue EvaluateFieldExpression(const QString& text) {
    TExpressionValue result;
    if (text.trimmed().isEmpty()) {
        result.Value = 1.0;
        return result;
    }
    const std::string expression = CommaToPoint(text.toStdString());
    try {
        mu::Parser parser;
        parser.SetExpr(expression);
        const double v = parser.Eval();
        if (!std::isfinite(v)) {
            result.Error =
                QCoreApplication::translate("TFmIndoorOutDoorCalc", "'%1' has no finite value.")
                    .arg(text);
            return result;
        }
        result.Value = v;
    } catch (const mu::Parser::exception_type& e) {
        result.Error = QString::fromStdString(e.GetMsg());
    }
    return result;
}

} // namespace sorvo
