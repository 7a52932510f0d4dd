// Part of the main window: the construction notebook: the panel, frame, glazing and porous material
// pages. A Designer form whose controls the main window reads and fills by name; it has no logic of
// its own.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TConstructionPages;
}

namespace sorvo {

class TConstructionPages : public QWidget {
    Q_OBJECT
public:
    explicit TConstructionPages(QWidget* parent = nullptr);
    ~TConstructionPages() override;

    ::Ui::TConstructionPages& Form() { return *ui_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<::Ui::TConstructionPages> ui_;
};

} // namespace sorvo
