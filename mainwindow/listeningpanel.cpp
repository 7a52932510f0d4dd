/*
 * Puts the two listen buttons on the drawing and keeps them in step with the listening controller.
 * Left clicks reach the controller through the buttons' clicked signal, right clicks through the
 * event filter, and ShowButtons then copies the controller's state back to the buttons. Each
 * calculation hands over a new result if there is one and places the boxes again, as does a resize
 * of the picture. The controller can be exchanged for one with other devices, so connections are
 * made in a method of their own.
 */
#include "listeningpanel.h"

#include "audioio.h"
#include "drawingbridge.h"
#include "listenbuttons.h"
#include "listeningcontroller.h"
#include "picturewindow.h"
#include "ui_resultspanel.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace sorvo {

TListeningPanel::TListeningPanel(TAppState& state, TMainInputs& inputs, TAudioSettings& audio,
                                 TMainServices& services, QWidget& picture,
                                 ::Ui::TResultsPanel& results, QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), audio_(audio), services_(services),
      picture_(picture), results_(results) {
    // The controller has both a QObject parent and a unique_ptr; the pointer deletes it first,
    // which takes it off the parent's list, so it is deleted once.
    listening_ = std::make_unique<TListeningController>(audio_, this);
    listening_->SetDialogParent(services_.DialogParent());
    listening_->ShowMessage = [this](const QString& text) {
        services_.ShowUserMessage({TMessageKind::Information, text});
    };
    // The two boxes sit on the drawing, beside the element's faces.
    for (QWidget* box : {results_.audio_ShowSourcesBox, results_.audio_ListenFilteredBox}) {
        box->setParent(&picture_);
        box->setAutoFillBackground(true);
        // Changing the parent hides a widget in Qt, so it has to be shown again.
        box->show();
    }
    for (QPushButton* button : {results_.BbListenToSource, results_.BbListenToReceive}) {
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
        button->installEventFilter(this);
    }
    Retranslate();
    picture_.installEventFilter(this);
    ConnectButtons();
}

TListeningPanel::~TListeningPanel() = default;

void TListeningPanel::Retranslate() {
    for (QPushButton* button : {results_.BbListenToSource, results_.BbListenToReceive}) {
        // The form's text moves to the accessible name before it is cleared. On a repeated call
        // with no new text the name already set is kept.
        if (!button->text().isEmpty()) button->setAccessibleName(button->text());
        button->setText(QString());
    }
    results_.BbListenToSource->setToolTip(TListeningController::SourceButtonHint());
    results_.BbListenToReceive->setToolTip(TListeningController::ReceiverButtonHint());
}

void TListeningPanel::SetAudioDevices(std::unique_ptr<TAudioOutput> output,
                                      std::unique_ptr<TAudioInput> input) {
    // Playing is in the settings both controllers share; left true, it would make the new one show
    // a pressed button with nothing running.
    listening_->StopPlayback();
    auto next =
        std::make_unique<TListeningController>(audio_, std::move(output), std::move(input), this);
    // AfterCalculation passes on new results only, so without this the receiver would be filtered
    // by an empty spectrum until the next one.
    next->SetResult(state_.Results.ResultSpectrum, state_.Results.ConstructionKind);
    next->SetDialogParent(services_.DialogParent());
    next->ShowMessage = listening_->ShowMessage;
    // The old controller is destroyed here, so a reference taken from Listening() before is no
    // longer valid.
    listening_ = std::move(next);
    ConnectButtons();
}

void TListeningPanel::ConnectButtons() {
    // Through the controller as context: a replaced controller takes its connections along.
    connect(results_.BbListenToSource, &QPushButton::clicked, listening_.get(), [this] {
        listening_->SourceButtonClicked();
        ShowButtons();
    });
    connect(results_.BbListenToReceive, &QPushButton::clicked, listening_.get(), [this] {
        listening_->ReceiverButtonClicked();
        ShowButtons();
    });
    connect(listening_.get(), &TListeningController::PlaybackChanged, this,
            [this] { ShowButtons(); });
    ShowButtons();
}

