// Playback through a real sound server: the receiver sound is played into the null sink
// `sorvo_null` that scripts/start-audio.sh sets up, recorded from its monitor, and its
// band levels compared with those of the recorded source sound.
#include "../audio/bandlevels.h"
#include "listeningcontroller.h"
#include "qtaudio.h"
#include "testapp.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

using namespace sorvo;
using sorvo::testing::BandOf;
using sorvo::testing::TestApp;

namespace {

const QByteArray kSink = "sorvo_null";
const QByteArray kMonitor = "sorvo_null_input";

// Waits with the event loop running, since a plain sleep would hold up the Qt events that playing
// and recording may need. The short sleep in each round keeps the loop from taking a whole
// processor.
void Spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Records `ms` of the monitor while the controller plays.
std::vector<std::int16_t> Record(int ms) {
    // Guards the samples, because the recorder may deliver them from a thread other than the one
    // that waits here.
    std::mutex lock;
    std::vector<std::int16_t> got;
    TQtAudioInput recorder(kMonitor);
    QString error;
    // A recorder that does not start is noted as a failure and the function goes on; the recording
    // then stays empty and the size checks in the test stop it.
    EXPECT_TRUE(recorder.Start(
        [&](std::span<const std::int16_t> s) {
            std::lock_guard guard(lock);
            got.insert(got.end(), s.begin(), s.end());
        },
        error))
        << error.toStdString();
    Spin(ms);
    recorder.Stop();
    std::lock_guard guard(lock);
    return got;
}

} // namespace

TEST(SoundServer, ReceiverSoundThroughTheNullSinkFollowsThePredictedLoss) {
    TestApp();
    if (FindAudioOutput(kSink).isNull() || FindAudioInput(kMonitor).isNull()) {
        const char* why = "no sound server with the null sink sorvo_null and its monitor "
                          "input sorvo_null_input (scripts/start-audio.sh starts one)";
        // On a machine that is expected to have sound, a missing device fails the test; elsewhere
        // it is skipped.
        if (std::getenv("SORVO_REQUIRE_AUDIO") != nullptr || std::getenv("CI") != nullptr)
            FAIL() << why;
        GTEST_SKIP() << why;
    }

    TAudioSettings s;
    InitAuralisation(s, QString());
    s.RampUpTime = 0;
    s.AudioSource = SourcePinkNoise;
    TListeningController c(s, std::make_unique<TQtAudioOutput>(kSink),
                           std::make_unique<TNullAudioInput>());
    QStringList messages;
    c.ShowMessage = [&](const QString& m) { messages << m; };
    // 10 dB up to 500 Hz, 30 dB from 2 kHz on, a straight line between.
    spectrum tl{};
    for (int b = 0; b < kBandCount; ++b)
        tl[b] = BandCentres[b] <= 500 ? 10.0 : (BandCentres[b] >= 2000 ? 30.0 : 20.0);
    // From 500 Hz to 2 kHz there are six third-octave steps for 20 dB, 3.33 dB each: 13.3, 16.7,
    // 20.0, 23.3, 26.7. These replace the flat 20 dB the loop has put between the two ends.
    tl[BandOf(630)] = 13.3;
    tl[BandOf(800)] = 16.7;
    tl[BandOf(1000)] = 20.0;
    tl[BandOf(1250)] = 23.3;
    tl[BandOf(1600)] = 26.7;
    c.SetResult(tl, 1);

    c.SourceButtonClicked();
    ASSERT_TRUE(c.IsPlaying()) << messages.join(QLatin1Char('\n')).toStdString();
    // The start of the playback is left out of the recording, here and after the change to the
    // receiver sound.
    Spin(400);
    const auto source = Record(3000);
    c.ReceiverButtonClicked();
    ASSERT_TRUE(c.IsPlaying() && c.ListeningToReceiver());
    Spin(400);
    const auto receiver = Record(3000);
    c.StopPlayback();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    ASSERT_GT(source.size(), 44100u * 1) << "the monitor delivered too little";
    ASSERT_GT(receiver.size(), 44100u * 1) << "the monitor delivered too little";
    EXPECT_GT(sorvo::testing::RmsDbfs(source), -30.0) << "the source recording is silent";
    // The limit lies 30 dB below that of the source, the greatest loss set above.
    EXPECT_GT(sorvo::testing::RmsDbfs(receiver), -60.0) << "the receiver recording is silent";

    const spectrum ls = sorvo::testing::MeasureBandLevels(source);
    const spectrum lr = sorvo::testing::MeasureBandLevels(receiver);
    for (double fc : {125.0, 250.0, 500.0, 1000.0, 2000.0, 3150.0, 4000.0}) {
        const int b = BandOf(fc);
        // Taking the difference of two recordings made the same way cancels the source's own
        // spectrum and a constant gain on the path. At 2 kHz a loss of 30 dB may measure 28.5 to
        // 31.5 dB.
        EXPECT_NEAR(ls[b] - lr[b], tl[b], 1.5) << fc << " Hz";
    }
}
