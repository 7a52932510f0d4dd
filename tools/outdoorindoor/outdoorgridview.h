// A grid of the outdoor-to-indoor window: the row titles in column 0, the bands of the band
// window in columns 1..n and a total column. It remembers which cells the user changed (by
// typing, a paste or a dialog) since the program last filled them, so that only those are
// read back.
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <map>

namespace sorvo {

class TOutdoorGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit TOutdoorGridView(QWidget* parent = nullptr);

    // Rows, band columns and their widths; every cell empty and unchanged.
    void Layout(int rows, int bands, int bandWidth, int titleWidth, int totalWidth);
    int Bands() const { return bands_; }
    // The width the title column needs for its row titles and its heading, at least `least`.
    int TitleWidthNeeded(int least) const;
    // Widens or narrows the title column to `width`, keeping the grid as wide as its columns.
    void SetTitleWidth(int width);
    int TotalColumn() const { return bands_ + 1; }
    // Rows the user may type into (their band cells only).
    void SetInputRow(int row, bool input);

    // The program's fill: the row's texts, marked unchanged. `total` is skipped when null.
    void FillRow(int row, const QString& title, const QStringList& bands, const QString* total);
    void FillCell(int row, int column, const QString& text);
    // A cell written on the user's behalf (a dialog, a paste): marked changed.
    void WriteCell(int row, int column, const QString& text);
    QString CellText(int row, int column) const;
    // The changed band cells of a row: column -> text.
    std::map<int, QString> ChangedCells(int row) const;
    bool IsChanged(int row, int column) const;
    // Every cell of a row, column 0 to the total.
    QStringList RowTexts(int row) const;

signals:
    // The user finished typing into a cell.
    void CellEdited(int row, int column);

private:
    QTableWidgetItem* Item(int row, int column);
    void SetText(int row, int column, const QString& text, bool changed);
    int bands_ = 0;
    bool filling_ = false;
};

} // namespace sorvo
