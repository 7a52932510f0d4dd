/*
 * Paints the construction drawing into a plain widget through an event filter and turns the mouse
 * events there into calculations, a colour choice or the editing of a part. Calculation effects
 * only request an update; Paint then decides whether the kept pixmap still serves or the section
 * must be drawn anew. Each painting of the drawing also stores its fit, through which later
 * pointer positions are turned into drawing coordinates. The blank state overrides all this until
 * an effect asks for a redraw.
 */
#include "picturecontroller.h"

#include "drawingbridge.h"
#include "drawpartition.h"
#include "startup.h"
#include "windowbinding.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QTabBar>
#include <QWidget>

namespace sorvo {

TPictureController::TPictureController(TAppState& state, TMainInputs& inputs,
                                       TWindowBinding& binding, TMainServices& services,
                                       const TWindowOpeners& openers, QWidget& picture,
                                       QWidget& backgroundPanel, QTabBar& partitionTabs,
                                       QStatusBar& statusBar, QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), services_(services), openers_(openers),
      picture_(picture), backgroundPanel_(backgroundPanel), partitionTabs_(partitionTabs) {
    // Without tracking, moves would arrive only while a button is held and the pointer position
    // would stand still.
    picture_.setMouseTracking(true);
    picture_.installEventFilter(this);
    // The painting covers the whole window: nothing beneath it needs painting.
    picture_.setAttribute(Qt::WA_OpaquePaintEvent);
    pointerStatus_ = new QLabel(&statusBar);
    pointerStatus_->setObjectName(QStringLiteral("StatusPanel5"));
    statusBar.addWidget(pointerStatus_);
    binding.Add(pointerStatus_);
    binding.AddEffectsPart([this](const TCalcEffects& fx) {
        // Handled before the redraw: effects that ask for both set blank_ here and clear it below,
        // so the drawing is shown.
        if (fx.Presentation.BlankPicture && !blank_) {
            blank_ = true;
            picture_.update();
        }
        if (!fx.Presentation.RedrawPicture) return;
        // Leaving the blank state repaints without comparing, since the kept drawing may equal the
        // new input while the window still shows plain background.
        if (blank_) {
            blank_ = false;
            picture_.update();
            return;
        }
        TDrawingInput input =
            DrawingInputOf(state_.Settings, state_.Project, state_.Output, inputs_);
        // Set as in Paint, so that both inputs are compared on the same terms.
        input.PaintBackground = false;
        if (!drawn_ || !(drawn_->Input == input)) picture_.update();
    });
    ApplyBackgroundColour();
}

// The drawing's background, and the partition tab set's chosen tab in the same colour with a
// text colour that stays readable on it.
void TPictureController::ApplyBackgroundColour() {
    const TColour bgr = state_.Settings.BackgroundColour;
    SetBackground(&backgroundPanel_, bgr);
    const QColor text = ColourOf(ContrastTextColour(bgr));
    partitionTabs_.setStyleSheet(QStringLiteral("QTabBar::tab:selected { background: %1; "
                                                "color: %2; }")
                                     .arg(ColourOf(bgr).name(), text.name()));
    picture_.update();
}

void TPictureController::Paint() {
    if (blank_) {
        QPainter(&picture_).fillRect(picture_.rect(), ColourOf(state_.Settings.BackgroundColour));
        return;
    }
    TDrawingInput input = DrawingInputOf(state_.Settings, state_.Project, state_.Output, inputs_);
    input.PaintBackground = false;
    const qreal ratio = picture_.devicePixelRatioF();
    // The pixmap is reused only while input, widget size and pixel ratio all match; a move to a
    // screen of another scale therefore draws anew.
    if (!drawn_ || !(drawn_->Input == input) || drawn_->Size != picture_.size() ||
        drawn_->Ratio != ratio) {
        // The pixmap is sized in device pixels: a 400 x 300 widget at ratio 1.5 gets 600 x 450,
        // while the painter goes on working in 400 x 300.
        QPixmap pixmap(picture_.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        QPainter painter(&pixmap);
        painter.fillRect(picture_.rect(), ColourOf(state_.Settings.BackgroundColour));
        // The section is drawn to its own scale, fitted into the picture window.
        const TPictureFit fit = PictureFitOf(input, picture_.width(), picture_.height());
        DrawFittedPartition(painter, input, fit,
                            ColourOf(ContrastTextColour(state_.Settings.BackgroundColour)));
        // Painting must end before the pixmap is copied into the kept drawing.
        painter.end();
        drawn_ = TDrawnPicture{std::move(input), picture_.size(), ratio, pixmap, fit};
    }
    pictureFit_ = drawn_->Fit;
    QPainter(&picture_).drawPixmap(0, 0, drawn_->Pixmap);
}

void TPictureController::DoubleClicked() {
    // The dialog starts from the colour last chosen in it, black at first, not from the present
    // background.
    if (const std::optional<QColor> c = services_.AskColour(colourDialogColour_)) {
        colourDialogColour_ = *c;
        // Red goes into the lowest byte: red 255, green 128, blue 0 give 255 + 128 * 256 = 33023.
        state_.Settings.BackgroundColour = c->red() | (c->green() << 8) | (c->blue() << 16);
    }
    // Written also when the dialog was cancelled: the colour kept.
    state_.Session.Store.WriteBackgroundColour(state_.Settings.BackgroundColour);
    ApplyBackgroundColour();
}

void TPictureController::MouseDown(Qt::MouseButton button, QPointF position) {
    // A blank drawing has no parts to choose.
    if (blank_) return;
    const QPoint p = DrawingPointAt(pictureFit_, position);
    const std::optional<TPropertiesSelection> chosen = PictureMouseDown(
        state_.Results.Drawing, state_.Calc.PartitionType, state_.Settings.Flags.ExpertMode,
        button == Qt::RightButton, p.x(), p.y(), propertiesSelection_);
    if (!chosen) return;
    // Kept even when no opener is set, so PropertiesSelection still reports the part.
    propertiesSelection_ = *chosen;
    // The properties dialog edits the part; its values go back into the fields and the
    // construction is calculated again.
    if (!openers_.EditPart) return;
    openers_.EditPart(propertiesSelection_);
    // The order matters: reading first keeps what the user typed in other fields, then the
    // dimensions are refreshed from the edited project and shown. Read later, the old field texts
    // would replace the dialog's values.
    services_.ReadInputs();
    RefreshDimensionEdits(state_.Settings, state_.Project, inputs_);
    services_.ShowInputs();
    services_.Calculate();
}

void TPictureController::MouseMove(QPointF position) {
    const QPoint p = DrawingPointAt(pictureFit_, position);
    pointerStatus_->setText(PointerStatusText(p.x(), p.y()));
}

// Returning true ends the event here, so the widget's own handler never sees it; other events pass
// through.
bool TPictureController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &picture_) return false;
    switch (event->type()) {
    case QEvent::Paint:
        Paint();
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        MouseDown(mouse->button(), mouse->position());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double click, release. The first release therefore still
        // calculates; the flag, set before the dialog opens, holds back the second.
        doubleClicked_ = true;
        DoubleClicked();
        return true;
    case QEvent::MouseButtonRelease: {
        // A single left click calculates; the release that ends a double click does not.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && !doubleClicked_;
        doubleClicked_ = false;
        if (click) services_.Calculate();
        return true;
    }
    case QEvent::MouseMove:
        MouseMove(static_cast<QMouseEvent*>(event)->position());
        return true;
    default:
        return false;
    }
}

} // namespace sorvo
