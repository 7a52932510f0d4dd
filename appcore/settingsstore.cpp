/*
 * Reads and writes the program's stored settings through QSettings and turns the raw values into
 * checked types. The store keeps no QSettings object: its methods call Open() for a short-lived
 * one, and objects on the same file share their data within the process, so a value just written
 * is seen by the next read. The typed reads give nullopt for a missing or malformed value and
 * leave the default to the caller. Region flags and file locations are instead read into the
 * caller's structure, whose present values serve as the defaults. Single values are written out
 * when the QSettings object goes, while the writes that report success sync first and then check
 * the status.
 */
#include "settingsstore.h"

#include "fileaccess.h"
#include "session.h"
#include "settingskeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace sorvo {

// An INI file keeps a Boolean as text, so a value written as a Boolean can come back as a string;
// both forms are accepted. Numbers and the texts "1" and "0" give nullopt here, unlike in
// RegionFlagOf.
std::optional<bool> SettingsBoolOf(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true")) return true;
        if (s == QLatin1String("false")) return false;
    }
    return std::nullopt;
}

// Text must be a whole decimal number once trimmed: " 42 " gives 42, while "0x2A", "4.5" and an
// empty text give nullopt. Booleans and floating-point values are not converted either.
std::optional<long long> SettingsIntOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toLongLong();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const long long n = v.toString().trimmed().toLongLong(&ok, 10);
        if (ok) return n;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Stops at the first file with a problem and returns its path and the reason; an empty text means
// that none reported one.
QString SettingsFileProblem() {
    for (const QString& file : SettingsFiles()) {
        const std::string problem = ReadableFileProblem(file, "a settings file");
        if (!problem.empty())
            return QDir::toNativeSeparators(file) + QStringLiteral(": ") +
                   QString::fromStdString(problem);
    }
    return {};
}

