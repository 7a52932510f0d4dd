// The progress window: a small modeless bar shown while the library or a list reloads.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TProgressBarForm;
}

namespace sorvo {

// The bar's position for a fraction 0 to 1: (maximum - minimum) * tracker, to the nearest
// integer, kept within the range.
int ProgressPosition(int minimum, int maximum, double tracker);

class TProgressBarForm : public QWidget {
    Q_OBJECT
public:
    explicit TProgressBarForm(QWidget* parent = nullptr);
    ~TProgressBarForm() override;

    // Shows the window (modeless) with a text in the bar, from the last position.
    void ShowProgress(const QString& text);
    void UpdateProgress(double tracker);
    // Closes the window; the bar keeps its position for the next use.
    void Finish();
    int Position() const;
    QString Text() const;

private:
    std::unique_ptr<Ui::TProgressBarForm> ui_;
};

} // namespace sorvo
