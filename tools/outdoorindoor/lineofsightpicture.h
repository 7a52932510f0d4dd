// The illustration of the facade shape dialog's parameters: the height of the line of sight
// and the absorption of the roof above.
#pragma once

#include <QWidget>

namespace sorvo {

class TLineOfSightPicture : public QWidget {
    Q_OBJECT
public:
    explicit TLineOfSightPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {300, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sorvo
