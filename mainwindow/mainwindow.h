// The main window of the program.
#pragma once

#include <QMainWindow>

namespace sorvo {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

} // namespace sorvo
