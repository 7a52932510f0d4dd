/*
 * Turns the user's actions on the editor's tabs into checked, undoable changes of the lists in
 * state_. The selected grid row leads through rows_ to an index in the list shown, which is how
 * CurrentEntry finds the entry to read or change. Most edits ask Security first and then go
 * through ChangeCurrent, which alters a copy and stores it only if it differs. Push has to run
 * before a change and Rebuild after it, since rows_ is derived from the lists. Show starts a
 * session by loading the lists, and file work is left to files_.
 */
#include "materialseditor.h"
#include "uitexts_materials.h"

#include "boundedtext.h"
#include "checkmessages.h"
#include "editorfiles.h"
#include "editorlistfiles.h"
#include "editorrows.h"
#include "fieldtable.h"
#include "gaintable.h"
#include "listfiles.h"
#include "numeric.h"
#include "numtext.h"
#include "ranges.h"
#include "records.h"

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>

namespace sorvo {

namespace {

// The colour and texture fields of the side a colour panel draws (const or not).
template <class M> auto& MaterialColour(M& e, TColourPanel p) {
    // Side B's colour is kept inside Core as SkinT2Colour. The default serves side A of both the
    // plain and the glazing tab.
    switch (p) {
    case TColourPanel::Core:
    case TColourPanel::GlazingCore:
        return e.Core.colour;
    case TColourPanel::SideB:
    case TColourPanel::GlazingSideB:
        return e.Core.SkinT2Colour;
    default:
        return e.colour;
    }
}

// The cases must match those of MaterialColour, or a panel would pair one side's colour with
// another side's texture.
template <class M> auto& MaterialTexture(M& e, TColourPanel p) {
    switch (p) {
    case TColourPanel::Core:
    case TColourPanel::GlazingCore:
        return e.Core.Texture;
    case TColourPanel::SideB:
    case TColourPanel::GlazingSideB:
        return e.Core.SkinT2Texture;
    default:
        return e.Texture;
    }
}

// Returns a reference into the entry and keeps its constness, so PanelPaint can read through it
// and an edit can write to its copy. Callers that may meet a profile have to test kHasColour
// first.
template <class Entry> auto& ColourOf(Entry& e, TColourPanel p) {
    using E = std::remove_const_t<Entry>;
    if constexpr (std::is_same_v<E, TMaterialEntry>)
        return MaterialColour(e, p);
    else if constexpr (std::is_same_v<E, TFloorCoverEntry>)
        return p == TColourPanel::Underlay ? e.UnderlayColour : e.Colour;
    else
        return e.colour;
}

template <class Entry> auto& TextureOf(Entry& e, TColourPanel p) {
    using E = std::remove_const_t<Entry>;
    if constexpr (std::is_same_v<E, TMaterialEntry>)
        return MaterialTexture(e, p);
    else if constexpr (std::is_same_v<E, TFloorCoverEntry>)
        return p == TColourPanel::Underlay ? e.UnderlayTexture : e.Texture;
    else
        return e.Texture;
}

// Profiles have no colour.
template <class Entry> constexpr bool kHasColour = !std::is_same_v<Entry, TProfileEntry>;

// The side B field of a side A row: the one of side B with the same element name.
const TMaterialField* SideBOf(const TMaterialField& a) {
    const auto own = [](const TMaterialField& r) {
        return r.List.Rule == TListRule::Required || r.List.Rule == TListRule::Optional;
    };
    // Rows with other list rules have no counterpart here; null makes CopySide pass over them.
    if (a.Part != TFieldPart::SideA || !own(a)) return nullptr;
    // "SideA/Density" is cut to "Density", which then matches "SideB/Density". sizeof counts the
    // closing null character, hence the - 1. In the loop the Part test stands before the cut,
    // because substr throws when a path is shorter than the prefix.
    const std::string_view name = std::string_view(a.List.Path).substr(sizeof("SideA/") - 1);
    for (const TMaterialField& b : MaterialFields())
        if (b.Part == TFieldPart::SideB && own(b) &&
            std::string_view(b.List.Path).substr(sizeof("SideB/") - 1) == name)
            return &b;
    return nullptr;
}

// Copies the value of row `from` into row `to` of the same entry (two numbers of a kind).
void CopyValue(const TMaterialField& to, const TMaterialField& from, TMaterialEntry& e) {
    // The accessors that are set tell the value's type. A pair of unlike types copies nothing.
    if (to.Member.Real && from.Member.Real)
        *to.Member.Real(e) = *from.Member.Real(e);
    else if (to.Member.Integer && from.Member.Integer)
        *to.Member.Integer(e) = *from.Member.Integer(e);
}

void RecomputeFcM(TMaterialEntry& e) {
    // With a modulus of 0, which side B may hold, there is nothing to compute from and FcM keeps
    // its former value.
    if (e.YoungsModulus > 0 && e.Density >= 0) e.FcM = CalcFcM(e.Density, e.YoungsModulus);
}

} // namespace

// Both stores get their templates before Rebuild, which indexes them, so the grids can be asked
// for rows before Show has loaded anything.
TMaterialsEditor::TMaterialsEditor(TEditorHost& host, TEditorPrompter& prompter)
    : host_(host), prompter_(prompter), files_(host, prompter) {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        PutTemplate(state_.FactoryLists, tab, false);
        PutTemplate(state_.UserLists, tab, true);
    }
    Rebuild();
}

