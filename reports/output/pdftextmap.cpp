/*
 * Corrects the ToUnicode maps of a finished PDF, so that copied or searched text gives the
 * characters the report drew. This matters where a font uses one glyph for several characters and
 * the map names one that was not drawn. MapGlyphsToDrawnText reads the object table, follows each
 * Type0 font to its map and collects the edits, then applies them together and corrects the
 * offsets they moved. If the table cannot be read the PDF comes back unchanged, and a map that
 * cannot be parsed is left as it is.
 */
#include "pdftextmap.h"

#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace sorvo {

namespace {

// A font's name as a PDF and its own name table spell it, compared without blanks, hyphens
// or case ("NotoSansCJKtc-Regular", "Noto_Sans_CJK_TC_Regular").
QByteArray NameKey(QByteArray name) {
    // An embedded subset's name starts with a six-character tag and a plus sign, so
    // "ABCDEF+NotoSans-Bold" gives "notosansbold". A plus sign anywhere else is simply dropped
    // like other punctuation.
    if (const qsizetype plus = name.indexOf('+'); plus == 6) name = name.mid(plus + 1);
    QByteArray key;
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
        else if (c >= 'A' && c <= 'Z')
            key += static_cast<char>(c - 'A' + 'a');
    return key;
}

// Reads a big-endian number: the bytes 01 02 give 258. Outside the data it gives 0, so a missing
// name table reads as one with no records.
quint16 Be16(const QByteArray& b, qsizetype at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    return static_cast<quint16>((static_cast<quint8>(b[at]) << 8) | static_cast<quint8>(b[at + 1]));
}

// The PostScript name of a font (name 6 of its name table), or nothing.
QByteArray PostScriptName(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const int count = Be16(table, 2);
    const int strings = Be16(table, 4);
    QByteArray mac;
    for (int i = 0; i < count; ++i) {
        // The table's head takes 6 bytes and each record 12. Within a record the name's number
        // stands at 6, its length at 8 and its place at 10, counted from the start of the string
        // storage.
        const qsizetype r = 6 + 12 * static_cast<qsizetype>(i);
        if (Be16(table, r + 6) != 6) continue;
        const int platform = Be16(table, r);
        const qsizetype length = Be16(table, r + 8);
        const qsizetype at = strings + Be16(table, r + 10);
        if (at + length > table.size()) continue;
        if (platform == 3 || platform == 0) {
            QByteArray name;
            // These platforms store two bytes for a character, high byte first. The low byte is
            // enough, as PostScript names are ASCII.
            for (qsizetype k = at; k + 1 < at + length; k += 2)
                name += static_cast<char>(table[k + 1]);
            return name;
        }
        // The one-byte spelling is only a fallback, returned when no usable record of platform 0
        // or 3 turns up.
        if (platform == 1) mac = table.mid(at, length);
    }
    return mac;
}

// A font the report drew with, and the glyph of each character drawn that it has.
struct TDrawnFont {
    QRawFont Font;
    QHash<quint32, QList<char32_t>> ByGlyph;

    // Gives 0, the glyph for a missing character, unless the character yields exactly one glyph.
    quint32 Glyph(char32_t c) const {
        const QList<quint32> g = Font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        return g.size() == 1 ? g.front() : 0;
    }
};

// The fonts Qt drew the texts with (the first face that has each character), by name key.
QHash<QByteArray, TDrawnFont> DrawnFonts(const std::vector<TDrawnText>& drawn,
                                         const QSet<char32_t>& characters) {
    QHash<QByteArray, TDrawnFont> fonts;
    for (const TDrawnText& d : drawn) {
        // Each character once: the face that has a character is the same wherever it stands,
        // and a page repeats a few dozen characters hundreds of times.
        QList<char32_t> once;
        QSet<char32_t> seen;
        for (char32_t c : d.Text.toUcs4())
            if (!seen.contains(c)) {
                seen.insert(c);
                once.append(c);
            }
        // Laying the text out makes Qt choose its fallback fonts, so one text can yield several
        // runs with different raw fonts.
        QTextLayout layout(QString::fromUcs4(once.constData(), once.size()), d.Font);
        layout.beginLayout();
        // Each line needs a width before its glyphs can be read; this one is wide enough to avoid
        // wrapping.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(1e9);
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QByteArray key = NameKey(PostScriptName(run.rawFont()));
            // A font without a name cannot be matched to the PDF, and one already entered needs no
            // second table.
            if (key.isEmpty() || fonts.contains(key)) continue;
            TDrawnFont f{run.rawFont(), {}};
            // The table covers the characters of all texts, not just this one. Two drawn
            // characters sharing a glyph therefore both appear under it, and the glyph is
            // recognised as ambiguous.
            for (char32_t c : characters)
                if (const quint32 g = f.Glyph(c); g != 0) f.ByGlyph[g].append(c);
            fonts.insert(key, std::move(f));
        }
    }
    return fonts;
}

