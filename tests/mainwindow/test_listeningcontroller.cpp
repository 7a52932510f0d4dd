// The listen buttons: start, stop and switch, the gains they set, the sources they choose
// and their fallbacks; driven with the null sound devices.
#include "audiosourcedialog.h"
#include "listeningcontroller.h"
#include "testapp.h"
#include "wavesource.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sorvo;
using sorvo::testing::TestApp;

namespace {

// Presses the listen buttons of one controller and checks the button images, the settings written
// back and the samples that come out. Rig hands its null devices to the controller but keeps raw
// pointers to them, so tests can pull output and feed input by hand. Controller and test share the
// settings `s`: a test changes them before a click and reads them after it. A result is set before
// the first click, because the receiver's filter takes its band gains from it.
struct Rig {
    TAudioSettings s;
    TNullAudioOutput* out = new TNullAudioOutput;
    TNullAudioInput* in = new TNullAudioInput;
    std::unique_ptr<TListeningController> c;
    QStringList messages;
    int changes = 0;
    Rig() {
        TestApp();
        InitAuralisation(s, QString());
        // Without a ramp the first samples pulled have their full level, so they can be compared
        // one for one with the clip.
        s.RampUpTime = 0;
        // The controller owns both devices from here, so `out` and `in` are valid only while `c`
        // lives. Being declared after `s`, `c` is also destroyed before it.
        c = std::make_unique<TListeningController>(s, std::unique_ptr<TAudioOutput>(out),
                                                   std::unique_ptr<TAudioInput>(in));
        c->ShowMessage = [this](const QString& m) { messages << m; };
        QObject::connect(c.get(), &TListeningController::PlaybackChanged, [this] { ++changes; });
        spectrum tl{};
        tl.fill(30.0);
        c->SetResult(tl, 1);
    }
    std::vector<std::int16_t> Pull(size_t n) {
        std::vector<std::int16_t> x(n);
        out->Pull(x);
        return x;
    }
};

std::vector<std::int16_t> Clip(const char* name) {
    return LoadSourceClip(name).Wave.Samples;
}

} // namespace

TEST(ListenButtons, SourcePlaysTheClipUnchangedAndKeepsTheUsersGain) {
    Rig r;
    r.s.OutputGain = 10;
    EXPECT_EQ(r.c->SourceButtonImage(), 0);
    EXPECT_EQ(r.c->ReceiverButtonImage(), 7);
    r.c->SourceButtonClicked();
    EXPECT_TRUE(r.c->IsPlaying());
    EXPECT_FALSE(r.c->ListeningToReceiver());
    EXPECT_TRUE(r.out->IsActive());
    EXPECT_EQ(r.c->SourceButtonImage(), 1);
    EXPECT_EQ(r.c->ReceiverButtonImage(), 7);
    EXPECT_EQ(r.s.OutputGain, 10);
    const auto pink = Clip("PINK_NOISE");
    // The samples match although the user's gain is 10: that gain is left out for the source, yet
    // stays in the settings.
    EXPECT_EQ(r.Pull(pink.size()), pink);
    // The source button again stops.
    r.c->SourceButtonClicked();
    EXPECT_FALSE(r.c->IsPlaying());
    EXPECT_FALSE(r.out->IsActive());
    EXPECT_EQ(r.c->SourceButtonImage(), 0);
    EXPECT_GE(r.changes, 2);
}

TEST(ListenButtons, ReceiverSwitchesFromTheSourceWithoutStoppingThePlayer) {
    Rig r;
    r.s.OutputGain = 3;
    r.c->SourceButtonClicked();
    // Moves well into the source clip, so the comparison below would fail if the receiver carried
    // on from this position.
    r.Pull(10000);
    r.c->ReceiverButtonClicked();
    EXPECT_TRUE(r.c->IsPlaying());
    EXPECT_TRUE(r.c->ListeningToReceiver());
    EXPECT_TRUE(r.out->IsActive());
    EXPECT_EQ(r.c->SourceButtonImage(), 0);
    EXPECT_EQ(r.c->ReceiverButtonImage(), 6);
    EXPECT_EQ(r.c->Engine().Filter().OutputGain(), 3);
    for (double g : r.c->Engine().Filter().BandGains()) EXPECT_EQ(g, 30.0);
    // The filtered clip from its start, as the engine built it.
    const auto heard = r.Pull(20000);
    const auto built = r.c->Engine().OutputCopy();
    // The three-argument std::equal does not check the second length, so the built clip must hold
    // at least the 20000 samples pulled.
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), built.begin()));
    // From the receiver to the source goes through a stop and plays the source.
    r.c->SourceButtonClicked();
    EXPECT_TRUE(r.c->IsPlaying());
    EXPECT_FALSE(r.c->ListeningToReceiver());
    // The filter's gain goes back from the user's 3 to 1 for the source.
    EXPECT_EQ(r.c->Engine().Filter().OutputGain(), 1);
    r.c->StopPlayback();
    r.c->ReceiverButtonClicked();
    // From silence the first click starts the receiver and the second stops it.
    r.c->ReceiverButtonClicked();
    EXPECT_FALSE(r.c->IsPlaying());
}

