// Looking at a recorded report page as a reader would: where each text's letters stand
// (turned with the text), what its clip leaves of them, and which texts run into each other,
// into the section drawing, over a picture or over the page's frame.
#pragma once

#include "drawinggeometry.h"
#include "recordingcanvas.h"
#include "reportfonts.h"

#include <QFontMetricsF>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace sorvo::testing {

struct TPlacedText {
    size_t Op = 0; // index in the recording
    int Page = 0;
    QString Text;
    QRect Cell; // what its letters cover on the page
    std::optional<QRect> Clip;
    bool InSection = false; // drawn by the section drawing
    // What the clip leaves of the cell.
    QRect Visible() const { return Clip ? Cell.intersected(*Clip) : Cell; }
};

inline QRect RectOf(const TPageBox& b) {
    return QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom));
}

// What a text's letters cover on the page (their ink, from the text's top-left corner and
// its font's ascent); a text turned by 90 degrees reads upwards from its corner.
inline QRect TextCell(const TPageOp& op) {
    constexpr double kEm = 1000.0;
    const QFontMetricsF fm(PageQFont(op.Font, kEm));
    const double k = op.Font.Size * kPageUnitsPerPoint / kEm;
    const QRectF ink = fm.tightBoundingRect(op.Text);
    const double ascent = PageTextAscent(op.Font);
    const QPointF p = op.Points.front();
    QRectF r;
    if (op.Font.Angle == 90)
        r = QRectF(QPointF(p.x() + ascent + ink.top() * k, p.y() - ink.right() * k),
                   QPointF(p.x() + ascent + ink.bottom() * k, p.y() - ink.left() * k));
    else
        r = QRectF(QPointF(p.x() + ink.left() * k, p.y() + ascent + ink.top() * k),
                   QPointF(p.x() + ink.right() * k, p.y() + ascent + ink.bottom() * k));
    return r.toAlignedRect();
}

// The points an arc passes through (its box's ellipse between its two rays).
inline QRect ArcExtent(const TPageOp& op) {
    const QRect bounds = RectOf(op.Box).normalized();
    const TArcAngles a = ArcAngles(bounds, op.Points[0], op.Points[1]);
    const QPointF centre = QRectF(bounds).center();
    const double rx = bounds.width() / 2.0;
    const double ry = bounds.height() / 2.0;
    QRect r;
    for (int i = 0; i <= 32; ++i) {
        const double deg = a.StartDeg + a.SpanDeg * i / 32.0;
        const double rad = deg * std::numbers::pi / 180.0;
        // Counter-clockwise as seen on the page, whose y runs downwards.
        const QPoint p((centre + QPointF(rx * std::cos(rad), -ry * std::sin(rad))).toPoint());
        r = r.isNull() ? QRect(p, QSize(1, 1)) : r.united(QRect(p, QSize(1, 1)));
    }
    return r;
}

// The section drawing's clip: the main report draws the section inside a clip that starts
// at the page's corner; until the clip is cleared, the section draws (its pieces between
// breaks in clips of their own).
inline bool IsSectionClip(const TPageOp& op) {
    return op.Kind == TPageOpKind::Clip && op.Box.Left == 0 && op.Box.Top == 0;
}

// Every text a reader sees (a text its clip leaves out entirely is not seen).
inline std::vector<TPlacedText> PlacedTexts(const TRecordingCanvas& c) {
    std::vector<TPlacedText> texts;
    std::optional<QRect> clip;
    bool section = false;
    for (size_t i = 0; i < c.Ops().size(); ++i) {
        const TPageOp& op = c.Ops()[i];
        if (op.Kind == TPageOpKind::Clip) {
            clip = RectOf(op.Box);
            section = section || IsSectionClip(op);
        } else if (op.Kind == TPageOpKind::ClearClip) {
            clip.reset();
            section = false;
        } else if (op.Kind == TPageOpKind::Text) {
            const QRect cell = TextCell(op);
            if (clip && !clip->intersects(cell)) continue;
            texts.push_back({i, op.Page, op.Text, cell, clip, section});
        }
    }
    return texts;
}

