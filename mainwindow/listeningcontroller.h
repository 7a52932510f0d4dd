// Listening through the element: what the main window's two listen buttons and their
// right clicks do. The source button plays the source unchanged, the receiver button plays
// it filtered by the predicted transmission loss (for floors and roofs by 90 dB minus the
// predicted level).
#pragma once

#include "audioio.h"
#include "audiosettings.h"
#include "bands.h"
#include "listeningengine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace sorvo {

class TFormAudioSource;
class TFmreceiverProperties;

class TListeningController : public QObject {
    Q_OBJECT
public:
    // `settings` lives as long as the controller; null devices stand for a missing card.
    TListeningController(TAudioSettings& settings, std::unique_ptr<TAudioOutput> output,
                         std::unique_ptr<TAudioInput> input, QObject* parent = nullptr);
    // The sound card where there is one, looked up at the first listen (soundcardmodule.h):
    // making the controller asks the system for no device and loads no sound library.
    explicit TListeningController(TAudioSettings& settings, QObject* parent = nullptr);
    ~TListeningController() override;

    // The current result and construction kind, read by the next receiver start.
    void SetResult(const spectrum& resultSpectrum, int constructionKind);
    int ConstructionKind() const { return constructionKind_; }

    // Left clicks: start, stop or switch. A click on the playing button stops it; the
    // receiver button while the source plays switches without stopping the player.
    void SourceButtonClicked();
    void ReceiverButtonClicked();
    // Right clicks: stop, then show the dialog modally on `parent`. True when closed with
    // Close.
    bool SetSourceProperties(QWidget* parent);
    bool SetReceiveProperties(QWidget* parent);

    // The buttons' mouse-up handlers: the left button plays, the right opens the dialog.
    void SourceButtonMouseUp(Qt::MouseButton button, QWidget* parent);
    void ReceiverButtonMouseUp(Qt::MouseButton button, QWidget* parent);
    // The buttons' hints.
    static QString SourceButtonHint();
    static QString ReceiverButtonHint();

    void StartPlayback();
    void StopPlayback();

    bool IsPlaying() const { return s_.Playing; }
    bool ListeningToReceiver() const { return s_.ListeningToReceiver; }
    // The button images of the image list: source 0 released and 1 pressed (4 and 5 for
    // floors), receiver 7 released and 6 pressed.
    int SourceButtonImage() const;
    int ReceiverButtonImage() const;

    TAudioSettings& Settings() { return s_; }
    // The engine and the devices, made at their first use (the engine's buffers are large).
    TListeningEngine& Engine();
    TAudioOutput& Output();
    TAudioInput& Input();

    // Shows a message to the user; a message box on the dialog parent unless replaced.
    std::function<void(const QString&)> ShowMessage;
    // Where the dialogs and messages appear.
    void SetDialogParent(QWidget* parent);
    // The dialogs, created on first use (tests drive them).
    TFormAudioSource& SourceDialog();
    TFmreceiverProperties& ReceiverDialog();

signals:
    // Playing, stopped or switched: the buttons show the new state.
    void PlaybackChanged();

private:
    void ShowMessagesInBoxes();
    bool LoadSource();
    void FallBackToWhiteNoise(const QString& message);

    TAudioSettings& s_;
    // Null until first used.
    std::unique_ptr<TListeningEngine> engine_;
    std::unique_ptr<TAudioOutput> output_;
    std::unique_ptr<TAudioInput> input_;
    spectrum result_{};
    int constructionKind_ = 0;
    QPointer<QWidget> dialogParent_;
    std::unique_ptr<TFormAudioSource> sourceDialog_;
    std::unique_ptr<TFmreceiverProperties> receiverDialog_;
};

} // namespace sorvo
