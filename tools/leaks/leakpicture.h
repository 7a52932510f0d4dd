// The picture of the leak: the slit through the wall seen obliquely, with its dimensions.
// The window has no logic of its own; it shows what the leak model's picture data says. Its
// owner gives the engine a leak picture callback (TLeakModelState::DrawLeakPicture) that
// hands the window the picture of the leak after each calculation with a leak.
#pragma once

#include "leaks.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QPainter;

namespace Ui {
class TFmLeakPicture;
}

namespace sorvo {

// Draws a leak picture into a box of kLeakPictureWidth x kLeakPictureHeight pixels at the
// painter's origin: the box cleared white, the dimension lines, the faces, the labels.
void DrawLeakPicture(QPainter& painter, const TLeakPicture& picture);

class TLeakPictureView : public QWidget {
    Q_OBJECT
public:
    explicit TLeakPictureView(QWidget* parent = nullptr);
    void SetPicture(const TLeakPicture& picture);
    const TLeakPicture& Picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TLeakPicture picture_;
};

class TFmLeakPicture : public QDialog {
    Q_OBJECT
public:
    explicit TFmLeakPicture(QWidget* parent = nullptr);
    ~TFmLeakPicture() override;
    TLeakPictureView& View();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TFmLeakPicture> ui_;
};

} // namespace sorvo