// --- Rows and the shown entry -----------------------------------------------------------

void TMaterialsEditor::Rebuild() {
    // Has to follow every change of the lists, the list choice or the regions. rows_ holds list
    // indices, and after an insert or erase the old ones would name other entries or run past the
    // end.
    const TRegionState& regions = host_.Regions();
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        rows_[tab] = BuildRowIndex(state_.Shown(tab), tab, state_.ListChoice[tab], regions);
    // ChooseProfile takes an index into this picker, so it is refreshed together with the rows.
    profilePicker_ = ProfilePickerEntries(state_, regions);
    ClampRows();
}

void TMaterialsEditor::ClampRows() {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        // The size is made an int before 1 is taken off, so an empty grid gives max(0, -1) = 0 and
        // not a huge unsigned number. With 5 rows, a selection of 7 becomes 4.
        const int last = std::max(0, static_cast<int>(rows_[tab].size()) - 1);
        view_.Rows[tab] = std::clamp(view_.Rows[tab], 0, last);
    }
}

// Maps the selected grid row to an index in the tab's list. The two numbers differ as soon as the
// grid leaves entries out. -1 means that no entry is selected, which callers must test before they
// index a list.
int TMaterialsEditor::CurrentEntry(int tab) const {
    const std::vector<int>& rows = rows_[tab];
    const int r = view_.Rows[tab];
    return r >= 0 && r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : -1;
}

QString TMaterialsEditor::RowName(int tab, int row) const {
    const TEditorStore& store = state_.Shown(tab);
    return WithList(store, tab, [&](const auto& list) -> QString {
        using Entry = std::decay_t<decltype(list.At(0))>;
        const std::vector<int>& rows = rows_[tab];
        // A row outside the grid gives the template's name instead of failing.
        const Entry& e = row >= 0 && row < static_cast<int>(rows.size())
                             ? list.At(rows[static_cast<std::size_t>(row)])
                             : TemplateOf<Entry>(tab);
        // Floor coverings and absorbers carry their name in Description; the other kinds have
        // Name.
        if constexpr (std::is_same_v<Entry, TFloorCoverEntry> ||
                      std::is_same_v<Entry, TAbsorptionEntry>)
            return QString::fromStdString(e.Description.str());
        else
            return QString::fromStdString(e.Name.str());
    });
}

QString TMaterialsEditor::RowProblem(int tab, int row) const {
    const std::vector<int>& rows = rows_[tab];
    // An empty text stands for a row that is not in the grid.
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    return WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return QString::fromStdString(
            EntryRangeProblem(list.At(rows[static_cast<std::size_t>(row)])));
    });
}

// Call it with TabMaterials or TabGlazing: the index comes from the tab's own rows, but any tab
// other than glazing reads the Materials list. Without an entry the template is returned, so a
// caller that must tell the two apart needs HasEntry.
const TMaterialEntry& TMaterialsEditor::Material(int tab) const {
    const int i = CurrentEntry(tab);
    const TCowList<TMaterialEntry>& list =
        tab == TabGlazing ? state_.Shown(tab).Glazing : state_.Shown(tab).Materials;
    return i >= 0 ? list.At(i) : TemplateOf<TMaterialEntry>(tab);
}

const TProfileEntry& TMaterialsEditor::Profile() const {
    const int i = CurrentEntry(TabProfiles);
    return i >= 0 ? state_.Shown(TabProfiles).Profiles.At(i)
                  : TemplateOf<TProfileEntry>(TabProfiles);
}

const TFloorCoverEntry& TMaterialsEditor::FloorCover() const {
    const int i = CurrentEntry(TabFloorCovers);
    return i >= 0 ? state_.Shown(TabFloorCovers).FloorCovers.At(i)
                  : TemplateOf<TFloorCoverEntry>(TabFloorCovers);
}

const TAbsorptionEntry& TMaterialsEditor::Absorber() const {
    const int i = CurrentEntry(TabAbsorption);
    return i >= 0 ? state_.Shown(TabAbsorption).Absorption.At(i)
                  : TemplateOf<TAbsorptionEntry>(TabAbsorption);
}

// The gate of the edit methods: they go on only if Editable is set. It depends on the stored
// setting of the current entry and on expert mode.
TSecurityDisplay TMaterialsEditor::Security(int tab) const {
    TSecurityDisplay d;
    const bool expert = host_.Settings().ExpertMode;
    d.ExpertListShown = expert;
    // Without an entry there is no setting to read, so the defaults stand.
    if (!HasEntry(tab)) return d;
    const int security = WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return static_cast<int>(list.At(CurrentEntry(tab)).SecuritySetting);
    });
    // Only the glyph index is clamped; the tests below compare the stored value.
    d.Glyph = std::clamp(security, 0, 2);
    const TUiTexts& t = host_.Texts();
    // A locked entry stays closed in expert mode too, until ToggleLock or SetSecurity opens it.
    if (security == SecurityLocked) {
        d.Label = t.Materials->TxtLocked;
    } else if (security == SecurityProtected) {
        // A protected entry can be edited in expert mode only, and the label says which of the two
        // cases holds.
        d.Editable = expert;
        d.Label = expert ? t.Materials->TxtExpertMode : t.Materials->TxtSorvoProtected;
    } else {
        d.Editable = true;
    }
    return d;
}

