#include "toolbarpictures.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace sorvo {

namespace {

using TPicture = TToolBarPicture;

// Every picture is drawn on a square of 16 units; a line of one unit lies on the middle of a
// pixel at 16 pixels (hence the halves).
const QColor kInk(55, 55, 55);
const QColor kPaper(255, 255, 255);
const QColor kBlue(45, 105, 185);
const QColor kLightBlue(205, 225, 248);
const QColor kGreen(30, 140, 70);
const QColor kYellow(236, 190, 72);
const QColor kGrey(190, 190, 190);

void Pen(QPainter& p, const QColor& c, double width = 1.0) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with its top right corner folded.
void Sheet(QPainter& p, const QRectF& r) {
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - 3, r.top());
    sheet.lineTo(r.right(), r.top() + 3);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

// Lines of text on a sheet.
void TextLines(QPainter& p, double left, double right, double top, int lines) {
    Pen(p, kGrey);
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

// A sheet behind and one in front: what a copy takes. Returns the front sheet.
QRectF TwoSheets(QPainter& p) {
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    const QRectF front(5.5, 4.5, 9, 11);
    p.drawRect(front);
    return front;
}

// A curve rising to the right across `r`.
void Curve(QPainter& p, const QRectF& r, const QColor& c) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.cubicTo(r.left() + r.width() * 0.4, r.bottom() - r.height() * 0.1,
                 r.left() + r.width() * 0.5, r.top() + r.height() * 0.5, r.right(), r.top());
    p.setPen(QPen(c, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Axes(QPainter& p, const QRectF& r) {
    Pen(p, kInk);
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

// A letter, bold, `tenths` tenths of a unit high, with its middle at `centre` (drawn ten times
// as large and scaled down, so that it is as sharp at every size of the picture).
void Glyph(QPainter& p, const QString& text, const QPointF& centre, int tenths, const QColor& c) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(tenths);
    p.save();
    p.translate(centre);
    p.scale(0.1, 0.1);
    p.setFont(font);
    p.setPen(c);
    const QRectF box(-50, -50, 100, 100);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// An arrow head at `tip` pointing along the angle `degrees` (0: right, 90: down).
void ArrowHead(QPainter& p, const QPointF& tip, double degrees, const QColor& c,
               double size = 3.5) {
    const double a = degrees * std::numbers::pi / 180.0;
    const QPointF back(std::cos(a) * size, std::sin(a) * size);
    const QPointF side(-std::sin(a) * size * 0.7, std::cos(a) * size * 0.7);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - back + side);
    head.lineTo(tip - back - side);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// An open folder.
void Folder(QPainter& p) {
    Pen(p, kInk);
    p.setBrush(kYellow.darker(115));
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(12.5, 5);
    back.lineTo(12.5, 7.5);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.setBrush(kYellow);
    p.drawPath(front);
}

// A grid of cells (3 columns, 3 rows) in `r`, its top row as headings.
void Grid(QPainter& p, const QRectF& r) {
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawRect(r);
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() / 3 - 0.5),
               kLightBlue);
    Pen(p, kInk.lighter(170));
    // The inner lines on the middles of pixels.
    for (int i = 1; i < 3; ++i) {
        const double x = std::floor(r.left() + r.width() * i / 3) + 0.5;
        const double y = std::floor(r.top() + r.height() * i / 3) + 0.5;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    Pen(p, kInk);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void Draw(QPainter& p, TPicture picture) {
    switch (picture) {
    case TPicture::Open:
        Folder(p);
        break;
    case TPicture::OpenOld: {
        Folder(p);
        // A clock: the file of an older release.
        Pen(p, kInk);
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(8.5, 0.5, 7, 7));
        p.drawLine(QPointF(12, 4), QPointF(12, 2));
        p.drawLine(QPointF(12, 4), QPointF(13.5, 4));
        break;
    }
    case TPicture::Save: {
        Pen(p, kInk);
        p.setBrush(kBlue);
        QPainterPath disk;
        disk.moveTo(1.5, 1.5);
        disk.lineTo(12.5, 1.5);
        disk.lineTo(14.5, 3.5);
        disk.lineTo(14.5, 14.5);
        disk.lineTo(1.5, 14.5);
        disk.closeSubpath();
        p.drawPath(disk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.fillRect(QRectF(9, 2.5, 1.5, 3), kInk);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    }
    case TPicture::Print: {
        Pen(p, kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 0.5, 7, 6));
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 9.5, 7, 6));
        TextLines(p, 6, 10, 11.5, 2);
        p.fillRect(QRectF(12, 7, 1.5, 1.5), kGreen);
        break;
    }
    case TPicture::Preview: {
        Sheet(p, QRectF(1.5, 0.5, 10, 13));
        TextLines(p, 3.5, 8, 4.5, 3);
        Pen(p, kInk, 1.2);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QRectF(6.5, 6.5, 6, 6));
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(14.8, 14.8));
        break;
    }
    case TPicture::CopySpectrum: {
        const QRectF front = TwoSheets(p);
        TextLines(p, front.left() + 2, front.right() - 2, front.top() + 2.5, 4);
        break;
    }
    case TPicture::CopyGraph: {
        const QRectF front = TwoSheets(p);
        const QRectF plot = front.adjusted(2, 2, -1.5, -2);
        Axes(p, plot);
        Curve(p, plot.adjusted(1, 2, 0, -1.5), kBlue);
        break;
    }
    case TPicture::CopyDrawing: {
        const QRectF front = TwoSheets(p);
        // A wall's section: two panels and the absorber between them.
        p.fillRect(QRectF(front.left() + 2, front.top() + 2, 1.5, 7), kInk);
        p.fillRect(QRectF(front.left() + 3.5, front.top() + 2, 2.5, 7), kYellow);
        p.fillRect(QRectF(front.left() + 6, front.top() + 2, 1.5, 7), kInk);
        break;
    }
    case TPicture::Paste: {
        Pen(p, kInk);
        p.setBrush(QColor(176, 130, 80));
        p.drawRoundedRect(QRectF(1.5, 2.5, 11, 13), 1, 1);
        p.setBrush(kPaper);
        p.drawRect(QRectF(6.5, 6.5, 8, 9));
        TextLines(p, 8.5, 12.5, 9, 3);
        Pen(p, kInk);
        p.setBrush(kGrey);
        p.drawRoundedRect(QRectF(4.5, 0.5, 5, 3), 1, 1);
        break;
    }
    case TPicture::CopyCells: {
        Pen(p, kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 8, 9));
        Grid(p, QRectF(5.5, 5.5, 9, 9));
        break;
    }
    case TPicture::EditCell: {
        Grid(p, QRectF(0.5, 0.5, 12, 12));
        // A pencil over the grid.
        p.save();
        p.translate(10, 10);
        p.rotate(45);
        Pen(p, kInk);
        p.setBrush(kYellow);
        p.drawRect(QRectF(-1.8, -6, 3.6, 8));
        p.setBrush(QColor(240, 200, 160));
        QPainterPath tip;
        tip.moveTo(-1.8, 2);
        tip.lineTo(1.8, 2);
        tip.lineTo(0, 5.5);
        tip.closeSubpath();
        p.drawPath(tip);
        p.restore();
        break;
    }
    case TPicture::Size: {
        // A panel with its width and height marked.
        Pen(p, kInk);
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(4.5, 0.5, 11, 10));
        Pen(p, kBlue);
        p.drawLine(QPointF(6, 13.5), QPointF(14, 13.5));
        p.drawLine(QPointF(1.5, 2), QPointF(1.5, 9));
        ArrowHead(p, QPointF(4.5, 13.5), 180, kBlue, 2.8);
        ArrowHead(p, QPointF(15.5, 13.5), 0, kBlue, 2.8);
        ArrowHead(p, QPointF(1.5, 0.5), -90, kBlue, 2.8);
        ArrowHead(p, QPointF(1.5, 10.5), 90, kBlue, 2.8);
        break;
    }
    case TPicture::Settings: {
        // A toothed wheel.
        QPainterPath wheel;
        constexpr int kTeeth = 8;
        for (int i = 0; i < kTeeth * 2; ++i) {
            const double a0 = (i - 0.5) * std::numbers::pi / kTeeth;
            const double a1 = (i + 0.5) * std::numbers::pi / kTeeth;
            const double r = (i % 2 == 0) ? 7.2 : 5.4;
            const QPointF from(8 + r * std::cos(a0), 8 + r * std::sin(a0));
            if (i == 0)
                wheel.moveTo(from);
            else
                wheel.lineTo(from);
            wheel.lineTo(8 + r * std::cos(a1), 8 + r * std::sin(a1));
        }
        wheel.closeSubpath();
        wheel.addEllipse(QPointF(8, 8), 2.2, 2.2);
        wheel.setFillRule(Qt::OddEvenFill);
        Pen(p, kInk);
        p.setBrush(QColor(150, 160, 175));
        p.drawPath(wheel);
        break;
    }
    case TPicture::Export: {
        Sheet(p, QRectF(0.5, 0.5, 10, 14));
        TextLines(p, 2.5, 7, 4.5, 4);
        p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6, 10), QPointF(12, 10));
        ArrowHead(p, QPointF(16, 10), 0, kGreen, 4.5);
        break;
    }
    case TPicture::Help:
    case TPicture::About: {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        Glyph(p, picture == TPicture::Help ? QStringLiteral("?") : QStringLiteral("i"),
              QPointF(8, 8.2), 110, kPaper);
        break;
    }
    }
}

