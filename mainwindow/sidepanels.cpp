/*
 * Builds the Designer form onto the widget and owns it until destruction.
 */
#include "sidepanels.h"

#include "ui_sidepanels.h"

namespace sorvo {

TSidePanels::TSidePanels(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<::Ui::TSidePanels>()) {
    ui_->setupUi(this);
}

TSidePanels::~TSidePanels() = default;

} // namespace sorvo
