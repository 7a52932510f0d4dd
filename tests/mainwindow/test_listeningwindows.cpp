// The listening dialogs and the small windows: what they decide, driven without showing
// them where possible, and through their buttons where the decision is the window's.
#include "aboutbox.h"
#include "audiosourcedialog.h"
#include "numeric.h"
#include "progresswindow.h"
#include "receiverdialog.h"
#include "testapp.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

using namespace sorvo;
using sorvo::testing::TestApp;

namespace {

// Checks the listening dialogs and small windows on two levels: plain functions that turn settings
// into item numbers, captions or positions, and the real windows worked through their buttons. A
// modal dialog blocks its caller, so WhenShown must queue the clicks before Edit or exec is
// called. Tests then compare the settings with what they were before, since Close has to store and
// Cancel has to leave them alone. WriteSine makes real sound files in a temporary folder, and
// replaced PickFile and ShowMessage handlers keep file and message boxes from opening.
TAudioSettings StartSettings() {
    TAudioSettings s;
    InitAuralisation(s, QStringLiteral("/start"));
    return s;
}

// Runs `action` once the dialog's event loop is running, then presses `button`.
void WhenShown(QWidget& dialog, const char* button, std::function<void()> action = {}) {
    // A zero timer fires at the next pass of an event loop, which here is the one the dialog
    // starts. With the dialog as its context, it is dropped if the dialog is destroyed first.
    // `button` is kept as a bare pointer, so pass a string literal.
    QTimer::singleShot(0, &dialog, [&dialog, button, action] {
        // The action goes first, because the button press ends the dialog and later clicks would
        // no longer count.
        if (action) action();
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

// Writes a mono 16-bit sine and returns its path. `frames` divided by `rate` is the length in
// seconds, so 8000 frames at 8000 Hz last one second.
QString WriteSine(const QTemporaryDir& dir, const char* name, int rate, sf_count_t frames) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    std::vector<short> x(static_cast<size_t>(frames));
    for (sf_count_t i = 0; i < frames; ++i)
        x[static_cast<size_t>(i)] =
            static_cast<short>(RoundInt(8000 * std::sin(0.05 * static_cast<double>(i))));
    // The count is in frames, which equals the number of samples only because there is one
    // channel.
    sf_writef_short(f, x.data(), frames);
    // Closing completes the file, so it must happen before the path is handed to a reader.
    sf_close(f);
    return path;
}

} // namespace

TEST(AudioSourceChoice, ShowsTheSettingsAndCloseWritesThemBack) {
    TAudioSettings s = StartSettings();
    s.OutputGain = 30;
    s.RampUpTime = 3;
    s.AudioSource = SourceSpeech;
    s.ImpactSource = ImpactRain;
    const TAudioSourceChoice c = AudioSourceChoiceFromSettings(s);
    // The items count from zero: gain factors 1, 3, 10, 30, 100 put 30 at item 3, and ramps of 0,
    // 1 and 3 seconds put 3 at item 2.
    EXPECT_EQ(c.GainItem, 3);
    EXPECT_EQ(c.RampItem, 2);
    EXPECT_EQ(c.SourceItem, 2);
    EXPECT_EQ(c.ImpactItem, 1);

    // Unchanged items give the same settings back.
    TAudioSettings back = s;
    ApplyAudioSourceChoice(c, back);
    EXPECT_EQ(back.OutputGain, 30);
    EXPECT_EQ(back.RampUpTime, 3);
    EXPECT_EQ(back.AudioSource, SourceSpeech);
    EXPECT_EQ(back.ImpactSource, ImpactRain);

    struct Case {
        int source, gain, ramp;
        QString file;
        std::uint8_t audio;
        int factor, seconds;
    };
    // Each case starts again from the speech choice with gain 30 and ramp 3, so nothing carries
    // over from the case before. In the last one, items of -1 mean no selection, and the settings
    // keep their 30 and 3.
    for (const Case& k :
         {Case{0, 0, 0, {}, SourceWhiteNoise, 1, 0}, Case{1, 1, 1, {}, SourcePinkNoise, 3, 1},
          Case{3, 2, 2, QStringLiteral("/x/a.wav"), SourceWaveFile, 10, 3},
          Case{3, 4, 1, {}, SourceWhiteNoise, 100, 1}, // no file: white noise
          Case{4, -1, -1, {}, SourceLineInput, 30, 3}}) {
        TAudioSourceChoice ch = c;
        ch.SourceItem = k.source;
        ch.GainItem = k.gain;
        ch.RampItem = k.ramp;
        ch.WaveFileName = k.file;
        TAudioSettings t = s;
        ApplyAudioSourceChoice(ch, t);
        EXPECT_EQ(t.AudioSource, k.audio) << k.source;
        EXPECT_EQ(t.OutputGain, k.factor) << k.gain;
        EXPECT_EQ(t.RampUpTime, k.seconds) << k.ramp;
        EXPECT_EQ(t.WaveFileName, k.file);
    }
    // A value not offered selects nothing; no item keeps the value.
    s.OutputGain = 7;
    // 7 is not among the factors, so no item matches.
    EXPECT_EQ(AudioSourceChoiceFromSettings(s).GainItem, -1);
}

TEST(AudioSourceChoice, PickedFilesAreCheckedAndRefusalsSaid) {
    TestApp();
    QTemporaryDir dir;
    const TWaveFilePick ok = CheckPickedWaveFile(WriteSine(dir, "ok.wav", 44100, 44100));
    EXPECT_TRUE(ok.Accepted());
    EXPECT_TRUE(ok.Message.isEmpty());
    // The folder comes from the picked path, so the settings can remember where the user was.
    EXPECT_EQ(ok.Folder, dir.path());
    const TWaveFilePick low = CheckPickedWaveFile(WriteSine(dir, "low.wav", 8000, 8000));
    EXPECT_FALSE(low.Accepted());
    // A refused rate is reported with the bare file name, while the missing file below is reported
    // with its full path.
    EXPECT_TRUE(low.Message.startsWith(QStringLiteral("low.wav is 8000 Hz")));
    const QString missing = dir.filePath(QStringLiteral("gone.wav"));
    const TWaveFilePick gone = CheckPickedWaveFile(missing);
    EXPECT_FALSE(gone.Accepted());
    EXPECT_EQ(gone.Message, missing + QStringLiteral("  Error opening file."));
}

TEST(AudioSourceDialog, CloseStoresCancelChangesNothing) {
    TestApp();
    TFormAudioSource dialog;
    TAudioSettings s = StartSettings();
    const TAudioSettings before = s;
    // The choices are really changed before Cancel, so the test would notice a dialog that writes
    // to the settings on each click.
    WhenShown(dialog, "BbCancel", [&] {
        dialog.findChild<QRadioButton*>(QStringLiteral("RbSpeech"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("RbGain40"))->click();
    });
    EXPECT_EQ(dialog.Edit(s), QDialog::Rejected);
    EXPECT_EQ(s.AudioSource, before.AudioSource);
    EXPECT_EQ(s.OutputGain, before.OutputGain);

    WhenShown(dialog, "BbClose", [&] {
        dialog.findChild<QRadioButton*>(QStringLiteral("RbSpeech"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("RbGain40"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("RbRamp3"))->click();
    });
    // The same dialog object is used again after the cancel, so Edit has to load its buttons
    // afresh from the settings.
    EXPECT_EQ(dialog.Edit(s), QDialog::Accepted);
    EXPECT_EQ(s.AudioSource, SourceSpeech);
    // 40 dB is a factor of 100, as 20 x log10(100) = 40.
    EXPECT_EQ(s.OutputGain, 100);
    EXPECT_EQ(s.RampUpTime, 3);
    EXPECT_EQ(s.ImpactSource, before.ImpactSource);
    // Opening and closing again leaves everything as it was.
    const TAudioSettings now = s;
    // With no clicks in between, Close writes back just what Edit loaded; a value lost on the way
    // in or out would show here.
    WhenShown(dialog, "BbClose");
    dialog.Edit(s);
    EXPECT_EQ(s.AudioSource, now.AudioSource);
    EXPECT_EQ(s.OutputGain, now.OutputGain);
    EXPECT_EQ(s.RampUpTime, now.RampUpTime);
}

TEST(AudioSourceDialog, OtherWaveFileCancelledOrRefusedEndsAsWhiteNoise) {
    TestApp();
    QTemporaryDir dir;
    TFormAudioSource dialog;
    QStringList messages;
    dialog.ShowMessage = [&](const QString& m) { messages << m; };
    TAudioSettings s = StartSettings();

    // The file dialog is cancelled: no file, so Close gives white noise.
    QString askedFolder;
    // An empty string is what a cancelled file box returns. The folder is recorded to show that
    // the picker opens where the settings point.
    dialog.PickFile = [&](const QString& folder) {
        askedFolder = folder;
        return QString();
    };
    WhenShown(dialog, "BbClose",
              [&] { dialog.findChild<QRadioButton*>(QStringLiteral("RbOtherWaveFile"))->click(); });
    dialog.Edit(s);
    EXPECT_EQ(askedFolder, QStringLiteral("/start"));
    EXPECT_EQ(s.AudioSource, SourceWhiteNoise);
    EXPECT_TRUE(s.WaveFileName.isEmpty());

    // A refused file: its message, and white noise.
    const QString low = WriteSine(dir, "low.wav", 8000, 8000);
    dialog.PickFile = [&](const QString&) { return low; };
    WhenShown(dialog, "BbClose",
              [&] { dialog.findChild<QRadioButton*>(QStringLiteral("RbOtherWaveFile"))->click(); });
    dialog.Edit(s);
    // One message in all: the cancelled pick before it said nothing.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("low.wav is 8000 Hz")));
    EXPECT_EQ(s.AudioSource, SourceWhiteNoise);
    EXPECT_TRUE(s.WaveFileName.isEmpty());
    // The folder is remembered even though the file in it was refused.
    EXPECT_EQ(s.WaveFolder, dir.path());

    // An accepted file is the source.
    const QString good = WriteSine(dir, "good.wav", 22050, 22050);
    dialog.PickFile = [&](const QString&) { return good; };
    WhenShown(dialog, "BbClose",
              [&] { dialog.findChild<QRadioButton*>(QStringLiteral("RbOtherWaveFile"))->click(); });
    dialog.Edit(s);
    EXPECT_EQ(s.AudioSource, SourceWaveFile);
    EXPECT_EQ(s.WaveFileName, good);
    // Still the one message from the refused file; 22050 Hz is accepted without a word.
    EXPECT_EQ(messages.size(), 1);
}

TEST(ReceiverDialog, GainItemsAndFactors) {
    TAudioSettings s = StartSettings();
    for (int item = 0; item < 5; ++item) {
        ApplyReceiverGain(item, s);
        EXPECT_EQ(s.OutputGain, kOutputGainFactors[static_cast<size_t>(item)]);
        // The fallback of -1 is no valid item, so a factor that is not found cannot pass as a
        // match.
        EXPECT_EQ(ReceiverGainItem(s, -1), item);
    }
    s.OutputGain = 5; // not offered: the selection stays
    EXPECT_EQ(ReceiverGainItem(s, 2), 2);
    ApplyReceiverGain(-1, s);
    // Item -1 stands for no selection and leaves the factor of 5 in place.
    EXPECT_EQ(s.OutputGain, 5);

    TestApp();
    TFmreceiverProperties dialog;
    s.OutputGain = 10;
    WhenShown(dialog, "BbClose", [&] {
        // Checked inside the action, when Edit has already loaded the factor 10, the third item,
        // and the dialog is still open.
        EXPECT_EQ(dialog.GainItem(), 2);
        dialog.findChild<QRadioButton*>(QStringLiteral("RbGain30"))->click();
    });
    EXPECT_EQ(dialog.Edit(s), QDialog::Accepted);
    EXPECT_EQ(s.OutputGain, 30);
    WhenShown(dialog, "BbCancel",
              [&] { dialog.findChild<QRadioButton*>(QStringLiteral("RbGain0"))->click(); });
    dialog.Edit(s);
    EXPECT_EQ(s.OutputGain, 30);
}

TEST(AboutWindow, VersionTextAndExpertModeFromTheProgramPicture) {
    // "Version 7.0" has 11 characters and escapes the cut; ".13" is added after it.
    EXPECT_EQ(VersionCaption(QStringLiteral("Version ")), QStringLiteral("Version 7.0.13"));
    // Prefix and version together are cut to 12 characters.
    EXPECT_EQ(VersionCaption(QStringLiteral("Versionsnummer ")), QStringLiteral("Versionsnumm.13"));

    TestApp();
    TProgramFlags flags;
    TAboutBox about(flags, CountrySetting::UK);
    EXPECT_EQ(about.VersionLabelText(), QStringLiteral("Version 7.0.13"));
    QWidget* icon = about.ProgramIconWidget();
    auto doubleClick = [icon] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(10, 10),
                      icon->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the flag can be read on the next line.
        QApplication::sendEvent(icon, &e);
    };
    doubleClick();
    // The box works on the caller's flags, not on a copy, and each double click turns the mode
    // over.
    EXPECT_TRUE(flags.ExpertMode);
    doubleClick();
    EXPECT_FALSE(flags.ExpertMode);

    // Set after the box was built, yet the label shows it: the text is fetched later than the
    // constructor.
    about.CopyrightText = [] { return QStringLiteral("Owner line"); };
    WhenShown(about, "OKBtn");
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_EQ(about.CopyrightLabelText(), QStringLiteral("Owner line"));
}

TEST(ContactWindow, NewZealandGetsTheSecondAddress) {
    TestApp();
    const QString nz = ContactAddress(CountrySetting::NewZealand);
    const QString usa = ContactAddress(CountrySetting::USA);
    EXPECT_NE(nz, usa);
    EXPECT_TRUE(nz.contains(QStringLiteral("New Zealand")));
    for (CountrySetting r : {CountrySetting::Australia, CountrySetting::UK, CountrySetting::Sweden})
        EXPECT_EQ(ContactAddress(r), usa);
    EXPECT_EQ(TContact(CountrySetting::NewZealand).AddressText(), nz);
    EXPECT_EQ(TContact(CountrySetting::USA).AddressText(), usa);
}

TEST(ProgressWindow, PositionFollowsTheFraction) {
    EXPECT_EQ(ProgressPosition(0, 100, 0.5), 50);
    EXPECT_EQ(ProgressPosition(0, 100, 1.0), 100);
    EXPECT_EQ(ProgressPosition(0, 100, 0.125), 12); // 12.5 to even
    EXPECT_EQ(ProgressPosition(0, 100, 1.7), 100);
    EXPECT_EQ(ProgressPosition(0, 100, -0.2), 0);
    // Not a number fails every ordered comparison, so limits alone need not catch it; the position
    // must still come out as 0.
    EXPECT_EQ(ProgressPosition(0, 100, std::nan("")), 0);

    TestApp();
    TProgressBarForm form;
    form.ShowProgress(QStringLiteral("Loading the library"));
    EXPECT_TRUE(form.isVisible());
    for (double t : {0.2, 0.4, 0.6, 0.8}) form.UpdateProgress(t);
    EXPECT_EQ(form.Position(), 80);
    // Only the start is compared, which leaves room for text after the caption.
    EXPECT_TRUE(form.Text().startsWith(QStringLiteral("Loading the library")));
    form.Finish();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Position(), 80); // kept for the next use
}
