// The main window's tool bar: the commands a picture says best (files, printing, the
// clipboard, the table's cells, settings, help) show their picture alone, drawn by the program,
// and the program's own commands their captions, so that every command is in sight on the one
// row at the window's first size in every language. A picture's tool tip names its command.
#pragma once

namespace Ui {
class TForm1;
}

namespace sorvo {

// Gives the commands their pictures; once, after the form is set up.
void ShowToolBarPictures(Ui::TForm1& ui);

// The tool tip of each command shown by its picture: its caption, then what it does. After
// each change of language (the form's texts set again).
void NameToolBarPictures(Ui::TForm1& ui);

} // namespace sorvo
