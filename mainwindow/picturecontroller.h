// The construction drawing of the main window: the picture window painted to its own scale,
// the pointer position in the status bar, a click that calculates, a double click for the
// background colour, and in expert mode a right click that opens the properties of the part
// under the pointer (through the EditPart opener).
#pragma once

#include "appstate.h"
#include "drawinggeometry.h"
#include "mainservices.h"
#include "picturewindow.h"
#include "windowopeners.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSize>

#include <optional>

class QLabel;
class QStatusBar;
class QTabBar;
class QWidget;

namespace sorvo {

class TWindowBinding;

class TPictureController : public QObject {
    Q_OBJECT
public:
    TPictureController(TAppState& state, TMainInputs& inputs, TWindowBinding& binding,
                       TMainServices& services, const TWindowOpeners& openers, QWidget& picture,
                       QWidget& backgroundPanel, QTabBar& partitionTabs, QStatusBar& statusBar,
                       QObject* parent);

    // The part of the construction the last right click on the drawing chose.
    const TPropertiesSelection& PropertiesSelection() const { return propertiesSelection_; }
    // The drawing's background and the chosen partition tab in the settings' colour.
    void ApplyBackgroundColour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();
    void DoubleClicked();
    void MouseDown(Qt::MouseButton button, QPointF position);
    void MouseMove(QPointF position);

    TAppState& state_;
    TMainInputs& inputs_;
    TMainServices& services_;
    const TWindowOpeners& openers_;
    QWidget& picture_;
    QWidget& backgroundPanel_;
    QTabBar& partitionTabs_;
    QLabel* pointerStatus_ = nullptr;
    TPropertiesSelection propertiesSelection_;
    QColor colourDialogColour_ = Qt::black;
    TPictureFit pictureFit_; // how the last painting fitted the drawing into the window
    bool doubleClicked_ = false;
    // Blank after a calculation that stopped, until the next one draws the construction.
    bool blank_ = false;
    // The drawing as last painted: painted again only when what it shows or the window's size
    // changes.
    struct TDrawnPicture {
        TDrawingInput Input;
        QSize Size;
        qreal Ratio = 1;
        QPixmap Pixmap;
        TPictureFit Fit;
    };
    std::optional<TDrawnPicture> drawn_;
};

} // namespace sorvo
