/*
 * Turns floor covering entries into rows of display text and back into entries in metres, and
 * writes them to a file. Each row keeps its source entry, its cell texts and one flag per cell;
 * editing and pasting touch text and flags alone, and Entries later lays the flagged cells over
 * the stored entry. This keeps display rounding out of values the user left alone. Save goes
 * through Entries, checks the result, writes the bytes and then makes the saved list the new base
 * of the rows.
 */
#include "floorcovertable.h"

#include "fileaccess.h"
#include "legacytext.h"
#include "listfiles.h"
#include "numformat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

// Column 3 is the first shown band; with that band being 4, column 23 maps to 4 + 20 = 24. The
// result indexes ImpactSoundReduction directly.
int BandOfColumn(int column) {
    return column - kFloorCoverFirstBandColumn + kFirstShownBand;
}

} // namespace

TFloorCoverTable::TFloorCoverTable(const std::vector<TFloorCoverEntry>& list,
                                   const TUnitSystem& units, char sep)
    : units_(units), sep_(sep) {
    rows_.reserve(list.size());
    for (const TFloorCoverEntry& e : list) rows_.push_back(RowOf(e));
}

// The order must match the cells RowOf fills: name, two thicknesses, then the bands in rising
// order.
QStringList TFloorCoverTable::ColumnTitles() {
    QStringList titles = {QCoreApplication::translate("sorvo::TFloorCoverTable", "Floor Cover"),
                          QCoreApplication::translate("sorvo::TFloorCoverTable", "thickness"),
                          QCoreApplication::translate("sorvo::TFloorCoverTable", "underlay")};
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        titles.append(
            QString::fromLatin1(BandLabel(b).data(), static_cast<int>(BandLabel(b).size())));
    return titles;
}

// Edited starts all false, so the rounded cells are for display alone. At a factor of 1000, a
// thickness of 0.00456 m shows as 4.6, yet the entry keeps 0.00456 until that cell is edited.
TFloorCoverTable::TRow TFloorCoverTable::RowOf(const TFloorCoverEntry& e) const {
    TRow r;
    r.Entry = e;
    r.Cells[0] = QString::fromStdString(e.Description.str());
    r.Cells[1] = FixedText(e.Thickness * units_.LengthFactor, 1, sep_, 4);
    r.Cells[2] = FixedText(e.UnderLayThickness * units_.LengthFactor, 1, sep_, 4);
    for (int c = kFloorCoverFirstBandColumn; c < kFloorCoverColumns; ++c)
        r.Cells[static_cast<size_t>(c)] =
            FixedText(e.ImpactSoundReduction[static_cast<size_t>(BandOfColumn(c))], 1, sep_, 4);
    return r;
}

// Unlike the editing methods, which ignore a bad index, this throws std::out_of_range.
const QString& TFloorCoverTable::Cell(int row, int column) const {
    return rows_.at(static_cast<size_t>(row)).Cells.at(static_cast<size_t>(column));
}

void TFloorCoverTable::EditCell(int row, int column, const QString& text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= kFloorCoverColumns) return;
    TRow& r = rows_[static_cast<size_t>(row)];
    // Leaving a cell with the same text must not flag it, or the rounded text would replace the
    // exact value.
    if (r.Cells[static_cast<size_t>(column)] == text) return;
    r.Cells[static_cast<size_t>(column)] = text;
    r.Edited[static_cast<size_t>(column)] = true;
    modified_ = true;
}

std::optional<QString> TFloorCoverTable::Insert(int row) {
    // A row past the end appends and a negative one inserts at the top.
    row = std::clamp(row, 0, RowCount());
    TFloorCoverEntry blank = DefaultEntries().FloorCoverTemplate;
    TRow r = RowOf(blank);
    // The cells are blank but not flagged, so a cell the user leaves empty keeps the template's
    // value in Entries; it does not become 0.
    r.Cells.fill(QString());
    rows_.insert(rows_.begin() + row, r);
    modified_ = true;
    // The count is tested after the insert, so the row is in the table even when the warning comes
    // back.
    if (RowCount() > kFloorCoverWarnCount)
        return QCoreApplication::translate("sorvo::TFloorCoverTable",
                                           "warning number of materials can not exceed 250");
    return std::nullopt;
}

void TFloorCoverTable::Delete(int row) {
    if (row < 0 || row >= RowCount()) return;
    rows_.erase(rows_.begin() + row);
    modified_ = true;
}

