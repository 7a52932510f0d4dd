/*
 * Shows a fraction of work done as a bar in a small window. ShowProgress and UpdateProgress
 * process pending events themselves, so the window repaints while the caller's work occupies the
 * thread.
 */
#include "progresswindow.h"

#include "numeric.h"
#include "ui_progresswindow.h"

#include <QCoreApplication>

#include <algorithm>

namespace sorvo {

int ProgressPosition(int minimum, int maximum, double tracker) {
    // A NaN would pass through std::clamp unchanged, so it is caught first.
    if (!std::isfinite(tracker)) return minimum;
    const int lo = std::min(minimum, maximum);
    const int hi = std::max(minimum, maximum);
    // For a range of 0 to 100, 0.256 gives 25.6 and so 26; 1.2 is cut to 100.
    const double v = std::clamp(static_cast<double>(maximum - minimum) * tracker,
                                static_cast<double>(lo), static_cast<double>(hi));
    return RoundInt(v);
}

TProgressBarForm::TProgressBarForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TProgressBarForm>()) {
    ui_->setupUi(this);
}

TProgressBarForm::~TProgressBarForm() = default;

void TProgressBarForm::ShowProgress(const QString& text) {
    ui_->ProgressBar1->setFormat(text.isEmpty() ? QStringLiteral("%p%")
                                                : text + QStringLiteral("  %p%"));
    show();
    raise();
    // Other handlers can run inside this call, so callers must expect re-entry.
    QCoreApplication::processEvents();
}

void TProgressBarForm::UpdateProgress(double tracker) {
    ui_->ProgressBar1->setValue(
        ProgressPosition(ui_->ProgressBar1->minimum(), ui_->ProgressBar1->maximum(), tracker));
    QCoreApplication::processEvents();
}

void TProgressBarForm::Finish() {
    close();
}

int TProgressBarForm::Position() const {
    return ui_->ProgressBar1->value();
}

QString TProgressBarForm::Text() const {
    return ui_->ProgressBar1->text();
}

} // namespace sorvo
