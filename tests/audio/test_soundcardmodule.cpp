// The sound card's module as the program loads it: where it is looked for, and a module that
// is missing, is no library, or is a library of another kind: no sound, and a message that
// names the file.
#include "soundcardmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace sorvo;

namespace {

struct TSilentProvider : TSampleProvider {
    void ReadSamples(std::span<std::int16_t> out) override { std::fill(out.begin(), out.end(), 0); }
};

// Both devices refuse to start, each with the load error, which names `file`.
void ExpectNoSoundNaming(const TSoundCardDevices& d, const QString& file) {
    ASSERT_TRUE(d.Output && d.Input);
    EXPECT_TRUE(d.LoadError.contains(file)) << d.LoadError.toStdString();
    TSilentProvider provider;
    QString error;
    EXPECT_FALSE(d.Output->Start(provider, 1, error));
    EXPECT_EQ(error, d.LoadError);
    EXPECT_FALSE(d.Output->IsActive());
    EXPECT_FALSE(d.Input->Start([](std::span<const std::int16_t>) {}, error));
    EXPECT_EQ(error, d.LoadError);
    EXPECT_FALSE(d.Input->IsActive());
}

// A shared library of this process that is not the module.
QString SomeOtherLibrary() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        if (at >= 0 && line.contains("libsndfile")) return QString::fromLocal8Bit(line.mid(at));
    }
    return {};
}

} // namespace

TEST(SoundCardModule, IsLookedForBesideTheProgramThenInTheBuildTree) {
    const QStringList c = SoundCardModuleCandidates(QStringLiteral("/opt/sorvo/app"));
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].toStdString(), "/opt/sorvo/app/libsorvo_soundcard.so");
    EXPECT_EQ(c[1].toStdString(), "/opt/sorvo/soundcard/libsorvo_soundcard.so");
}

TEST(SoundCardModule, ThatCannotBeLoadedGivesNoSoundAndNamesTheFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("libsorvo_soundcard.so"));
    ExpectNoSoundNaming(MakeSoundCardDevices({missing}), missing);

    // A file that is there but is no library says more than a missing one, whatever the order.
    const QString junk = dir.filePath(QStringLiteral("other/libsorvo_soundcard.so"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    ExpectNoSoundNaming(MakeSoundCardDevices({missing, junk}), junk);

    // A library without the module's entry points.
    const QString other = SomeOtherLibrary();
    if (other.isEmpty()) GTEST_SKIP() << "no other library found in /proc/self/maps";
    const TSoundCardDevices d = MakeSoundCardDevices({missing, other});
    ExpectNoSoundNaming(d, other);
    EXPECT_TRUE(d.LoadError.contains(QStringLiteral("another build"))) << d.LoadError.toStdString();
}
