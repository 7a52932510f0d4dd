#include "areaexpression.h"

#include "boundedtext.h"

#include <QCoreApplication>

#include <muParser.h>

#include <cmath>

namespace sorvo {

namespace {

QString Quoted(const QString& text) {
    return QString::fromStdString(ShortValue(text.toStdString()));
}

} // namespace

TExpressionValue EvaluateFieldExpression(const QString& text) {
    TExpressionValue result;
    if (text.trimmed().isEmpty()) {
        result.Value = 1.0;
        return result;
    }
    // ';' separates arguments only where ',' is the decimal separator.
    const bool comma = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char(';'));
    try {
        mu::Parser parser;
        // The parser's number format is shared by every parser: set in full each time.
        parser.SetArgSep(comma ? ';' : ',');
        parser.SetDecSep(comma ? ',' : '.');
        parser.SetThousandsSep(0);
        parser.SetExpr(text.toStdString());
        const double v = parser.Eval();
        if (parser.GetNumResults() != 1) {
            result.Error = QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                                       "'%1' gives more than one value.")
                               .arg(Quoted(text));
            return result;
        }
        if (!std::isfinite(v)) {
            result.Error =
                QCoreApplication::translate("TFmIndoorOutDoorCalc", "'%1' has no finite value.")
                    .arg(Quoted(text));
            return result;
        }
        result.Value = v;
    } catch (const mu::Parser::exception_type& e) {
        // The parser's message quotes the rest of the text from where it stopped.
        std::string message = e.GetMsg();
        const std::string& token = e.GetToken();
        if (const size_t at = message.find(token); !token.empty() && at != std::string::npos)
            message.replace(at, token.size(), ShortValue(token));
        result.Error = QString::fromStdString(message);
    }
    return result;
}

} // namespace sorvo
