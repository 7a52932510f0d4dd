// The table at the end of the reverberation-time note, lined up by the width its font gives
// each text. Blanks line the table up only where every letter is as wide as a blank; a
// translation in wider letters (CJK) is lined up with a tab stop instead.
#pragma once

#include <QString>

#include <functional>

namespace sorvo {

struct TAlignedNote {
    QString Text;
    // The tab stop the table's values stand at, in the font's units; 0 when the text stays as
    // it is (its blanks line the table up).
    double TabStop = 0;
};

// The note with its table lined up: the lines after the note's last empty line, each a label
// and a value apart by two blanks or more. `width` measures a text in the note's font.
TAlignedNote AlignNoteTable(const QString& note,
                            const std::function<double(const QString&)>& width);

} // namespace sorvo
