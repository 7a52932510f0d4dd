// The floor-covering gain table: its rows are the bands 50 Hz to 5 kHz of a covering's
// impact sound reduction; text pasted into it and copied out of it.
#pragma once

#include "bands.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sorvo {

inline constexpr int kGainFirstBand = 4; // row 0: 50 Hz
inline constexpr int kGainRows = 21;     // to 5 kHz

// One piece of pasted text and the row it goes to.
struct TGainPiece {
    int Row = 0;
    QString Text;
    friend bool operator==(const TGainPiece&, const TGainPiece&) = default;
};

// Pasted text cut into pieces: a piece ends at a tab, a line feed or the end of the text and
// is trimmed of blanks and control characters (so a CR before the line feed goes). The table
// has one value column, so pieces after a tab go to the same row; a line feed moves to the
// next row, and the text after the last row's line is dropped. Empty pieces give nothing.
std::vector<TGainPiece> GainPastePieces(const QString& text, int startRow,
                                        int rowCount = kGainRows);

// Selected cells as the clipboard takes them: the cells of a row joined by tabs, every row
// ended by CR LF.
QString GainCopyText(const std::vector<QStringList>& rows);

// The floor-covering chart: the gains of the 21 bands at x = 1..21, and the frequency axis
// labelled at the octave centres 63 Hz to 4 kHz (x = 2, 5, ..., 20).
struct TGainChart {
    std::vector<std::pair<double, double>> Points;
    std::vector<std::pair<double, QString>> Labels;
};
TGainChart GainChart(const spectrum& gain);

// The single-number improvement of a covering on the heavyweight reference floor: the IIC
// gain under the North American ratings (`criteria`), the Ln,w reduction otherwise; the
// rating's text ("Lw  12") and the table row's title ("Delta Lw", "Delta IIC").
struct TGainImprovement {
    int Value = 0;
    QString Text;
    QString RowTitle;
};
TGainImprovement GainImprovement(const spectrum& gain, bool criteria);

} // namespace sorvo
