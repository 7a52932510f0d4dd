#include "materialslist.h"

#include "ui_materialslist.h"

namespace sorvo {

TFmMaterialsList::TFmMaterialsList(const QStringList& names, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmMaterialsList>()) {
    ui_->setupUi(this);
    ui_->CbMaterialsList->addItems(names);
}

TFmMaterialsList::~TFmMaterialsList() = default;

} // namespace sorvo
