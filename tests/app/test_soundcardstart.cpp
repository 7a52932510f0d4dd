// The program's start plays no sound and so loads no sound library: Qt Multimedia, the
// sound card's module and libsndfile (with its codecs) come with the first listen, which
// then plays or says that there is no sound output, as it would have with the devices made
// at the start.
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "mainwindowenv.h"
#include "programwindows.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace sorvo::testing {
namespace {

// The shared libraries mapped into this process.
QByteArray MappedLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    return maps.readAll();
}

TEST(SoundCardAtStart, TheWindowLoadsNoSoundLibraryUntilTheFirstListen) {
    if (MappedLibraries().isEmpty()) GTEST_SKIP() << "no /proc/self/maps on this system";
    TProgramParts parts;
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.W().SetOpeners(MakeWindowOpeners(f.W(), parts));
    QTest::qWait(50); // what the first paint's events bring
    const QByteArray atStart = MappedLibraries();
    EXPECT_FALSE(atStart.contains("libQt6Multimedia"));
    EXPECT_FALSE(atStart.contains("libsorvo_soundcard"));
    EXPECT_FALSE(atStart.contains("libpulse"));
    EXPECT_FALSE(atStart.contains("libsndfile"));

    f.Messages.clear();
    auto* source = f.C<QPushButton>("BbListenToSource");
    ASSERT_NE(source, nullptr);
    QTest::mouseClick(source, Qt::LeftButton);
    const QByteArray afterListen = MappedLibraries();
    EXPECT_TRUE(afterListen.contains("libsorvo_soundcard"));
    EXPECT_TRUE(afterListen.contains("libQt6Multimedia"));
    EXPECT_TRUE(afterListen.contains("libsndfile"));
    TListeningController& listening = f.W().ListeningPanel().Listening();
    if (listening.IsPlaying()) {
        // A sound server answers: the source plays.
        EXPECT_TRUE(f.Messages.empty());
        EXPECT_TRUE(source->isChecked());
        listening.StopPlayback();
    } else {
        // None: the same message as a machine without a sound card has always given.
        ASSERT_EQ(f.Messages.size(), 1u);
        EXPECT_EQ(f.Messages[0].Text.toStdString(),
                  "No audio output is available on this computer, so the sound cannot be played.");
        EXPECT_FALSE(source->isChecked());
    }
}

} // namespace
} // namespace sorvo::testing
