// One oversized value in a file: every reader refuses it with a message that quotes a few
// dozen of its characters and gives its length, never the whole value; texts a file carries
// are cut to what their fields hold.
#include "boundedtext.h"
#include "legacyproject.h"
#include "liststore.h"
#include "numeric.h"
#include "numtext.h"
#include "project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvo;

namespace {

constexpr int kHuge = 1000000;

std::string Bytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString Write(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

// Replaces the first `old` after `from`.
std::string Replaced(std::string text, const std::string& old, const std::string& by,
                     const std::string& from = {}) {
    const size_t at = text.find(old, from.empty() ? 0 : text.find(from));
    EXPECT_NE(at, std::string::npos) << old;
    if (at != std::string::npos) text.replace(at, old.size(), by);
    return text;
}

// The message is short and says how long the value was.
void ExpectShortQuote(const std::string& message, const char* what) {
    EXPECT_LT(message.size(), 400u) << what;
    EXPECT_NE(message.find("characters)"), std::string::npos) << what << ": " << message;
}

} // namespace

TEST(OversizedValues, AQuotedValueKeepsItsFirstCharactersAndGivesItsLength) {
    EXPECT_EQ(ShortValue("12.5"), "12.5");
    EXPECT_EQ(ShortValue(std::string(40, '7')), std::string(40, '7'));
    EXPECT_EQ(ShortValue(std::string(41, '7')), std::string(40, '7') + "\u2026 (41 characters)");
    // Characters, not bytes: a value of 50 'é' keeps 40 of them whole.
    std::string accents;
    for (int i = 0; i < 50; ++i) accents += "\u00e9";
    EXPECT_EQ(ShortValue(accents), CutToChars(accents, 40) + "\u2026 (50 characters)");
    try {
        ParseFloat(std::string(kHuge, '1') + "x", '.');
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '1') +
                                             "\u2026 (1000001 characters)' is not a valid "
                                             "floating point value");
    }
}

TEST(OversizedValues, EveryReaderQuotesAFewCharactersOfAnOversizedValue) {
    QTemporaryDir dir;
    const std::string huge = std::string(kHuge, '7') + "x";

    const std::string project = Bytes(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    const QString number =
        Write(dir, "number.sxl",
              Replaced(project, "<radius>0.005</radius>", "<radius>" + huge + "</radius>"));
    ExpectShortQuote(ReadProjectFile(number, TProjectData{}).Error, "a project's number");
    const std::string name(kHuge, 'R');
    const QString root = Write(dir, "root.sxl",
                               Replaced(Replaced(project, "<SorvoConstruction ", "<" + name + " "),
                                        "</SorvoConstruction>", "</" + name + ">"));
    ExpectShortQuote(ReadProjectFile(root, TProjectData{}).Error, "a project's root element");

    const QString legacy =
        Write(dir, "number.sor",
              Replaced(Bytes(SORVO_TEST_DATA_DIR "/legacy/v6400.sor"), "7800.0", huge));
    ExpectShortQuote(ReadLegacyProjectFile(legacy, TProjectData{}).Error, "a legacy number");

    const std::string profiles = Bytes(SORVO_TEST_DATA_DIR "/library/profiles-mixed.xml");
    const QString list =
        Write(dir, "profiles.xml",
              Replaced(profiles, "<s:RibL>0.2</s:RibL>", "<s:RibL>" + huge + "</s:RibL>"));
    const auto read = ReadProfilesListFile(list, 100);
    ASSERT_FALSE(read.Messages.isEmpty());
    for (const QString& m : read.Messages) ExpectShortQuote(m.toStdString(), "a list's number");
}

// A text a project carries that no field shows is cut as the fields are (a joist's name from
// an older release's file).
TEST(OversizedValues, ALegacyJoistNameIsCutToAName) {
    QTemporaryDir dir;
    const std::string legacy = Bytes(SORVO_TEST_DATA_DIR "/legacy/v6400.sor");
    const auto before =
        ReadLegacyProjectFile(SORVO_TEST_DATA_DIR "/legacy/v6400.sor", TProjectData{});
    ASSERT_TRUE(before) << before.Error;
    const std::string name = before.Value->Project.Joists[0].JoistName;
    ASSERT_FALSE(name.empty());
    const std::string longName = name + std::string(kHuge, 'j');
    const auto read = ReadLegacyProjectFile(
        Write(dir, "joist.sor", Replaced(legacy, name, longName)), TProjectData{});
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value->Project.Joists[0].JoistName, CutToChars(longName, 45));
}
