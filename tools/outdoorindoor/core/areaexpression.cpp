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

TExpressionValue EvaluateFieldExpression(const QString& text, char sep) {
    TExpressionValue result;
    if (text.trimmed().isEmpty()) {
        result.Value = 1.0;
        return result;
    }
    const bool comma = sep == ',';
    const QChar argSep = QLatin1Char(comma ? ';' : ',');
    // "1,250" with '.' is a thousand and a quarter at once; "2.5" with ',' may be a thousands
    // group or a decimal point: neither is guessed.
    const QString ambiguous =
        QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                    "'%1' is ambiguous: the decimal separator is '%2' and '%3' "
                                    "separates the arguments of a function.")
            .arg(Quoted(text), QString(QLatin1Char(comma ? ',' : '.')), QString(argSep));
    if (text.contains(QLatin1Char(comma ? '.' : ';'))) {
        result.Error = ambiguous;
        return result;
    }
    try {
        mu::Parser parser;
        // The parser's number format is shared by every parser: set in full each time.
        parser.SetArgSep(comma ? ';' : ',');
        parser.SetDecSep(comma ? ',' : '.');
        parser.SetThousandsSep(0);
        parser.SetExpr(text.toStdString());
        const double v = parser.Eval();
        if (parser.GetNumResults() != 1) {
            // A top-level ',' with '.' is a decimal comma more often than a list.
            result.Error = !comma && text.contains(argSep)
                               ? ambiguous
                               : QCoreApplication::translate("TFmIndoorOutDoorCalc",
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
