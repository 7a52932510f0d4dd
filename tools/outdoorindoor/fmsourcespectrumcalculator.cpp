/*
 * Turns one level and a chosen spectrum into a row of band levels with their total, shown in a
 * one-row grid. Start must run first: it sets the bandwidth and decimal separator that Compute and
 * Step rely on and lays out the columns that Compute fills. Editing the level, choosing a
 * spectrum, the calculate button and the up-down buttons all end in Compute. Row reads the result
 * back from the grid's texts, so the caller receives the levels as displayed.
 */
#include "fmsourcespectrumcalculator.h"
#include "uitexts_calculators.h"

#include "bandwindow.h"
#include "boundedtext.h"
#include "numeric.h"
#include "numtext.h"
#include "sourcespectra.h"
#include "ui_fmsourcespectrumcalculator.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>

namespace sorvo {

TFmSourceSpectrumcalculator::TFmSourceSpectrumcalculator(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmSourceSpectrumcalculator>()) {
    ui_->setupUi(this);
    // Index -1 means no spectrum chosen; Compute passes it on as the row and leaves the name
    // empty.
    ui_->CbSourceSpectrum->setCurrentIndex(-1);
    ui_->SgSourceSpectrum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // textEdited and activated fire for the user's actions only, so the setText in Step does not
    // trigger this and Step calls Compute itself.
    connect(ui_->LE_AWtdLevel, &QLineEdit::textEdited, this, [this] { Compute(false); });
    connect(ui_->CbSourceSpectrum, &QComboBox::activated, this, [this] { Compute(false); });
    connect(ui_->BBcalc, &QPushButton::clicked, this, [this] { Compute(true); });
    connect(ui_->UpDnLevelUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(ui_->UpDnLevelDown, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(ui_->BbClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmSourceSpectrumcalculator::~TFmSourceSpectrumcalculator() = default;

void TFmSourceSpectrumcalculator::SetShowHelp(std::function<void(QWidget* window)> show) {
    ui_->BbHelp->setEnabled(static_cast<bool>(show));
    // Removes the handler of an earlier call, so that one click does not open the help twice.
    disconnect(ui_->BbHelp, &QPushButton::clicked, this, nullptr);
    if (show)
        connect(ui_->BbHelp, &QPushButton::clicked, this,
                [this, show = std::move(show)] { show(this); });
}

void TFmSourceSpectrumcalculator::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

void TFmSourceSpectrumcalculator::Start(int bandwidth, const TUiTexts& texts, char sep) {
    bandwidth_ = bandwidth;
    sep_ = sep;
    const TBandWindow w = BandWindowFor(bandwidth);
    const bool third = bandwidth == 1;
    TOutdoorGridView& grid = *ui_->SgSourceSpectrum;
    QStringList heading{QString()};
    for (int c = w.First; c <= w.Last; ++c) heading << BandColumnLabel(bandwidth, c);
    heading << texts.Calculators->TxtOverall;
    grid.Layout(1, w.Count(), third ? 30 : 60, 159, 60);
    grid.setHorizontalHeaderLabels(heading);
    setMinimumWidth(grid.width() + 24);
    // Brings the layout up to date with the new grid size, so that minimumSizeHint below gives the
    // height for this bandwidth.
    layout()->activate();
    resize(third ? 900 : 680, minimumSizeHint().height());
    // The level and spectrum kept from the last showing are computed anew, as the bandwidth or
    // separator may have changed.
    Compute(false);
}

// Parses the level first and returns before touching the grid if that fails, so the row of the
// last good input remains. While typing, the message appears only beside the field; the calculate
// button also raises a message box.
bool TFmSourceSpectrumcalculator::Compute(bool messageBox) {
    const QString text = ui_->LE_AWtdLevel->text();
    double level = 0;
    try {
        level = ParseFloat(text.toStdString(), sep_);
    } catch (const ConvertError&) {
        const QString message = tr("'%1' is not a valid floating point value")
                                    .arg(QString::fromStdString(ShortValue(text.toStdString())));
        ui_->LbLevelMessage->setText(message);
        if (messageBox) QMessageBox::warning(this, windowTitle(), message);
        return false;
    }
    ui_->LbLevelMessage->clear();
    const int row = ui_->CbSourceSpectrum->currentIndex();
    const spectrum levels = SourceSpectrumLevels(level, row, bandwidth_);
    const TBandWindow w = BandWindowFor(bandwidth_);
    QStringList bands;
    // Runs over the same inclusive window as the headings in Start, so each level lands under its
    // band; Slot turns the band column into the index in the spectrum.
    for (int c = w.First; c <= w.Last; ++c)
        bands << QString::fromStdString(
            FormatFixed(levels[static_cast<size_t>(w.Slot(c))], 4, 1, sep_));
    const QString name = row >= 0 ? ui_->CbSourceSpectrum->currentText() : QString();
    QString total;
    // A total that cannot be calculated shows as a dash, and the band levels are still filled in.
    try {
        total = QString::fromStdString(
            FormatFixed(SourceSpectrumTotal(levels, bandwidth_), 4, 1, sep_));
    } catch (const CalcError&) {
        total = QStringLiteral("-");
    }
    ui_->SgSourceSpectrum->FillRow(0, name, bands, &total);
    return true;
}

// Steps from the typed level if it is a number, otherwise from the last position. A typed 70 with
// Up gives 71; a typed 250 with Down gives 249, which is limited to 140.
void TFmSourceSpectrumcalculator::Step(int by) {
    const std::optional<double> level =
        TryParseFloat(ui_->LE_AWtdLevel->text().toStdString(), sep_);
    // Limited before rounding, so that a huge typed number still fits an int.
    if (level) position_ = RoundInt(ClampReal(*level, -1e6, 1e6));
    position_ = ClampInt(position_ + by, 0, 140);
    ui_->LE_AWtdLevel->setText(QString::fromStdString(FormatInt(position_)));
    Compute(false);
}

TSourceSpectrumChoice TFmSourceSpectrumcalculator::Row() const {
    TSourceSpectrumChoice choice;
    const TOutdoorGridView& grid = *ui_->SgSourceSpectrum;
    choice.Name = grid.CellText(0, 0);
    // Column 0 holds the name, so the bands start at 1; the total after them is left out.
    for (int c = 1; c <= grid.Bands(); ++c) choice.Bands << grid.CellText(0, c);
    return choice;
}

std::optional<TSourceSpectrumChoice>
TFmSourceSpectrumcalculator::Choose(int bandwidth, const TUiTexts& texts, char sep) {
    Start(bandwidth, texts, sep);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Row();
}

} // namespace sorvo
