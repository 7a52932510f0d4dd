/*
 * Runs the datasheet export as a modal dialog between a host that supplies the construction and
 * the functions that build and save the workbook. Each showing by the program pulls the
 * construction in through FormShow, and from then on the widgets hold the state. Both buttons go
 * through GenerateXML, which reads the widgets afresh and asks the host for new values, so the
 * memo and the file come from the same cells function. The host is held by reference and must
 * outlive every use of the window.
 */
#include "fmsonexport.h"

#include "datasheethost.h"
#include "datasheetworkbook.h"
#include "refusingfiledialog.h"
#include "sontables.h"
#include "ui_fmsonexport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShowEvent>
#include <QSignalBlocker>

namespace sorvo {

namespace {

// The height that shows the memo under the fields.
constexpr int kHeightWithXML = 771;

} // namespace

TFmSONexport::TFmSONexport(TDatasheetHost& host, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmSONexport>()), host_(host) {
    ui_->setupUi(this);
    FillLists();
    resize(width(), sizeHint().height()); // the memo shows only after "Show XML"
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    AskSaveFile = [this] {
        // A project's or calculation's name is refused before the replace question.
        TRefusingFileDialog dialog(this, tr("XML File Save"), DatasheetNameRefusal);
        dialog.setNameFilter(tr("XML") + " (*.xml)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("xml"));
        dialog.selectFile(QStringLiteral("Sorvo.xml"));
        // A cancelled dialog gives an empty string, which BbOKClick takes as no file to write.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().front()
                   : QString();
    };
    connect(ui_->BtXML, &QPushButton::clicked, this, [this] { BtXMLClick(); });
    connect(ui_->BbOK, &QPushButton::clicked, this, [this] { BbOKClick(); });
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmSONexport::~TFmSONexport() = default;

// Rebuilds both lists in the current language and keeps the selection by position, which works
// because the tables have a fixed order. The indices are read first, since clear() resets them.
void TFmSONexport::FillLists() {
    const QSignalBlocker blockType(ui_->CbType);
    const QSignalBlocker blockSubType(ui_->CbSubType);
    const int type = ui_->CbType->currentIndex();
    const int subType = ui_->CbSubType->currentIndex();
    ui_->CbType->clear();
    // The tables' texts are marked for the translator where they are written.
    for (const char* item : TypeItems())
        ui_->CbType->addItem(QCoreApplication::translate("TFmSONexport", item));
    ui_->CbSubType->clear();
    for (const char* item : SubTypeItems())
        ui_->CbSubType->addItem(QCoreApplication::translate("TFmSONexport", item));
    ui_->CbType->setCurrentIndex(type);
    ui_->CbSubType->setCurrentIndex(subType);
}

TDatasheetChoices TFmSONexport::Choices() const {
    TDatasheetChoices c;
    c.TypeItem = ui_->CbType->currentIndex();
    c.SubTypeItem = ui_->CbSubType->currentIndex();
    c.Descriptor = ui_->LeDescriptor->text();
    c.LightElement = ui_->CbLight->isChecked();
    c.DoubleWall = ui_->CbDouble->isChecked();
    c.ElasticBands = ui_->CbElastic->isChecked();
    return c;
}

// Doesn't write the double wall and elastic bands boxes, so these keep the user's ticks whatever c
// holds.
void TFmSONexport::SetChoices(const TDatasheetChoices& c) {
    const QSignalBlocker blockType(ui_->CbType);
    const QSignalBlocker blockSubType(ui_->CbSubType);
    const QSignalBlocker blockLight(ui_->CbLight);
    ui_->CbType->setCurrentIndex(c.TypeItem);
    ui_->CbSubType->setCurrentIndex(c.SubTypeItem);
    ui_->LeDescriptor->setText(c.Descriptor);
    // Shows a long descriptor from its beginning; setText leaves the cursor at the end.
    ui_->LeDescriptor->setCursorPosition(0);
    ui_->CbLight->setChecked(c.LightElement);
}

// The colour holds red in its lowest byte, then green, then blue: 0x336699 gives red 153, green
// 102, blue 51.
void TFmSONexport::ShowColour(TColour colour) {
    QPalette palette = ui_->PnColour->palette();
    palette.setColor(QPalette::Window,
                     QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    ui_->PnColour->setPalette(palette);
}

void TFmSONexport::FormShow() {
    const TDatasheetShown shown = host_.Shown();
    // Starts from the user's present choices, so whatever ApplyShown leaves alone survives the
    // showing.
    TDatasheetChoices choices = Choices();
    ApplyShown(shown, choices);
    SetChoices(choices);
    const char sep = host_.DecimalSeparator();
    ui_->LeMass->setText(MassFieldText(shown.SurfaceMass, sep));
    ui_->LeThickness->setText(ThicknessFieldText(shown.ThicknessMetres, sep));
    ShowColour(shown.FirstLayerColour);
}

std::optional<std::vector<TDatasheetCell>> TFmSONexport::GenerateXML() {
    TDatasheetValues values;
    QString error;
    if (!host_.ExportValues(values, error)) {
        // A host that fails with an empty error stops the export without a message.
        if (!error.isEmpty()) ShowMessage(error);
        return std::nullopt;
    }
    return DatasheetCells(Choices(), values);
}

void TFmSONexport::BtXMLClick() {
    // The window grows before the calculation runs, so after a failure the memo is visible with
    // its earlier text.
    resize(width(), kHeightWithXML);
    ui_->Memo2->setVisible(true);
    const auto cells = GenerateXML();
    if (!cells) return;
    ui_->Memo2->setPlainText(QString::fromStdString(DatasheetWorkbookText(*cells)));
}

void TFmSONexport::BbOKClick() {
    const auto cells = GenerateXML();
    if (!cells) return;
    const QString path = AskSaveFile();
    if (!path.isEmpty()) {
        const QString error = SaveDatasheetWorkbook(path, *cells);
        if (!error.isEmpty()) {
            ShowMessage(error);
            return;
        }
        // The window is reused, so the text would otherwise still be there at the next showing.
        ui_->Memo2->clear();
    }
    accept();
}

void TFmSONexport::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, such as restoring a minimised window;
    // refilling then would overwrite choices the user is still making.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFmSONexport::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        FillLists();
    }
    QDialog::changeEvent(event);
}

} // namespace sorvo
