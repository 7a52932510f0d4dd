// The materials editor without its window: temporary data folders, a fake main window
// (host) that counts what it was asked to do, and a prompter whose answers the test scripts.
#pragma once

#include "changelanguage.h"
#include "editorfiles.h"
#include "editorhost.h"
#include "editorprompter.h"
#include "filelocations.h"
#include "materialseditor.h"
#include "records.h"
#include "settingskeys.h"
#include "tempenvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace sorvo::testing {

// Stands in for the main window. The requests the editor makes are not carried out: they raise a
// counter or store a value that the test reads afterwards. All the fields are public and are read
// again at each call, so a test can change regions or settings after the editor was built and the
// next call returns the new values.
class TFakeHost : public TEditorHost {
public:
    const TRegionState& Regions() const override { return RegionState; }
    const TUiTexts& Texts() const override { return UiTexts; }
    const TFileLocations& Files() const override { return FileLocations; }
    // Returned by value, unlike the three references above: a copy kept by the caller does not
    // follow later changes to EditorSettings.
    TEditorSettings Settings() const override { return EditorSettings; }
    bool MaySaveChanges() override {
        // Counted whatever the answer is, so a test can tell a refused question from one that was
        // not asked.
        ++SaveQuestions;
        return SaveAnswer;
    }
    void ReloadLibrary() override { ++Reloads; }
    void RefillPickers() override { ++Refills; }
    void ResetConstruction() override { ++Resets; }
    void Recalculate() override { ++Calculations; }
    // Keeps the latest fraction; earlier ones are overwritten, so the course of the progress
    // cannot be checked from here.
    void Progress(double fraction) override { LastProgress = fraction; }
    void EndProgress() override { ++ProgressEnds; }

    TRegionState RegionState;
    TUiTexts UiTexts;
    TFileLocations FileLocations;
    TEditorSettings EditorSettings;
    bool SaveAnswer = true; // what the question about the project's unsaved changes gets
    int SaveQuestions = 0;
    int Reloads = 0;
    int Refills = 0;
    int Resets = 0;
    int Calculations = 0;
    int ProgressEnds = 0;
    double LastProgress = 0;
};

// Answers as scripted; a question it has no answer for fails the test and answers No.
class TScriptedPrompter : public TEditorPrompter {
public:
    struct TShown {
        // Texts() compares this word exactly. A misspelt kind in a test gives an empty list, not
        // an error.
        std::string Kind; // "confirm", "warning-confirm", "inform", "warn", "message"
        QString Text;
    };

    bool Confirm(const QString& text, TAnswer byDefault) override {
        // Recorded before the answer is looked up, so the default is known even for a question
        // without a scripted answer.
        ConfirmDefaults.push_back(byDefault);
        return Answer("confirm", text);
    }
    bool ConfirmWarning(const QString& caption, const QString& text) override {
        // Caption and text are stored as one string, "caption: text"; expected texts in a test
        // have to include both.
        return Answer("warning-confirm", caption + ": " + text);
    }
    void Inform(const QString& text) override { Shown.push_back({"inform", text}); }
    void Warn(const QString& text) override { Shown.push_back({"warn", text}); }
    void Message(const QString& text) override { Shown.push_back({"message", text}); }
    QString OpenFileName(const QString& proposal, const QString&) override {
        Proposals.push_back(proposal);
        // Open and save dialogs draw on the same queue, so file names are scripted in the order
        // the dialogs come up, whichever kind they are. An exhausted queue gives a null QString,
        // as a cancelled QFileDialog does.
        return Take(Files);
    }
    QString SaveFileName(const QString& proposal, const QString&) override {
        Proposals.push_back(proposal);
        return Take(Files);
    }
    std::optional<TColour> PickColour() override { return Take(Colours); }
    std::optional<int> PickTexture(TColour colour, int code) override {
        // The colour and code the dialog was opened with are kept even when the scripted answer is
        // empty, so the preset can be checked for a cancelled dialog too.
        TextureRequests.push_back({colour, code});
        return Take(Textures);
    }
    std::optional<TRegionDialogFlags> EditEntryRegions(const TRegionDialogFlags& f) override {
        RegionRequests.push_back(f);
        return Take(EntryRegions);
    }
    bool ChooseProgramRegions() override {
        ++ProgramRegionDialogs;
        // Tested first because calling an empty std::function throws. Without a handler the dialog
        // counts as opened and answered with false.
        if (OnProgramRegions) return OnProgramRegions();
        return false;
    }

