// .ci/check-architecture on small trees: the settings are opened only by the settings store.
// QSettings or the model's OpenSettings() anywhere else in the program is a breach named with
// its file and line; the store's own files, comments, the tests and the benchmarks are not.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

struct TCheck {
    int ExitCode = -1;
    std::string Err;
};

// A tree of sources under a temporary folder, and the check run on it.
class TTree {
public:
    void Write(const QString& relative, const std::string& text) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    TCheck Check() const {
        QProcess p;
        p.start(QStringLiteral(SORVO_SOURCE_DIR "/.ci/check-architecture"), {dir_.path()});
        TCheck c;
        if (!p.waitForFinished(60000)) {
            ADD_FAILURE() << "the check did not finish";
            return c;
        }
        c.ExitCode = p.exitCode();
        c.Err = p.readAllStandardError().toStdString();
        return c;
    }

private:
    QTemporaryDir dir_;
};

TEST(SettingsStoreRule, SettingsOpenedOutsideTheStoreAreBreaches) {
    struct Case {
        const char* File;
        const char* Code;
        const char* Breach;
    };
    const Case cases[] = {
        {"materials/core/regionlogic.h", "#include <QSettings>\n", "regionlogic.h:1: QSettings"},
        {"model/regions.cpp", "#include \"regions.h\"\nvoid Read(QSettings& settings);\n",
         "regions.cpp:2: QSettings"},
        {"tools/composite/compositetlform.cpp",
         "#include <memory>\nvoid F() {\n    auto s = std::make_unique<QSettings>(file, "
         "QSettings::IniFormat);\n}\n",
         "compositetlform.cpp:3: QSettings"},
        {"cli/cmd_outdoor.cpp",
         "#include \"settingskeys.h\"\nint F() {\n    return "
         "OpenSettings()->value(k).toInt();\n}\n",
         "cmd_outdoor.cpp:3: OpenSettings()"},
        {"appcore/startup.cpp", "#include \"startup.h\"\nauto s = sorvo::OpenSettings( );\n",
         "startup.cpp:2: OpenSettings()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        TTree tree;
        tree.Write(QString::fromLatin1(c.File), c.Code);
        const TCheck check = tree.Check();
        EXPECT_EQ(check.ExitCode, 1);
        EXPECT_NE(check.Err.find(c.Breach), std::string::npos) << check.Err;
        EXPECT_NE(check.Err.find("TSettingsStore"), std::string::npos) << check.Err;
    }
}

TEST(SettingsStoreRule, TheStoreCommentsTestsAndOtherNamesPass) {
    TTree tree;
    const std::string settings = "#include <QSettings>\nstd::unique_ptr<QSettings> s = "
                                 "OpenSettings();\n";
    tree.Write("appcore/settingsstore.h", settings);
    tree.Write("appcore/settingsstore.cpp", settings);
    tree.Write("model/settingskeys.h", settings);
    tree.Write("model/settingskeys.cpp", settings);
    tree.Write("tests/appcore/test_store.cpp", settings);
    tree.Write("bench/bench_startup.cpp", settings);
    tree.Write("build/gen/moc_x.cpp", settings);
    // The settings window's opener shares the name; comments may name the class.
    tree.Write("mainwindow/resultscontroller.cpp",
               "// Values go through the store, never a QSettings of its own.\n"
               "/* QSettings\n   OpenSettings() */\n"
               "void F() {\n"
               "    if (openers_.OpenSettings) openers_.OpenSettings(page);\n"
               "    OpenSettings(SettingsPageFlanking);\n"
               "    int QSettingsCount = 0;\n"
               "}\n");
    const TCheck check = tree.Check();
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Err, "");
}

} // namespace
