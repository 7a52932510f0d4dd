// Part of the main window: the panels beside the construction: leak, rain, floor covering,
// calculation settings and the expert data. A Designer form whose controls the main window reads
// and fills by name; it has no logic of its own.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TSidePanels;
}

namespace sorvo {

class TSidePanels : public QWidget {
    Q_OBJECT
public:
    explicit TSidePanels(QWidget* parent = nullptr);
    ~TSidePanels() override;

    ::Ui::TSidePanels& Form() { return *ui_; }

private:
    std::unique_ptr<::Ui::TSidePanels> ui_;
};

} // namespace sorvo
