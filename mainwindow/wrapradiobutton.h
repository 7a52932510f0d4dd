// A radio button whose caption breaks into lines when its column is narrower than the
// caption: a long list of long items (the frame types in some languages) then fits a small
// screen, every item still readable whole. As wide as its caption on one line when there is
// room; at the least as wide as its longest word.
#pragma once

#include <QRadioButton>

namespace sorvo {

class TWrapRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TWrapRadioButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The indicator and the gap before the caption.
    int IndicatorWidth() const;
    QRect TextRect(int width) const;
};

} // namespace sorvo