bool TMaterialsEditor::CanMoveUp(int tab) const {
    return HasEntry(tab) && view_.Rows[tab] > 0;
}

// Adding 1 to the row, rather than taking 1 off the size, keeps an empty grid from wrapping round.
// In a grid of 4 rows, row 3 gives 4 < 4, so it cannot move down.
bool TMaterialsEditor::CanMoveDown(int tab) const {
    return HasEntry(tab) && view_.Rows[tab] + 1 < static_cast<int>(rows_[tab].size());
}

TFieldFormat TMaterialsEditor::Format() const {
    const TEditorSettings s = host_.Settings();
    return {s.Units, s.DecimalSeparator};
}

std::pair<TColour, int> TMaterialsEditor::PanelPaint(TColourPanel panel) const {
    // One generic lambda serves the three entry types. It returns copies, so the result does not
    // depend on the entry living on.
    const auto paint = [panel](const auto& e) {
        return std::pair<TColour, int>{ColourOf(e, panel), TextureOf(e, panel)};
    };
    const int tab = PanelTab(panel);
    switch (tab) {
    case TabFloorCovers:
        return paint(FloorCover());
    case TabAbsorption:
        return paint(Absorber());
    default:
        return paint(Material(tab));
    }
}

QString TMaterialsEditor::KindText(int tab) const {
    return EditorKindText(host_.Texts(), tab);
}

// --- Moving around ----------------------------------------------------------------------

void TMaterialsEditor::ChangeTab(int tab) {
    if (tab < 0 || tab >= kEditorTabCount) return;
    view_.Tab = tab;
    // WorkingSource follows the tab shown, because an undo step brings the shown tab's list choice
    // back from it.
    state_.WorkingSource = state_.ListChoice[tab];
    Rebuild();
}

void TMaterialsEditor::SwitchList(int tab, int source) {
    if (tab < 0 || tab >= kEditorTabCount || (source != kUserList && source != kFactoryList))
        return;
    state_.ListChoice[tab] = source;
    // Another tab's choice must not touch WorkingSource, or Undo would put the wrong list on the
    // tab shown.
    if (tab == view_.Tab) state_.WorkingSource = source;
    Rebuild();
}

void TMaterialsEditor::SelectRow(int tab, int row) {
    if (tab < 0 || tab >= kEditorTabCount) return;
    // A row outside the grid is pulled to the nearest one, so -1 selects row 0. Selecting pushes
    // no undo step.
    view_.Rows[tab] = row;
    ClampRows();
}

void TMaterialsEditor::ToggleRegionList(int tab) {
    if (tab >= 0 && tab < kEditorTabCount)
        state_.RegionListShown[tab] = !state_.RegionListShown[tab];
}

void TMaterialsEditor::ToggleAdvanced(int tab) {
    if (tab == TabMaterials) state_.MaterialAdvancedShown = !state_.MaterialAdvancedShown;
    if (tab == TabGlazing) state_.GlazingAdvancedShown = !state_.GlazingAdvancedShown;
}

void TMaterialsEditor::ToggleColourNumbers() {
    state_.ColourNumbersShown = !state_.ColourNumbersShown;
}

// --- Undo -------------------------------------------------------------------------------

void TMaterialsEditor::Push() {
    // Call it before the change: the history takes the state and view as they are now, and a later
    // call would record the changed lists as the ones to go back to.
    history_.Push(state_, view_);
    // The next gain-table keystroke starts a step of its own.
    lastGainRow_ = -1;
}

void TMaterialsEditor::Undo() {
    // The current state is handed over in exchange for the step; an empty result means there is
    // nothing to undo.
    std::optional<TUndoStep> step = history_.Undo(state_);
    if (!step) return;
    state_ = std::move(step->State);
    view_ = step->View;
    // Both state_ and view_ must be restored by now, as this line reads the step's tab and its
    // working source.
    state_.ListChoice[view_.Tab] = state_.WorkingSource;
    // Otherwise the next digit typed in the same gain row would join a step that has just been
    // undone.
    lastGainRow_ = -1;
    // rows_ and the profile picker are not part of a step, so they are derived again.
    Rebuild();
}

void TMaterialsEditor::Redo() {
    std::optional<TUndoStep> step = history_.Redo(state_);
    if (!step) return;
    state_ = std::move(step->State);
    view_ = step->View;
    // As in Undo, this depends on state_ and view_ having been replaced first.
    state_.ListChoice[view_.Tab] = state_.WorkingSource;
    lastGainRow_ = -1;
    Rebuild();
}

