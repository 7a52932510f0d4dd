// Draws the report's built-in logo, 500 x 202 pixels: sound arriving at a double wall and
// leaving it weaker, beside the program's name. Run by the update-report-logo target, which
// writes reports/core/resources/sorvologo.png.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor kNavy(22, 48, 92);
const QColor kTeal(0, 131, 143);
const QColor kBoard(214, 222, 230);
const QColor kGrey(96, 104, 112);

void Waves(QPainter& p, QPointF centre, int count, double first, double step, const QColor& c,
           double width, double startDeg, double spanDeg) {
    for (int i = 0; i < count; ++i) {
        const double r = first + i * step;
        QColor shade = c;
        shade.setAlphaF(1.0 - 0.22 * i);
        p.setPen(QPen(shade, width, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                  static_cast<int>(startDeg * 16), static_cast<int>(spanDeg * 16));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makelogo OUT.png\n");
        return 2;
    }
    QImage image(500, 202, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sound on the source side: wide arcs closing in on the wall.
    Waves(p, QPointF(8, 101), 3, 34, 22, kTeal, 7, -38, 76);
    // The double wall: two boards and the absorber between them.
    p.setPen(QPen(kNavy, 3));
    p.setBrush(kBoard);
    p.drawRect(QRectF(96, 30, 16, 142));
    p.drawRect(QRectF(140, 30, 16, 142));
    QPainterPath batt;
    for (int i = 0; i < 7; ++i) {
        const double y = 38 + i * 19;
        batt.moveTo(116, y);
        batt.cubicTo(134, y + 2, 134, y + 10, 116, y + 12);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTeal, 2.5));
    p.drawPath(batt);
    // What gets through: small, faint arcs.
    Waves(p, QPointF(160, 101), 2, 18, 14, kTeal, 4, -32, 64);

    // The name and what it does.
    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(72);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(name);
    p.setPen(kNavy);
    p.drawText(QRectF(214, 34, 286, 96), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SORVO"));
    p.setPen(QPen(kTeal, 4));
    p.drawLine(QPointF(218, 132), QPointF(486, 132));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(21);
    p.setFont(line);
    p.setPen(kGrey);
    p.drawText(QRectF(218, 140, 280, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("sound insulation prediction"));
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "makelogo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