void TFloorCoverTable::Paste(int row, int column, const QString& text) {
    if (row < 0 || row >= RowCount()) return;
    // One line: up to its first line end.
    QString line = text;
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0) line.truncate(end);
    // Empty pieces are kept, so two tabs in a row clear the cell between them, and an empty text
    // clears the target cell.
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (const QString& piece : pieces) {
        // Three pieces pasted at column 22 fill columns 22 and 23, and the third is dropped.
        if (column >= kFloorCoverColumns) break;
        EditCell(row, column, piece.trimmed());
        ++column;
    }
    modified_ = true;
}

// Infinity and NaN count as 0 too, so an edited cell puts no such value into an entry.
double TFloorCoverTable::Number(const QString& text) const {
    double v = 0;
    return TryPlainRead(text, sep_, v) && std::isfinite(v) ? v : 0.0;
}

// The result has one entry per row in row order; Save relies on this when it pairs list[k] with
// rows_[k] and when it names a row.
std::vector<TFloorCoverEntry> TFloorCoverTable::Entries() const {
    std::vector<TFloorCoverEntry> list;
    list.reserve(rows_.size());
    const double lf = units_.LengthFactor;
    for (const TRow& r : rows_) {
        TFloorCoverEntry e = r.Entry;
        if (r.Edited[0]) e.Description = r.Cells[0].toStdString();
        // Cells hold display units: "4.5" at a factor of 1000 becomes 0.0045 m. The band gains
        // below have no such factor.
        if (r.Edited[1]) e.Thickness = Number(r.Cells[1]) / lf;
        if (r.Edited[2]) e.UnderLayThickness = Number(r.Cells[2]) / lf;
        for (int c = kFloorCoverFirstBandColumn; c < kFloorCoverColumns; ++c)
            if (r.Edited[static_cast<size_t>(c)])
                e.ImpactSoundReduction[static_cast<size_t>(BandOfColumn(c))] =
                    Number(r.Cells[static_cast<size_t>(c)]);
        list.push_back(e);
    }
    return list;
}

std::string TFloorCoverTable::FileText(const std::vector<TFloorCoverEntry>& entries,
                                       const TUnitSystem& units) {
    LegacyTextWriter out;
    // Each entry is taken by value, because the scaling below must not reach the caller's list,
    // which stays in metres.
    for (TFloorCoverEntry e : entries) {
        // The file holds the lengths in display units.
        e.Thickness *= units.LengthFactor;
        e.UnderLayThickness *= units.LengthFactor;
        WriteFloorCoveringText(e, out);
    }
    return out.Bytes();
}

TFloorCoverTable::TSaved TFloorCoverTable::Save(const QString& path) {
    std::vector<TFloorCoverEntry> list = Entries();
    // A covering the list and project readers would refuse (a gain of 1E300 dB), or one whose
    // description the file cannot keep, never reaches the construction: nothing is saved.
    for (size_t k = 0; k < list.size(); ++k) {
        // The checks stop at the first bad row, and they all run before the file is touched.
        std::string problem = EntryRangeProblem(list[k]);
        // The file is Windows-1252: a description it cannot keep would come back as '?'.
        if (problem.empty()) problem = Cp1252TextProblem("description", list[k].Description.str());
        if (problem.empty()) continue;
        return {std::nullopt, QCoreApplication::translate("sorvo::TFloorCoverTable",
                                                          "Row %1 (%2): %3. Nothing was saved.")
                                  .arg(static_cast<int>(k) + 1)
                                  .arg(QString::fromStdString(list[k].Description.str()),
                                       QString::fromStdString(problem))};
    }
    const std::string bytes = FileText(list, units_);
    if (const QString why = SaveFileBytes(path, bytes); !why.isEmpty()) {
        return {std::nullopt,
                QCoreApplication::translate("sorvo::TFloorCoverTable", "Cannot write %1: %2")
                    .arg(path, why)};
    }
    // The rows now stand for what was saved.
    for (size_t k = 0; k < rows_.size(); ++k) {
        // The entries are copied into the rows before the list is moved out below. Clearing the
        // flags means the next Entries starts from these values and does not parse the cells
        // again.
        rows_[k].Entry = list[k];
        rows_[k].Edited.fill(false);
    }
    modified_ = false;
    return {std::move(list), QString()};
}

} // namespace sorvo
