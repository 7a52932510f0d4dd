/*
 * Builds the sentences shown for values that the calculator refuses, from problem records found
 * elsewhere. Each text is looked up in the context "sorvo::TCompositeTLForm", and a changed
 * context or source text no longer finds its translation. Ranges come from RangeOf at the time of
 * the call, and numbers use the decimal separator passed in. PasteResultTexts collects the texts
 * of the other functions into one list.
 */
#include "compositemessages.h"

#include "legacytext.h"
#include "numtext.h"
#include "ranges.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Expects the character already labelled; the callers here pass it through CharacterLabel.
QString NameNotKeptText(const QString& character) {
    return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                       "The composite file cannot keep %1: element names keep "
                                       "Western European letters only.")
        .arg(character);
}

QString NameTooLongText() {
    return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                       "The Element name maximum number of characters is 13");
}

QString CellProblemText(const TCellProblem& problem, char sep, const TUnitSystem& units) {
    const QString text = Text(ShortValue(problem.Text));
    // All values go in through one arg call, which replaces the markers in a single pass. With
    // chained calls a typed name holding "%3" would itself be filled in.
    if (problem.Kind == TCellProblem::NameNotKept)
        return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                           "Element %1: the name '%2' is not taken. %3")
            .arg(Text(FormatInt(problem.Line + 1)), text,
                 NameNotKeptText(Text(CharacterLabel(problem.Character))));
    if (problem.Kind == TCellProblem::NegativeArea)
        return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                           "An area cannot be negative: '%1'")
            .arg(text);
    if (problem.Kind == TCellProblem::OutOfRange) {
        // The column decides which range applies, that of an area or that of a transmission loss.
        const TRange& r = RangeOf(CellQuantity(problem.Column));
        const QString line = Text(FormatInt(problem.Line + 1));
        const QString low = Text(FormatGeneral(r.Min, 15, sep));
        const QString high = Text(FormatGeneral(r.Max, 15, sep));
        // An area has no frequency, so it is reported with its unit; the label is trimmed because
        // the sentence brings its own space and full stop.
        if (problem.Column == kAreaColumn)
            return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                               "Element %1: the area '%2' is outside %3 to %4 %5.")
                .arg(line, text, low, high, Text(units.AreaLabel).trimmed());
        // The grid is needed besides the column: column 5 is 500 Hz in the octave grid but a
        // one-third octave in the other.
        const QString band =
            Text(FormatGeneral(ColumnFrequency(problem.Grid, problem.Column), 5, sep));
        return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                           "Element %1 at %2 Hz: '%3' is outside %4 to %5 dB.")
            .arg(line, band, text, low, high);
    }
    // Whatever matched no kind above is reported as text that is not a number.
    return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                       "'%1' is not a valid floating point value")
        .arg(text);
}

QString ResultBandRefusedText(const TResultBandProblem& band, char sep) {
    const TRange& r = RangeOf(TQuantity::TransmissionLoss);
    return QCoreApplication::translate("sorvo::TCompositeTLForm",
                                       "The result is not added: at %1 Hz its transmission loss "
                                       "of %2 dB is outside %3 to %4 dB.")
        .arg(Text(FormatGeneral(band.Hz, 5, sep)), Text(FormatGeneral(band.Value, 6, sep)),
             Text(FormatGeneral(r.Min, 15, sep)), Text(FormatGeneral(r.Max, 15, sep)));
}

QStringList PasteResultTexts(const TPasteResult& result, char sep, const TUnitSystem& units) {
    QStringList told;
    if (result.AnyNameCut()) told << NameTooLongText();
    // Every refused name is listed by element, but only the first one's character is shown: with
    // elements 2 and 5 refused the text says "2, 5" and names the character from element 2.
    if (const std::vector<TCellProblem> names = result.NamesNotKept(); !names.empty()) {
        QStringList elements;
        for (const TCellProblem& p : names) elements << Text(FormatInt(p.Line + 1));
        told << QCoreApplication::translate("sorvo::TCompositeTLForm",
                                            "The names of these elements were not taken and "
                                            "keep what they held: %1. %2")
                    .arg(elements.join(QStringLiteral(", ")),
                         NameNotKeptText(Text(CharacterLabel(names.front().Character))));
    }
    // One cell stands for all refused ones, so a large bad paste gives one message and not
    // hundreds.
    if (const auto problem = result.FirstProblem()) told << CellProblemText(*problem, sep, units);
    if (result.RowsNotTaken > 0)
        told << QCoreApplication::translate("sorvo::TCompositeTLForm",
                                            "Rows of the pasted text below the table's last row "
                                            "were not taken: %1. The totals are those of the "
                                            "rows taken.")
                    .arg(Text(FormatInt(result.RowsNotTaken)));
    return told;
}

} // namespace sorvo
