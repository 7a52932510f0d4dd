// The drawing beside the rib fields of the profiled sheet dialog: a corrugated or a
// trapezoidal sheet over two periods, with the dimensions the fields hold marked on it.
#pragma once

#include <QWidget>

namespace sorvo {

class TProfileSketch : public QWidget {
    Q_OBJECT
public:
    enum class TShape { Corrugations, Trapezoidal };
    explicit TProfileSketch(QWidget* parent = nullptr);
    void SetShape(TShape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShape shape_ = TShape::Trapezoidal;
};

} // namespace sorvo