// One glyph of a map and the text it stands for (UTF-16 code units).
struct TMapEntry {
    quint32 Code = 0;
    QList<char16_t> Text;
};

// Digits that are empty or exceed 32 bits give nothing.
std::optional<quint32> Hex(const QByteArray& digits) {
    bool ok = false;
    const quint32 v = digits.toUInt(&ok, 16);
    return ok ? std::optional<quint32>(v) : std::nullopt;
}

// Four digits make one unit: "D83DDE00" gives D83D and DE00, a surrogate pair. Fewer than four
// digits left at the end are ignored.
QList<char16_t> Units(const QByteArray& digits) {
    QList<char16_t> units;
    for (qsizetype i = 0; i + 4 <= digits.size(); i += 4)
        units.append(static_cast<char16_t>(digits.mid(i, 4).toUInt(nullptr, 16)));
    return units;
}

// The entries of a ToUnicode map as this writer writes it (bfrange and bfchar sections of
// hexadecimal strings), or nothing when it holds anything else.
std::optional<std::vector<TMapEntry>> ParseMap(const QByteArray& map) {
    // The first group holds a string's digits, the second a keyword. Text matching neither, such
    // as the count before a section, is passed over.
    static const QRegularExpression token(QStringLiteral(
        R"(<([0-9A-Fa-f]*)>|\[|\]|(beginbfrange|endbfrange|beginbfchar|endbfchar|endcmap))"));
    std::vector<TMapEntry> entries;
    const QString text = QString::fromLatin1(map);
    // Holds the operands of the entry being read and is emptied when the entry is complete.
    std::vector<QByteArray> hex;
    enum { None, Range, Char } section = None;
    bool inArray = false;
    std::vector<QByteArray> array;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString word = m.captured(2);
        if (word == QLatin1String("beginbfrange"))
            section = Range;
        else if (word == QLatin1String("beginbfchar"))
            section = Char;
        else if (word == QLatin1String("endbfrange") || word == QLatin1String("endbfchar")) {
            // Operands left over mean a broken entry, so the whole map is rejected.
            if (!hex.empty() || inArray) return std::nullopt;
            section = None;
        } else if (word == QLatin1String("endcmap")) {
            break;
        } else if (section == None) {
            continue; // the code space range
        } else if (m.captured(0) == QLatin1String("[")) {
            // An array can stand only as the third operand of a range, after its first and last
            // codes.
            if (section != Range || hex.size() != 2 || inArray) return std::nullopt;
            inArray = true;
            array.clear();
        } else if (m.captured(0) == QLatin1String("]")) {
            if (!inArray) return std::nullopt;
            const auto lo = Hex(hex[0]);
            const auto hi = Hex(hex[1]);
            // The array must hold one text for each code: a range from 0003 to 0005 needs three.
            if (!lo || !hi || *hi < *lo || array.size() != *hi - *lo + 1) return std::nullopt;
            for (quint32 c = *lo; c <= *hi; ++c) entries.push_back({c, Units(array[c - *lo])});
            hex.clear();
            inArray = false;
        } else if (inArray) {
            array.push_back(m.captured(1).toLatin1());
        } else {
            hex.push_back(m.captured(1).toLatin1());
            if (section == Char && hex.size() == 2) {
                const auto code = Hex(hex[0]);
                if (!code) return std::nullopt;
                entries.push_back({*code, Units(hex[1])});
                hex.clear();
            } else if (section == Range && hex.size() == 3) {
                // With a single text, the range 0010 to 0012 starting at 0041 gives 0041, 0042 and
                // 0043.
                const auto lo = Hex(hex[0]);
                const auto hi = Hex(hex[1]);
                QList<char16_t> first = Units(hex[2]);
                if (!lo || !hi || *hi < *lo || first.isEmpty()) return std::nullopt;
                // Consecutive codes for consecutive texts: the last unit counts up.
                for (quint32 c = *lo; c <= *hi; ++c) {
                    entries.push_back({c, first});
                    ++first.back();
                }
                hex.clear();
            }
        }
    }
    // A section still open at the end means the map was cut short.
    if (section != None) return std::nullopt;
    return entries;
}

