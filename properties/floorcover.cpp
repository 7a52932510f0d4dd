/*
 * Shows a floor covering table in a grid and passes the user's edits on to it. The table object
 * holds the data: cell edits go straight into it, while insert, delete and paste change it and
 * then redraw the grid through ShowRows. A successful save puts the list into saved_, which Edit
 * returns once the dialog has closed.
 */
#include "floorcover.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include "ui_floorcover.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace sorvo {

TFmFloorCover::TFmFloorCover(const std::vector<TFloorCoverEntry>& list, const TDialogEnv& env,
                             const QString& path, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmFloorCover>()), menu_(new QMenuBar(this)),
      table_(list, env.Units, env.Sep), path_(path) {
    ui_->setupUi(this);
    // Enter belongs to the table: it presses no button (the first of them inserts an entry).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    const TUiTexts& T = env.Texts;
    ui_->BbInsert->setText(T.Shared->TxtInsert);
    ui_->BbDelete->setText(T.Shared->TxtDelete);
    ui_->BbPaste->setText(T.Properties->TxtPaste);
    ui_->BbSave->setText(T.Properties->TxtSave);
    ui_->BbHelp->setText(T.Shared->TxtHelp);
    // The Help button opens the table's topic of the help.
    ui_->BbHelp->setEnabled(static_cast<bool>(env.ShowHelp));
    // The callback is copied into the handler, so a click does not depend on env still existing
    // after the constructor.
    connect(ui_->BbHelp, &QPushButton::clicked, this, [this, show = env.ShowHelp] {
        if (show) show(this);
    });
    ui_->BbClose->setText(T.Properties->TxtClose);
    QMenu* edit = menu_->addMenu(tr("Edit"));
    edit->addAction(T.Properties->TxtPaste, this, [this] { PasteClicked(); });
    edit->addAction(T.Shared->TxtInsert, this, [this] { InsertClicked(); });
    edit->addAction(T.Properties->TxtSave, this, [this] { SaveClicked(); });
    edit->addAction(T.Properties->TxtClose);
    layout()->setMenuBar(menu_);

    QTableWidget* grid = ui_->SgDeltaLn;
    grid->setHorizontalHeaderLabels(TFloorCoverTable::ColumnTitles());
    grid->setColumnWidth(0, 251);
    grid->setColumnWidth(1, 60);
    grid->setColumnWidth(2, 60);
    for (int c = kFloorCoverFirstBandColumn; c < kFloorCoverColumns; ++c)
        grid->setColumnWidth(c, 40);
    // Text typed into a cell reaches the table here. ShowRows blocks this signal, so a redraw is
    // not taken for typing.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        table_.EditCell(item->row(), item->column(), item->text());
    });
    connect(ui_->BbInsert, &QPushButton::clicked, this, [this] { InsertClicked(); });
    connect(ui_->BbDelete, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(ui_->BbPaste, &QPushButton::clicked, this, [this] { PasteClicked(); });
    connect(ui_->BbSave, &QPushButton::clicked, this, [this] { SaveClicked(); });
    // The question comes before accept, so that a save made on Yes is already in saved_ when Edit
    // reads it.
    connect(ui_->BbClose, &QPushButton::clicked, this, [this] {
        AskToSave();
        accept();
    });
    ShowRows();
}

TFmFloorCover::~TFmFloorCover() = default;

std::optional<std::vector<TFloorCoverEntry>>
TFmFloorCover::Edit(QWidget* parent, const std::vector<TFloorCoverEntry>& list,
                    const TDialogEnv& env, const QString& path) {
    TFmFloorCover dialog(list, env, path, parent);
    // The exit code is not used: a save made while the dialog was open counts however it was
    // closed.
    dialog.exec();
    return dialog.Saved();
}

void TFmFloorCover::ShowRows() {
    QTableWidget* grid = ui_->SgDeltaLn;
    // Without the block each setText below would come back through itemChanged into EditCell as if
    // the user had typed it.
    const QSignalBlocker block(grid);
    grid->setRowCount(table_.RowCount());
    for (int r = 0; r < table_.RowCount(); ++r)
        for (int c = 0; c < kFloorCoverColumns; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            // Items are created for new cells only and belong to the grid from then on; existing
            // ones just get new text.
            if (item == nullptr) grid->setItem(r, c, item = new QTableWidgetItem);
            item->setText(table_.Cell(r, c));
        }
}

void TFmFloorCover::InsertClicked() {
    // currentRow is -1 when no cell is current; the new entry is then asked for at row 0.
    const int row = std::max(0, ui_->SgDeltaLn->currentRow());
    const std::optional<QString> warning = table_.Insert(row);
    ShowRows();
    // Shown after the redraw, so the box appears over the table as Insert left it.
    if (warning) Prompts.Message(this, *warning);
}

void TFmFloorCover::DeleteClicked() {
    table_.Delete(ui_->SgDeltaLn->currentRow());
    ShowRows();
}

void TFmFloorCover::PasteClicked() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        Prompts.Message(this, tr("There is no text on the Clipboard"));
        return;
    }
    table_.Paste(ui_->SgDeltaLn->currentRow(), std::max(0, ui_->SgDeltaLn->currentColumn()), text);
    ShowRows();
}

void TFmFloorCover::SaveClicked() {
    // A failed save returns before saved_ is touched, so the list from an earlier successful save
    // remains the dialog's result.
    const TFloorCoverTable::TSaved saved = table_.Save(path_);
    if (!saved.List) {
        Prompts.Message(this, saved.Error);
        return;
    }
    saved_ = saved.List;
    Prompts.Message(this, tr("flooring materials file saved"));
}

void TFmFloorCover::AskToSave() {
    if (asked_ || !table_.Modified()) return;
    // Set before the question is asked, so a close event that follows the Close button does not
    // ask a second time. A No is remembered too.
    asked_ = true;
    if (Prompts.Question(this, tr("data has changed, do you want to save"))) SaveClicked();
}

void TFmFloorCover::closeEvent(QCloseEvent* event) {
    AskToSave();
    QDialog::closeEvent(event);
}

} // namespace sorvo
