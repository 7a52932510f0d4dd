// Runs a fuzz target over every file of the folders (or the files) given: the seed corpus
// replayed as an ordinary test. Exits with 0 when every input was taken.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int Run(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int failed = 0;
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir()) {
            const QDir dir(info.filePath());
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                failed += Run(dir.filePath(name));
                ++inputs;
            }
        } else {
            failed += Run(info.filePath());
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return failed == 0 && inputs > 0 ? 0 : 1;
}
