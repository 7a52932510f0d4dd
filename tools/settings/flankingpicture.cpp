/*
 * Loads the sketch for a path code from the resources into a dialog, keeping path_ in step with
 * what is displayed.
 */
#include "flankingpicture.h"

#include "flankingpaths.h"
#include "ui_flankingpicture.h"

#include <QEvent>
#include <QPixmap>

namespace sorvo {

TFmFlankingPicture::TFmFlankingPicture(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmFlankingPicture>()) {
    ui_->setupUi(this);
}

TFmFlankingPicture::~TFmFlankingPicture() = default;

bool TFmFlankingPicture::ShowPath(int code) {
    const QString resource = FlankingPictureResource(code);
    QPixmap picture;
    if (!resource.isEmpty()) picture.load(resource, "PNG");
    // A code without a resource skips the load, so its pixmap is null just as after a failed load,
    // and both end here.
    if (picture.isNull()) {
        ui_->ImFlankingPicture->clear();
        path_ = -1;
        return false;
    }
    ui_->ImFlankingPicture->setPixmap(picture);
    path_ = code;
    return true;
}

void TFmFlankingPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace sorvo