QByteArray HexUnits(const QList<char16_t>& units) {
    QByteArray out;
    for (char16_t u : units)
        out += QByteArray::number(static_cast<uint>(u), 16).rightJustified(4, '0').toUpper();
    return out;
}

// The map's sections written again as one bfchar entry for each glyph, between the map's own
// head and tail.
QByteArray WriteMap(const QByteArray& map, const std::vector<TMapEntry>& entries) {
    // Finds whichever kind of section comes first, since the head ends there.
    qsizetype first = map.size();
    for (const char* word : {"beginbfrange", "beginbfchar"}) {
        const qsizetype at = map.indexOf(word);
        if (at >= 0) first = std::min(first, at);
    }
    // Going back to the start of that line leaves out the old section's count, which stands before
    // the keyword.
    const qsizetype head = map.lastIndexOf('\n', first) + 1;
    QByteArray out = map.left(head);
    // A bfchar section may hold at most 100 entries, so 250 entries become sections of 100, 100
    // and 50.
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        out += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k)
            out += '<' + QByteArray::number(entries[k].Code, 16).rightJustified(4, '0').toUpper() +
                   "> <" + HexUnits(entries[k].Text) + ">\n";
        out += "endbfchar\n";
    }
    out += map.mid(map.indexOf("endcmap"));
    return out;
}

// The object table at the end of a PDF: each object's offset (-1 for a free one), where the
// table and the number after "startxref" stand.
struct TXref {
    std::vector<qsizetype> Offsets;
    std::vector<qsizetype> EntryAt; // where each entry's ten digits stand
    qsizetype Table = -1;
    // NumberAt and NumberEnd enclose the digits after "startxref", with the end exclusive.
    qsizetype NumberAt = -1;
    qsizetype NumberEnd = -1;
};

// Accepts a plain text table whose first section starts at object 0, and gives nothing for other
// forms. The last "startxref" in the file is the one that counts.
std::optional<TXref> ReadXref(const QByteArray& pdf) {
    TXref x;
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0) return std::nullopt;
    qsizetype i = start + 9;
    while (i < pdf.size() && (pdf[i] == '\n' || pdf[i] == '\r' || pdf[i] == ' ')) ++i;
    x.NumberAt = i;
    while (i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '9') ++i;
    x.NumberEnd = i;
    bool ok = false;
    x.Table = pdf.mid(x.NumberAt, x.NumberEnd - x.NumberAt).toLongLong(&ok);
    if (!ok || !pdf.mid(x.Table).startsWith("xref")) return std::nullopt;
    const qsizetype line = pdf.indexOf('\n', x.Table + 4);
    const qsizetype lineEnd = pdf.indexOf('\n', line + 1);
    if (line < 0 || lineEnd < 0) return std::nullopt;
    const QList<QByteArray> head = pdf.mid(line + 1, lineEnd - line - 1).trimmed().split(' ');
    if (head.size() != 2 || head[0] != "0") return std::nullopt;
    const qsizetype count = head[1].toLongLong(&ok);
    if (!ok) return std::nullopt;
    for (qsizetype k = 0; k < count; ++k) {
        // Each entry takes 20 bytes: ten digits of offset, a blank, five digits of generation, a
        // blank, the letter at position 17 and a two-byte line end. Object 3 thus starts 60 bytes
        // after object 0.
        const qsizetype at = lineEnd + 1 + 20 * k;
        if (at + 18 > pdf.size()) return std::nullopt;
        const qsizetype offset = pdf.mid(at, 10).toLongLong(&ok);
        if (!ok) return std::nullopt;
        x.Offsets.push_back(pdf[at + 17] == 'n' ? offset : -1);
        x.EntryAt.push_back(at);
    }
    return x;
}