// Applies `change` to the current entry as one undo step. True means that something was stored; no
// entry and no difference both give false.
template <class F> bool TMaterialsEditor::ChangeCurrent(int tab, F&& change) {
    const int i = CurrentEntry(tab);
    if (i < 0) return false;
    TEditorStore& store = state_.Store(state_.ListChoice[tab]);
    return WithList(store, tab, [&](auto& list) {
        // Working on a copy means that an exception from `change`, such as TFieldError, leaves the
        // list and the history untouched.
        auto e = list.At(i);
        change(e);
        // Typing the value already there leaves no empty step in the history.
        if (e == list.At(i)) return false;
        // The step must hold the list without the change, so it is pushed before Set.
        Push();
        list.Set(i, std::move(e));
        // The edit may have altered what the rows and the picker are built from, such as the
        // region flags or a profile.
        Rebuild();
        return true;
    });
}

// --- Edits ------------------------------------------------------------------------------

bool TMaterialsEditor::EditField(int tab, TEntryField field, const QString& text) {
    // False means locked or refused. A text that changes nothing still gives true, as the result
    // of ChangeCurrent is not passed on.
    if (!Security(tab).Editable) return false;
    const TFieldFormat fmt = Format();
    try {
        ChangeCurrent(tab, [&](auto& e) {
            // WithList builds this lambda for each entry type, so the overload is chosen at
            // compile time; the one for materials alone takes the glazing flag.
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>)
                StoreField(e, field, text, fmt, host_.Texts(), tab == TabGlazing);
            else
                StoreField(e, field, text, fmt, host_.Texts());
        });
    } catch (const TFieldError& error) {
        prompter_.Message(error.Message);
        return false;
    }
    return true;
}

bool TMaterialsEditor::EditColourNumber(TColourPanel panel, const QString& text) {
    const int tab = PanelTab(panel);
    if (!Security(tab).Editable) return false;
    TColour colour = 0;
    try {
        // Parsed before the entry is touched, so a bad number ends in a message and no undo step.
        colour = ParseColourNumber(text);
    } catch (const TFieldError& error) {
        prompter_.Message(error.Message);
        return false;
    }
    ChangeCurrent(tab, [&](auto& e) {
        // Without the kHasColour test the lambda would not compile for profiles, although no panel
        // belongs to them.
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) ColourOf(e, panel) = colour;
    });
    return true;
}

void TMaterialsEditor::ChooseKind(int tab, int item) {
    if ((tab != TabMaterials && tab != TabGlazing) || !Security(tab).Editable) return;
    std::uint8_t kind = 0;
    if (tab == TabGlazing) {
        // The glazing list's two items are translated by GlazingItemType. On the materials tab the
        // item number is itself the kind, so it is checked against the last one, Corrugated.
        if (item < 0 || item > 1) return;
        kind = GlazingItemType(item);
    } else {
        if (item < 0 || item > static_cast<int>(MatType::Corrugated)) return;
        kind = static_cast<std::uint8_t>(item);
    }
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>) e.Sort = kind;
    });
}

void TMaterialsEditor::ChooseCore(int tab, int coreIndex) {
    const TCowList<TMaterialEntry>& cores = state_.FactoryLists.Cores;
    if ((tab != TabMaterials && tab != TabGlazing) || !Security(tab).Editable) return;
    // An index outside the cores list is ignored. For an unnamed entry just one step back is
    // taken: index 4 becomes 3, while index 0 stays 0.
    if (coreIndex < 0 || coreIndex >= cores.Count()) return;
    // An entry without a name stands for the one before it.
    const int source = cores.At(coreIndex).Name.empty() ? std::max(0, coreIndex - 1) : coreIndex;
    // This reference into state_ is used only while `change` runs, which is before the push and
    // the store.
    const TMaterialEntry& core = cores.At(source);
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>) {
            // The core's fields that a layer carries; its name is the cores list entry's.
            for (const TMaterialField& row : MaterialFields())
                if (row.Part == TFieldPart::Core && row.Copies != 0 &&
                    row.Member.Type != TValueType::Text)
                    CopyField(row, e, core);
            // The loop skips text rows, so the name is set here, from the core entry's own Name
            // and not from its Core part.
            e.Core.Name = core.Name;
        }
    });
}

void TMaterialsEditor::ChooseProfile(int pickerIndex) {
    if (!Security(TabMaterials).Editable) return;
    if (pickerIndex < 0 || pickerIndex >= static_cast<int>(profilePicker_.size())) return;
    // A copy, so it does not hang on the picker, which Rebuild refills inside ChangeCurrent.
    const TProfileEntry p = profilePicker_[static_cast<std::size_t>(pickerIndex)];
    ChangeCurrent(TabMaterials, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>) {
            if (p.Type == static_cast<std::uint8_t>(MatType::Trapezoidal)) {
                e.Sort = p.Type;
                e.Profile.RibH = p.RibH;
                e.Profile.RibL = p.RibL;
                e.Profile.RibW = p.RibW;
                e.Profile.RibV = p.RibV;
            } else if (p.Type == static_cast<std::uint8_t>(MatType::Corrugated)) {
                // A corrugated sheet takes height and period only; RibW and RibV keep their former
                // values.
                e.Sort = p.Type;
                e.Profile.RibH = p.RibH;
                e.Profile.RibL = p.RibL;
            } else {
                // A flat profile only resets the kind, and the rib sizes stay in the entry.
                e.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
            }
        }
    });
}

