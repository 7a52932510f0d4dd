/*
 * Serves one tab's entries to its grid, asking the editor for names and problems whenever the view
 * draws. Only the row count and the title are kept here, so Refresh has to follow a change in the
 * editor for the view to notice it.
 */
#include "editorgridmodel.h"

#include "materialseditor.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>

namespace sorvo {

TEditorGridModel::TEditorGridModel(const TMaterialsEditor& editor, int tab, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), tab_(tab) {}

void TEditorGridModel::Refresh(const QString& title) {
    // An empty list still counts as one row, which shows the template's name.
    const int rows = std::max(1, static_cast<int>(editor_.Rows(tab_).size()));
    if (title != title_) {
        title_ = title;
        emit headerDataChanged(Qt::Horizontal, 0, 0);
    }
    if (rows != rows_) {
        // The count must change between the two reset calls, because views drop their old indexes
        // there, and with them the selection.
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else {
        emit dataChanged(index(0, 0), index(rows_ - 1, 0));
    }
}

int TEditorGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TEditorGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant TEditorGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return editor_.RowName(tab_, index.row());
    // An entry with a value outside its range (read from a damaged list) is marked until it
    // is mended: a warning sign, red, and the problem as its tip.
    if (role == Qt::DecorationRole || role == Qt::ToolTipRole || role == Qt::ForegroundRole) {
        const QString problem = editor_.RowProblem(tab_, index.row());
        if (!problem.isEmpty()) {
            if (role == Qt::DecorationRole)
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            if (role == Qt::ToolTipRole) return problem;
            return QBrush(QColor(200, 0, 0));
        }
    }
    // Reached only when the row has no problem, so red wins over blue. The template row of an
    // empty user list keeps the default colour.
    if (role == Qt::ForegroundRole && editor_.State().ListChoice[tab_] == kUserList &&
        !editor_.Rows(tab_).empty())
        return QBrush(QColor(0, 0, 255));
    return {};
}

QVariant TEditorGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section == 0 ? title_ : QVariant();
    return section + 1;
}

} // namespace sorvo
