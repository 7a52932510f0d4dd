// What the composite calculator tells the user of a value it does not take: a typed or pasted
// cell, an area or a band of the main window's result, a paste that did not fit. The texts
// are the calculator window's own, translated in its context.
#pragma once

#include "compositeaddresult.h"
#include "compositecalculator.h"
#include "units.h"

#include <QString>
#include <QStringList>

namespace sorvo {

// A character a composite file cannot keep ("'窗' (U+7A97)" as CharacterLabel gives it).
QString NameNotKeptText(const QString& character);
// The name's editor refused a 14th character.
QString NameTooLongText();
// A cell the calculator did not take, with the element, the band and the range as the user
// reads them.
QString CellProblemText(const TCellProblem& problem, char sep, const TUnitSystem& units);
// A band of the main window's result that no composite file holds.
QString ResultBandRefusedText(const TResultBandProblem& band, char sep);
// What a paste tells, one message each, in order: names cut, names not taken, the first cell
// not taken, rows below the grid.
QStringList PasteResultTexts(const TPasteResult& result, char sep, const TUnitSystem& units);

} // namespace sorvo
