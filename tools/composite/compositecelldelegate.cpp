/*
 * Cell text is shrunk to fit while the style option is prepared, so painting and ShownFont get the
 * same font. Editing runs through signals: createEditor wires a line edit to the delegate, each
 * user edit goes out with its cell, and eventFilter sees key presses before the editor does. A
 * name is guarded twice: the validator remembers a character it refuses until inputRejected
 * collects it, and the key filter works out beforehand whether a key would exceed the length.
 */
#include "compositecelldelegate.h"

#include "compositecalculator.h"
#include "compositedata.h"
#include "legacytext.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QValidator>

#include <optional>
#include <utility>

namespace sorvo {

namespace {

constexpr double kSmallestPoints = 5;

// A name's editor refuses a change that would give it a character the file cannot keep; the
// editor undoes it and reports inputRejected, and the character refused is taken from here.
class TNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        refused_ = FirstCharNotKeptByCp1252(input.toStdString());
        return refused_ ? Invalid : Acceptable;
    }
    // Taking the character also clears it, so a later rejection for length cannot report it again.
    std::optional<char32_t> TakeRefused() { return std::exchange(refused_, std::nullopt); }

private:
    mutable std::optional<char32_t> refused_;
};

} // namespace

int TFitTextDelegate::TextRoom(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    // The style keeps the focus frame's margin and one pixel on either side of the cell's text,
    // and again inside its text rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // With a focus margin of 2, each of the four margins is 3, and a 100-pixel cell leaves 88 for
    // text.
    return option.rect.width() - 4 * margin;
}

QFont TFitTextDelegate::ShownFont(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    return shown.font;
}

void TFitTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int room = TextRoom(*option);
    if (option->text.isEmpty() || room <= 0) return;
    QFont font = option->font;
    double points = font.pointSizeF();
    // A font sized in pixels has a point size of -1 and is left as it is.
    if (points <= 0) return;
    // The next size is tested before stepping, so 9 points can end at exactly 5, 8.25 stops at
    // 5.25, and a font already below 5.5 is never reduced.
    while (points - 0.5 >= kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(option->text) > room) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    if (font == option->font) return;
    option->font = font;
    // The metrics must change with the font, or the text would be measured at its old size.
    option->fontMetrics = QFontMetrics(font);
}

QWidget* TCompositeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Persistent, so that edits still name the right cell if rows are inserted or moved while the
    // editor is open.
    const QPersistentModelIndex cell(index);
    auto* self = const_cast<TCompositeCellDelegate*>(this);
    if (index.column() == kNameColumn) {
        editor->setMaxLength(kCompositeNameChars);
        auto* validator = new TNameValidator(editor);
        editor->setValidator(validator);
        connect(editor, &QLineEdit::inputRejected, self, [self, editor, validator] {
            // Rejected for its length too, which the key filter tells.
            if (const std::optional<char32_t> c = validator->TakeRefused())
                emit self->nameNotKept(editor, QString::fromStdString(CharacterLabel(*c)));
        });
    }
    emit self->editorOpened(index);
    // textEdited fires for the user's changes but not for setText, so filling the editor with the
    // cell's value reports nothing.
    connect(editor, &QLineEdit::textEdited, self,
            [self, cell](const QString& text) { emit self->cellTextEdited(cell, text); });
    connect(editor, &QObject::destroyed, self, [self] { emit self->editorGone(); });
    return editor;
}

// The base class would write the editor's text to the model here; the empty body prevents that.
void TCompositeCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
}

namespace {

// Whether `key` would take a name's editor beyond its length: a character typed, or a paste.
bool OverLength(const QLineEdit& editor, const QKeyEvent& key) {
    QString inserted;
    if (key.matches(QKeySequence::Paste)) {
        inserted = QGuiApplication::clipboard()->text();
    } else if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        inserted = key.text();
        // Keys such as Backspace carry a control character as text, which adds nothing to the
        // name.
        if (inserted.isEmpty() || !inserted.front().isPrint()) return false;
    }
    if (inserted.isEmpty()) return false;
    // Inserted text replaces the selection: at a limit of 20, a full name with 3 characters
    // selected has room for 3 more.
    const qsizetype kept = editor.text().size() - editor.selectedText().size();
    return kept + inserted.size() > editor.maxLength();
}

} // namespace

bool TCompositeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QLineEdit*>(object);
        // Only a name's editor is given this maximum length, which is how it is recognised here.
        // The key is reported, not swallowed.
        if (editor != nullptr && editor->maxLength() == kCompositeNameChars &&
            OverLength(*editor, *static_cast<QKeyEvent*>(event)))
            emit nameTooLong(editor);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // NoHint closes the editor without moving on to another cell. Returning true keeps the
            // base class from handling Enter a second time.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit enterPressed();
            return true;
        }
        // Escape goes on to the base class, which closes the editor after this signal.
        if (key == Qt::Key_Escape) emit editCancelled();
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace sorvo
