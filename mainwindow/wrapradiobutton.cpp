#include "wrapradiobutton.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace sorvo {

TWrapRadioButton::TWrapRadioButton(QWidget* parent) : QRadioButton(parent) {
    // It may be narrower than its caption (which then breaks) and is as tall as its lines.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

namespace {

constexpr int kTextFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

int TWrapRadioButton::IndicatorWidth() const {
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

QRect TWrapRadioButton::TextRect(int width) const {
    const int room = std::max(1, width - IndicatorWidth() - 2);
    return fontMetrics().boundingRect(QRect(0, 0, room, 100000), kTextFlags, text());
}

QSize TWrapRadioButton::sizeHint() const {
    // The whole caption on one line, as a plain radio button asks; as tall as the lines at the
    // width it was given, so that layouts that do not ask heightForWidth give it its lines.
    // A button not shown (another page) has no width of its own yet: one line.
    const QSize one = QRadioButton::sizeHint();
    return {one.width(), isVisible() ? heightForWidth(width()) : one.height()};
}

QSize TWrapRadioButton::minimumSizeHint() const {
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : text().split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, fontMetrics().horizontalAdvance(QString(word).remove(u'&')));
    return {std::min(IndicatorWidth() + 2 + widest, QRadioButton::sizeHint().width()),
            sizeHint().height()};
}

int TWrapRadioButton::heightForWidth(int width) const {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    const int one = QRadioButton::sizeHint().height();
    // One line keeps the plain button's height; each further line adds its line spacing.
    const int lines = std::max(1, (TextRect(width).height() + fontMetrics().lineSpacing() / 2) /
                                      fontMetrics().lineSpacing());
    return std::max({one + (lines - 1) * fontMetrics().lineSpacing(), indicator});
}

void TWrapRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_RadioButton, opt);
    QRect r = rect();
    r.setLeft(IndicatorWidth());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(r, kTextFlags, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(r, kTextFlags, caption).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TWrapRadioButton::hitButton(const QPoint& pos) const {
    // The whole button, caption lines included.
    return rect().contains(pos);
}

void TWrapRadioButton::showEvent(QShowEvent* event) {
    QRadioButton::showEvent(event);
    updateGeometry();
}

void TWrapRadioButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    // Another width may take another number of lines: the layout asks again.
    if (heightForWidth(width()) != height()) updateGeometry();
}

void TWrapRadioButton::changeEvent(QEvent* event) {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
}

} // namespace sorvo
