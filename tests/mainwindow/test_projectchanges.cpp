// The project's name and its unsaved changes: New and Reset leave the project unnamed, the
// title marks changes, and every command that would lose them asks first.
#include "mainwindowenv.h"
#include "projectcontroller.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Types a number into a field and confirms it with Enter.
void Type(TWindowFixture& f, const char* field, const char* text) {
    auto* edit = f.C<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

// The file dialogs answer with `names` in turn (then cancel) and record what they were asked.
struct TFileAnswers {
    std::vector<TForm1::TFileRequest> Asked;
};
void Answer(TWindowFixture& f, TFileAnswers& answers, QStringList names) {
    f.W().AskFileName = [&answers, names](const TForm1::TFileRequest& r) mutable {
        answers.Asked.push_back(r);
        return names.isEmpty() ? QString() : names.takeFirst();
    };
}

QString Saved(TWindowFixture& f, const char* name) {
    return f.Env.Path() + QLatin1Char('/') + QString::fromLatin1(name);
}

} // namespace

TEST(ProjectName, NewAndResetLeaveTheProjectUnnamedSoSaveNeverProposesTheOldFile) {
    for (const char* command : {"New1", "Reset1", "ClearButton"}) {
        SCOPED_TRACE(command);
        TWindowFixture f;
        TFileAnswers answers;
        const QString first = Saved(f, "first.sxl");
        Answer(f, answers, {first});
        f.C<QAction>("Save2")->trigger();
        ASSERT_TRUE(QFile::exists(first));
        ASSERT_TRUE(f.W().windowTitle().endsWith("File name: first.sxl"));

        f.C<QAction>(command)->trigger();
        EXPECT_EQ(f.W().windowTitle().toStdString(), "Sound Insulation Prediction");
        EXPECT_NE(f.W().Project().ProjectName(), first);
        // The next Save asks for a name and proposes a new one, never the old file.
        f.C<QAction>("Save2")->trigger();
        ASSERT_EQ(answers.Asked.size(), 2u);
        EXPECT_NE(answers.Asked[1].Proposal, first);
        EXPECT_TRUE(f.SaveQuestions.isEmpty()) << "nothing had changed since the save";
    }
}

TEST(UnsavedChanges, TheTitleMarksAChangeAndLosesTheMarkOnSave) {
    TWindowFixture f;
    EXPECT_FALSE(f.W().Project().Modified());
    EXPECT_FALSE(f.W().windowTitle().endsWith("*"));
    Type(f, "EdThickness1", "15");
    EXPECT_TRUE(f.W().Project().Modified());
    EXPECT_EQ(f.W().windowTitle().toStdString(), "Sound Insulation Prediction*");
    TFileAnswers answers;
    Answer(f, answers, {Saved(f, "wall.sxl")});
    f.C<QAction>("Save2")->trigger();
    EXPECT_TRUE(f.W().windowTitle().endsWith("File name: wall.sxl"));
    // A job name typed on the header page is a change too, at once.
    auto* job = f.C<QLineEdit>("TxtJobName");
    job->setFocus();
    QTest::keyClicks(job, "Block B");
    EXPECT_TRUE(f.W().windowTitle().endsWith("File name: wall.sxl*"));
    // Typing the old text back is no change.
    job->selectAll();
    QTest::keyClick(job, Qt::Key_Delete);
    QTest::keyClicks(job,
                     QString::fromStdString(f.W().State().Project.ProjectJobInfo.JobName.str()));
    EXPECT_FALSE(f.W().Project().Modified());
}

TEST(UnsavedChanges, ANumberTypedButNotConfirmedCountsAsAChange) {
    TWindowFixture f;
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "19");
    EXPECT_TRUE(f.W().Project().Modified());
    f.SaveAnswer = TSaveChoice::Cancel;
    f.C<QAction>("New1")->trigger();
    EXPECT_EQ(f.SaveQuestions.size(), 1);
    EXPECT_EQ(edit->text().toStdString(), "19");
}

// Each command that replaces the project or closes the window, with unsaved changes.
struct TLosingCommand {
    const char* Name;
    // Runs the command; true when the window is still there with its project.
    std::function<void(TWindowFixture&)> Run;
};

std::vector<TLosingCommand> LosingCommands() {
    return {
        {"New", [](TWindowFixture& f) { f.C<QAction>("New1")->trigger(); }},
        {"Reset", [](TWindowFixture& f) { f.C<QAction>("Reset1")->trigger(); }},
        {"Open", [](TWindowFixture& f) { f.C<QAction>("SbXMLOpen")->trigger(); }},
        {"recent file", [](TWindowFixture& f) { f.C<QAction>("RecentFile1")->trigger(); }},
        {"Exit", [](TWindowFixture& f) { f.C<QAction>("Exit1")->trigger(); }},
        {"close box", [](TWindowFixture& f) { f.W().close(); }},
        // OK in the materials editor with changed lists: the question, then the new lists
        // and the construction reset.
        {"materials editor",
         [](TWindowFixture& f) {
             if (!f.W().MaySaveChanges()) return;
             f.W().ReloadLibrary();
             f.W().RefillPickers();
             f.W().ResetConstruction();
         }},
    };
}

