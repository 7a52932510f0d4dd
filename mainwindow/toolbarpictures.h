// The main window's tool bar: the commands a picture says best (files, printing, the
// clipboard, the table's cells, settings, help) show their picture alone, drawn by the program,
// and the program's own commands their captions, so that every command is in sight on the one
// row at the window's first size in every language. A picture's tool tip names its command.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Ui {
class TForm1;
}

namespace sorvo {

enum class TToolBarPicture {
    Open,
    OpenOld,
    Save,
    Print,
    Preview,
    CopySpectrum,
    CopyGraph,
    CopyDrawing,
    Paste,
    CopyCells,
    EditCell,
    Size,
    Settings,
    Export,
    Help,
    About,
};
inline constexpr int kToolBarPictureCount = 16;
static_assert(static_cast<int>(TToolBarPicture::About) + 1 == kToolBarPictureCount);

// The sizes a picture is drawn at: sharp at 16 pixels and at the larger sizes a dense screen
// asks for. A size between them is the next larger one scaled down, a size above them the
// largest.
inline constexpr int kToolBarPictureSizes[] = {16, 24, 32, 48, 64};

// One picture drawn at `size` pixels square, antialiased, on a transparent ground.
QPixmap DrawToolBarPicture(TToolBarPicture picture, int size);

// The picture as an icon. It is drawn when a size of it is first asked for, at that size alone
// (a tool bar at 16 pixels draws only the 16-pixel picture); the disabled and selected looks
// are the style's, made from the drawn picture.
QIcon ToolBarPicture(TToolBarPicture picture);

// Gives the commands their pictures; once, after the form is set up.
void ShowToolBarPictures(Ui::TForm1& ui);

// The tool tip of each command shown by its picture: its caption, then what it does. After
// each change of language (the form's texts set again).
void NameToolBarPictures(Ui::TForm1& ui);

} // namespace sorvo