    // Whether a message of that kind was shown, and the texts shown of it.
    std::vector<QString> Texts(const std::string& kind) const {
        // Texts come back in the order they were shown. Questions are found here as well, under
        // "confirm" and "warning-confirm".
        std::vector<QString> out;
        for (const TShown& s : Shown)
            if (s.Kind == kind) out.push_back(s.Text);
        return out;
    }
    // Covers messages and yes/no questions. The file, colour, texture and region dialogs do not
    // write to Shown, so a test that expects none of those has to look at Proposals,
    // TextureRequests or RegionRequests as well.
    bool NothingShown() const { return Shown.empty(); }

    // Used up from the front by Confirm and ConfirmWarning alike. This is the one queue whose
    // exhaustion fails the test; the others then act like a cancelled dialog.
    std::deque<bool> Answers;
    std::deque<QString> Files;
    std::deque<std::optional<TColour>> Colours;
    std::deque<std::optional<int>> Textures;
    std::deque<std::optional<TRegionDialogFlags>> EntryRegions;
    std::function<bool()> OnProgramRegions;
    std::vector<TShown> Shown;
    std::vector<QString> Proposals;
    std::vector<std::pair<TColour, int>> TextureRequests;
    std::vector<TRegionDialogFlags> RegionRequests;
    int ProgramRegionDialogs = 0;
    std::vector<TAnswer> ConfirmDefaults; // the default answer of each confirmation asked

private:
    bool Answer(const std::string& kind, const QString& text) {
        // Logged before the check for an answer, so an unexpected question also appears in Shown.
        Shown.push_back({kind, text});
        if (Answers.empty()) {
            // ADD_FAILURE marks the test as failed but does not stop it; the code under test goes
            // on with No.
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    template <class T> T Take(std::deque<T>& q) {
        // T{} is an empty optional or a null QString, the same value a test scripts for a cancel.
        // Forgetting an answer therefore shows up as "nothing changed", not as a failure here.
        if (q.empty()) return T{};
        // Moved out before pop_front, which destroys the element; a reference to the front would
        // dangle at the return.
        T v = std::move(q.front());
        q.pop_front();
        return v;
    }
};

// Builds a set of flags with the named regions on and the rest off; the enum value is the index.
// An empty list gives a set with no region, the same as the default `{}` of the entry helpers
// below.
inline RegionFlags Only(std::initializer_list<CountrySetting> regions) {
    RegionFlags f{};
    for (CountrySetting r : regions) f[static_cast<std::size_t>(r)] = true;
    return f;
}

// Entries with recognisable names and plausible values.
inline TMaterialEntry MaterialEntry(const std::string& name, RegionFlags regions = {},
                                    bool custom = false) {
    // Starts from the template, so fields not set below keep its defaults. Tests that compare such
    // fields depend on the template, not on this helper.
    TMaterialEntry m = DefaultEntries().MaterialTemplate;
    m.Name = name;
    m.Density = 700;
    m.YoungsModulus = 2e9;
    m.thickness = 0.012;
    // Derived from the two values set just above and so computed after them; otherwise the entry
    // would keep the template's figure, which does not belong to this density and stiffness.
    m.FcM = CalcFcM(m.Density, m.YoungsModulus);
    m.Core.SkinT1 = m.thickness;
    m.Core.YoungsModulus2 = 3e9;
    m.Region = regions;
    m.Custom = custom;
    return m;
}

inline TProfileEntry ProfileEntry(const std::string& name, RegionFlags regions = {},
                                  bool custom = false) {
    TProfileEntry p = DefaultEntries().ProfileTemplate;
    p.Name = name;
    p.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
    p.RibL = 0.2;
    p.RibH = 0.04;
    p.RibW = 0.05;
    p.RibV = 0.06;
    p.Region = regions;
    p.Custom = custom;
    return p;
}

inline TFloorCoverEntry FloorCoverEntry(const std::string& name, RegionFlags regions = {},
                                        bool custom = false) {
    TFloorCoverEntry f = DefaultEntries().FloorCoverTemplate;
    f.Description = name;
    f.Thickness = 0.005;
    // Each band holds its own index, so band 3 reads 3. A test can thus recognise a band that was
    // left alone without having stored its old value.
    for (int b = 0; b < 28; ++b) f.ImpactSoundReduction[static_cast<std::size_t>(b)] = b;
    f.Region = regions;
    f.Custom = custom;
    return f;
}

inline TAbsorptionEntry AbsorberEntry(const std::string& name, RegionFlags regions = {},
                                      bool custom = false) {
    // Name, regions and the custom flag are all that differs from the template; the absorption
    // data are the template's.
    TAbsorptionEntry a = DefaultEntries().AbsorptionTemplate;
    a.Description = name;
    a.Region = regions;
    a.Custom = custom;
    return a;
}

// Data folders under a temporary folder, an English host and an editor over them.
class EditorTest : public ::testing::Test {
protected:
    // The order matters: the file locations are filled in before their folders are made, and the
    // host has its texts and regions before the editor is built on it. The editor is not shown
    // here, so a derived fixture can write its list files first and then call Show().
    void SetUp() override {
        ASSERT_TRUE(env_.IsValid());
        InitFileLocations(host_.FileLocations);
        QDir().mkpath(host_.FileLocations.CommonMaterialsFolder);
        QDir().mkpath(host_.FileLocations.UserMaterialsFolder);
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, host_.UiTexts, report);
        // With UK alone selected, a factory entry marked for other regions is stored but not
        // listed.
        host_.RegionState.RegionFlags = Only({CountrySetting::UK});
        editor_ = std::make_unique<TMaterialsEditor>(host_, prompter_);
    }
    const TFileLocations& Files() const { return host_.FileLocations; }
    QString Path(const QString& name) const { return env_.Path() + "/" + name; }

    // Writes a list file of a tab's kind holding `entries`.
    template <class Entry>
    void WriteFile(int tab, const QString& path, const std::vector<Entry>& entries) {
        TEditorStore store;
        // The generic lambda is compiled for the list types WithList can pass, also those with
        // other entries. The `if constexpr` drops the assignment where the types differ, as it
        // would not compile there. Entry must match the tab: with a wrong pair nothing is assigned
        // and the store is written as it was created.
        WithList(store, tab, [&](auto& list) {
            if constexpr (std::is_same_v<std::decay_t<decltype(list.At(0))>, Entry>)
                list = TCowList<Entry>(entries);
        });
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An empty string means the file was written; otherwise the text appears in the failure
        // message. ASSERT leaves this helper alone, and the calling test goes on.
        ASSERT_EQ(WriteList(store, tab, path), QString());
    }

    // Writes the factory cores list (its own root) holding `entries`.
    void WriteCores(const std::vector<TMaterialEntry>& entries) {
        auto lists = std::make_unique<TMaterialLists>();
        // Entries are assigned into slots that already exist, without a check against the size of
        // Cores, so the caller must keep the list short enough.
        for (std::size_t i = 0; i < entries.size(); ++i) lists->Cores[i] = entries[i];
        // The index of the last entry, not a count: three entries give 2, an empty vector gives
        // -1.
        lists->CoresLast = static_cast<int>(entries.size()) - 1;
        QDir().mkpath(QFileInfo(Files().LibraryCoresFile).absolutePath());
        ASSERT_TRUE(WriteListFile(*lists, ListKind::Cores, Files().LibraryCoresFile).Saved);
    }

    // The names the tab's grid lists.
    std::vector<std::string> Names(int tab) const {
        // Goes through the rows of the grid, so entries hidden by the region filter are missing
        // and the order is that of the display.
        std::vector<std::string> out;
        for (int r = 0; r < static_cast<int>(editor_->Rows(tab).size()); ++r)
            out.push_back(editor_->RowName(tab, r).toStdString());
        return out;
    }

    // Host and prompter are declared before the editor that is built on them. Members are
    // destroyed in reverse order, so the editor goes first and both outlive it.
    TFakeHost host_;
    TScriptedPrompter prompter_;
    std::unique_ptr<TMaterialsEditor> editor_;

private:
    TTempEnvironment env_;
};

} // namespace sorvo::testing
