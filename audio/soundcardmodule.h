// The sound card's devices come from a module of their own (soundcard/, over Qt Multimedia),
// loaded at the first listen: a start that plays nothing loads neither Qt Multimedia nor the
// sound server's client, and asks the system for no device. The program looks for the module
// beside itself, then in the build tree. A module that is missing or cannot be loaded counts
// as a machine without sound, with a message naming the file.
#pragma once

#include "audioio.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace sorvo {

// The entry points' interface: raised whenever the devices' classes or the entry points
// change, so that a module of another build is refused rather than called.
inline constexpr int kSoundCardInterface = 1;

// Where the module is looked for, in order: beside the program, then in the build tree's
// soundcard/ folder beside the program's own.
QStringList SoundCardModuleCandidates(const QString& programFolder);

// The devices on the system's defaults: the sound card's where the module loads and the
// system has a device, otherwise devices that refuse to start and say why. The first call
// loads the module (from QCoreApplication::applicationDirPath()); later calls reuse it.
std::unique_ptr<TAudioOutput> MakeAudioOutput();
std::unique_ptr<TAudioInput> MakeAudioInput();

// The devices from the first of `candidates` that loads as the module (tests; each call
// loads anew). When none loads, both devices refuse to start with `LoadError`, which names
// the file.
struct TSoundCardDevices {
    std::unique_ptr<TAudioOutput> Output;
    std::unique_ptr<TAudioInput> Input;
    QString LoadError;
};
TSoundCardDevices MakeSoundCardDevices(const QStringList& candidates);

} // namespace sorvo