namespace {

// A region value: a Boolean, the text "true"/"false" in any case or "1"/"0" (how the
// settings files keep it), or the number 0 or 1 (how older settings kept it). Anything else
// is no Boolean.
std::optional<bool> RegionFlagOf(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong n = v.toLongLong();
        // A number other than 0 or 1 counts as malformed, so 2 keeps the caller's value instead of
        // reading as true.
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Reads one region value into `value`; a missing or malformed value keeps `value` and, with
// `writeBack`, is written back with it.
void ReadOrWriteBack(QSettings& settings, const char* key, bool& value, bool writeBack) {
    if (const std::optional<bool> b = RegionFlagOf(settings.value(QLatin1String(key)))) {
        value = *b;
    } else if (writeBack) {
        settings.setValue(QLatin1String(key), value);
    }
}

} // namespace

std::unique_ptr<QSettings> TSettingsStore::Open() const {
    return OpenSettings(iniFile_);
}

QString TSettingsStore::Location() const {
    return Open()->fileName();
}

// Returns an empty text when a save should succeed, otherwise the path and the reason. It tries
// the file and its folder without changing any setting, though it may create the folder.
QString TSettingsStore::WriteProblem() const {
    QString file;
    {
        const auto s = Open();
#ifdef Q_OS_WIN
        if (s->format() == QSettings::NativeFormat) return {}; // the registry
#endif
        // Only the path leaves this block, so the QSettings object is gone before the file itself
        // is opened below.
        file = s->fileName();
    }
    const auto problem = [&file](const QString& why) {
        return QDir::toNativeSeparators(file) + QStringLiteral(": ") + why;
    };
    const QFileInfo info(file);
    const QString folder = info.absolutePath();
    // The result is not checked here, because a folder that could not be made shows up when the
    // temporary file fails to open.
    QDir().mkpath(folder); // as a save does
    if (info.exists()) {
        // ReadWrite does not truncate, so the stored settings survive the test.
        QFile existing(file);
        if (!existing.open(QIODevice::ReadWrite)) return problem(existing.errorString());
    }
    // A writable file is not enough, since QSettings saves an INI file by way of a new file in the
    // same folder. The temporary file tests that right and is removed when the object goes.
    QTemporaryFile beside(folder + QStringLiteral("/.Sorvo-XXXXXX"));
    if (beside.open()) return {};
    QString why = beside.errorString();
    // A folder that could not be made: the reason lies with the nearest folder there is.
    QString above = folder;
    // With only /a present, /a/b/c climbs to /a/b and then to /a. A root is its own parent, which
    // ends the loop even if the root does not exist.
    while (!QFileInfo::exists(above) && QFileInfo(above).absolutePath() != above)
        above = QFileInfo(above).absolutePath();
    if (above != folder && QFileInfo(above).isDir()) {
        QTemporaryFile there(above + QStringLiteral("/.Sorvo-XXXXXX"));
        // If the nearest folder can be written to, the first error stays as the reason.
        if (!there.open()) why = there.errorString();
    }
    return problem(why);
}

bool TSettingsStore::Contains(const char* key) const {
    return Open()->contains(QString::fromLatin1(key));
}

std::optional<bool> TSettingsStore::ReadBool(const char* key) const {
    const auto s = Open();
    const QString k = QString::fromLatin1(key);
    if (!s->contains(k)) return std::nullopt;
    return SettingsBoolOf(s->value(k));
}

std::optional<long long> TSettingsStore::ReadInt(const char* key) const {
    const auto s = Open();
    const QString k = QString::fromLatin1(key);
    if (!s->contains(k)) return std::nullopt;
    return SettingsIntOf(s->value(k));
}

// Only a single text is accepted. An unquoted comma in an INI file makes QSettings return a string
// list, which gives nullopt.
std::optional<QString> TSettingsStore::ReadString(const char* key) const {
    const auto s = Open();
    const QString k = QString::fromLatin1(key);
    if (!s->contains(k)) return std::nullopt;
    const QVariant v = s->value(k);
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

std::optional<QSize> TSettingsStore::ReadSize(const char* key) const {
    const auto s = Open();
    const QString k = QString::fromLatin1(key);
    if (!s->contains(k)) return std::nullopt;
    const QVariant v = s->value(k);
    if (v.typeId() != QMetaType::QSize) return std::nullopt;
    const QSize size = v.toSize();
    // A stored size with a zero or negative side counts as missing, so the caller falls back to
    // its own size.
    if (size.width() <= 0 || size.height() <= 0) return std::nullopt;
    return size;
}

void TSettingsStore::WriteBool(const char* key, bool value) const {
    Open()->setValue(QString::fromLatin1(key), value);
}

void TSettingsStore::WriteSize(const char* key, const QSize& value) const {
    Open()->setValue(QString::fromLatin1(key), value);
}

// ReadInt accepts both stored forms; 3000000000, for example, is above the int maximum of
// 2147483647 and is kept as a long long.
void TSettingsStore::WriteInt(const char* key, long long value) const {
    // Stored as the platform's integer where it fits, as the older releases read it.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        Open()->setValue(QString::fromLatin1(key), static_cast<int>(value));
    else
        Open()->setValue(QString::fromLatin1(key), value);
}

void TSettingsStore::WriteString(const char* key, const QString& value) const {
    Open()->setValue(QString::fromLatin1(key), value);
}

void TSettingsStore::WriteValue(const char* key, const QVariant& value) const {
    Open()->setValue(QString::fromLatin1(key), value);
}

// A missing or malformed value is replaced in the store by true, so this read can write.
bool TSettingsStore::ShowMessageChangeRainType() const {
    if (const auto v = ReadBool(keys::ShowMessageChangeRainType)) return *v;
    WriteBool(keys::ShowMessageChangeRainType, true);
    return true;
}

void TSettingsStore::WriteShowMessageChangeRainType(bool show) const {
    WriteBool(keys::ShowMessageChangeRainType, show);
}

void TSettingsStore::WriteRecentFiles(const std::array<QString, 5>& files) const {
    const auto s = Open();
    // Unused slots are written too, so a shortened list leaves no old path behind. The key list
    // must not be longer than the five files.
    for (size_t n = 0; n < keys::RecentFiles.size(); ++n)
        s->setValue(QString::fromLatin1(keys::RecentFiles[n]), files[n]);
}

void TSettingsStore::WriteBackgroundColour(TColour colour) const {
    WriteInt(keys::BackgroundColour, colour);
}

// The rain level type is passed separately because the one in the settings is the stored type,
// which may differ from the type now in use.
void TSettingsStore::WriteAppliedSettings(const TAppSettings& a, int rainLevelType) const {
    const auto s = Open();
    s->setValue(QString::fromLatin1(keys::Criteria), a.Criteria);
    s->setValue(QString::fromLatin1(keys::UseCustomLogo), a.UseCustomLogo);
    s->setValue(QString::fromLatin1(keys::UnitsOfMeasurement), int{a.UnitsOfMeasurement});
    s->setValue(QString::fromLatin1(keys::Language), a.LanguageIndex);
    // The sound power into the roof (1) comes only from a project; stored, the next start
    // would ignore it and the stored type would be lost.
    if (IsStoredRainLevelType(rainLevelType))
        s->setValue(QString::fromLatin1(keys::RainLevelType), rainLevelType);
}

bool TSettingsStore::ShowCompositeCloseForm() const {
    if (const auto v = ReadBool(keys::ShowMessageCompositeTLCloseForm)) return *v;
    WriteBool(keys::ShowMessageCompositeTLCloseForm, true);
    return true;
}

void TSettingsStore::WriteShowCompositeCloseForm(bool show) const {
    WriteBool(keys::ShowMessageCompositeTLCloseForm, show);
}

// The RegionAll value decides whether a choice was ever stored. Without a valid one the state
// stays untouched and nothing is written, even with writeBack.
bool TSettingsStore::ReadRegionChoice(TRegionState& state, bool writeBack) const {
    if (!RegionFlagOf(Open()->value(QLatin1String(keys::RegionAll)))) return false;
    ReadRegionFlags(state, writeBack);
    return true;
}

// The state must hold its defaults before the call, as flags that cannot be read keep them. With
// writeBack an empty store receives the whole set, after which ReadRegionChoice finds a choice.
void TSettingsStore::ReadRegionFlags(TRegionState& state, bool writeBack) const {
    const auto s = Open();
    ReadOrWriteBack(*s, keys::RegionCustom, state.RegionCustom, writeBack);
    ReadOrWriteBack(*s, keys::RegionAll, state.RegionAll, writeBack);
    for (std::size_t r = 0; r < keys::RegionKeys.size(); ++r)
        ReadOrWriteBack(*s, keys::RegionKeys[r], state.RegionFlags[r], writeBack);
}

bool TSettingsStore::WriteRegionFlags(const TRegionState& state) const {
    const auto s = Open();
    s->setValue(QLatin1String(keys::RegionCustom), state.RegionCustom);
    s->setValue(QLatin1String(keys::RegionAll), state.RegionAll);
    for (std::size_t r = 0; r < keys::RegionKeys.size(); ++r)
        s->setValue(QLatin1String(keys::RegionKeys[r]), state.RegionFlags[r]);
    // setValue only changes the data in memory; without the sync the status could not show a
    // failed write.
    s->sync();
    return s->status() == QSettings::NoError;
}

void TSettingsStore::ReadFileLocations(TFileLocations& l) const {
    const auto s = Open();
    for (const TStoredFileLocation& stored : StoredFileLocations()) {
        const QVariant v = s->value(QLatin1String(stored.Key));
        // An empty stored path counts as not set and leaves the location already in the structure.
        if (v.isValid() && v.canConvert<QString>() && !v.toString().isEmpty())
            l.*stored.Field = v.toString();
    }
}

bool TSettingsStore::WriteUserListPaths(const std::array<QString, 5>& paths) const {
    const auto s = Open();
    // Paths are matched to keys by position, so the first five entries of StoredFileLocations()
    // must be the user lists in the caller's order. An empty path is stored as such, and
    // ReadFileLocations then passes over it.
    for (std::size_t i = 0; i < paths.size(); ++i)
        s->setValue(QString::fromLatin1(StoredFileLocations()[i].Key), paths[i]);
    s->sync();
    return s->status() == QSettings::NoError;
}

} // namespace sorvo
