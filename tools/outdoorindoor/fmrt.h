// The note of typical reverberation times, for a room whose time is neither measured nor
// calculated.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFmRT;
}

namespace sorvo {

class TFmRT : public QDialog {
    Q_OBJECT
public:
    explicit TFmRT(QWidget* parent = nullptr);
    ~TFmRT() override;

    // The note's text (the columns are aligned with blanks; a translation in wider letters is
    // shown with its table lined up by a tab stop).
    static QString NoteText();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowNote();
    std::unique_ptr<Ui::TFmRT> ui_;
};

} // namespace sorvo