void TMaterialsEditor::ChooseProfileShape(MatType shape) {
    if (!Security(TabProfiles).Editable) return;
    const auto code = static_cast<std::uint8_t>(shape);
    ChangeCurrent(TabProfiles, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TProfileEntry>) {
            // Every type outside Trapezoidal to Corrugated counts as flat. Choosing Isotropic for
            // such an entry therefore keeps its type code and adds no undo step.
            const bool flat = e.Type < static_cast<std::uint8_t>(MatType::Trapezoidal) ||
                              e.Type > static_cast<std::uint8_t>(MatType::Corrugated);
            const bool same = shape == MatType::Isotropic ? flat : e.Type == code;
            if (!same) e.Type = code;
        }
    });
}

void TMaterialsEditor::PickColour(TColourPanel panel) {
    const int tab = PanelTab(panel);
    // Asked before the dialog opens, so the user does not pick a colour that could not be stored.
    if (!Security(tab).Editable) return;
    const std::optional<TColour> colour = prompter_.PickColour();
    if (!colour) return;
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) ColourOf(e, panel) = *colour;
    });
}

void TMaterialsEditor::PickTexture(TColourPanel panel) {
    const int tab = PanelTab(panel);
    // The absorption panel offers no texture choice, though its entries have a Texture field.
    if (!Security(tab).Editable || panel == TColourPanel::Absorption) return;
    const std::optional<int> code = prompter_.PickTexture(PanelColour(panel), PanelTexture(panel));
    if (!code) return;
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) TextureOf(e, panel) = *code;
    });
}

void TMaterialsEditor::EditEntryRegions(int tab) {
    // Only entries of the factory list have their regions edited here. `tab` indexes ListChoice
    // directly, so it must be a valid tab.
    if (state_.ListChoice[tab] != kFactoryList || !HasEntry(tab)) return;
    const TRegionDialogFlags before = WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return RegionDialogFlagsOf(list.At(CurrentEntry(tab)));
    });
    const std::optional<TRegionDialogFlags> after = prompter_.EditEntryRegions(before);
    // A cancelled dialog and unchanged flags both end here.
    if (!after || *after == before) return;
    ChangeCurrent(tab, [&](auto& e) { SetRegionDialogFlags(e, *after); });
}

void TMaterialsEditor::SetSecurity(int tab, int value) {
    // Security is not asked, since an expert could not reopen a locked entry here if it were.
    if (!host_.Settings().ExpertMode || value < SecurityOpen || value > SecurityProtected) return;
    ChangeCurrent(tab, [&](auto& e) { e.SecuritySetting = static_cast<std::uint8_t>(value); });
}

// Stores the text of a gain cell while it is being typed. Whatever is not yet a usable number is
// passed over silently; CommitGainBand gives the messages.
void TMaterialsEditor::EditGainBand(int row, const QString& text) {
    if (row < 0 || row >= kGainRows || !Security(TabFloorCovers).Editable) return;
    const QString t = text.trimmed();
    // An empty cell or a lone minus sign is the start of a number, so the stored gain stays.
    if (t.isEmpty() || t == "-") return;
    const std::optional<double> value = TryParseFloat(t.toStdString(), Format().Sep);
    // A value outside the range is not stored while it is typed; leaving the cell says why.
    if (!value || !InRange(TQuantity::ImpactImprovement, *value)) return;
    // Keystrokes in one row share an undo step: typing "12" in a fresh row pushes at "1", and "12"
    // joins that step.
    const bool newStep = row != lastGainRow_ || gainStepBreak_;
    // Enter takes effect one call late. The call that finds gainEnterPressed_ set only arms the
    // break, and the call after it starts the new step.
    gainStepBreak_ = gainEnterPressed_;
    gainEnterPressed_ = false;
    const int i = CurrentEntry(TabFloorCovers);
    TCowList<TFloorCoverEntry>& list = state_.Store(state_.ListChoice[TabFloorCovers]).FloorCovers;
    TFloorCoverEntry e = list.At(i);
    // Row 0 is band 4 (50 Hz) and row 20 is band 24 (5 kHz).
    double& band = e.ImpactSoundReduction[static_cast<std::size_t>(kGainFirstBand + row)];
    if (band != *value) {
        band = *value;
        if (newStep) Push();
        // The number and order of the entries stay as they were, so rows_ still fits without a
        // Rebuild.
        list.Set(i, std::move(e));
    }
    // Must come after Push, which sets lastGainRow_ to -1; the other way round, each keystroke
    // would become a step.
    lastGainRow_ = row;
}

