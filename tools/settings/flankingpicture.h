// The picture of the main flanking path: a section sketch of the junction, shown from the
// flanking page of the settings dialog.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFmFlankingPicture;
}

namespace sorvo {

class TFmFlankingPicture : public QDialog {
    Q_OBJECT
public:
    explicit TFmFlankingPicture(QWidget* parent = nullptr);
    ~TFmFlankingPicture() override;

    // Puts the picture of path `code` into the window; false (and an empty window) when the
    // code has no picture.
    bool ShowPath(int code);
    // The path shown, or -1.
    int Path() const { return path_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TFmFlankingPicture> ui_;
    int path_ = -1;
};

} // namespace sorvo
