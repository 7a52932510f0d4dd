// .ci/check-architecture on small trees: a window including another window (its header, the
// header generated from its form, its source, or a name another header masks), a library
// including one above it, Qt in engine/ or model/core/, a core target linking the widget stack,
// a window library linking or building another window's and a benchmark linking a window each
// fail the check with the breach named, and so does a wrapper of the translator, however it
// reaches the application and whether or not it copies its text first; what the layout allows
// passes, and so do the repository and its build. The trees whose breach only a build shows are
// configured as small CMake projects, and only the objects the check reads are compiled.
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

TCheck RunCheck(const QString& root, const QString& build = {}) {
    QProcess p;
    QStringList arguments{root};
    if (!build.isEmpty()) arguments << build;
    p.start(QStringLiteral(SORVO_SOURCE_DIR "/.ci/check-architecture"), arguments);
    TCheck c;
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << "the check did not finish";
        return c;
    }
    c.ExitCode = p.exitCode();
    c.Err = p.readAllStandardError().toStdString();
    return c;
}

// A tree of sources under a temporary folder, and the check run on it.
class ArchitectureCheck : public ::testing::Test {
protected:
    void Write(const QString& relative, const std::string& text) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    TCheck Run() { return RunCheck(dir_.path()); }

    // Configures the tree as a CMake project of the folders named, with CMake's file API
    // answered, and compiles the objects named (target/source): what the check reads of a build.
    void Build(const std::string& folders, const QStringList& objects = {}) {
        Write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.21)\n"
                                "project(Tree LANGUAGES CXX)\n"
                                "find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)\n"
                                "foreach(folder " +
                                    folders +
                                    ")\n"
                                    "    add_subdirectory(${folder})\n"
                                    "endforeach()\n");
        Write("build/.cmake/api/v1/query/codemodel-v2", "");
        Command(QStringLiteral("cmake"),
                {QStringLiteral("-S"), dir_.path(), QStringLiteral("-B"), BuildDir(),
                 QStringLiteral("-G"), QStringLiteral("Ninja")});
        QStringList targets;
        for (const QString& object : objects) {
            const QString target = object.section(QLatin1Char('/'), 0, -2);
            const QString source = object.section(QLatin1Char('/'), -1);
            const QString folder = target.section(QLatin1Char('/'), 0, -2);
            targets << QStringLiteral("%1/CMakeFiles/%2.dir/%3.o")
                           .arg(folder, target.section(QLatin1Char('/'), -1), source);
        }
        if (!targets.isEmpty())
            Command(QStringLiteral("ninja"),
                    QStringList{QStringLiteral("-C"), BuildDir()} + targets);
    }
    QString BuildDir() const { return dir_.filePath(QStringLiteral("build")); }
    TCheck RunBuilt() { return RunCheck(dir_.path(), BuildDir()); }

    void Command(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        ASSERT_TRUE(p.waitForFinished(120000)) << program.toStdString();
        ASSERT_EQ(p.exitCode(), 0) << program.toStdString() << "\n" << p.readAll().toStdString();
    }

    // Two windows with their cores, the shared widgets and the program that wires them.
    void WriteWindows() {
        Write("materials/regionsettings.h", "#pragma once\n");
        Write("materials/core/editormodel.h", "#pragma once\n");
        Write("tools/settings/settingswindow.h", "#pragma once\n");
        Write("tools/settings/core/settingsmodel.h", "#pragma once\n");
        Write("tools/leaks/leakpicture.h", "#pragma once\n");
        Write("mainwindow/mainwindow.h", "#pragma once\n");
        Write("widgets/radiogroup.h", "#pragma once\n");
        Write("model/project.h", "#pragma once\n");
        Write("app/programwindows.cpp", "#include \"mainwindow.h\"\n#include \"regionsettings.h\"\n"
                                        "#include \"settingswindow.h\"\n"
                                        "#include \"leakpicture.h\"\n");
    }

private:
    QTemporaryDir dir_;
};