QString TMaterialsEditor::GainRefusal(int row, double value) const {
    const char sep = Format().Sep;
    const int band = kGainFirstBand + row;
    const TUiTexts& t = host_.Texts();
    // Both texts go in with a single arg call, so a percent sign in the caption is not taken for a
    // place marker.
    const QString field = QCoreApplication::translate("TForm1", "%1 (%2)")
                              .arg(t.Materials->TxtReductionOfImpactSound2.trimmed(),
                                   QString::fromStdString(FormatGeneral(
                                       BandCentres[static_cast<std::size_t>(band)], 6, sep)) +
                                       QStringLiteral(" Hz"));
    // The gain still stored is the value the message names as the one the cell goes back to.
    const double previous = FloorCover().ImpactSoundReduction[static_cast<std::size_t>(band)];
    return RangeRefusalText(field, TQuantity::ImpactImprovement, value, 1, QStringLiteral("dB"),
                            sep, TCorrection::SetBack, GainText(previous, sep));
}

void TMaterialsEditor::CommitGainBand(int row, const QString& text) {
    const QString t = text.trimmed();
    // An unfinished text brings no message, and EditGainBand ignores it too.
    if (!t.isEmpty() && t != "-") {
        double value = 0;
        try {
            value = ParseFloat(t.toStdString(), Format().Sep);
        } catch (const ConvertError& e) {
            prompter_.Message(QString::fromStdString(e.what()));
            return;
        }
        // The row is tested first because GainRefusal uses it to index the band centres.
        if (row >= 0 && row < kGainRows && !InRange(TQuantity::ImpactImprovement, value)) {
            prompter_.Message(GainRefusal(row, value));
            return;
        }
    }
    // The storing, with its undo step and security check, is left to the keystroke path, so both
    // ways in behave alike.
    EditGainBand(row, text);
}

void TMaterialsEditor::PasteGain(int row, const QString& text) {
    if (text.isEmpty()) {
        prompter_.Inform(host_.Texts().Materials->TxtThereIsNoTextOnTheClipboard);
        return;
    }
    if (!Security(TabFloorCovers).Editable) return;
    const char sep = Format().Sep;
    // Every value first: one outside the range refuses the whole paste.
    std::vector<std::pair<int, double>> values;
    // GainPastePieces keeps the rows within the table, so they can index the bands without another
    // check.
    for (const TGainPiece& p : GainPastePieces(text, row)) {
        // A piece that is no number counts as 0 and does not stop the paste.
        const double v = TryParseFloat(p.Text.toStdString(), sep).value_or(0.0);
        if (!InRange(TQuantity::ImpactImprovement, v)) {
            prompter_.Message(
                GainRefusal(p.Row, v) + "\n" +
                QCoreApplication::translate("TMaterialsEditor", "Nothing was pasted."));
            return;
        }
        values.emplace_back(p.Row, v);
    }
    // The whole paste is one undo step, and none if it changes no gain.
    ChangeCurrent(TabFloorCovers, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TFloorCoverEntry>) {
            // Pieces after a tab share a row and the last one wins: "5", a tab and "7" leave 7.
            for (const auto& [r, v] : values)
                e.ImpactSoundReduction[static_cast<std::size_t>(kGainFirstBand + r)] = v;
        }
    });
}

// --- Entry commands ---------------------------------------------------------------------

void TMaterialsEditor::Insert() {
    const int tab = view_.Tab;
    const int source = state_.ListChoice[tab];
    TEditorStore& store = state_.Store(source);
    const int capacity = TabCapacity(tab);
    if (ListCount(store, tab) >= capacity) {
        if (tab == TabMaterials || tab == TabGlazing || tab == TabFloorCovers)
            prompter_.Warn(QCoreApplication::translate(
                "TMaterialsEditor", "warning number of materials can not exceed 1500"));
        else
            prompter_.Warn(host_.Texts().Materials->TxtWarningNumberOfItemsCannotExceed +
                           QString::fromStdString(FormatInt(capacity)));
        return;
    }
    // An empty grid has no current entry, so the new one goes to the front of the list.
    const int p = std::max(0, CurrentEntry(tab));
    // The new entry gets the program's current regions in place of the template's.
    const RegionFlags regions = host_.Regions().RegionFlags;
    Push();
    WithList(store, tab, [&](auto& list) {
        using Entry = std::decay_t<decltype(list.At(0))>;
        Entry e = TemplateOf<Entry>(tab);
        // Import sorts entries into the two lists by this flag, so an entry made in the user list
        // has to carry it.
        if (source == kUserList) e.Custom = true;
        e.Region = regions;
        list.Insert(std::min(p, list.Count()), std::move(e));
    });
    Rebuild();
    // The new entry takes the current row when the grid lists it.
    const auto& rows = rows_[tab];
    // p is a list index and rows_ maps rows to such indices, so the row is found by searching. If
    // the grid leaves the new entry out, the selection stays as Rebuild clamped it.
    const auto at = std::find(rows.begin(), rows.end(), p);
    if (at != rows.end()) view_.Rows[tab] = static_cast<int>(at - rows.begin());
}

void TMaterialsEditor::Delete() {
    const int tab = view_.Tab;
    if (!HasEntry(tab) || !Security(tab).Editable) return;
    // Counts the rows shown, not the entries of the list, so the last visible entry stays even
    // when others are hidden.
    if (rows_[tab].size() == 1) {
        prompter_.Message(host_.Texts().Materials->TxtCannotDeleteLastItem);
        return;
    }
    const int i = CurrentEntry(tab);
    Push();
    WithList(state_.Store(state_.ListChoice[tab]), tab, [&](auto& list) { list.Erase(i); });
    // The selected row number is kept, so the following entry moves into it; after deleting the
    // last row, the clamp selects the new last one.
    Rebuild();
}