// An object's text, from its offset to the end of its "endobj" line.
qsizetype ObjectEnd(const QByteArray& pdf, qsizetype at) {
    const qsizetype end = pdf.indexOf("endobj", at);
    if (end < 0) return -1;
    const qsizetype eol = pdf.indexOf('\n', end);
    return eol < 0 ? pdf.size() : eol + 1;
}

// Replaces the bytes from At up to, but not including, End with Text. Both positions refer to the
// original PDF, so edits can be gathered in any order.
struct TEdit {
    qsizetype At = 0;
    qsizetype End = 0;
    QByteArray Text;
};

// The stream object at `at` written again with `data`; nothing when it is not a stream with
// a direct length.
std::optional<TEdit> StreamEdit(const QByteArray& pdf, qsizetype at,
                                const std::function<std::optional<QByteArray>(QByteArray)>& edit) {
    // The dictionary must hold a direct length and nothing else. A stream with a filter, whose
    // data is not plain text, does not match and stays untouched.
    static const QRegularExpression head(
        QStringLiteral(R"(^(\d+ \d+ obj\s*<<\s*/Length )(\d+)(\s*>>\s*stream\r?\n))"));
    const QString start = QString::fromLatin1(pdf.mid(at, 80));
    const QRegularExpressionMatch m = head.match(start);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const qsizetype length = m.captured(2).toLongLong(&ok);
    // Latin-1 turns each byte into one character, so the length of the match is also its length in
    // bytes.
    const qsizetype data = at + m.capturedLength(0);
    if (!ok || data + length > pdf.size()) return std::nullopt;
    // The search starts behind the data, so the word "endobj" inside the stream cannot end the
    // object early.
    const qsizetype end = ObjectEnd(pdf, data + length);
    if (end < 0) return std::nullopt;
    const std::optional<QByteArray> text = edit(pdf.mid(data, length));
    if (!text) return std::nullopt;
    TEdit e;
    e.At = at;
    e.End = end;
    // The length is written anew to fit the new data, while the object's number and everything
    // after the data are carried over.
    e.Text = m.captured(1).toLatin1() + QByteArray::number(text->size()) +
             m.captured(3).toLatin1() + *text + pdf.mid(data + length, end - data - length);
    return e;
}

} // namespace