// The size drawn for a request of `size` pixels: the smallest drawn size that covers its area,
// else the largest.
int DrawnSize(const QSize& size) {
    const qint64 area = qint64(size.width()) * size.height();
    for (const int drawn : kToolBarPictureSizes)
        if (qint64(drawn) * drawn >= area) return drawn;
    return std::end(kToolBarPictureSizes)[-1];
}

// What is shown of a drawn size for a request: the drawn size, made smaller to fit inside the
// request (never larger).
QSize ShownSize(int drawn, const QSize& size) {
    QSize shown(drawn, drawn);
    if (!shown.isNull() && (shown.width() > size.width() || shown.height() > size.height()))
        shown.scale(size, Qt::KeepAspectRatio);
    return shown;
}

// Draws a picture only at the sizes and in the modes it is shown in. The sizes asked for are
// in device pixels (a 16-pixel tool bar on a screen of ratio 2 asks for 32), so a drawn picture
// serves every ratio that needs its pixels.
class TToolBarPictureEngine final : public QIconEngine {
public:
    explicit TToolBarPictureEngine(TPicture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return ShownSize(DrawnSize(size), size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
        // The style's looks follow the application's palette.
        const qint64 palette = mode == QIcon::Normal ? 0 : QGuiApplication::palette().cacheKey();
        for (const TShown& s : shown_)
            if (s.Size == size && s.Mode == mode && s.Palette == palette) return s.Pixmap;
        const int drawn = DrawnSize(size);
        QPixmap& full = drawn_[Index(drawn)];
        if (full.isNull()) full = DrawToolBarPicture(picture_, drawn);
        QPixmap pm = full;
        const QSize shown = ShownSize(drawn, size);
        if (pm.size() != shown)
            pm = pm.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && !pm.isNull()) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        if (shown_.size() >= kShownKept) shown_.clear();
        shown_.push_back({size, mode, palette, pm});
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int drawn : kToolBarPictureSizes) sizes.push_back(QSize(drawn, drawn));
        return sizes;
    }

    QString key() const override { return QStringLiteral("TToolBarPictureEngine"); }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new TToolBarPictureEngine(*this); }

