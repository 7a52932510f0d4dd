#include "soundcardmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace sorvo {

namespace {

using TInterfaceEntry = int (*)();
using TOutputEntry = TAudioOutput* (*)();
using TInputEntry = TAudioInput* (*)();

// Load either fills both pointers and leaves Error empty, or leaves both null and sets Error, so
// one null test tells the outcome.
struct TModule {
    TOutputEntry MakeOutput = nullptr;
    TInputEntry MakeInput = nullptr;
    QString Error; // why no candidate loaded
};

QString ModuleFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("sorvo_soundcard.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libsorvo_soundcard.dylib");
#else
    return QStringLiteral("libsorvo_soundcard.so");
#endif
}

QString CannotLoad(const QString& path, const QString& why) {
    return QCoreApplication::translate(
               "sorvo::TListeningController",
               "The sound module %1 could not be loaded, so no sound can be played or recorded: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

// The first candidate that loads and answers with this build's interface. The library stays
// loaded: the devices it makes run its code until the program ends.
TModule Load(const QStringList& candidates) {
    TModule m;
    QString firstError;
    QString existingError;
    for (const QString& path : candidates) {
        QLibrary library(path);
        QString why;
        if (library.load()) {
            const auto version =
                reinterpret_cast<TInterfaceEntry>(library.resolve("sorvo_soundcard_interface"));
            const auto output =
                reinterpret_cast<TOutputEntry>(library.resolve("sorvo_soundcard_make_output"));
            const auto input =
                reinterpret_cast<TInputEntry>(library.resolve("sorvo_soundcard_make_input"));
            // The version is asked only once all three functions are found, and no device is made
            // before it matches.
            if (version != nullptr && output != nullptr && input != nullptr &&
                version() == kSoundCardInterface) {
                m.MakeOutput = output;
                m.MakeInput = input;
                return m;
            }
            // QLibrary's destructor does not unload, so a refused file has to be released here.
            library.unload();
            why = QCoreApplication::translate("sorvo::TListeningController",
                                              "the file belongs to another build of the program.");
        } else {
            why = library.errorString();
        }
        const QString error = CannotLoad(path, why);
        if (firstError.isEmpty()) firstError = error;
        // With a missing first path and a second file from another build, firstError names the
        // first and existingError the second, and the second is reported.
        if (existingError.isEmpty() && QFileInfo::exists(path)) existingError = error;
    }
    // The file that is there but does not load says more than the ones that are missing.
    m.Error = !existingError.isEmpty() ? existingError : firstError;
    // An empty candidate list never enters the loop; this keeps Error non-empty on failure even
    // then.
    if (m.Error.isEmpty()) m.Error = CannotLoad(ModuleFileName(), QString());
    return m;
}

std::unique_ptr<TAudioOutput> OutputOf(const TModule& m) {
    if (m.MakeOutput == nullptr) return std::make_unique<TMissingAudioOutput>(m.Error);
    std::unique_ptr<TAudioOutput> device(m.MakeOutput());
    if (!device) return std::make_unique<TMissingAudioOutput>();
    return device;
}

std::unique_ptr<TAudioInput> InputOf(const TModule& m) {
    if (m.MakeInput == nullptr) return std::make_unique<TMissingAudioInput>(m.Error);
    std::unique_ptr<TAudioInput> device(m.MakeInput());
    if (!device) return std::make_unique<TMissingAudioInput>();
    return device;
}

const TModule& ProgramModule() {
    // Initialised once, even with several threads calling; a failed load is kept too and not tried
    // again in this run.
    static const TModule module =
        Load(SoundCardModuleCandidates(QCoreApplication::applicationDirPath()));
    return module;
}

} // namespace

QStringList SoundCardModuleCandidates(const QString& programFolder) {
    const QDir program(programFolder);
    // For /b/app this gives the file in /b/app and then the one in /b/soundcard, since cleanPath
    // folds the "..".
    return {QDir::cleanPath(program.filePath(ModuleFileName())),
            QDir::cleanPath(program.filePath(QStringLiteral("../soundcard/") + ModuleFileName()))};
}

std::unique_ptr<TAudioOutput> MakeAudioOutput() {
    return OutputOf(ProgramModule());
}

std::unique_ptr<TAudioInput> MakeAudioInput() {
    return InputOf(ProgramModule());
}

TSoundCardDevices MakeSoundCardDevices(const QStringList& candidates) {
    const TModule m = Load(candidates);
    return {OutputOf(m), InputOf(m), m.Error};
}

} // namespace sorvo