// What the section drawing covers on each page: the extent of each thing it draws, inside
// its clip.
inline std::vector<std::pair<int, QRect>> SectionAreas(const TRecordingCanvas& c) {
    std::vector<std::pair<int, QRect>> areas;
    std::optional<QRect> clip;
    const auto add = [&](int page, QRect r) {
        if (clip) r = r.intersected(*clip);
        if (!r.isEmpty()) areas.emplace_back(page, r);
    };
    for (const TPageOp& op : c.Ops()) {
        if (IsSectionClip(op) || (clip && op.Kind == TPageOpKind::Clip)) {
            clip = RectOf(op.Box);
            continue;
        }
        if (!clip) continue;
        switch (op.Kind) {
        case TPageOpKind::ClearClip:
            clip.reset();
            break;
        case TPageOpKind::Arc:
            add(op.Page, ArcExtent(op));
            break;
        case TPageOpKind::Rectangle:
        case TPageOpKind::Ellipse:
        case TPageOpKind::Image:
            add(op.Page, RectOf(op.Box).normalized());
            break;
        case TPageOpKind::Line:
        case TPageOpKind::Polygon:
        case TPageOpKind::Polyline: {
            QRect r(op.Points.front(), QSize(1, 1));
            for (const QPoint& p : op.Points) r = r.united(QRect(p, QSize(1, 1)));
            add(op.Page, r);
            break;
        }
        case TPageOpKind::Text:
            add(op.Page, TextCell(op));
            break;
        default:
            break;
        }
    }
    return areas;
}

struct TLayoutRules {
    int PageWidth = 2100;
    int PageHeight = 2970;
    int Margin = 50; // the page frame
    // Texts placed over the section on purpose (the red "Leak only" of the leak block).
    QStringList OverSection;
    // What the user typed (job fields, notes, names, file names), which a field of the page may
    // cut to its room; the program's own texts stand whole.
    QStringList UserTexts;
};

// A text the canvas cut to its room ends in an ellipsis.
inline bool IsCutShort(const QString& text) {
    return text.endsWith(QChar(0x2026));
}

// Whether a cut text is the beginning of one the user typed.
inline bool CutFromUserText(const QString& text, const QStringList& userTexts) {
    const QString head = text.chopped(1).trimmed();
    for (const QString& typed : userTexts)
        if (typed.startsWith(head)) return true;
    return false;
}

inline QString Describe(const TPlacedText& t) {
    return QStringLiteral("\"%1\" (page %2, %3,%4 %5x%6)")
        .arg(t.Text.size() > 60 ? t.Text.left(57) + QStringLiteral("...") : t.Text)
        .arg(t.Page + 1)
        .arg(t.Cell.x())
        .arg(t.Cell.y())
        .arg(t.Cell.width())
        .arg(t.Cell.height());
}

// What a reader would find wrong on the recorded pages: a text cut by its clip, a program's
// text cut short to its room, a text over the page's frame, two texts over each other, a text
// of the page over the section drawing.
inline QStringList LayoutFaults(const TRecordingCanvas& c, const TLayoutRules& rules) {
    QStringList faults;
    const std::vector<TPlacedText> texts = PlacedTexts(c);
    const QRect frame(QPoint(rules.Margin, rules.Margin),
                      QPoint(rules.PageWidth - rules.Margin, rules.PageHeight - rules.Margin));
    for (const TPlacedText& t : texts) {
        if (t.Clip && !t.Clip->contains(t.Cell))
            faults << QStringLiteral("cut by its clip: ") + Describe(t);
        if (!frame.contains(t.Visible()))
            faults << QStringLiteral("over the frame: ") + Describe(t);
        if (IsCutShort(t.Text) && !CutFromUserText(t.Text, rules.UserTexts))
            faults << QStringLiteral("cut short: ") + Describe(t);
    }
    // Two texts of one row closer than this read as one (a subscript, lower, may be closer).
    constexpr int kRowGap = 5;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const TPlacedText& a = texts[i];
            const TPlacedText& b = texts[j];
            if (a.Page != b.Page) continue;
            const QRect va = a.Visible();
            const QRect vb = b.Visible();
            const int shared = std::min(va.bottom(), vb.bottom()) - std::max(va.top(), vb.top());
            const bool oneRow = shared * 2 > std::min(va.height(), vb.height());
            if (va.intersects(vb) ||
                (oneRow && va.adjusted(-kRowGap, 0, kRowGap, 0).intersects(vb)))
                faults << QStringLiteral("over each other: ") + Describe(a) + QStringLiteral(" ") +
                              Describe(b);
        }
    // The logo and any other picture.
    for (const TPageOp& op : c.OpsOf(TPageOpKind::Image))
        for (const TPlacedText& t : texts)
            if (t.Page == op.Page && t.Visible().intersects(RectOf(op.Box)))
                faults << QStringLiteral("over a picture: ") + Describe(t);
    const auto section = SectionAreas(c);
    for (const TPlacedText& t : texts) {
        if (t.InSection || rules.OverSection.contains(t.Text)) continue;
        for (const auto& [page, area] : section)
            if (t.Page == page && t.Visible().intersects(area)) {
                faults << QStringLiteral("over the section: ") + Describe(t);
                break;
            }
    }
    return faults;
}

} // namespace sorvo::testing
