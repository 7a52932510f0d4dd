// Part of the main window: the results: rating panel, evaluation standard, octave table, the result
// pages and the second third-octave table. A Designer form whose controls the main window reads and
// fills by name; it has no logic of its own.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TResultsPanel;
}

namespace sorvo {

class TResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TResultsPanel(QWidget* parent = nullptr);
    ~TResultsPanel() override;

    ::Ui::TResultsPanel& Form() { return *ui_; }

private:
    std::unique_ptr<::Ui::TResultsPanel> ui_;
};

} // namespace sorvo
