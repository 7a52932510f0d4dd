// The one-column grid of a tab of the materials editor: the names of the entries the tab
// lists, blue on the user list; one row with the template's name when it lists none. An
// entry with a value outside its range is marked with a warning sign, in red, with the
// problem as its tip.
#pragma once

#include <QAbstractTableModel>
#include <QString>

namespace sorvo {

class TMaterialsEditor;

class TEditorGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TEditorGridModel(const TMaterialsEditor& editor, int tab, QObject* parent = nullptr);

    // Follows the editor: rows inserted or removed reset the model, else the names change.
    void Refresh(const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TMaterialsEditor& editor_;
    int tab_;
    int rows_ = 1;
    QString title_;
};

} // namespace sorvo
