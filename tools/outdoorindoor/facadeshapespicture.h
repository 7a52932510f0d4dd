// The row of facade cross sections above the shape buttons of the facade shape dialog: nine
// equal cells, one per button.
#pragma once

#include <QWidget>

namespace sorvo {

class TFacadeShapesPicture : public QWidget {
    Q_OBJECT
public:
    explicit TFacadeShapesPicture(QWidget* parent = nullptr);
    // The terrace is drawn with an open fence or a closed parapet.
    void SetOpenFence(bool open);
    // The button whose cell is marked as chosen (1..9, 0 for none).
    void SetChosen(int button);
    QSize sizeHint() const override { return {9 * 78, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool openFence_ = true;
    int chosen_ = 0;
};

} // namespace sorvo