// Puts a copy before the current entry. Security is not asked, as the original is left unchanged
// and a locked entry may be copied too.
bool TMaterialsEditor::Duplicate(int tab) {
    if (!HasEntry(tab)) return false;
    TEditorStore& store = state_.Store(state_.ListChoice[tab]);
    const int capacity = TabCapacity(tab);
    if (ListCount(store, tab) >= capacity) {
        prompter_.Warn(host_.Texts().Materials->TxtWarningNumberOfItemsCannotExceed +
                       QString::fromStdString(FormatInt(capacity)));
        return false;
    }
    const int p = CurrentEntry(tab);
    const std::string suffix = host_.Texts().Materials->TxtCopy.toStdString() + ")";
    const auto n = static_cast<std::size_t>(TabNameLength(tab));
    Push();
    WithList(store, tab, [&](auto& list) {
        auto copy = list.At(p);
        // The limit n + 2 makes room for the added " (", so a name that already has n characters
        // keeps its end. The suffix closes the bracket.
        auto rename = [&](auto& name) { name = CutToChars(name.str() + " (", n + 2) + suffix; };
        using Entry = std::decay_t<decltype(copy)>;
        if constexpr (std::is_same_v<Entry, TFloorCoverEntry> ||
                      std::is_same_v<Entry, TAbsorptionEntry>)
            rename(copy.Description);
        else
            rename(copy.Name);
        // The copy is opened, so it can be edited even if its original is locked or protected.
        copy.SecuritySetting = SecurityOpen;
        // The copy takes index p and the original moves to p + 1.
        list.Insert(p, std::move(copy));
    });
    Rebuild();
    return true;
}

void TMaterialsEditor::MoveUp(int tab) {
    if (!CanMoveUp(tab)) return;
    const int r = view_.Rows[tab];
    // Neighbouring rows need not be neighbours in the list. With rows_ = {2, 5, 6}, moving row 1
    // up swaps entries 5 and 2, and the hidden entries between them stay put.
    const int a = rows_[tab][static_cast<std::size_t>(r)];
    const int b = rows_[tab][static_cast<std::size_t>(r - 1)];
    Push();
    WithList(state_.Store(state_.ListChoice[tab]), tab, [&](auto& list) { list.Swap(a, b); });
    // Changed after Push, so that undoing the move also selects the old row.
    view_.Rows[tab] = r - 1;
    Rebuild();
}

void TMaterialsEditor::MoveDown(int tab) {
    if (!CanMoveDown(tab)) return;
    const int r = view_.Rows[tab];
    const int a = rows_[tab][static_cast<std::size_t>(r)];
    const int b = rows_[tab][static_cast<std::size_t>(r + 1)];
    Push();
    WithList(state_.Store(state_.ListChoice[tab]), tab, [&](auto& list) { list.Swap(a, b); });
    // The selection follows the moved entry, again only once the old view has been pushed.
    view_.Rows[tab] = r + 1;
    Rebuild();
}

void TMaterialsEditor::ToggleLock(int tab) {
    ChangeCurrent(tab, [](auto& e) {
        // A protected entry matches neither branch; the copy then equals the original and
        // ChangeCurrent drops it. Editable is not asked, or a locked entry could not be unlocked.
        if (e.SecuritySetting == SecurityOpen)
            e.SecuritySetting = SecurityLocked;
        else if (e.SecuritySetting == SecurityLocked)
            e.SecuritySetting = SecurityOpen;
    });
}

void TMaterialsEditor::CopySide(int tab, bool toSideB) {
    if ((tab != TabMaterials && tab != TabGlazing) || !Security(tab).Editable) return;
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>) {
            // Each field of side A and its counterpart of side B.
            for (const TMaterialField& a : MaterialFields())
                if (const TMaterialField* b = SideBOf(a)) {
                    // The same pairs serve both directions, so a field without a partner on the
                    // other side keeps its value.
                    if (toSideB)
                        CopyValue(*b, a, e);
                    else
                        CopyValue(a, *b, e);
                }
            // FcM belongs to side A, so it is only out of date when side A was the target.
            if (!toSideB) RecomputeFcM(e);
        }
    });
}

} // namespace sorvo

// --- Showing and closing ----------------------------------------------------------------

