// .ci/check-architecture on small trees: a window including another window (its header, the
// header generated from its form, or a name another header masks), a library including one
// above it, Qt in engine/ or model/core/, a core target linking the widget stack, a window
// library linking another window's and a benchmark linking a window each fail the check with
// the breach named; what the layout allows passes, and so does the repository itself.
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

TCheck RunCheck(const QString& root) {
    QProcess p;
    p.start(QStringLiteral("bash"),
            {QStringLiteral(SORVO_SOURCE_DIR "/.ci/check-architecture"), root});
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

TEST(ArchitectureCheckOnTheRepository, TheRulesHold) {
    const TCheck check = RunCheck(QStringLiteral(SORVO_SOURCE_DIR));
    EXPECT_EQ(check.ExitCode, 0) << check.Err;
}

} // namespace
