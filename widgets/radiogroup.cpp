/*
 * Makes the box's numbered buttons one choice by giving each its number as its id in the button
 * group, so checkedId() and idClicked yield items without translation.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace sorvo {

TRadioGroup::TRadioGroup(QGroupBox* box) : QObject(box), box_(box), group_(new QButtonGroup(this)) {
    for (int i = 0;; ++i) {
        const QString name = QString::number(i); // banned-ok: a part of an object name
        auto* button = box->findChild<QRadioButton*>(box->objectName() + QLatin1Char('_') + name);
        // The first missing number ends the search: with _0, _1 and _3 in the box, Count() is 2.
        if (button == nullptr) break;
        buttons_.push_back(button);
        group_->addButton(button, i);
    }
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::activated);
}

void TRadioGroup::SetItem(int item) {
    // Silences the group only; the buttons' own toggled signals still go out.
    const QSignalBlocker block(group_);
    if (item >= 0 && item < Count()) {
        buttons_[static_cast<size_t>(item)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it non-exclusive.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
}

int TRadioGroup::Item() const {
    return group_->checkedId();
}

QRadioButton* TRadioGroup::Button(int item) const {
    return item >= 0 && item < Count() ? buttons_[static_cast<size_t>(item)] : nullptr;
}

} // namespace sorvo