namespace sorvo {

void TMaterialsEditor::Show() {
    const QStringList messages = files_.Load(state_);
    state_.WorkingSource = state_.ListChoice[TabMaterials];
    view_ = TEditorView{};
    // The lists were read anew: a step of an earlier showing holds lists that may no longer
    // be those of the files (another user list chosen meanwhile), so none is kept.
    history_.Clear();
    lastGainRow_ = -1;
    gainEnterPressed_ = false;
    gainStepBreak_ = false;
    Rebuild();
    // The snapshot Cancel goes back to, taken once the loaded state is complete.
    shown_ = state_;
    // The progress display is closed before a warning can wait for the user.
    host_.EndProgress();
    if (!messages.isEmpty()) prompter_.Warn(messages.join('\n'));
}

bool TMaterialsEditor::ListsChanged() const {
    return files_.Changed(state_);
}

TMaterialsEditor::TOkResult TMaterialsEditor::Ok() {
    return files_.Ok(state_);
}

void TMaterialsEditor::Cancel() {
    // The view is not put back, so Rebuild has to clamp its rows to the restored lists. Steps left
    // in the history go at the next Show.
    state_ = shown_;
    Rebuild();
}

void TMaterialsEditor::Save() {
    files_.Save(state_);
}

// --- Backups, restores, import and export -----------------------------------------------

void TMaterialsEditor::Backup() {
    files_.Backup(state_, view_.Tab);
}

void TMaterialsEditor::RestoreFromBackup() {
    const int tab = view_.Tab;
    const int source = state_.ListChoice[tab];
    // Read before Push: if nothing comes back, neither the lists nor the history have changed.
    auto read = files_.ReadBackup(state_, tab);
    if (!read) return;
    Push();
    // Replaces the whole store of this source, so the one read must also hold the lists of the
    // other tabs.
    state_.Store(source) = std::move(read->Store);
    Rebuild();
    if (!read->Messages.isEmpty()) prompter_.Warn(read->Messages.join('\n'));
}

void TMaterialsEditor::RestoreFactory(int tab) {
    if (tab < 0 || tab >= kEditorTabCount) return;
    auto read = files_.ReadFactoryCopy(state_, tab);
    if (!read) return;
    Push();
    state_.FactoryLists = std::move(read->Store);
    // The shown tab is switched to the factory list, so the user sees what was restored.
    // WorkingSource and ListChoice have to agree, as Undo and Redo copy one into the other.
    state_.WorkingSource = kFactoryList;
    state_.ListChoice[view_.Tab] = kFactoryList;
    Rebuild();
    if (!read->Messages.isEmpty()) prompter_.Warn(read->Messages.join('\n'));
}

void TMaterialsEditor::RestoreAll() {
    TEditorListFiles::TFactoryRestore read = files_.ReadAllFactoryCopies(state_);
    // The store may be absent while there are messages, so these are shown in either case. All the
    // lists restored make a single undo step.
    if (read.Store) {
        Push();
        state_.FactoryLists = std::move(*read.Store);
        state_.WorkingSource = kFactoryList;
        state_.ListChoice[view_.Tab] = kFactoryList;
        Rebuild();
    }
    if (!read.Messages.isEmpty()) prompter_.Message(read.Messages.join('\n'));
}

void TMaterialsEditor::Import() {
    const QString path = files_.AskImportFile();
    if (!path.isEmpty()) ImportXMLList(path);
}

void TMaterialsEditor::ImportXMLList(const QString& path) {
    // ImportXMLList works on what was read in full, so a failed read changes nothing.
    std::optional<TImportRead> read = files_.ReadImport(state_, path);
    if (!read) return;
    const int tab = read->Tab;
    Push();
    std::visit(
        [&](auto& entries) {
            for (auto& e : entries) {
                // Each entry goes by its own Custom flag, so one file can add to both the user and
                // the factory list.
                TEditorStore& store = state_.Store(e.Custom ? kUserList : kFactoryList);
                WithList(store, tab, [&](auto& list) {
                    // WithList builds the lambda for every list type; the test lets Append compile
                    // only where the entry types agree.
                    if constexpr (std::is_same_v<std::decay_t<decltype(list.At(0))>,
                                                 std::decay_t<decltype(e)>>)
                        list.Append(e);
                });
            }
        },
        read->Entries);
    // The last entry decides which list is shown. This needs at least one entry in the read, as
    // Count() - 1 would otherwise be -1.
    const int source = read->Custom(read->Count() - 1) ? kUserList : kFactoryList;
    view_.Tab = tab;
    state_.ListChoice[tab] = source;
    state_.WorkingSource = source;
    Rebuild();
    // Appended entries stand at the end, so the last row is selected. An empty grid gives -1,
    // which ClampRows turns into 0.
    view_.Rows[tab] = static_cast<int>(rows_[tab].size()) - 1;
    ClampRows();
}

void TMaterialsEditor::Export() {
    const int tab = view_.Tab;
    const int i = CurrentEntry(tab);
    // With no current entry there is nothing to export.
    if (i < 0) return;
    files_.Export(state_, tab, i);
}

void TMaterialsEditor::Regions() {
    if (!prompter_.ChooseProgramRegions()) return;
    host_.Progress(0.2);
    // The order matters: the pickers are refilled from the reloaded library, and the construction
    // is reset after both.
    host_.ReloadLibrary();
    host_.Progress(0.4);
    host_.RefillPickers();
    host_.Progress(0.6);
    host_.ResetConstruction();
    host_.Progress(0.8);
    host_.EndProgress();
    // Which rows are listed depends on the host's regions, which may just have changed. The
    // editor's own lists are not touched, so no undo step is pushed.
    Rebuild();
}

} // namespace sorvo
