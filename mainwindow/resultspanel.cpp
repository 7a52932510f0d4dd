#include "resultspanel.h"

#include "ui_resultspanel.h"

namespace sorvo {

TResultsPanel::TResultsPanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<::Ui::TResultsPanel>()) {
    ui_->setupUi(this);
}

TResultsPanel::~TResultsPanel() = default;

} // namespace sorvo
