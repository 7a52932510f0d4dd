// scripts/build.sh on a small Qt project: the run command's build and the test command's build
// are one build (the second compiles nothing the first compiled), and SORVO_BUILD_JOBS bounds
// Qt's moc as it bounds the compilers.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct TBuild {
    int ExitCode = -1;
    std::string Out;
};

// A project of four libraries of six classes each that moc handles, beside a copy of the build
// script. Its moc is a stand-in that notes how many mocs run at once and takes a little time,
// so that runs which may overlap do; each library compiles only what moc made.
class BuildScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(dir_.filePath("scripts")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SORVO_SOURCE_DIR "/scripts/build.sh"),
                                dir_.filePath("scripts/build.sh")));
        std::string cmake = "cmake_minimum_required(VERSION 3.21)\n"
                            "project(Small LANGUAGES CXX)\n"
                            "set(CMAKE_CXX_STANDARD 20)\n"
                            // As the program's own CMakeLists.txt declares it.
                            "option(SORVO_WARNINGS_AS_ERRORS \"\" OFF)\n"
                            "if(SORVO_WARNINGS_AS_ERRORS)\n"
                            "    add_compile_options(-Werror)\n"
                            "endif()\n"
                            "find_package(Qt6 REQUIRED COMPONENTS Core)\n"
                            "set(CMAKE_AUTOMOC ON)\n"
                            "configure_file(moc.sh.in ${CMAKE_BINARY_DIR}/moc.sh @ONLY "
                            "FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)\n"
                            "set(libs)\n";
        for (const char* lib : {"a", "b", "c", "d"}) {
            std::string sources;
            for (int k = 0; k < 6; ++k) {
                const std::string name = std::string(lib) + std::to_string(k);
                Write(QString::fromStdString(name + ".h"),
                      "#pragma once\n#include <QObject>\nclass C" + name +
                          " : public QObject {\n    Q_OBJECT\n};\n");
                sources += " " + name + ".h";
            }
            cmake += std::string("add_library(") + lib + " STATIC" + sources + ")\n" +
                     "target_link_libraries(" + lib + " PUBLIC Qt6::Core)\n" +
                     "set_target_properties(" + lib +
                     " PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc.sh)\n" +
                     "list(APPEND libs " + lib + ")\n";
        }
        cmake += "add_executable(small main.cpp)\n"
                 "target_link_libraries(small PRIVATE ${libs})\n";
        Write("CMakeLists.txt", cmake);
        // The stand-in writes what moc would (an empty output and its dependency file).
        Write("moc.sh.in", "#!/bin/sh\n"
                           "d=@CMAKE_SOURCE_DIR@/running\n"
                           "mkdir -p \"$d\"\n"
                           "touch \"$d/$$\"\n"
                           "ls \"$d\" | wc -l >>@CMAKE_SOURCE_DIR@/at-once\n"
                           "sleep 0.3\n"
                           "rm -f \"$d/$$\"\n"
                           "out=\n"
                           "prev=\n"
                           "for a in \"$@\"; do\n"
                           "    [ \"$prev\" = -o ] && out=$a\n"
                           "    prev=$a\n"
                           "done\n"
                           "echo \"// $a\" >\"$out\"\n"
                           "echo \"$out: $a\" >\"$out.d\"\n");
        Write("main.cpp", "int main() { return 0; }\n");
    }

    void Write(const QString& relative, const std::string& text) {
        QFile f(dir_.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    // scripts/build.sh with these variables set (and SORVO_WARNINGS_AS_ERRORS and
    // SORVO_BUILD_JOBS unset unless named), building the targets named.
    TBuild Build(const QStringList& variables, const QStringList& targets = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SORVO_WARNINGS_AS_ERRORS"));
        env.remove(QStringLiteral("SORVO_BUILD_JOBS"));
        for (const QString& v : variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), QStringList{dir_.filePath("scripts/build.sh")} + targets);
        TBuild b;
        if (!p.waitForFinished(300000)) {
            ADD_FAILURE() << "the build did not finish";
            p.kill();
            p.waitForFinished(5000);
            return b;
        }
        b.ExitCode = p.exitCode();
        b.Out = p.readAll().toStdString();
        return b;
    }

    // The most mocs that ran at once so far.
    int MostMocsAtOnce() const {
        QFile f(dir_.filePath("at-once"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        int most = 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) most = std::max(most, line.trimmed().toInt());
        return most;
    }

private:
    QTemporaryDir dir_;
};

TEST_F(BuildScript, TheTestCommandsBuildReusesTheRunCommandsBuildAndJobsBoundMoc) {
    // The run command builds the program, with a job limit the user set.
    const TBuild run = Build({"SORVO_BUILD_JOBS=3"}, {"small"});
    ASSERT_EQ(run.ExitCode, 0) << run.Out;
    EXPECT_NE(run.Out.find("Building CXX object"), std::string::npos) << run.Out;
    EXPECT_GE(MostMocsAtOnce(), 1) << "the moc wrapper ran";
    EXPECT_LE(MostMocsAtOnce(), 3) << "SORVO_BUILD_JOBS=3 holds for moc too";

    // The test command builds everything after it, as it used to ask, with warnings as errors
    // and without the limit: what the run command built is not compiled or linked again.
    const TBuild test = Build({"SORVO_WARNINGS_AS_ERRORS=1"});
    ASSERT_EQ(test.ExitCode, 0) << test.Out;
    EXPECT_EQ(test.Out.find("Building CXX object"), std::string::npos) << test.Out;
    EXPECT_EQ(test.Out.find("Linking"), std::string::npos) << test.Out;
}

} // namespace
