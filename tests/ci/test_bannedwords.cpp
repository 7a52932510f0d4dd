// .ci/check-banned-words on small trees: each banned word is a breach named with its file,
// line and hint; a line marked with its reason, a comment, the tests and the build folders
// are not.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// What one run of the check gave back. ExitCode stays -1 until the process has finished, so a run
// that timed out matches neither the 0 nor the 1 the tests expect.
struct TCheck {
    int ExitCode = -1;
    std::string Err;
};

// A tree of sources under a temporary folder, and the check run on it.
class BannedWords : public ::testing::Test {
protected:
    void Write(const QString& relative, const std::string& text) {
        const QString path = dir_.filePath(relative);
        // Opening a file for writing does not create missing folders, so the parent path has to be
        // made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // A failed assertion here leaves Write alone: the test is marked as failed, but its body
        // goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    TCheck Run() {
        QProcess p;
        p.start(QStringLiteral("bash"),
                {QStringLiteral(SORVO_SOURCE_DIR "/.ci/check-banned-words"), dir_.path()});
        TCheck c;
        // On a timeout the early return destroys p, which kills a process still running.
        if (!p.waitForFinished(30000)) {
            ADD_FAILURE() << "the check did not finish";
            return c;
        }
        c.ExitCode = p.exitCode();
        c.Err = p.readAllStandardError().toStdString();
        return c;
    }

private:
    // GoogleTest builds a new fixture for each test, so no tree is shared between tests, and the
    // folder is removed with the fixture.
    QTemporaryDir dir_;
};

TEST_F(BannedWords, EachWordIsABreachWithItsHint) {
    struct Case {
        const char* Code;
        const char* Word;
        const char* Hint;
    };
    const Case cases[] = {
        {"int r = std::round(x);", "std::round", "RoundHalfEven"},
        {"long r = lround(x);", "lround", "RoundHalfEven"},
        {"long r = std::llround(x);", "std::llround", "RoundHalfEven"},
        {"int r = qRound(x);", "qRound", "RoundHalfEven"},
        {"label->setText(QString::number(rw));", "QString::number", "number-text module"},
        {"s.setNum(value, 'f', 1);", ".setNum", "number-text module"},
        {"out << std::to_string(value);", "std::to_string", "number-text module"},
        {"double d = std::stod(text);", "std::stod", "strict parse"},
        {"double d = edit->text().toDouble(&ok);", ".toDouble", "strict parse"},
        {"double d = atof(text);", "atof", "strict parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Write("engine/calc.cpp",
              std::string("// A calculation.\nvoid F() {\n    ") + c.Code + "\n}\n");
        const TCheck check = Run();
        EXPECT_EQ(check.ExitCode, 1);
        // The colon after the word pins the whole name: for std::llround, a report of plain
        // "llround" would not match "engine/calc.cpp:3: std::llround: ".
        EXPECT_NE(check.Err.find(std::string("engine/calc.cpp:3: ") + c.Word + ": "),
                  std::string::npos)
            << check.Err;
        EXPECT_NE(check.Err.find(c.Hint), std::string::npos) << check.Err;
    }
}

TEST_F(BannedWords, AMarkedLineACommentAndNamesThatOnlyLookAlikePass) {
    // qRoundTrip begins with the banned qRound, so matching by prefix would fail this test.
    Write("tools/radio.cpp",
          "// Buttons are found by name: QString::number(i) would do, as std::round(x) would.\n"
          "/* a block comment with qRound(x)\n"
          "   and std::stod(s) */\n"
          "auto n = QString::number(i); // banned-ok: a part of an object name\n"
          "int r = RoundHalfEven(x) + Around(y) + qRoundTrip(z);\n"
          "double d = ParseFloat(text, sep);\n");
    // The tests and the build folders are not the program's sources.
    Write("tests/test_x.cpp", "auto s = QString::number(1.5);\n");
    Write("build/gen/moc_x.cpp", "auto s = std::to_string(1.5);\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Err, "");
}

TEST_F(BannedWords, AMarkWithoutAReasonOrOnAnotherLineIsNoException) {
    // Nothing follows the colon, so this mark gives no reason.
    Write("model/a.cpp", "auto s = QString::number(n); // banned-ok:\n");
    Write("model/b.h", "// banned-ok: a counter\nauto s = QString::number(n);\n");
    const TCheck check = Run();
    // Both breaches are expected from a single run, so the check must carry on past the first one.
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("model/a.cpp:1: QString::number"), std::string::npos) << check.Err;
    EXPECT_NE(check.Err.find("model/b.h:2: QString::number"), std::string::npos) << check.Err;
}

} // namespace