TEST(UnsavedChanges, CancelKeepsEverythingAsItWas) {
    for (const TLosingCommand& c : LosingCommands()) {
        SCOPED_TRACE(c.Name);
        TWindowFixture f;
        TFileAnswers answers;
        const QString saved = Saved(f, "wall.sxl");
        Answer(f, answers, {saved});
        f.C<QAction>("Save2")->trigger();
        Type(f, "EdThickness1", "15");
        const QString title = f.W().windowTitle();
        answers.Asked.clear();
        Answer(f, answers, {saved}); // an open would take this file
        f.SaveAnswer = TSaveChoice::Cancel;

        c.Run(f);
        ASSERT_EQ(f.SaveQuestions.size(), 1);
        EXPECT_EQ(f.SaveQuestions[0].toStdString(), "Save changes to wall.sxl?");
        EXPECT_TRUE(answers.Asked.empty()) << "no file dialog after Cancel";
        EXPECT_TRUE(f.W().isVisible());
        EXPECT_EQ(f.C<QLineEdit>("EdThickness1")->text().toStdString(), "15");
        EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.015);
        EXPECT_EQ(f.W().windowTitle(), title);
        EXPECT_TRUE(f.W().Project().Modified());
    }
}

TEST(UnsavedChanges, SaveSavesFirstAndDiscardGoesOn) {
    for (const TLosingCommand& c : LosingCommands()) {
        for (TSaveChoice choice : {TSaveChoice::Save, TSaveChoice::Discard}) {
            SCOPED_TRACE(std::string(c.Name) +
                         (choice == TSaveChoice::Save ? " save" : " discard"));
            TWindowFixture f;
            TFileAnswers answers;
            const QString other = Saved(f, "other.sxl");
            const QString changed = Saved(f, "changed.sxl");
            Answer(f, answers, {other});
            f.C<QAction>("Save2")->trigger(); // the recent file and the file Open takes
            Type(f, "EdThickness1", "15");
            Answer(f, answers,
                   choice == TSaveChoice::Save ? QStringList{changed, other} : QStringList{other});
            f.SaveAnswer = choice;

            c.Run(f);
            EXPECT_EQ(f.SaveQuestions.size(), 1);
            EXPECT_EQ(QFile::exists(changed), choice == TSaveChoice::Save);
            const bool closes = std::string(c.Name) == "Exit" || std::string(c.Name) == "close box";
            EXPECT_EQ(f.W().isVisible(), !closes);
            if (!closes) {
                // The project that replaced the changed one is unchanged.
                EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.0125);
                EXPECT_FALSE(f.W().Project().Modified());
                EXPECT_FALSE(f.W().windowTitle().endsWith("*"));
            }
        }
    }
}

TEST(UnsavedChanges, NothingIsAskedWithoutChanges) {
    TWindowFixture f;
    TFileAnswers answers;
    Answer(f, answers, {Saved(f, "wall.sxl"), Saved(f, "wall.sxl")});
    f.C<QAction>("Save2")->trigger();
    f.C<QAction>("SbXMLOpen")->trigger(); // opened and calculated: still nothing to save
    f.C<QAction>("New1")->trigger();
    f.W().close();
    EXPECT_TRUE(f.SaveQuestions.isEmpty());
    EXPECT_FALSE(f.W().isVisible());
}

// A language switch changes no project: a project just saved, a wall or a roof (whose rain
// captions follow the language), keeps its title, in the language, without the mark through
// every language and back; a number typed but not confirmed stays in its field and stays a
// change.
TEST(UnsavedChanges, ALanguageSwitchMarksNothingAndKeepsWhatWasTyped) {
    for (const int kind : {PtWall, PtRoof}) {
        SCOPED_TRACE(kind);
        TWindowFixture f;
        if (kind == PtRoof) {
            f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
            ASSERT_TRUE(f.W().Calculate());
        }
        TFileAnswers answers;
        Answer(f, answers, {Saved(f, "project.sxl")});
        f.C<QAction>("Save2")->trigger();
        ASSERT_FALSE(f.W().Project().Modified());
        for (const int language : {1, 2, 3, 4, 5, 6, 0}) {
            f.W().State().Settings.LanguageIndex = static_cast<std::uint8_t>(language);
            f.W().ReapplyLanguage();
            EXPECT_FALSE(f.W().Project().Modified()) << "language " << language;
            EXPECT_FALSE(f.W().windowTitle().endsWith("*"))
                << "language " << language << ": " << f.W().windowTitle().toStdString();
            if (language == 2) {
                EXPECT_TRUE(f.W().windowTitle().endsWith("Dateiname: project.sxl"))
                    << f.W().windowTitle().toStdString();
            }
        }
        auto* edit = f.C<QLineEdit>("EdThickness1");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("17"));
        f.W().State().Settings.LanguageIndex = 2;
        f.W().ReapplyLanguage();
        EXPECT_EQ(edit->text(), QStringLiteral("17"));
        EXPECT_TRUE(f.W().Project().Modified());
    }
}