private:
    static size_t Index(int drawn) {
        const auto* at =
            std::find(std::begin(kToolBarPictureSizes), std::end(kToolBarPictureSizes), drawn);
        return static_cast<size_t>(at - std::begin(kToolBarPictureSizes));
    }

    struct TShown {
        QSize Size;
        QIcon::Mode Mode;
        qint64 Palette;
        QPixmap Pixmap;
    };
    // A few sizes and modes are shown at a time (the tool bar's, its disabled look).
    static constexpr size_t kShownKept = 8;

    TPicture picture_;
    std::array<QPixmap, std::size(kToolBarPictureSizes)> drawn_;
    std::vector<TShown> shown_;
};

// The commands shown by their pictures. The others (Calculate, STC/Rw, the comparisons, PDF,
// Bastian, the materials editor and the two calculators) keep their captions.
std::vector<std::pair<QAction*, TPicture>> Pictured(Ui::TForm1& ui) {
    using P = TPicture;
    return {
        {ui.SbXMLOpen, P::Open},
        {ui.SbXMLWrite, P::Save},
        {ui.SpeedButton6, P::OpenOld},
        {ui.SbPrint, P::Print},
        {ui.SBPrintPreview, P::Preview},
        {ui.CutButton, P::CopySpectrum},
        {ui.SBGraphToClipBoard, P::CopyGraph},
        {ui.SbCopyDrawing, P::CopyDrawing},
        {ui.SbPasteToGrid, P::Paste},
        {ui.SbCopyFromGrid, P::CopyCells},
        {ui.SbEdit, P::EditCell},
        {ui.SbSetPartition, P::Size},
        {ui.SbSettings, P::Settings},
        {ui.SbSONexport, P::Export},
        {ui.SbHelp, P::Help},
        {ui.SbAbout, P::About},
    };
}

// The caption as the user reads it: without a mnemonic mark and closing dots.
QString Plain(QString text) {
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026))) text.chop(1);
    return text.trimmed();
}

} // namespace

QPixmap DrawToolBarPicture(TToolBarPicture picture, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    Draw(p, picture);
    p.end();
    return pm;
}

QIcon ToolBarPicture(TToolBarPicture picture) {
    return QIcon(new TToolBarPictureEngine(picture));
}

void ShowToolBarPictures(Ui::TForm1& ui) {
    for (const auto& [action, picture] : Pictured(ui)) action->setIcon(ToolBarPicture(picture));
    NameToolBarPictures(ui);
}

void NameToolBarPictures(Ui::TForm1& ui) {
    for (const auto& [action, picture] : Pictured(ui)) {
        const QString caption = Plain(action->text());
        const QString tip = action->toolTip();
        // retranslateUi sets the form's tip again; a tip already named is left as it is.
        if (tip.startsWith(caption + QLatin1Char('\n'))) continue;
        action->setToolTip(Plain(tip).compare(caption, Qt::CaseInsensitive) == 0 || tip.isEmpty()
                               ? caption
                               : caption + QLatin1Char('\n') + tip);
    }
}

} // namespace sorvo
