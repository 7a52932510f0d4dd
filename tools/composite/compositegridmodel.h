// The texts of one of the calculator's grids (an element grid or a totals row) for a table
// view: the window fills it from the core's grid texts and writes typed texts into it; it
// stores nothing in the calculation itself.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace sorvo {

class TCompositeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TCompositeGridModel(int rows, int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces every text; one change signal for the cells that changed.
    void SetTexts(const std::vector<QStringList>& rows);
    void SetHeadings(const QStringList& headings);
    // One cell as typed.
    void SetText(int row, int column, const QString& text);
    QString Text(int row, int column) const;
    // Whether the cells from column `firstEditable` on take input.
    void SetEditable(bool editable, int firstEditable = 0);

private:
    int rows_;
    int columns_;
    std::vector<QStringList> texts_;
    QStringList headings_;
    bool editable_ = false;
    int firstEditable_ = 0;
};

} // namespace sorvo
