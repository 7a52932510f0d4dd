/*
 * Splits pasted text into table cells, copies one panel's linings to another and words the joist
 * labels, all on plain data. GridPaste only returns the cells to fill and leaves writing them to
 * its caller, whereas CopyPanelLayers changes the inputs and the project records directly.
 */
#include "commandcore.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "numformat.h"

#include <QStringList>

namespace sorvo {

namespace {

// Blanks and control characters off both ends.
QString TrimCell(const QString& text) {
    // Blanks inside the text stay. A text of nothing but blanks moves `first` up to `last` and
    // gives an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20) ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
    return text.mid(first, last - first);
}

// The spin values of a panel's linings in lining order (lining 1, lining 2): panel 1 begins
// with its outer lining, panels 2 and 3 with their inner one.
int* OuterSheets(TMainInputs& in, int panel) {
    // Every index other than 0 and 1 lands on panel 3, so the caller checks the range first, as
    // CopyPanelLayers does.
    switch (panel) {
    case 0:
        return &in.Panel1Outerlayer;
    case 1:
        return &in.Panel2OuterLayer;
    default:
        return &in.Panel3OuterLayer;
    }
}
int* InnerSheets(TMainInputs& in, int panel) {
    switch (panel) {
    case 0:
        return &in.Panel1InnerLayer;
    case 1:
        return &in.Panel2InnerLayer;
    default:
        return &in.Panel3InnerLayer;
    }
}

} // namespace

std::vector<TPastedCell> GridPaste(const QString& text, int startColumn, int startRow, int columns,
                                   int rows) {
    std::vector<TPastedCell> cells;
    // A negative start moves to 0 without skipping any values: the first pasted value lands in
    // column 0 or row 0.
    startColumn = std::max(0, startColumn);
    startRow = std::max(0, startRow);
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end after the last line ends it; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const qsizetype row = startRow + l;
        if (row >= rows) break;
        QString line = lines.at(l);
        line.remove(QLatin1Char('\r'));
        // "a TAB b LF c" pasted at column 4, row 1 gives a at (4, 1), b at (5, 1) and c at (4, 2).
        const QStringList values = line.split(QLatin1Char('\t'));
        for (qsizetype k = 0; k < values.size(); ++k) {
            const qsizetype column = startColumn + k;
            if (column >= columns) break;
            const QString value = TrimCell(values.at(k));
            // The column comes from the position in the line, so a skipped empty value still takes
            // up its column and the values after it do not shift.
            if (value.isEmpty()) continue;
            cells.push_back({static_cast<int>(column), static_cast<int>(row), value});
        }
    }
    return cells;
}

bool IsReferenceCell(int column, int row) {
    return (column == 4 || column == 5) && row >= 1 && row <= kShownBandCount;
}

void CopyLayerFields(const TLayerRecord& a, TLayerRecord& b) {
    CopyMaterialFields(b, a, kLayerCopyFields);
}

void CopyPanelLayers(int from, int to, bool crossed, TMainInputs& in, TProjectData& project) {
    if (from < 0 || from > 2 || to < 0 || to > 2 || from == to) return;
    // With `crossed`, an outer count of 2 and an inner count of 1 arrive as inner 2 and outer 1.
    const int outer = *OuterSheets(in, from);
    const int inner = *InnerSheets(in, from);
    *(crossed ? InnerSheets(in, to) : OuterSheets(in, to)) = outer;
    *(crossed ? OuterSheets(in, to) : InnerSheets(in, to)) = inner;
    for (int i = 0; i < 2; ++i) {
        // Panel p owns layers 2p and 2p + 1, so copying panel 0 to panel 2 takes layer 0 to 4 and
        // 1 to 5. The layers keep this order whatever `crossed` says; it moves only the sheet
        // counts.
        const auto a = static_cast<size_t>(2 * from + i);
        const auto b = static_cast<size_t>(2 * to + i);
        in.EdThickness[b] = in.EdThickness[a];
        CopyLayerFields(project.LayerRecords[a], project.LayerRecords[b]);
    }
}

void GetFloorBeamLabelString(int i, const QString& text, TCalcEffects& fx) {
    if (i == 0 || i == 1) fx.Presentation.Captions[ControlAt(TControl::LbFloorBeamType1, i)] = text;
}

QString FloorBeamKindText(const TJoist& joist, const TUiTexts& T) {
    switch (joist.Beam) {
    case BeamTimber:
        return T.Calculation->TxtTimberJoists + QStringLiteral(" ");
    case BeamZGirt:
        return T.Calculation->TxtZGirtJoists + QStringLiteral(" ");
    case BeamCustom:
        return T.Shared->TxtCustomJoists + QStringLiteral(" ");
    default:
        return QString();
    }
}

} // namespace sorvo
