/*
 * Shows one part of a construction as a grid of labels and values, with tabs and, where the form
 * offers it, a material list. The form holds the state and the widgets are redrawn from it: a
 * typed cell is tried on the form and then accepted or reverted, while a pick, a tab change or a
 * material goes into the form and ShowGrid follows. ShowGrid writes to the cells CellChanged
 * listens to, so it blocks the grid's signals meanwhile. An open cell editor must be committed
 * before a tab change or Close.
 */
#include "propertiesgrid.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "propertiesgriddelegate.h"
#include "ui_propertiesgrid.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace sorvo {

namespace {
// The grid's width in the form.
constexpr int kLeastGridWidth = 330;
} // namespace

TFmProperties::TFmProperties(const TPartValue& part, const TPartContext& context,
                             const std::vector<TLayerRecord>& materials, const TDialogEnv& env,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmProperties>()), materials_(materials), env_(env),
      form_(part, context, env.Texts, env.Units, env.Sep) {
    ui_->setupUi(this);
    setWindowTitle(env.Texts.Shared->TxtMaterialProperties);
    ui_->BbClose->setText(env.Texts.Properties->TxtClose);
    ui_->BbCancel->setText(env.Texts.Shared->TxtCancel);

    QTableWidget* grid = ui_->SgProperties;
    grid->setItemDelegate(new TPropertiesGridDelegate(grid));
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setColumnWidth(1, 110);
    grid->setRowCount(form_.GridFields().RowCount());
    // The items are created once and only refilled later: ShowGrid uses them without a null check,
    // so the form's Rows() must not return more rows than GridFields() counts. The signals are
    // connected further down, so creating items does not reach CellChanged.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) grid->setItem(r, c, new QTableWidgetItem);

    ui_->CbMaterialList->setVisible(form_.HasMaterialPicker());
    if (form_.HasMaterialPicker()) {
        const QSignalBlocker block(ui_->CbMaterialList);
        for (const TLayerRecord& m : materials_)
            ui_->CbMaterialList->addItem(QString::fromStdString(m.Name.str()));
        // A layer name that is not in the list gives -1, which leaves no material selected.
        ui_->CbMaterialList->setCurrentIndex(
            ui_->CbMaterialList->findText(QString::fromStdString(part.Layer.Name.str())));
    }

    connect(grid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { CellChanged(item); });
    connect(grid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { CellClicked(row, column); });
    connect(ui_->TsMaterialType, &QTabBar::currentChanged, this,
            [this](int tab) { TabChanged(tab); });
    connect(ui_->CbMaterialList, &QComboBox::activated, this,
            [this](int index) { MaterialPicked(index); });
    connect(ui_->BbClose, &QPushButton::clicked, this, [this] { CloseClicked(); });
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);

    ShowTabs();
    ShowGrid();
}

TFmProperties::~TFmProperties() = default;

std::optional<TPartValue> TFmProperties::Edit(QWidget* parent, const TPartValue& part,
                                              const TPartContext& context,
                                              const std::vector<TLayerRecord>& materials,
                                              const TDialogEnv& env,
                                              const TDialogPrompts::TTexturePicker& pickTexture) {
    TFmProperties dialog(part, context, materials, env, parent);
    // The picker is not a constructor argument, so it has to be set between construction and
    // exec().
    dialog.Prompts.Texture = pickTexture;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

void TFmProperties::ShowTabs() {
    QTabBar* tabs = ui_->TsMaterialType;
    // Removing and adding tabs changes the current one, and the signal for that would call
    // TabChanged and so alter the form in the middle of the rebuild.
    const QSignalBlocker block(tabs);
    while (tabs->count() > 0) tabs->removeTab(0);
    for (const QString& name : form_.TabNames()) tabs->addTab(name);
    tabs->setCurrentIndex(form_.Tab());
}

void TFmProperties::ShowGrid() {
    ui_->EdMaterial->setText(form_.PartName());
    QTableWidget* grid = ui_->SgProperties;
    // Without the block, each text, flag or data set below would come back through CellChanged as
    // if the user had typed it. Only the table widget's own signals are silenced; its model still
    // tells the view to redraw.
    const QSignalBlocker block(grid);
    const std::vector<TPartRow> rows = form_.Rows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TPartRow& row = rows[static_cast<size_t>(r)];
        QTableWidgetItem* label = grid->item(r, 0);
        label->setText(row.Label);
        label->setFlags(Qt::ItemIsEnabled);
        QTableWidgetItem* value = grid->item(r, 1);
        value->setText(row.Field >= 0 ? form_.Fields().Text(row.Field) : row.FixedText);
        // A row with a negative Field has no input behind it: it shows its fixed text and cannot
        // be edited. The colour and texture rows stay uneditable even with a field, because their
        // values come from a picker opened by a click.
        const bool picked = r == kColourRow || r == kTextureRow;
        value->setFlags(row.Field >= 0 && !picked
                            ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const bool colour = r == kColourRow && !row.Label.isEmpty();
        const bool texture = r == kTextureRow && form_.TextureField() >= 0;
        // An invalid QVariant clears the role, so a cell does not keep a colour or texture from an
        // earlier filling when the row no longer has one.
        value->setData(TPropertiesGridDelegate::ColourRole,
                       colour ? QVariant(form_.Colour()) : QVariant());
        value->setData(TPropertiesGridDelegate::TextureRole,
                       texture ? QVariant(form_.Texture()) : QVariant());
    }
    FitLabelColumn();
}

// The labels' column stretches: the grid is kept wide enough for the longest label of the
// language beside the values' column, and the dialog grows with it.
void TFmProperties::FitLabelColumn() {
    QTableWidget* grid = ui_->SgProperties;
    // The style keeps the focus frame's margin on either side of a cell's text rectangle and
    // again inside it.
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int labels = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* label = grid->item(r, 0))
            labels = std::max(labels, grid->fontMetrics().horizontalAdvance(label->text()));
    // With a margin of 6, a longest label of 200, a value column of 110 and a frame of 1, need is
    // 200 + 12 + 1 + 110 + 2 = 325 and the least width of 330 holds. A label of 240 gives 365,
    // which widens the grid.
    const int need = labels + 2 * margin + 1 + grid->columnWidth(1) + 2 * grid->frameWidth();
    grid->setMinimumWidth(std::max(kLeastGridWidth, need));
}

