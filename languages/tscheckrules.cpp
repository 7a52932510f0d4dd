/*
 * Reads a Qt translation source file into a flat list of messages and compares each finished
 * translation with its source. ReadTsFile walks the XML once, carrying the current context and
 * message along until a translation element completes an entry. CheckTranslationBlanks then
 * compares placeholders and outer blanks, and UnfinishedTranslations lists what is still open.
 * Both return readable lines built by Where and do not change the file they are given.
 */
#include "tscheckrules.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace sorvo {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString Leading(const QString& s) {
    qsizetype n = 0;
    while (n < s.size() && IsBlank(s.at(n))) ++n;
    return s.left(n);
}

QString Trailing(const QString& s) {
    qsizetype n = 0;
    while (n < s.size() && IsBlank(s.at(s.size() - 1 - n))) ++n;
    // Text made only of blanks counts as leading, so it is not reported a second time as trailing:
    // for two spaces Leading returns both and this returns nothing.
    return n == s.size() ? QString() : s.right(n);
}

// A set ignores order and repetition, so "%1 of %2" matches "%2: %1, %1". Only one digit is read,
// so "%10" counts as "%1".
QSet<QString> Placeholders(const QString& s) {
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto it = re.globalMatch(s); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// The error-margin lead-ins the report joins without a blank in these languages' own texts.
bool Exempt(const QString& language, const TTsMessage& m) {
    static const QSet<QString> leadIns = {QStringLiteral("ErrorMarginAirborne"),
                                          QStringLiteral("ErrorMarginImpact"),
                                          QStringLiteral("ErrorMarginRain")};
    return (language == u"fr" || language == u"zh_TW") && leadIns.contains(m.Comment);
}

// An element's text; lupdate writes control characters as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    // Expects the reader on the element's start tag and leaves it on the end tag, so the caller's
    // loop goes on with the next element. The end of a nested byte element does not stop the
    // reading.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            bool ok = false;
            const QString value = xml.attributes().value(QStringLiteral("value")).toString();
            // Drops the leading x and reads the rest as hexadecimal: "xd" becomes "d", which is
            // 13, a carriage return.
            const uint code = value.mid(1).toUInt(&ok, 16);
            if (ok) text += QChar(code);
        } else if (xml.isEndElement() && xml.name() != u"byte") {
            break;
        }
    }
    return text;
}

QString Visible(const QString& s) {
    // Line breaks are written as escapes so that a fault stays on one line.
    QString v = s;
    v.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return u'"' + v + u'"';
}

QString Where(const TTsMessage& m) {
    return m.Context + QStringLiteral(" | ") + Visible(m.Source) +
           (m.Comment.isEmpty() ? QString() : QStringLiteral(" (") + m.Comment + u')');
}

} // namespace

bool ReadTsFile(const QString& path, TTsFile& file, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    // Filled apart from the caller's file, which keeps its old content when the parsing fails.
    TTsFile read;
    QXmlStreamReader xml(&f);
    QString context;
    TTsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            read.Language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            // The context name comes before its messages and is copied into each one that follows.
            context = ReadText(xml);
        } else if (name == u"message") {
            message = TTsMessage{};
            message.Context = context;
        } else if (name == u"source") {
            message.Source = ReadText(xml);
        } else if (name == u"comment") {
            message.Comment = ReadText(xml);
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            message.Unfinished = type == u"unfinished";
            message.Gone = type == u"vanished" || type == u"obsolete";
            message.Translation = ReadText(xml);
            // The translation closes the entry, so a source or comment has to come before it in
            // the message to be included.
            read.Messages.push_back(message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3")
                    .arg(path)
                    .arg(xml.lineNumber())
                    .arg(xml.errorString());
        return false;
    }
    file = std::move(read);
    return true;
}

QStringList CheckTranslationBlanks(const TTsFile& file) {
    QStringList faults;
    for (const TTsMessage& m : file.Messages) {
        if (m.Gone || m.Unfinished || m.Translation.isEmpty()) continue;
        if (Placeholders(m.Source) != Placeholders(m.Translation))
            faults << Where(m) + QStringLiteral(": placeholders differ in ") +
                          Visible(m.Translation);
        // Comes after the placeholder comparison, so exempt messages are excused from the blank
        // checks only.
        if (Exempt(file.Language, m)) continue;
        if (Leading(m.Source) != Leading(m.Translation))
            faults << Where(m) + QStringLiteral(": leading blanks differ in ") +
                          Visible(m.Translation);
        if (Trailing(m.Source) != Trailing(m.Translation))
            faults << Where(m) + QStringLiteral(": trailing blanks differ in ") +
                          Visible(m.Translation);
    }
    return faults;
}

QStringList UnfinishedTranslations(const TTsFile& file) {
    QStringList open;
    // An empty translation counts as open even without the unfinished mark; entries whose source
    // text is gone are left out.
    for (const TTsMessage& m : file.Messages)
        if (!m.Gone && (m.Unfinished || m.Translation.isEmpty())) open << Where(m);
    return open;
}

} // namespace sorvo
