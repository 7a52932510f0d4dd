// The source dialog of the listening: which sound plays, how loud, and how it fades in.
#pragma once

#include "audiosettings.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TFormAudioSource;
}

namespace sorvo {

// What the dialog shows and the user changes; -1 for a list with no item selected.
struct TAudioSourceChoice {
    int SourceItem = -1;
    int ImpactItem = -1;
    int GainItem = -1;
    int RampItem = -1;
    QString WaveFileName;
    QString WaveFolder;
};

// The items that showing the dialog selects.
TAudioSourceChoice AudioSourceChoiceFromSettings(const TAudioSettings& s);
// Closing with Close: the source (the WAV file only when one is chosen, otherwise white
// noise), the impact source, the gain and the ramp-up time; a list with no item keeps its
// value.
void ApplyAudioSourceChoice(const TAudioSourceChoice& choice, TAudioSettings& s);

// A file picked in the file dialog, checked: on refusal `FileName` is empty and `Message`
// says why.
struct TWaveFilePick {
    QString FileName;
    QString Folder;
    QString Message;
    bool Accepted() const { return !FileName.isEmpty(); }
};
TWaveFilePick CheckPickedWaveFile(const QString& path);

class TFormAudioSource : public QDialog {
    Q_OBJECT
public:
    explicit TFormAudioSource(QWidget* parent = nullptr);
    ~TFormAudioSource() override;

    // Shows the dialog modally on `s`; Close writes the choice back, anything else nothing.
    int Edit(TAudioSettings& s);

    // Fills the controls (their signals blocked) and reads them back.
    void SetChoice(const TAudioSourceChoice& c);
    TAudioSourceChoice Choice() const;

    // Replaces the file dialog (tests); returns the chosen path or an empty text.
    std::function<QString(const QString& folder)> PickFile;
    // Replaces the message box (tests).
    std::function<void(const QString&)> ShowMessage;

private:
    void OtherWaveFileClicked();

    std::unique_ptr<Ui::TFormAudioSource> ui_;
    QString waveFileName_;
    QString waveFolder_;
};

} // namespace sorvo