// A cell editor still open keeps its text until it is committed.
void TFmProperties::CommitEditor() {
    // When the current cell changes, the view commits and closes the editor open on the old one.
    // The text therefore passes through CellChanged before this call returns.
    ui_->SgProperties->setCurrentIndex(QModelIndex());
}

void TFmProperties::CellChanged(QTableWidgetItem* item) {
    if (item->column() != 1) return;
    // The row's field is asked of the form each time and not kept, so it fits the rows the form
    // gives at that moment.
    const int field = form_.Rows()[static_cast<size_t>(item->row())].Field;
    if (field < 0) return;
    // The text must be typed into the field before Refusal can judge it, and then either Accept or
    // Revert settles it.
    form_.Fields().Type(field, item->text());
    if (const std::optional<QString> refused = form_.Refusal(field)) {
        form_.Fields().Revert(field);
        // Puts the reverted text back into the cell. The queued call below carries its own copy of
        // the message, since refused is gone by the time it runs, and Qt drops the call if the
        // dialog is destroyed first.
        ShowGrid();
        // Told once the cell's editor has finished with its text: a box shown from inside its
        // commit would take the focus from an editor that is closing.
        QMetaObject::invokeMethod(
            this, [this, text = *refused] { Prompts.Message(this, text); }, Qt::QueuedConnection);
        return;
    }
    form_.Fields().Accept(field);
}

void TFmProperties::CellClicked(int row, int column) {
    if (column != 1) return;
    if (row == kColourRow && form_.ColourField() >= 0) {
        // A cancelled picker gives no value and leaves the form as it was; the redraw at the end
        // then shows the same cell again. Clicks on other rows return without a redraw.
        if (const auto colour = Prompts.Colour(this, form_.Colour())) form_.PickColour(*colour);
    } else if (row == kTextureRow && form_.TextureField() >= 0 && Prompts.Texture) {
        // The texture of the side the tab shows, drawn in that side's colour.
        if (const auto texture = Prompts.Texture(this, form_.Colour(), form_.Texture()))
            form_.PickTexture(*texture);
    } else {
        return;
    }
    ShowGrid();
}

void TFmProperties::TabChanged(int tab) {
    // The open editor's text belongs to the tab being left. After ChangeTab the same row may stand
    // for another field, so the commit comes first.
    CommitEditor();
    if (const std::optional<QString> message = form_.ChangeTab(tab)) {
        // The tab bar has already moved when this signal arrives, so after a refusal it is set
        // back to the tab the form names.
        ShowTabs();
        Prompts.Message(this, *message);
        return;
    }
    ShowGrid();
}

void TFmProperties::MaterialPicked(int index) {
    if (index < 0 || index >= static_cast<int>(materials_.size())) return;
    form_.PickMaterial(materials_[static_cast<size_t>(index)]);
    // The tabs are rebuilt as well as the grid, since their names and the current one come from
    // the form that has just taken the material.
    ShowTabs();
    ShowGrid();
}

void TFmProperties::CloseClicked() {
    // Text in an open editor is not yet in the form, so it is committed before Write builds the
    // value. If Write gives no value, its error is shown and the dialog stays open.
    CommitEditor();
    const TPartGridForm::TResult r = form_.Write();
    if (!r.Value) {
        Prompts.Message(this, r.Error);
        return;
    }
    result_ = r.Value;
    accept();
}

} // namespace sorvo
