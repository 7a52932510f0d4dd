// The floor covering table: a copy of the working list of floor coverings as rows of cells
// (name, thickness, underlay thickness, the improvement in the bands 50 Hz to 5 kHz), edited,
// inserted, deleted and pasted into, and saved to the text file "flooring.txt".
//
// Rows carry whole entries, so an insert or a delete moves an entry's own colours,
// textures, kind, regions and other bands with it. A cell is read back only when the user
// changed it; the list handed back always holds metres.
#pragma once

#include "entries.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace sorvo {

inline constexpr int kFloorCoverColumns = 24; // name, two thicknesses, bands 4 to 24
inline constexpr int kFloorCoverFirstBandColumn = 3;
// Beyond this many entries an insert warns (and goes on).
inline constexpr int kFloorCoverWarnCount = 250;

class TFloorCoverTable {
public:
    TFloorCoverTable(const std::vector<TFloorCoverEntry>& list, const TUnitSystem& units, char sep);

    static QStringList ColumnTitles();
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const QString& Cell(int row, int column) const;
    bool Modified() const { return modified_; }

    // User actions. Insert puts a blank entry above `row` and gives the warning beyond 250
    // entries; Delete takes the entry of `row` out.
    void EditCell(int row, int column, const QString& text);
    std::optional<QString> Insert(int row);
    void Delete(int row);
    // One line of tab-separated values into `row` from `column` on; what goes beyond the
    // last column, and any further line, is dropped.
    void Paste(int row, int column, const QString& text);

    // The entries as the rows stand, in metres: the changed cells read (a cell that is not a
    // number counts as 0), the others as they were.
    std::vector<TFloorCoverEntry> Entries() const;
    // Writes `path` from the entries (lengths in display units). On success the table is no
    // longer modified and the entries are handed back; on failure the message names the file.
    // An entry with a value outside its range (a thickness or a gain the list readers refuse)
    // saves nothing: the message names its row and the value.
    struct TSaved {
        std::optional<std::vector<TFloorCoverEntry>> List;
        QString Error;
    };
    TSaved Save(const QString& path);

    // The bytes of the file for these entries.
    static std::string FileText(const std::vector<TFloorCoverEntry>& entries,
                                const TUnitSystem& units);

private:
    struct TRow {
        TFloorCoverEntry Entry;
        std::array<QString, kFloorCoverColumns> Cells;
        std::array<bool, kFloorCoverColumns> Edited{};
    };
    TRow RowOf(const TFloorCoverEntry& entry) const;
    double Number(const QString& text) const;

    std::vector<TRow> rows_;
    TUnitSystem units_;
    char sep_;
    bool modified_ = false;
};

} // namespace sorvo
