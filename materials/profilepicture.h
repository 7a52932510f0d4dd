// The picture of a sheet's profile with its dimensions marked: flat, corrugated or
// trapezoidal. The dimension edits are children placed on it by the form.
#pragma once

#include <QWidget>

namespace sorvo {

class TProfilePicture : public QWidget {
    Q_OBJECT
public:
    enum class TShape { Flat, Corrugated, Trapezoidal };

    explicit TProfilePicture(QWidget* parent = nullptr);
    void SetShape(TShape shape);
    TShape Shape() const { return shape_; }
    QSize sizeHint() const override { return {340, 135}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShape shape_ = TShape::Flat;
};

} // namespace sorvo
