/*
 * Runs a modal preview dialog around Qt's page viewer. Showing the dialog, or coming back to it
 * after another window was active, calls Redraw, which stores a fresh request in shown_ and tells
 * the viewer to update. The viewer then asks for its pages through paintRequested, and Paint draws
 * shown_ on the preview's own printer. The Print tool sends that same stored request to the
 * caller's printer, which must outlive the dialog.
 */
#include "printpreview.h"

#include "numeric.h"
#include "numformat.h"
#include "reportprinting.h"
#include "screenfit.h"
#include "ui_printpreview.h"

#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <algorithm>

#include <array>

namespace sorvo {

namespace {

// Must stay in ascending order: the zoom tools take the two ends as limits and rely on the order
// to find the neighbouring step.
constexpr std::array kZoomSteps = {0.5, 0.75, 0.8, 1.0, 1.25, 1.5, 2.0};
constexpr double kStartZoom = 0.8;
constexpr int kPreviewWidth = 700;

} // namespace

TForm4::TForm4(QWidget* parent, TRequestSource source, QPrinter& printer)
    : QDialog(parent), ui_(std::make_unique<Ui::TForm4>()), source_(std::move(source)),
      printer_(printer), previewPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    ui_->setupUi(this);
    viewer_ = new QPrintPreviewWidget(previewPrinter_.get(), ui_->Panel1);
    ui_->Panel1->layout()->addWidget(viewer_);
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(kStartZoom);
    for (double z : kZoomSteps)
        ui_->ZoomLevel->addItem(IntText(RoundInt(100 * z)) + QStringLiteral("%"), z);
    ShowZoom();

    connect(viewer_, &QPrintPreviewWidget::paintRequested, this, &TForm4::Paint);
    connect(viewer_, &QPrintPreviewWidget::previewChanged, this, &TForm4::ShowZoom);
    connect(ui_->PrintTool, &QToolButton::clicked, this, &TForm4::Print);
    connect(ui_->ZoomOutTool, &QToolButton::clicked, this, [this] {
        const double z = viewer_->zoomFactor();
        // The last step below the current factor wins: at 1.0 the scan passes 0.5 and 0.75 and
        // ends on 0.8. At 0.5 nothing is smaller, so the zoom stays. The 1e-6 keeps a rounding
        // difference from counting as a step.
        double next = kZoomSteps.front();
        for (double s : kZoomSteps)
            if (s < z - 1e-6) next = s;
        Zoom(next);
    });
    connect(ui_->ZoomInTool, &QToolButton::clicked, this, [this] {
        const double z = viewer_->zoomFactor();
        // Scanned from the largest step down, so the smallest one above the factor is left: 0.8
        // gives 1.0.
        double next = kZoomSteps.back();
        for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
            if (*it > z + 1e-6) next = *it;
        Zoom(next);
    });
    connect(ui_->ZoomLevel, &QComboBox::activated, this, [this](int index) {
        Zoom(ui_->ZoomLevel->itemData(index).toDouble()); // banned-ok: a zoom factor, not text
    });
    connect(ui_->PreviousPageTool, &QToolButton::clicked, this,
            [this] { viewer_->setCurrentPage(viewer_->currentPage() - 1); });
    connect(ui_->NextPageTool, &QToolButton::clicked, this,
            [this] { viewer_->setCurrentPage(viewer_->currentPage() + 1); });
    connect(ui_->CloseTool, &QToolButton::clicked, this, &QDialog::reject);
}

TForm4::~TForm4() = default;

void TForm4::Preview(QWidget* parent, TRequestSource source, QPrinter& printer) {
    TForm4 form(parent, std::move(source), printer);
    form.exec();
}

void TForm4::Redraw() {
    shown_ = source_();
    inactiveSinceDrawn_ = false;
    viewer_->updatePreview();
}

int TForm4::PageCount() const {
    return viewer_->pageCount();
}

int TForm4::CurrentPage() const {
    return viewer_->currentPage();
}

double TForm4::ZoomFactor() const {
    return viewer_->zoomFactor();
}

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // As tall as the screen allows with its frame, and placed where the frame stays on it.
    resize(SizeOnScreen(*this, QSize(kPreviewWidth, QWIDGETSIZE_MAX)));
    KeepOnScreen(*this);
    Redraw();
}

void TForm4::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // An activation with no deactivation since the last drawing finds the flag clear and draws
    // nothing; Redraw clears it again.
    if (event->type() != QEvent::ActivationChange) return;
    // Coming back from another window draws the report again.
    if (!isActiveWindow())
        inactiveSinceDrawn_ = true;
    else if (inactiveSinceDrawn_)
        Redraw();
}

void TForm4::Paint(QPrinter* printer) {
    ++draws_;
    const QString error = PrintReportOn(*printer, shown_);
    if (!error.isEmpty()) QMessageBox::warning(this, windowTitle(), error);
}

void TForm4::Zoom(double factor) {
    viewer_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    viewer_->setZoomFactor(factor);
    ShowZoom();
}

void TForm4::ShowZoom() {
    // The nearest step is selected, and a tie keeps the lower one: 1.75 lies 0.25 from both 1.5
    // and 2.0 and shows 150%. The viewer's own factor is left as it is.
    const QSignalBlocker block(ui_->ZoomLevel);
    const double z = viewer_->zoomFactor();
    int best = 0;
    for (int i = 0; i < ui_->ZoomLevel->count(); ++i)
        if (std::abs(ui_->ZoomLevel->itemData(i).toDouble() - z) <   // banned-ok: not text
            std::abs(ui_->ZoomLevel->itemData(best).toDouble() - z)) // banned-ok: not text
            best = i;
    ui_->ZoomLevel->setCurrentIndex(best);
}

void TForm4::Print() {
    QString error;
    // False means the print was called off, which needs no message; true with a text means it
    // failed.
    if (PrintReportWithDialog(this, printer_, shown_, error) && !error.isEmpty())
        QMessageBox::warning(this, windowTitle(), error);
}

} // namespace sorvo