TEST(ListenButtons, FloorsPlayTheTappingMachineAttenuatedBy90MinusTheLevel) {
    Rig r;
    spectrum level{};
    level.fill(60.0);
    r.c->SetResult(level, 8);
    EXPECT_EQ(r.c->SourceButtonImage(), 4);
    r.c->SourceButtonClicked();
    EXPECT_EQ(r.c->SourceButtonImage(), 5);
    const auto tapping = Clip("TAPPING_NOISE");
    EXPECT_EQ(r.Pull(tapping.size()), tapping);
    r.c->ReceiverButtonClicked();
    // 90 - 60 = 30 in each band.
    for (double g : r.c->Engine().Filter().BandGains()) EXPECT_EQ(g, 30.0);
    r.s.ImpactSource = ImpactRain;
    r.c->StopPlayback();
    r.c->SourceButtonClicked();
    const auto rain = Clip("RAIN_NOISE");
    EXPECT_EQ(r.Pull(rain.size()), rain);
}

TEST(ListenButtons, WaveSourceWithoutAUsableFileFallsBackToWhiteNoise) {
    Rig r;
    const auto white = Clip("WHITE_NOISE");
    r.s.AudioSource = SourceWaveFile; // and no file
    r.c->SourceButtonClicked();
    EXPECT_TRUE(r.c->IsPlaying());
    EXPECT_EQ(r.s.AudioSource, SourceWhiteNoise);
    // A missing file name falls back silently; the unreadable file below gives a message.
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.Pull(white.size()), white);

    r.c->StopPlayback();
    // Needed again, because the first fallback wrote white noise into the settings.
    r.s.AudioSource = SourceWaveFile;
    r.s.WaveFileName = QStringLiteral("/nonexistent/gone.wav");
    r.c->SourceButtonClicked();
    EXPECT_TRUE(r.c->IsPlaying());
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0], QStringLiteral("Unable to open file."));
    EXPECT_EQ(r.s.AudioSource, SourceWhiteNoise);
    EXPECT_TRUE(r.s.WaveFileName.isEmpty());
    EXPECT_EQ(r.s.ListenMode, ListenClip);
    EXPECT_EQ(r.Pull(white.size()), white);
}

TEST(ListenButtons, LineInputStreamsThroughTheFilter) {
    Rig r;
    r.s.AudioSource = SourceLineInput;
    r.c->SourceButtonClicked();
    EXPECT_TRUE(r.in->IsActive());
    EXPECT_EQ(r.s.ListenMode, ListenLive);
    std::vector<std::int16_t> x(4410);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<std::int16_t>(i);
    std::vector<std::int16_t> heard;
    for (int k = 0; k < 6; ++k) {
        r.in->Feed(x);
        const auto got = r.Pull(4410);
        heard.insert(heard.end(), got.begin(), got.end());
    }
    // Some output may be silent, so the test asks only that not all 6 x 4410 = 26460 samples are
    // zero.
    EXPECT_NE(std::count(heard.begin(), heard.end(), 0), static_cast<long>(heard.size()));
    r.c->SourceButtonClicked();
    EXPECT_FALSE(r.in->IsActive());
}

TEST(ListenButtons, OpeningADialogStopsThePlayback) {
    Rig r;
    r.c->SourceButtonMouseUp(Qt::LeftButton, nullptr);
    ASSERT_TRUE(r.c->IsPlaying());
    TFormAudioSource& dialog = r.c->SourceDialog();
    // Queued beforehand, because SetSourceProperties returns only after the dialog closes; the
    // click runs inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton*>(QStringLiteral("BbCancel"))->click();
    });
    EXPECT_FALSE(r.c->SetSourceProperties(nullptr));
    EXPECT_FALSE(r.c->IsPlaying());
    EXPECT_FALSE(r.out->IsActive());

    r.c->ReceiverButtonClicked();
    ASSERT_TRUE(r.c->IsPlaying());
    QTimer::singleShot(0, [&r] {
        // The test holds no pointer to the receiver dialog, so it looks up the modal window open
        // at that moment.
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>(QStringLiteral("BbClose"))->click();
    });
    r.c->ReceiverButtonMouseUp(Qt::RightButton, nullptr);
    EXPECT_FALSE(r.c->IsPlaying());
    EXPECT_EQ(TListeningController::SourceButtonHint(),
              QStringLiteral("left click to hear the source, right click for properties"));
}
