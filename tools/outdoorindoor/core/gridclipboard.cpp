/*
 * Turns a row of cells into tab-separated text and splits pasted text into column and value pairs,
 * without touching a grid itself.
 */
#include "gridclipboard.h"

namespace sorvo {

namespace {

// Characters below code 33 (blanks, tabs, line ends) around a value.
QString StripControls(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() < 33) ++b;
    while (e > b && s.at(e - 1).unicode() < 33) --e;
    return s.mid(b, e - b);
}

bool HasValue(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 33) return true;
    return false;
}

} // namespace

QString RowCopyText(const QStringList& cells) {
    QString text;
    for (const QString& c : cells) text += c + QLatin1Char('\t');
    return text;
}

TRowPaste PasteIntoRow(const QString& text, int column, int lastColumn) {
    QString rest = text;
    // CR LF goes first; replacing LF alone before it would make two line ends out of one.
    rest.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    rest.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    TRowPaste paste;
    paste.EndColumn = column;
    // Stops when just blanks remain, so the closing tab of RowCopyText adds no cell: "5", tab,
    // "6", tab from column 2 fills columns 2 and 3.
    while (HasValue(rest)) {
        qsizetype end = rest.indexOf(QLatin1Char('\t'));
        if (end < 0) end = rest.indexOf(QLatin1Char('\r'));
        const qsizetype taken = end < 0 ? rest.size() : end + 1;
        paste.Cells.emplace_back(paste.EndColumn, StripControls(rest.left(taken)));
        rest.remove(0, taken);
        if (paste.EndColumn < lastColumn)
            ++paste.EndColumn;
        else
            break;
    }
    return paste;
}

} // namespace sorvo
