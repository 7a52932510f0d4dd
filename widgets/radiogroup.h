// A group box of radio buttons used as one choice of items 0..n-1, as the dialogs' radio
// groups are. The buttons are the box's QRadioButton children named <box>_0, <box>_1, ...
// The program sets the item with the signals blocked; the group reports only the user's
// clicks. An item the group cannot show (a stored value it does not offer) shows no button
// checked, and Item() is then -1 until the user picks one, so a caller that writes back only
// a chosen item never overwrites such a value.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace sorvo {

class TRadioGroup : public QObject {
    Q_OBJECT
public:
    explicit TRadioGroup(QGroupBox* box);

    int Count() const { return static_cast<int>(buttons_.size()); }
    // Checks item `item`; any other value clears the group.
    void SetItem(int item);
    // The checked item, or -1.
    int Item() const;
    QGroupBox* Box() const { return box_; }
    QRadioButton* Button(int item) const;

signals:
    // The user clicked item `item`.
    void activated(int item);

private:
    QGroupBox* box_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace sorvo
