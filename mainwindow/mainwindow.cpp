#include "mainwindow.h"

namespace sorvo {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Sorvo "));
    resize(1024, 700);
}

} // namespace sorvo