TEST_F(ArchitectureCheck, AWindowIncludingAnotherWindowIsABreach) {
    WriteWindows();
    struct Case {
        const char* File;
        const char* Include;
        const char* Breach;
    };
    const Case cases[] = {
        {"properties/grid.cpp", "regionsettings.h",
         "properties/grid.cpp includes regionsettings.h from the window folder materials/"},
        // Each folder of tools/ is a window folder of its own.
        {"tools/leaks/leakeditor.cpp", "settingswindow.h",
         "tools/leaks/leakeditor.cpp includes settingswindow.h from the window folder "
         "tools/settings/"},
        {"mainwindow/sidepanels.cpp", "leakpicture.h",
         "mainwindow/sidepanels.cpp includes leakpicture.h from the window folder tools/leaks/"},
        // A library under the windows includes none of them either.
        {"tools/settings/core/regions.cpp", "regionsettings.h",
         "the library file tools/settings/core/regions.cpp includes regionsettings.h from the "
         "window folder materials/"},
        {"widgets/swatchbox.cpp", "mainwindow.h",
         "the library file widgets/swatchbox.cpp includes mainwindow.h from the window folder "
         "mainwindow/"},
    };
    for (const Case& c : cases) Write(c.File, std::string("#include \"") + c.Include + "\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const Case& c : cases)
        EXPECT_NE(check.Err.find(c.Breach), std::string::npos) << c.Breach << "\n" << check.Err;
}

TEST_F(ArchitectureCheck, AWindowMayIncludeItsOwnFolderTheCoresAndTheSharedWidgets) {
    WriteWindows();
    Write("tools/settings/settingswindow.cpp",
          "#include \"settingswindow.h\"\n#include \"settingsmodel.h\"\n"
          "#include \"editormodel.h\"\n#include \"radiogroup.h\"\n#include \"project.h\"\n");
    Write("tools/leaks/leakpicture.cpp", "#include \"leakpicture.h\"\n#include \"radiogroup.h\"\n");
    Write("tests/settings/test_window.cpp",
          "#include \"settingswindow.h\"\n#include \"regionsettings.h\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
    EXPECT_EQ(check.Err, "");
}

TEST_F(ArchitectureCheck, ATreeWithoutAnyIncludePasses) {
    // Before, the search for includes finding none ended the check with xargs' code 123.
    Write("engine/rating.cpp", "int Rating() { return 0; }\n");
    Write("model/project.h", "#pragma once\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
}

TEST_F(ArchitectureCheck, QtInTheEngineOrTheModelsCoreIsABreach) {
    Write("engine/rating.cpp", "#include <cmath>\n#include <QString>\n");
    Write("engine/sub/table.h", "#include <QtCore/qglobal.h>\n");
    Write("model/core/bands.h", "#  include \"QList\"\n");
    // The model's edges and the drawing may use Qt.
    Write("model/projectfile.cpp", "#include <QString>\n");
    Write("drawing/paint.cpp", "#include <QPainter>\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach : {"engine/rating.cpp includes the Qt header QString",
                               "engine/sub/table.h includes the Qt header QtCore/qglobal.h",
                               "model/core/bands.h includes the Qt header QList"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("projectfile.cpp"), std::string::npos) << check.Err;
    EXPECT_EQ(check.Err.find("paint.cpp"), std::string::npos) << check.Err;
}

TEST_F(ArchitectureCheck, ACoreTargetLinkingTheWidgetStackIsABreach) {
    Write("model/CMakeLists.txt",
          "add_library(sorvo_core STATIC core/a.cpp)\n"
          "target_include_directories(sorvo_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/core)\n"
          "target_link_libraries(sorvo_core PUBLIC Qt6::Core)\n"
          "add_library(sorvo_model STATIC a.cpp)\n"
          "target_include_directories(sorvo_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_model PUBLIC sorvo_core Qt6::Core)\n");
    Write("engine/CMakeLists.txt", "add_library(sorvo_engine STATIC a.cpp)\n"
                                   "target_link_libraries(sorvo_engine PUBLIC # the model\n"
                                   "    sorvo_core Qt6::Gui)\n");
    Write("audio/CMakeLists.txt", "add_library(sorvo_audio STATIC a.cpp)\n"
                                  "target_link_libraries(sorvo_audio PUBLIC Qt6::Core\n"
                                  "                      PRIVATE Qt6::Gui)\n");
    Write("appcore/CMakeLists.txt", "add_library(sorvo_appcore STATIC a.cpp)\n"
                                    "target_link_libraries(sorvo_appcore PUBLIC Qt6::Charts)\n");
    // A window library links Qt Widgets through another target; a core folder's target beside
    // its window links it.
    Write("widgets/CMakeLists.txt", "add_library(sorvo_widgets STATIC a.cpp)\n"
                                    "target_link_libraries(sorvo_widgets PUBLIC Qt6::Widgets)\n");
    Write("tools/leaks/CMakeLists.txt",
          "add_library(sorvo_leakscore STATIC core/a.cpp)\n"
          "target_include_directories(sorvo_leakscore PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/core)\n"
          "target_link_libraries(sorvo_leakscore PUBLIC sorvo_leaks)\n"
          "add_library(sorvo_leaks STATIC a.cpp)\n"
          "target_include_directories(sorvo_leaks PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_leaks PUBLIC sorvo_widgets)\n");
    // The painting cores may link Qt Gui.
    Write("drawing/CMakeLists.txt", "add_library(sorvo_drawing STATIC a.cpp)\n"
                                    "target_link_libraries(sorvo_drawing PUBLIC Qt6::Gui)\n");
    Write("reports/core/CMakeLists.txt",
          "qt_add_library(sorvo_reportcore STATIC a.cpp)\n"
          "target_link_libraries(sorvo_reportcore PUBLIC sorvo_drawing Qt6::Gui)\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach : {"the core target sorvo_core (model/core/) links Qt6::Core",
                               "the core target sorvo_engine (engine/) links Qt6::Gui",
                               "the core target sorvo_audio (audio/) links Qt6::Gui",
                               "the core target sorvo_appcore (appcore/) links Qt6::Charts",
                               "the core target sorvo_leakscore (tools/leaks/core/) links "
                               "sorvo_leaks: a window library"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    for (const char* allowed : {"sorvo_model ", "sorvo_drawing ", "sorvo_reportcore "})
        EXPECT_EQ(check.Err.find(std::string("target ") + allowed), std::string::npos)
            << allowed << "\n"
            << check.Err;
}

TEST_F(ArchitectureCheck, OnlyTheWindowBenchmarksLinkAWindow) {
    Write("mainwindow/CMakeLists.txt", "add_library(sorvo_mainwindow STATIC a.cpp)\n"
                                       "target_link_libraries(sorvo_mainwindow PUBLIC\n"
                                       "                      Qt6::Widgets)\n");
    Write("bench/CMakeLists.txt",
          "foreach(src ${bench_sources})\n"
          "    add_executable(${target} ${src})\n"
          "    target_link_libraries(${target} PRIVATE sorvo_engine)\n"
          "    if(name STREQUAL \"bench_startup\")\n"
          "        if(TARGET sorvo_mainwindow)\n"
          "            target_link_libraries(${target} PRIVATE sorvo_mainwindow Qt6::Widgets)\n"
          "        endif()\n"
          "    endif()\n"
          "    if(name STREQUAL \"bench_fft\" OR name STREQUAL \"bench_recalc\")\n"
          "        target_link_libraries(${target} PRIVATE sorvo_mainwindow)\n"
          "    endif()\n"
          "    target_link_libraries(${target} PRIVATE Qt6::Widgets)\n"
          "endforeach()\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("links the window library sorvo_mainwindow to bench_fft bench_recalc, "
                             "which is no window benchmark"),
              std::string::npos)
        << check.Err;
    EXPECT_NE(check.Err.find("links the window library Qt6::Widgets to every benchmark"),
              std::string::npos)
        << check.Err;
    EXPECT_EQ(check.Err.find("bench_startup,"), std::string::npos) << check.Err;
}

// Before, the check saw only headers in the tree: a form's generated header passed.
TEST_F(ArchitectureCheck, AWindowIncludingAnotherWindowsFormHeaderIsABreach) {
    WriteWindows();
    Write("materials/regionsettings.ui", "<ui version=\"4.0\"/>\n");
    Write("tools/leaks/leakpicture.ui", "<ui version=\"4.0\"/>\n");
    Write("properties/grid.cpp", "#include \"ui_regionsettings.h\"\n");
    Write("widgets/radiogroup.cpp", "#include \"ui_leakpicture.h\"\n");
    // A window's own form, and a test of another's, are no breach.
    Write("materials/regionsettings.cpp", "#include \"ui_regionsettings.h\"\n");
    Write("tests/leaks/test_picture.cpp", "#include \"ui_leakpicture.h\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"properties/grid.cpp includes ui_regionsettings.h from the window folder materials/ "
          "(materials/ui_regionsettings.h)",
          "the library file widgets/radiogroup.cpp includes ui_leakpicture.h from the window "
          "folder tools/leaks/"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("regionsettings.cpp"), std::string::npos) << check.Err;
    EXPECT_EQ(check.Err.find("test_picture.cpp"), std::string::npos) << check.Err;
}

// Before, a library header of the same name hid the window's: the rule saw a library's name.
TEST_F(ArchitectureCheck, ANameThatALibraryAndAnotherWindowBothGiveAHeaderIsABreach) {
    WriteWindows();
    Write("model/regionsettings.h", "#pragma once\n");
    Write("properties/grid.cpp", "#include \"regionsettings.h\"\n");
    Write("appcore/regions.cpp", "#include \"regionsettings.h\"\n");
    // Beside the including file the compiler takes its own folder's header first.
    Write("materials/regionsettings.cpp", "#include \"regionsettings.h\"\n");
    Write("model/regions.cpp", "#include \"regionsettings.h\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* file : {"properties/grid.cpp", "appcore/regions.cpp"})
        EXPECT_NE(check.Err.find(std::string(file) +
                                 " includes regionsettings.h, a name that both "
                                 "materials/regionsettings.h of the window folder materials/ and "
                                 "model/regionsettings.h carry"),
                  std::string::npos)
            << file << "\n"
            << check.Err;
    EXPECT_EQ(check.Err.find("materials/regionsettings.cpp"), std::string::npos) << check.Err;
    EXPECT_EQ(check.Err.find("model/regions.cpp"), std::string::npos) << check.Err;
}

// Before, only drawing/ and audio/ to appcore/ and model/ to engine/ were checked, by the
// header's name: engine/ and model/ could include appcore/, and a path with ../ passed.
TEST_F(ArchitectureCheck, ALibraryIncludingOneBesideOrAboveItIsABreach) {
    Write("model/core/bands.h", "#pragma once\n");
    Write("model/project.h", "#pragma once\n");
    Write("engine/rating.h", "#pragma once\n");
    Write("drawing/section.h", "#pragma once\n");
    Write("appcore/session.h", "#pragma once\n");
    Write("widgets/radiogroup.h", "#pragma once\n");
    Write("tools/composite/core/compositecalc.h", "#pragma once\n");
    Write("reports/core/mainreport.h", "#pragma once\n");
    Write("audio/audioio.h", "#pragma once\n");
    Write("soundcard/qtaudio.h", "#pragma once\n");
    struct Case {
        const char* File;
        const char* Include;
        const char* Reached;
    };
    const Case breaches[] = {
        {"engine/rating.cpp", "../appcore/session.h", "appcore/ (appcore/session.h)"},
        {"engine/sub/table.cpp", "../../appcore/session.h", "appcore/ (appcore/session.h)"},
        {"model/project.cpp", "session.h", "appcore/ (appcore/session.h)"},
        {"model/legacy.cpp", "rating.h", "engine/ (engine/rating.h)"},
        {"engine/panels.cpp", "project.h", "model/ (model/project.h)"},
        {"model/core/bands.cpp", "../project.h", "model/ (model/project.h)"},
        {"drawing/metrics.cpp", "appcore/session.h", "appcore/ (appcore/session.h)"},
        {"appcore/chart.cpp", "radiogroup.h", "widgets/ (widgets/radiogroup.h)"},
        {"tools/composite/core/compositefile.cpp", "mainreport.h",
         "reports/core/ (reports/core/mainreport.h)"},
        // The sound card's module is loaded, not included, by the audio library and appcore/.
        {"audio/soundcardmodule.cpp", "qtaudio.h", "soundcard/ (soundcard/qtaudio.h)"},
        {"appcore/listen.cpp", "../soundcard/qtaudio.h", "soundcard/ (soundcard/qtaudio.h)"},
    };
    for (const Case& c : breaches) Write(c.File, std::string("#include \"") + c.Include + "\"\n");
    // What stands under each library may be included.
    Write("appcore/calc.cpp", "#include \"../engine/rating.h\"\n#include \"section.h\"\n"
                              "#include \"project.h\"\n#include \"bands.h\"\n");
    Write("reports/core/mainreport.cpp",
          "#include \"compositecalc.h\"\n#include \"session.h\"\n#include \"mainreport.h\"\n");
    Write("widgets/radiogroup.cpp", "#include \"session.h\"\n");
    Write("soundcard/qtaudio.cpp", "#include \"qtaudio.h\"\n#include \"audioio.h\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const Case& c : breaches) {
        const std::string breach = std::string("the library file ") + c.File + " includes " +
                                   c.Include + " from " + c.Reached;
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    }
    for (const char* allowed : {"appcore/calc.cpp", "reports/core/mainreport.cpp",
                                "widgets/radiogroup.cpp", "soundcard/qtaudio.cpp"})
        EXPECT_EQ(check.Err.find(allowed), std::string::npos) << allowed << "\n" << check.Err;
}

// Before, only the cores' links were checked: a window library could link another window's.
TEST_F(ArchitectureCheck, AWindowLibraryLinkingAnotherWindowsLibraryIsABreach) {
    Write("widgets/CMakeLists.txt", "add_library(sorvo_widgets STATIC a.cpp)\n"
                                    "target_link_libraries(sorvo_widgets PUBLIC Qt6::Widgets)\n");
    Write("tools/composite/CMakeLists.txt",
          "add_library(sorvo_compositecore STATIC core/a.cpp)\n"
          "target_include_directories(sorvo_compositecore PUBLIC "
          "${CMAKE_CURRENT_SOURCE_DIR}/core)\n"
          "add_library(sorvo_composite STATIC a.cpp)\n"
          "target_include_directories(sorvo_composite PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_composite PUBLIC sorvo_compositecore sorvo_widgets)\n");
    Write("reports/output/CMakeLists.txt",
          "add_library(sorvo_reportfile STATIC a.cpp)\n"
          "target_include_directories(sorvo_reportfile PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "add_library(sorvo_reportwindows STATIC b.cpp)\n"
          "target_include_directories(sorvo_reportwindows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_reportwindows PUBLIC sorvo_reportfile Qt6::Widgets)\n");
    // Breaches: a window linking another window's library, directly or on a later line.
    Write("tools/leaks/CMakeLists.txt",
          "add_library(sorvo_leaks STATIC a.cpp)\n"
          "target_include_directories(sorvo_leaks PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_leaks PUBLIC sorvo_widgets)\n"
          "target_link_libraries(sorvo_leaks PRIVATE\n    sorvo_composite)\n");
    Write("mainwindow/CMakeLists.txt",
          "add_library(sorvo_mainwindow STATIC a.cpp)\n"
          "target_include_directories(sorvo_mainwindow PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_mainwindow PUBLIC sorvo_widgets sorvo_reportwindows\n"
          "    sorvo_compositecore)\n");
    // The program links every window; that is what it is for.
    Write("app/CMakeLists.txt",
          "add_library(sorvo_programwindows STATIC a.cpp)\n"
          "target_include_directories(sorvo_programwindows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n"
          "target_link_libraries(sorvo_programwindows PUBLIC sorvo_mainwindow sorvo_leaks\n"
          "    sorvo_composite sorvo_reportwindows)\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"the target sorvo_leaks (tools/leaks/) links sorvo_composite, the window library of "
          "tools/composite/",
          "the target sorvo_mainwindow (mainwindow/) links sorvo_reportwindows, the window "
          "library of reports/"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    for (const char* allowed : {"sorvo_programwindows", "links sorvo_widgets",
                                "links sorvo_compositecore", "links sorvo_reportfile"})
        EXPECT_EQ(check.Err.find(allowed), std::string::npos) << allowed << "\n" << check.Err;
}

// A window folder may hold a library without widgets (the report's PDF writer, which the
// command line links): the headers its CMake file lists there are library headers; those of
// the folder's window library stay window headers.
TEST_F(ArchitectureCheck, TheHeadersOfAWindowFoldersLibraryWithoutWidgetsAreLibraryHeaders) {
    Write("reports/output/CMakeLists.txt",
          "add_library(sorvo_reportfile STATIC reportpdf.cpp reportpdf.h)\n"
          "target_link_libraries(sorvo_reportfile PUBLIC Qt6::Gui)\n"
          "add_library(sorvo_reportwindows STATIC printpreview.cpp printpreview.h)\n"
          "target_link_libraries(sorvo_reportwindows PUBLIC sorvo_reportfile Qt6::Widgets)\n");
    Write("reports/output/reportpdf.h", "#pragma once\n");
    Write("reports/output/printpreview.h", "#pragma once\n");
    Write("tests/reports/core/test_pdf.cpp", "#include \"reportpdf.h\"\n");
    Write("tools/export/core/sheet.cpp", "#include \"reportpdf.h\"\n#include \"printpreview.h\"\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("the library file tools/export/core/sheet.cpp includes printpreview.h "
                             "from the window folder reports/"),
              std::string::npos)
        << check.Err;
    EXPECT_EQ(check.Err.find("reportpdf.h"), std::string::npos) << check.Err;
}

// Before, the check read includes as text: an include through a macro, and a source file's,
// reached another window unseen.
TEST_F(ArchitectureCheck, AWindowIncludingAnotherWindowsSourceIsABreach) {
    Write("materials/CMakeLists.txt",
          "add_library(sorvo_materials STATIC editor.cpp)\n"
          "target_link_libraries(sorvo_materials PUBLIC Qt6::Widgets)\n");
    Write("materials/editor.cpp", "int Editor() { return 0; }\n");
    Write("tools/composite/CMakeLists.txt",
          "add_library(sorvo_composite STATIC composite.cpp)\n"
          "target_link_libraries(sorvo_composite PUBLIC Qt6::Widgets)\n");
    Write("tools/composite/composite.cpp", "int Composite() { return 0; }\n");
    Write("properties/CMakeLists.txt",
          "add_library(sorvo_properties STATIC grid.cpp wall.cpp)\n"
          "target_link_libraries(sorvo_properties PUBLIC Qt6::Widgets)\n");
    Write("properties/grid.cpp", "#define SORVO_PART \"../materials/editor.cpp\"\n"
                                 "#include SORVO_PART\n");
    Write("properties/wall.cpp", "#include \"../tools/composite/composite.cpp\"\n");
    Build("materials tools/composite properties",
          {QStringLiteral("properties/sorvo_properties/grid.cpp"),
           QStringLiteral("properties/sorvo_properties/wall.cpp")});
    const TCheck check = RunBuilt();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"properties/grid.cpp reaches materials/editor.cpp of the window folder materials/ in "
          "the build",
          "properties/wall.cpp reaches tools/composite/composite.cpp of the window folder "
          "tools/composite/ in the build",
          "properties/wall.cpp includes ../tools/composite/composite.cpp from the window folder "
          "tools/composite/"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
}

// Before, the sources a CMake file lists were not checked: a window's library could build
// another window's.
TEST_F(ArchitectureCheck, AWindowLibraryBuildingAnotherWindowsSourceIsABreach) {
    Write("materials/CMakeLists.txt",
          "add_library(sorvo_materials STATIC editor.cpp)\n"
          "target_link_libraries(sorvo_materials PUBLIC Qt6::Widgets)\n");
    Write("materials/editor.cpp", "int Editor() { return 0; }\n");
    Write("materials/picker.cpp", "int Picker() { return 0; }\n");
    // The window's library and the core beside it each build a source of another window.
    Write("properties/CMakeLists.txt",
          "add_library(sorvo_properties STATIC grid.cpp ../materials/editor.cpp)\n"
          "target_link_libraries(sorvo_properties PUBLIC Qt6::Widgets)\n"
          "add_library(sorvo_propertiescore STATIC core/form.cpp ../materials/picker.cpp)\n");
    Write("properties/grid.cpp", "int Grid() { return 0; }\n");
    Write("properties/core/form.cpp", "int Form() { return 0; }\n");
    Build("materials properties");
    const TCheck check = RunBuilt();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach : {"the target sorvo_properties (properties/) compiles "
                               "materials/editor.cpp of the window folder materials/",
                               "the target sorvo_propertiescore (properties/core/) compiles "
                               "materials/picker.cpp of the window folder materials/"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("sorvo_materials "), std::string::npos) << check.Err;
}

// Before, the links were read as text: a link through a variable was none.
TEST_F(ArchitectureCheck, AWindowLibraryLinkingAnotherWindowsThroughAVariableIsABreach) {
    Write("tools/composite/CMakeLists.txt",
          "add_library(sorvo_composite STATIC composite.cpp)\n"
          "target_link_libraries(sorvo_composite PUBLIC Qt6::Widgets)\n");
    Write("tools/composite/composite.cpp", "int Composite() { return 0; }\n");
    Write("tools/leaks/CMakeLists.txt",
          "add_library(sorvo_leaks STATIC leaks.cpp)\n"
          "set(picture_library sorvo_composite)\n"
          "target_link_libraries(sorvo_leaks PUBLIC Qt6::Widgets ${picture_library})\n");
    Write("tools/leaks/leaks.cpp", "int Leaks() { return 0; }\n");
    Build("tools/composite tools/leaks");
    const TCheck check = RunBuilt();
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("the target sorvo_leaks (tools/leaks/) links sorvo_composite, the "
                             "window library of tools/composite/ (tools/leaks/CMakeLists.txt:3)"),
              std::string::npos)
        << check.Err;
}

// Before, a core linking Qt Widgets through a generator expression passed.
TEST_F(ArchitectureCheck, QtWidgetsInACoreThroughAGeneratorExpressionIsABreach) {
    Write("appcore/CMakeLists.txt", "add_library(sorvo_appcore STATIC session.cpp)\n"
                                    "target_link_libraries(sorvo_appcore PUBLIC Qt6::Core\n"
                                    "    $<$<BOOL:ON>:Qt6::Widgets>)\n");
    Write("appcore/session.cpp", "int Session() { return 0; }\n");
    // The painting core may have Qt Gui, whichever way it is named.
    Write("drawing/CMakeLists.txt", "add_library(sorvo_drawing STATIC paint.cpp)\n"
                                    "target_link_libraries(sorvo_drawing PUBLIC\n"
                                    "    $<$<BOOL:ON>:Qt6::Gui>)\n");
    Write("drawing/paint.cpp", "int Paint() { return 0; }\n");
    Build("appcore drawing");
    const TCheck check = RunBuilt();
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("the core target sorvo_appcore (appcore/) builds with Qt Widgets "
                             "(appcore/CMakeLists.txt:2): a widget module"),
              std::string::npos)
        << check.Err;
    EXPECT_EQ(check.Err.find("sorvo_drawing"), std::string::npos) << check.Err;
}

// Before, only the windows' and the libraries' includes were checked for a masked name: the
// program could reach a library's header where it meant the main window's.
TEST_F(ArchitectureCheck, AHeaderNamedAsTheMainWindowsThatTheProgramIncludesIsABreach) {
    WriteWindows();
    Write("model/mainwindow.h", "#pragma once\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_NE(check.Err.find("app/programwindows.cpp includes mainwindow.h, a name that both "
                             "mainwindow/mainwindow.h of the window folder mainwindow/ and "
                             "model/mainwindow.h carry"),
              std::string::npos)
        << check.Err;
    // The program includes the other windows by names of their own.
    EXPECT_EQ(check.Err.find("regionsettings.h"), std::string::npos) << check.Err;
}

// Before, only a wrapper named tr or Tr was found.
TEST_F(ArchitectureCheck, AWrapperThatHandsTheTranslatorItsTextIsABreachWhateverItsName) {
    Write("materials/texts.cpp",
          "#define SORVO_TEXT(s) QCoreApplication::translate(\"TForm1\", s)\n"
          "#define SORVO_LABEL(x) \\\n"
          "    tr(#x)\n"
          "QString Caption(const QString& context, const char* text) {\n"
          "    return QCoreApplication::translate(qPrintable(context), text);\n"
          "}\n"
          "void TFmEditor::Fill(const char* label) {\n"
          "    auto say = [this](const char* t) -> QString { return tr(t); };\n"
          "    const auto later = [&] { return QCoreApplication::translate(\"TFmEditor\", label); "
          "};\n"
          "}\n");
    // What lupdate sees: literal texts, and texts marked in a table and translated from it.
    Write("properties/texts.cpp",
          "#define SORVO_OK QCoreApplication::translate(\"TForm1\", \"OK\")\n"
          "QString KindName(int kind) {\n"
          "    static const char* const names[] = {QT_TR_NOOP(\"Wall\"), QT_TR_NOOP(\"Floor\")};\n"
          "    return QObject::tr(names[kind]);\n"
          "}\n"
          "void TFmGrid::Fill(QPainter& painter, int x) {\n"
          "    for (const char* item : Items()) box_->addItem(tr(item));\n"
          "    label_->setText(tr(\"Literal \" \"joined\"));\n"
          "    painter.translate(x, 2);\n"
          "}\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"materials/texts.cpp:1: the macro SORVO_TEXT hands the translator a text it is given",
          "materials/texts.cpp:2: the macro SORVO_LABEL hands the translator a text it is given",
          "materials/texts.cpp:5: Caption hands the translator its parameter text",
          "materials/texts.cpp:8: the lambda say hands the translator its parameter t",
          "materials/texts.cpp:9: Fill hands the translator its parameter label"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("properties/texts.cpp"), std::string::npos) << check.Err;
}

// Before, a translate() was the translator's only when called on the application's class or
// qApp by name: reached through the application's instance, or called with a context literal on
// the application kept in a variable, it handed on a parameter unseen.
TEST_F(ArchitectureCheck, TheTranslatorReachedThroughTheApplicationsInstanceIsSeen) {
    Write("materials/texts.cpp",
          "QString Caption(const char* context, const char* text) {\n"
          "    return QCoreApplication::instance()->translate(context, text);\n"
          "}\n"
          "QString Hint(const char* text) {\n"
          "    return static_cast<QApplication*>(QCoreApplication::instance())\n"
          "        ->translate(\"TFmEditor\", text);\n"
          "}\n"
          "QString Label(QCoreApplication* app, const char* text) {\n"
          "    return app->translate(\"TFmEditor\", text);\n"
          "}\n");
    // A painter's or a transform's translate() is no translator, nor is a translator's own
    // forwarding; a literal through the instance is what lupdate sees.
    Write("properties/texts.cpp",
          "void Paint(QPainter& painter, QTransform& t, int x, int y) {\n"
          "    painter.translate(x, y);\n"
          "    t.translate(x, 2);\n"
          "}\n"
          "QString TTranslator::translate(const char* context, const char* source,\n"
          "                               const char* disambiguation, int n) const {\n"
          "    const QString text = QTranslator::translate(context, source, disambiguation, n);\n"
          "    return text.isEmpty() ? QTranslator::translate(\"QDialogButtonBox\", source,\n"
          "                                                   disambiguation, n)\n"
          "                          : text;\n"
          "}\n"
          "QString Title() {\n"
          "    return QCoreApplication::instance()->translate(\"TForm1\", \"Sorvo\");\n"
          "}\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"materials/texts.cpp:2: Caption hands the translator its parameter text as the source "
          "text (translate())",
          "materials/texts.cpp:6: Hint hands the translator its parameter text as the source text",
          "materials/texts.cpp:9: Label hands the translator its parameter text as the source "
          "text"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("properties/texts.cpp"), std::string::npos) << check.Err;
}

// Before, only a parameter named in the source text was seen: a wrapper that copied it first
// into a local, a capture, a loop's variable or a member handed it on unseen.
TEST_F(ArchitectureCheck, AWrapperThatCopiesItsParameterBeforeTheTranslatorIsABreach) {
    Write("materials/texts.cpp",
          "QString Caption(const char* text) {\n"
          "    const char* source = text;\n"
          "    return QCoreApplication::translate(\"TFmEditor\", source);\n"
          "}\n"
          "QString Hint(const QString& text) {\n"
          "    QByteArray bytes(text.toUtf8());\n"
          "    const char* source = nullptr;\n"
          "    source = bytes.constData();\n"
          "    return tr(source);\n"
          "}\n"
          "void TFmEditor::Fill(const char* label) {\n"
          "    const auto later = [copy = label] { return tr(copy); };\n"
          "    for (const char* item : {label, \"Other\"}) box_->addItem(tr(item));\n"
          "}\n"
          "TLabel::TLabel(const char* text) : text_(text) {}\n"
          "QString TLabel::Text() const { return tr(text_); }\n");
    // A text read from a table of marked texts, by an index or in a loop, is what lupdate
    // sees, however the row is reached.
    Write("properties/texts.cpp",
          "QString TMaterialForm::Caption(int field) const {\n"
          "    const TLayerField& l = fields_.Row(field).Layer;\n"
          "    const char* caption = l.SandwichCaption ? l.SandwichCaption : l.Caption;\n"
          "    return QCoreApplication::translate(\"sorvo::TMaterialForm\", caption);\n"
          "}\n"
          "QString FieldDescription(TControl control) {\n"
          "    static const TField fields[] = {\n"
          "        {TControl::EdCavity, QT_TRANSLATE_NOOP(\"TForm1\", \"Cavity\")}};\n"
          "    for (const TField& f : fields)\n"
          "        if (f.Control == control) return QCoreApplication::translate(\"TForm1\", "
          "f.Caption);\n"
          "    return {};\n"
          "}\n"
          "QString KindName(std::size_t kind) {\n"
          "    static const char* const names[] = {QT_TR_NOOP(\"Wall\"), QT_TR_NOOP(\"Floor\")};\n"
          "    const char* name = names[kind];\n"
          "    return QObject::tr(name);\n"
          "}\n"
          "enum class TPicker : std::uint8_t { Absorber, Facing };\n"
          "QString PickerCaption(TPicker picker) {\n"
          "    const TPickerInfo& info = Info(picker);\n"
          "    return tr(info.Caption);\n"
          "}\n");
    const TCheck check = Run();
    EXPECT_EQ(check.ExitCode, 1);
    for (const char* breach :
         {"materials/texts.cpp:3: Caption hands the translator its parameter text, copied into "
          "source, as the source text (translate())",
          "materials/texts.cpp:9: Hint hands the translator its parameter text, copied into "
          "source, as the source text (tr())",
          "materials/texts.cpp:12: Fill hands the translator its parameter label, copied into "
          "copy,",
          "materials/texts.cpp:13: Fill hands the translator its parameter label, copied into "
          "item,",
          "materials/texts.cpp:16: Text hands the translator the member text_, which TLabel "
          "copies from its parameter text, as the source text (tr())"})
        EXPECT_NE(check.Err.find(breach), std::string::npos) << breach << "\n" << check.Err;
    EXPECT_EQ(check.Err.find("properties/texts.cpp"), std::string::npos) << check.Err;
}

TEST(ArchitectureCheckOnTheRepository, TheRulesHold) {
    // The sources, and the build that runs this test.
    const TCheck check =
        RunCheck(QStringLiteral(SORVO_SOURCE_DIR), QStringLiteral(SORVO_BINARY_DIR));
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
}

} // namespace