// Without a new result the controller keeps the last one, but the buttons and boxes are still
// brought up to date.
void TListeningPanel::AfterCalculation(bool newResult) {
    if (newResult)
        listening_->SetResult(state_.Results.ResultSpectrum, state_.Results.ConstructionKind);
    ShowButtons();
    PlaceBoxes();
}

void TListeningPanel::StopPlayback() {
    listening_->StopPlayback();
}

// Both rows are rebuilt from the controller on each call, so a checkable button that toggled
// itself on a click is put right. A box's visibility depends on its button's isHidden, the
// button's own state: isVisible would also be false because the box is hidden, and the box could
// never come back.
void TListeningPanel::ShowButtons() {
    const bool playing = listening_->IsPlaying();
    const bool receiver = listening_->ListeningToReceiver();
    struct {
        QPushButton* button;
        QWidget* box;
        int image;
        bool down;
    } const buttons[] = {
        {results_.BbListenToSource, results_.audio_ShowSourcesBox, listening_->SourceButtonImage(),
         playing && !receiver},
        {results_.BbListenToReceive, results_.audio_ListenFilteredBox,
         listening_->ReceiverButtonImage(), playing && receiver},
    };
    for (size_t k = 0; k < std::size(buttons); ++k) {
        const auto& b = buttons[k];
        // Setting the check mark emits toggled; blocked, it stays a matter of display.
        QSignalBlocker block(b.button);
        // A new icon repaints the button: set only when the image changes.
        if (shownImages_[k] != b.image) {
            b.button->setIcon(ListenButtonImage(b.image));
            shownImages_[k] = b.image;
        }
        b.button->setChecked(b.down);
        // The box follows its button (no listening for some elements) and the setting.
        b.box->setVisible(state_.Settings.ShowAuralisationButtons && !b.button->isHidden());
    }
}

void TListeningPanel::PlaceBoxes() {
    QWidget* source = results_.audio_ShowSourcesBox;
    QWidget* receiver = results_.audio_ListenFilteredBox;
    // The placement works with the boxes' sizes, so these are settled first.
    source->adjustSize();
    receiver->adjustSize();
    // The drawing as the picture window fits it.
    const QSize picture = picture_.size();
    const TPictureFit fit =
        PictureFitOf(DrawingInputOf(state_.Settings, state_.Project, state_.Output, inputs_),
                     picture.width(), picture.height());
    const TListenBoxPlacement at = PlaceListenBoxes(
        state_.Results.Drawing, state_.Calc.PartitionType, state_.Project.SoundFieldSettings, fit,
        picture, source->size(), receiver->size());
    source->move(at.Source);
    receiver->move(at.Receiver);
    // Raising repaints a box even when it is on top already: only when something covers it.
    const QObjectList& onPicture = picture_.children();
    const qsizetype n = onPicture.size();
    // Children are listed from bottom to top: with four of them, the source has to be at index 2
    // and the receiver at 3. Raising the receiver last gives just this order, so the next call
    // finds nothing to do.
    if (n < 2 || onPicture[n - 2] != source || onPicture[n - 1] != receiver) {
        source->raise();
        receiver->raise();
    }
}

bool TListeningPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &picture_) {
        // Qt sends the resize event once the widget has its new size, so PlaceBoxes measures the
        // right one. The picture still gets the event.
        if (event->type() == QEvent::Resize) PlaceBoxes();
        return false;
    }
    // The listen buttons' right click opens their dialog; the left click is their click.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == results_.BbListenToSource) {
            listening_->SourceButtonMouseUp(Qt::RightButton, services_.DialogParent());
            ShowButtons();
            // The release is used up here; left releases pass on and become the button's click.
            return true;
        }
        if (watched == results_.BbListenToReceive) {
            listening_->ReceiverButtonMouseUp(Qt::RightButton, services_.DialogParent());
            ShowButtons();
            return true;
        }
    }
    return false;
}

} // namespace sorvo