// Takes the drawn texts as the authority on which characters may stand in the maps. Without an
// edit the result is the PDF as it was given.
QByteArray MapGlyphsToDrawnText(const QByteArray& pdf, const std::vector<TDrawnText>& drawn) {
    QSet<char32_t> characters;
    for (const TDrawnText& d : drawn)
        for (char32_t c : d.Text.toUcs4()) characters.insert(c);
    const std::optional<TXref> xref = ReadXref(pdf);
    if (!xref) return pdf;

    static const QRegularExpression font(
        QStringLiteral(R"(/BaseFont\s*/([^\s/<>\[\]()]+)[\s\S]*?/ToUnicode\s+(\d+)\s+0\s+R)"));
    std::optional<QHash<QByteArray, TDrawnFont>> fonts; // made when a map needs them
    std::vector<TEdit> edits;
    for (qsizetype at : xref->Offsets) {
        if (at < 0) continue;
        const qsizetype end = ObjectEnd(pdf, at);
        if (end < 0) return pdf;
        const QByteArray object = pdf.mid(at, end - at);
        // A quick search skips other objects before the costlier pattern runs.
        if (!object.contains("/Type0") || !object.contains("/ToUnicode")) continue;
        const QRegularExpressionMatch m = font.match(QString::fromLatin1(object));
        if (!m.hasMatch()) continue;
        const qsizetype stream = m.captured(2).toLongLong();
        // The reference must name an object in use. A number that cannot be converted reads as 0
        // and is dropped here as well.
        if (stream <= 0 || stream >= static_cast<qsizetype>(xref->Offsets.size()) ||
            xref->Offsets[static_cast<size_t>(stream)] < 0)
            continue;
        const QByteArray key = NameKey(m.captured(1).toLatin1());
        auto edit = [&](QByteArray map) -> std::optional<QByteArray> {
            std::optional<std::vector<TMapEntry>> entries = ParseMap(map);
            if (!entries) return std::nullopt;
            bool changed = false;
            for (TMapEntry& e : *entries) {
                const QList<uint> text =
                    QString(reinterpret_cast<const QChar*>(e.Text.data()), e.Text.size()).toUcs4();
                // An entry for several characters, such as a ligature, stays as it is, and so does
                // a character that was drawn.
                if (text.size() != 1 || text.front() == 0 || characters.contains(text.front()))
                    continue;
                if (!fonts) fonts = DrawnFonts(drawn, characters);
                const auto f = fonts->constFind(key);
                // Without the font there is no way to tell which characters share a glyph, so the
                // map is given up unchanged.
                if (f == fonts->constEnd()) return std::nullopt;
                const quint32 glyph = f->Glyph(text.front());
                // Suppose the map gives U+2010 for a glyph the font also uses for "-", and only
                // "-" was drawn: the entry becomes "-". With no drawn character for the glyph, or
                // several, there is no single answer and the entry stays.
                const QList<char32_t> same = f->ByGlyph.value(glyph);
                if (glyph == 0 || same.size() != 1) continue;
                const QString shown = QString::fromUcs4(&same.front(), 1);
                e.Text = QList<char16_t>(reinterpret_cast<const char16_t*>(shown.utf16()),
                                         reinterpret_cast<const char16_t*>(shown.utf16()) +
                                             shown.size());
                changed = true;
            }
            // Returning nothing keeps a map without corrections out of the edits.
            if (!changed) return std::nullopt;
            return WriteMap(map, *entries);
        };
        if (auto e = StreamEdit(pdf, xref->Offsets[static_cast<size_t>(stream)], edit))
            edits.push_back(std::move(*e));
    }
    if (edits.empty()) return pdf;

    // The objects after an edit move by what it added; the table's digits keep their width.
    std::sort(edits.begin(), edits.end(),
              [](const TEdit& a, const TEdit& b) { return a.At < b.At; });
    // Adds up the growth of the edits in front of an offset. If an object at 1000 grows from 400
    // to 460 bytes, one at 5000 moves to 5060, while the edited object itself stays at 1000.
    auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        for (const TEdit& e : edits)
            if (e.At < offset) shift += e.Text.size() - (e.End - e.At);
        return offset + shift;
    };
    // The steps below copy the table after the last edit, so each edit must end before it.
    if (edits.back().End > xref->Table) return pdf;
    QByteArray out;
    qsizetype from = 0;
    for (const TEdit& e : edits) {
        out += pdf.mid(from, e.At - from) + e.Text;
        from = e.End;
    }
    // Copies the rest up to the number after "startxref", including the table with its old
    // offsets.
    out += pdf.mid(from, xref->NumberAt - from);
    const qsizetype table = moved(xref->Table);
    for (size_t k = 0; k < xref->Offsets.size(); ++k) {
        if (xref->Offsets[k] < 0) continue;
        // The table moves as a block, so an entry keeps its distance from the table's start.
        const qsizetype entry = xref->EntryAt[k] - xref->Table + table;
        // Ten digits replace ten digits, so the entries behind this one do not shift. Free entries
        // were skipped and keep their text.
        out.replace(entry, 10, QByteArray::number(moved(xref->Offsets[k])).rightJustified(10, '0'));
    }
    // The table's own offset may gain a digit, which is harmless to the offsets because it stands
    // after every object and the table.
    out += QByteArray::number(table) + pdf.mid(xref->NumberEnd);
    return out;
}

} // namespace sorvo
