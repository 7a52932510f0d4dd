#include "constructionpages.h"

#include "ui_constructionpages.h"

namespace sorvo {

TConstructionPages::TConstructionPages(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<::Ui::TConstructionPages>()) {
    ui_->setupUi(this);
}

TConstructionPages::~TConstructionPages() = default;

} // namespace sorvo
