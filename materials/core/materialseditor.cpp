#include "materialseditor.h"

#include "boundedtext.h"
#include "checkmessages.h"
#include "editorfiles.h"
#include "editorrows.h"
#include "gaintable.h"
#include "listfiles.h"
#include "numeric.h"
#include "numtext.h"
#include "ranges.h"
#include "records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <type_traits>

namespace sorvo {

namespace {

template <class Entry> const Entry& TemplateOf(int tab) {
    const TTemplateEntries& t = DefaultEntries();
    if constexpr (std::is_same_v<Entry, TProfileEntry>)
        return t.ProfileTemplate;
    else if constexpr (std::is_same_v<Entry, TFloorCoverEntry>)
        return t.FloorCoverTemplate;
    else if constexpr (std::is_same_v<Entry, TAbsorptionEntry>)
        return t.AbsorptionTemplate;
    else
        return tab == TabGlazing ? t.GlazingTemplate : t.MaterialTemplate;
}

// A list holding the tab's template alone (a user list's marked as a user entry).
void PutTemplate(TEditorStore& store, int tab, bool user) {
    WithList(store, tab, [&](auto& list) {
        using Entry = std::decay_t<decltype(list.At(0))>;
        Entry e = TemplateOf<Entry>(tab);
        if (user) e.Custom = true;
        list = TCowList<Entry>(std::vector<Entry>{e});
    });
}

QString Num(long long n) {
    return QString::fromStdString(FormatInt(n));
}

QString ListFileFilter() {
    return QCoreApplication::translate("TMaterialsEditor", "XML data (*.xml)");
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool MakeFolderOf(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// The colour and texture fields of the side a colour panel draws (const or not).
template <class M> auto& MaterialColour(M& e, TColourPanel p) {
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

void RecomputeFcM(TMaterialEntry& e) {
    if (e.YoungsModulus > 0 && e.Density >= 0) e.FcM = CalcFcM(e.Density, e.YoungsModulus);
}

} // namespace

TMaterialsEditor::TMaterialsEditor(TEditorHost& host, TEditorPrompter& prompter)
    : host_(host), prompter_(prompter) {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        PutTemplate(state_.FactoryLists, tab, false);
        PutTemplate(state_.UserLists, tab, true);
    }
    Rebuild();
}

// --- Rows and the shown entry -----------------------------------------------------------

void TMaterialsEditor::Rebuild() {
    const TRegionState& regions = host_.Regions();
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        rows_[tab] = BuildRowIndex(state_.Shown(tab), tab, state_.ListChoice[tab], regions);
    profilePicker_ = ProfilePickerEntries(state_, regions);
    ClampRows();
}

void TMaterialsEditor::ClampRows() {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const int last = std::max(0, static_cast<int>(rows_[tab].size()) - 1);
        view_.Rows[tab] = std::clamp(view_.Rows[tab], 0, last);
    }
}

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
        const Entry& e = row >= 0 && row < static_cast<int>(rows.size())
                             ? list.At(rows[static_cast<std::size_t>(row)])
                             : TemplateOf<Entry>(tab);
        if constexpr (std::is_same_v<Entry, TFloorCoverEntry> ||
                      std::is_same_v<Entry, TAbsorptionEntry>)
            return QString::fromStdString(e.Description.str());
        else
            return QString::fromStdString(e.Name.str());
    });
}

QString TMaterialsEditor::RowProblem(int tab, int row) const {
    const std::vector<int>& rows = rows_[tab];
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    return WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return QString::fromStdString(
            EntryRangeProblem(list.At(rows[static_cast<std::size_t>(row)])));
    });
}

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

TSecurityDisplay TMaterialsEditor::Security(int tab) const {
    TSecurityDisplay d;
    const bool expert = host_.Settings().ExpertMode;
    d.ExpertListShown = expert;
    if (!HasEntry(tab)) return d;
    const int security = WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return static_cast<int>(list.At(CurrentEntry(tab)).SecuritySetting);
    });
    d.Glyph = std::clamp(security, 0, 2);
    const TUiTexts& t = host_.Texts();
    if (security == SecurityLocked) {
        d.Label = t.TxtLocked;
    } else if (security == SecurityProtected) {
        d.Editable = expert;
        d.Label = expert ? t.TxtExpertMode : t.TxtSorvoProtected;
    } else {
        d.Editable = true;
    }
    return d;
}

bool TMaterialsEditor::CanMoveUp(int tab) const {
    return HasEntry(tab) && view_.Rows[tab] > 0;
}

bool TMaterialsEditor::CanMoveDown(int tab) const {
    return HasEntry(tab) && view_.Rows[tab] + 1 < static_cast<int>(rows_[tab].size());
}

TFieldFormat TMaterialsEditor::Format() const {
    const TEditorSettings s = host_.Settings();
    return {s.Units, s.DecimalSeparator};
}

std::pair<TColour, int> TMaterialsEditor::PanelPaint(TColourPanel panel) const {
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
    const TUiTexts& t = host_.Texts();
    switch (tab) {
    case TabProfiles:
        return t.TxtProfile;
    case TabGlazing:
        return t.TxtGlazingPageCaption;
    case TabFloorCovers:
        return t.TxtFloorCover;
    case TabAbsorption:
        return t.TxtPorousMaterialPageCaption;
    default:
        return t.TxtMaterials;
    }
}

// --- Moving around ----------------------------------------------------------------------

void TMaterialsEditor::ChangeTab(int tab) {
    if (tab < 0 || tab >= kEditorTabCount) return;
    view_.Tab = tab;
    state_.WorkingSource = state_.ListChoice[tab];
    Rebuild();
}

void TMaterialsEditor::SwitchList(int tab, int source) {
    if (tab < 0 || tab >= kEditorTabCount || (source != kUserList && source != kFactoryList))
        return;
    state_.ListChoice[tab] = source;
    if (tab == view_.Tab) state_.WorkingSource = source;
    Rebuild();
}

void TMaterialsEditor::SelectRow(int tab, int row) {
    if (tab < 0 || tab >= kEditorTabCount) return;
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
    history_.Push(state_, view_);
    // The next gain-table keystroke starts a step of its own.
    lastGainRow_ = -1;
}

void TMaterialsEditor::Undo() {
    std::optional<TUndoStep> step = history_.Undo(state_);
    if (!step) return;
    state_ = std::move(step->State);
    view_ = step->View;
    state_.ListChoice[view_.Tab] = state_.WorkingSource;
    lastGainRow_ = -1;
    Rebuild();
}

void TMaterialsEditor::Redo() {
    std::optional<TUndoStep> step = history_.Redo(state_);
    if (!step) return;
    state_ = std::move(step->State);
    view_ = step->View;
    state_.ListChoice[view_.Tab] = state_.WorkingSource;
    lastGainRow_ = -1;
    Rebuild();
}

template <class F> bool TMaterialsEditor::ChangeCurrent(int tab, F&& change) {
    const int i = CurrentEntry(tab);
    if (i < 0) return false;
    TEditorStore& store = state_.Store(state_.ListChoice[tab]);
    return WithList(store, tab, [&](auto& list) {
        auto e = list.At(i);
        change(e);
        if (e == list.At(i)) return false;
        Push();
        list.Set(i, std::move(e));
        Rebuild();
        return true;
    });
}

// --- Edits ------------------------------------------------------------------------------

bool TMaterialsEditor::EditField(int tab, TEntryField field, const QString& text) {
    if (!Security(tab).Editable) return false;
    const TFieldFormat fmt = Format();
    try {
        ChangeCurrent(tab, [&](auto& e) {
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
        colour = ParseColourNumber(text);
    } catch (const TFieldError& error) {
        prompter_.Message(error.Message);
        return false;
    }
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) ColourOf(e, panel) = colour;
    });
    return true;
}

void TMaterialsEditor::ChooseKind(int tab, int item) {
    if ((tab != TabMaterials && tab != TabGlazing) || !Security(tab).Editable) return;
    std::uint8_t kind = 0;
    if (tab == TabGlazing) {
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
    if (coreIndex < 0 || coreIndex >= cores.Count()) return;
    // An entry without a name stands for the one before it.
    const int source = cores.At(coreIndex).Name.empty() ? std::max(0, coreIndex - 1) : coreIndex;
    const TMaterialEntry& core = cores.At(source);
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TMaterialEntry>) {
            e.Core.Name = core.Name;
            e.Core.Density = core.Core.Density;
            e.Core.T = core.Core.T;
            e.Core.E = core.Core.E;
            e.Core.eta = core.Core.eta;
            e.Core.Plateau = core.Core.Plateau;
            e.Core.colour = core.Core.colour;
            e.Core.Texture = core.Core.Texture;
        }
    });
}

void TMaterialsEditor::ChooseProfile(int pickerIndex) {
    if (!Security(TabMaterials).Editable) return;
    if (pickerIndex < 0 || pickerIndex >= static_cast<int>(profilePicker_.size())) return;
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
                e.Sort = p.Type;
                e.Profile.RibH = p.RibH;
                e.Profile.RibL = p.RibL;
            } else {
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
            const bool flat = e.Type < static_cast<std::uint8_t>(MatType::Trapezoidal) ||
                              e.Type > static_cast<std::uint8_t>(MatType::Corrugated);
            const bool same = shape == MatType::Isotropic ? flat : e.Type == code;
            if (!same) e.Type = code;
        }
    });
}

void TMaterialsEditor::PickColour(TColourPanel panel) {
    const int tab = PanelTab(panel);
    if (!Security(tab).Editable) return;
    const std::optional<TColour> colour = prompter_.PickColour();
    if (!colour) return;
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) ColourOf(e, panel) = *colour;
    });
}

void TMaterialsEditor::PickTexture(TColourPanel panel) {
    const int tab = PanelTab(panel);
    if (!Security(tab).Editable || panel == TColourPanel::Absorption) return;
    const std::optional<int> code = prompter_.PickTexture(PanelColour(panel), PanelTexture(panel));
    if (!code) return;
    ChangeCurrent(tab, [&](auto& e) {
        if constexpr (kHasColour<std::decay_t<decltype(e)>>) TextureOf(e, panel) = *code;
    });
}

void TMaterialsEditor::EditEntryRegions(int tab) {
    if (state_.ListChoice[tab] != kFactoryList || !HasEntry(tab)) return;
    const TRegionDialogFlags before = WithList(state_.Shown(tab), tab, [&](const auto& list) {
        return RegionDialogFlagsOf(list.At(CurrentEntry(tab)));
    });
    const std::optional<TRegionDialogFlags> after = prompter_.EditEntryRegions(before);
    if (!after || *after == before) return;
    ChangeCurrent(tab, [&](auto& e) { SetRegionDialogFlags(e, *after); });
}

void TMaterialsEditor::SetSecurity(int tab, int value) {
    if (!host_.Settings().ExpertMode || value < SecurityOpen || value > SecurityProtected) return;
    ChangeCurrent(tab, [&](auto& e) { e.SecuritySetting = static_cast<std::uint8_t>(value); });
}

void TMaterialsEditor::EditGainBand(int row, const QString& text) {
    if (row < 0 || row >= kGainRows || !Security(TabFloorCovers).Editable) return;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == "-") return;
    const std::optional<double> value = TryParseFloat(t.toStdString(), Format().Sep);
    // A value outside the range is not stored while it is typed; leaving the cell says why.
    if (!value || !InRange(TQuantity::ImpactImprovement, *value)) return;
    const bool newStep = row != lastGainRow_ || gainStepBreak_;
    gainStepBreak_ = gainEnterPressed_;
    gainEnterPressed_ = false;
    const int i = CurrentEntry(TabFloorCovers);
    TCowList<TFloorCoverEntry>& list = state_.Store(state_.ListChoice[TabFloorCovers]).FloorCovers;
    TFloorCoverEntry e = list.At(i);
    double& band = e.ImpactSoundReduction[static_cast<std::size_t>(kGainFirstBand + row)];
    if (band != *value) {
        band = *value;
        if (newStep) Push();
        list.Set(i, std::move(e));
    }
    lastGainRow_ = row;
}

QString TMaterialsEditor::GainRefusal(int row, double value) const {
    const char sep = Format().Sep;
    const int band = kGainFirstBand + row;
    const TUiTexts& t = host_.Texts();
    const QString field = QCoreApplication::translate("TForm1", "%1 (%2)")
                              .arg(t.TxtReductionOfImpactSound2.trimmed(),
                                   QString::fromStdString(FormatGeneral(
                                       BandCentres[static_cast<std::size_t>(band)], 6, sep)) +
                                       QStringLiteral(" Hz"));
    const double previous = FloorCover().ImpactSoundReduction[static_cast<std::size_t>(band)];
    return RangeRefusalText(field, TQuantity::ImpactImprovement, value, 1, QStringLiteral("dB"),
                            sep, TCorrection::SetBack, GainText(previous, sep));
}

void TMaterialsEditor::CommitGainBand(int row, const QString& text) {
    const QString t = text.trimmed();
    if (!t.isEmpty() && t != "-") {
        double value = 0;
        try {
            value = ParseFloat(t.toStdString(), Format().Sep);
        } catch (const ConvertError& e) {
            prompter_.Message(QString::fromStdString(e.what()));
            return;
        }
        if (row >= 0 && row < kGainRows && !InRange(TQuantity::ImpactImprovement, value)) {
            prompter_.Message(GainRefusal(row, value));
            return;
        }
    }
    EditGainBand(row, text);
}

void TMaterialsEditor::PasteGain(int row, const QString& text) {
    if (text.isEmpty()) {
        prompter_.Inform(host_.Texts().TxtThereIsNoTextOnTheClipboard);
        return;
    }
    if (!Security(TabFloorCovers).Editable) return;
    const char sep = Format().Sep;
    // Every value first: one outside the range refuses the whole paste.
    std::vector<std::pair<int, double>> values;
    for (const TGainPiece& p : GainPastePieces(text, row)) {
        const double v = TryParseFloat(p.Text.toStdString(), sep).value_or(0.0);
        if (!InRange(TQuantity::ImpactImprovement, v)) {
            prompter_.Message(
                GainRefusal(p.Row, v) + "\n" +
                QCoreApplication::translate("TMaterialsEditor", "Nothing was pasted."));
            return;
        }
        values.emplace_back(p.Row, v);
    }
    ChangeCurrent(TabFloorCovers, [&](auto& e) {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TFloorCoverEntry>) {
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
            prompter_.Warn(host_.Texts().TxtWarningNumberOfItemsCannotExceed +
                           QString::fromStdString(FormatInt(capacity)));
        return;
    }
    const int p = std::max(0, CurrentEntry(tab));
    const RegionFlags regions = host_.Regions().RegionFlags;
    Push();
    WithList(store, tab, [&](auto& list) {
        using Entry = std::decay_t<decltype(list.At(0))>;
        Entry e = TemplateOf<Entry>(tab);
        if (source == kUserList) e.Custom = true;
        e.Region = regions;
        list.Insert(std::min(p, list.Count()), std::move(e));
    });
    Rebuild();
    // The new entry takes the current row when the grid lists it.
    const auto& rows = rows_[tab];
    const auto at = std::find(rows.begin(), rows.end(), p);
    if (at != rows.end()) view_.Rows[tab] = static_cast<int>(at - rows.begin());
}

void TMaterialsEditor::Delete() {
    const int tab = view_.Tab;
    if (!HasEntry(tab) || !Security(tab).Editable) return;
    if (rows_[tab].size() == 1) {
        prompter_.Message(host_.Texts().TxtCannotDeleteLastItem);
        return;
    }
    const int i = CurrentEntry(tab);
    Push();
    WithList(state_.Store(state_.ListChoice[tab]), tab, [&](auto& list) { list.Erase(i); });
    Rebuild();
}

bool TMaterialsEditor::Duplicate(int tab) {
    if (!HasEntry(tab)) return false;
    TEditorStore& store = state_.Store(state_.ListChoice[tab]);
    const int capacity = TabCapacity(tab);
    if (ListCount(store, tab) >= capacity) {
        prompter_.Warn(host_.Texts().TxtWarningNumberOfItemsCannotExceed +
                       QString::fromStdString(FormatInt(capacity)));
        return false;
    }
    const int p = CurrentEntry(tab);
    const std::string suffix = host_.Texts().TxtCopy.toStdString() + ")";
    const auto n = static_cast<std::size_t>(TabNameLength(tab));
    Push();
    WithList(store, tab, [&](auto& list) {
        auto copy = list.At(p);
        auto rename = [&](auto& name) { name = CutToChars(name.str() + " (", n + 2) + suffix; };
        using Entry = std::decay_t<decltype(copy)>;
        if constexpr (std::is_same_v<Entry, TFloorCoverEntry> ||
                      std::is_same_v<Entry, TAbsorptionEntry>)
            rename(copy.Description);
        else
            rename(copy.Name);
        copy.SecuritySetting = SecurityOpen;
        list.Insert(p, std::move(copy));
    });
    Rebuild();
    return true;
}

void TMaterialsEditor::MoveUp(int tab) {
    if (!CanMoveUp(tab)) return;
    const int r = view_.Rows[tab];
    const int a = rows_[tab][static_cast<std::size_t>(r)];
    const int b = rows_[tab][static_cast<std::size_t>(r - 1)];
    Push();
    WithList(state_.Store(state_.ListChoice[tab]), tab, [&](auto& list) { list.Swap(a, b); });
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
    view_.Rows[tab] = r + 1;
    Rebuild();
}

void TMaterialsEditor::ToggleLock(int tab) {
    ChangeCurrent(tab, [](auto& e) {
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
            TCoreRecord& b = e.Core;
            if (toSideB) {
                b.Density2 = e.Density;
                b.YoungsModulus2 = e.YoungsModulus;
                b.eta2 = e.eta;
                b.SkinT2 = e.thickness;
                b.PoissonsRatio2 = e.PoissonsRatio;
                b.SkinT2Colour = e.colour;
                b.SkinT2Texture = e.Texture;
            } else {
                e.Density = b.Density2;
                e.YoungsModulus = b.YoungsModulus2;
                e.eta = b.eta2;
                e.thickness = b.SkinT2;
                e.PoissonsRatio = b.PoissonsRatio2;
                e.colour = b.SkinT2Colour;
                e.Texture = b.SkinT2Texture;
                RecomputeFcM(e);
            }
        }
    });
}

} // namespace sorvo

// --- Showing and closing ----------------------------------------------------------------

namespace sorvo {

void TMaterialsEditor::LoadStore(TEditorStore& store, bool user,
                                 const std::array<QString, 5>& paths, bool folderExists,
                                 QStringList& messages, double firstProgress) {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const QString& path = paths[static_cast<std::size_t>(tab)];
        unread_[user ? 0 : 1][tab] = false;
        if (!folderExists || !QFileInfo::exists(path)) {
            PutTemplate(store, tab, user);
        } else if (!ReadListInto(store, tab, path, messages, TRangeRule::KeepEntry)) {
            // The list cannot be opened for repair: its file stays as it is unless the user
            // replaces it knowingly (WriteChangedLists asks).
            unread_[user ? 0 : 1][tab] = true;
            messages << QCoreApplication::translate(
                            "TMaterialsEditor",
                            "%1 cannot be opened for repair. The file is left as it is; the "
                            "list shown is written to it only if you agree to replace it.")
                            .arg(Native(path));
        }
        host_.Progress(firstProgress + 0.1 * tab);
    }
}

void TMaterialsEditor::Show() {
    const TFileLocations& files = host_.Files();
    std::array<QString, 5> factory, user;
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const TTabFiles f = TabFiles(files, tab);
        factory[static_cast<std::size_t>(tab)] = f.Library;
        user[static_cast<std::size_t>(tab)] = f.User;
    }
    QStringList messages;
    host_.Progress(0.05);
    LoadStore(state_.FactoryLists, false, factory, QDir(files.CommonMaterialsFolder).exists(),
              messages, 0.1);
    LoadStore(state_.UserLists, true, user, true, messages, 0.6);
    if (QFileInfo::exists(files.LibraryCoresFile)) {
        ReadCoresInto(state_.FactoryLists, files.LibraryCoresFile, messages);
    } else {
        state_.FactoryLists.Cores = TCowList<TMaterialEntry>({DefaultEntries().MaterialTemplate});
    }
    state_.WorkingSource = state_.ListChoice[TabMaterials];
    view_ = TEditorView{};
    lastGainRow_ = -1;
    gainEnterPressed_ = false;
    gainStepBreak_ = false;
    Rebuild();
    shown_ = state_;
    savedUser_ = state_.UserLists;
    savedFactory_ = state_.FactoryLists;
    host_.EndProgress();
    if (!messages.isEmpty()) prompter_.Warn(messages.join('\n'));
}

bool TMaterialsEditor::ListsChanged() const {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        if (!SameList(state_.UserLists, savedUser_, tab)) return true;
        if (!SameList(state_.FactoryLists, savedFactory_, tab)) return true;
    }
    return false;
}

TMaterialsEditor::TWriteOutcome TMaterialsEditor::WriteChangedLists(bool confirmUnread) {
    struct TJob {
        int Source;
        int Tab;
        QString Path;
    };
    std::vector<TJob> jobs;
    const TFileLocations& files = host_.Files();
    for (int source : {kUserList, kFactoryList}) {
        const TEditorStore& saved = source == kUserList ? savedUser_ : savedFactory_;
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            if (SameList(state_.Store(source), saved, tab)) continue;
            const TTabFiles f = TabFiles(files, tab);
            jobs.push_back({source, tab, source == kUserList ? f.User : f.Library});
        }
    }
    TWriteOutcome out;
    if (confirmUnread) {
        for (const TJob& job : jobs) {
            if (!unread_[job.Source == kUserList ? 0 : 1][job.Tab]) continue;
            if (!prompter_.Confirm(
                    QCoreApplication::translate(
                        "TMaterialsEditor",
                        "%1 could not be read when the editor was opened. Replace it with the "
                        "list as edited?")
                        .arg(Native(job.Path)),
                    TAnswer::No)) {
                out.Declined = true;
                return out;
            }
        }
    }
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        const TJob& job = jobs[k];
        host_.Progress(0.1 + 0.8 * static_cast<double>(k) / static_cast<double>(jobs.size()));
        QString error;
        if (!MakeFolderOf(job.Path))
            error =
                QCoreApplication::translate("TMaterialsEditor", "%1: the folder cannot be created")
                    .arg(Native(job.Path));
        else
            error = WriteList(state_.Store(job.Source), job.Tab, job.Path);
        if (!error.isEmpty()) {
            out.Error = error;
            for (std::size_t rest = k; rest < jobs.size(); ++rest)
                out.Error +=
                    "\n" + QCoreApplication::translate("TMaterialsEditor", "Not written: %1")
                               .arg(Native(jobs[rest].Path));
            return out;
        }
        CopyList(job.Source == kUserList ? savedUser_ : savedFactory_, state_.Store(job.Source),
                 job.Tab);
        unread_[job.Source == kUserList ? 0 : 1][job.Tab] = false;
        out.Written << Native(job.Path);
    }
    return out;
}

void TMaterialsEditor::ReportWriteFailure(const TWriteOutcome& w) {
    QString text = w.Error;
    if (!w.Written.isEmpty())
        text += "\n" + QCoreApplication::translate("TMaterialsEditor", "Written: %1")
                           .arg(w.Written.join(", "));
    prompter_.Message(text);
}

QString TMaterialsEditor::RefusedEntriesText() const {
    QStringList lines;
    for (int source : {kUserList, kFactoryList}) {
        const TEditorStore& saved = source == kUserList ? savedUser_ : savedFactory_;
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            if (SameList(state_.Store(source), saved, tab)) continue;
            const QString path = Native(source == kUserList ? TabFiles(host_.Files(), tab).User
                                                            : TabFiles(host_.Files(), tab).Library);
            WithList(state_.Store(source), tab, [&](const auto& list) {
                for (int i = 0; i < list.Count(); ++i) {
                    const std::string problem = EntryRangeProblem(list.At(i));
                    if (problem.empty()) continue;
                    const QString name = QString::fromStdString([&] {
                        if constexpr (std::is_same_v<std::decay_t<decltype(list.At(i))>,
                                                     TFloorCoverEntry> ||
                                      std::is_same_v<std::decay_t<decltype(list.At(i))>,
                                                     TAbsorptionEntry>)
                            return list.At(i).Description.str();
                        else
                            return list.At(i).Name.str();
                    }());
                    lines << QStringLiteral("%1: %2 \"%3\": %4")
                                 .arg(path, Num(i + 1), name, QString::fromStdString(problem));
                }
            });
        }
    }
    if (lines.isEmpty()) return {};
    return QCoreApplication::translate(
               "TMaterialsEditor",
               "Nothing was written: these entries hold values outside their ranges and would make "
               "their lists unreadable. Correct or delete the entries marked in the lists.\n%1")
        .arg(lines.join('\n'));
}

TMaterialsEditor::TOkResult TMaterialsEditor::Ok() {
    TOkResult result;
    if (!ListsChanged()) {
        result.Closes = true;
        return result;
    }
    if (const QString refused = RefusedEntriesText(); !refused.isEmpty()) {
        prompter_.Message(refused);
        return result;
    }
    if (!prompter_.Confirm(host_.Texts().TxtUpdateMaterialsFilesQuestion, TAnswer::Yes)) {
        result.Closes = true;
        return result;
    }
    // The new lists replace the construction: the project's unsaved changes are asked about
    // first, and Cancel leaves the editor open with nothing written.
    if (!host_.MaySaveChanges()) return result;
    const TWriteOutcome w = WriteChangedLists(true);
    if (w.Declined) return result;
    if (!w.Error.isEmpty()) {
        if (!w.Written.isEmpty()) {
            host_.ReloadLibrary();
            host_.RefillPickers();
        }
        host_.EndProgress();
        ReportWriteFailure(w);
        return result;
    }
    host_.Progress(0.9);
    host_.ReloadLibrary();
    host_.Progress(0.92);
    host_.RefillPickers();
    host_.ResetConstruction();
    host_.Progress(0.95);
    host_.EndProgress();
    result.Closes = true;
    result.ListsWritten = true;
    return result;
}

void TMaterialsEditor::Cancel() {
    state_ = shown_;
    Rebuild();
}

void TMaterialsEditor::Save() {
    if (!ListsChanged()) return;
    if (const QString refused = RefusedEntriesText(); !refused.isEmpty()) {
        prompter_.Message(refused);
        return;
    }
    if (!prompter_.Confirm(QCoreApplication::translate("TMaterialsEditor",
                                                       "You have chosen to update the Materials "
                                                       "files, do you wish to proceed?"),
                           TAnswer::Yes))
        return;
    const TWriteOutcome w = WriteChangedLists(true);
    if (w.Declined) return;
    if (!w.Written.isEmpty()) {
        host_.ReloadLibrary();
        host_.RefillPickers();
    }
    host_.EndProgress();
    if (!w.Error.isEmpty()) ReportWriteFailure(w);
}

// --- Backups, restores, import and export -----------------------------------------------

QString TMaterialsEditor::BackupProposal(int tab) const {
    const TTabFiles f = TabFiles(host_.Files(), tab);
    return state_.ListChoice[tab] == kUserList ? f.BackUpUser : f.BackUpLibrary;
}

void TMaterialsEditor::Backup() {
    const int tab = view_.Tab;
    QDir().mkpath(host_.Files().BackUpFolder);
    const QString path = prompter_.SaveFileName(BackupProposal(tab), ListFileFilter());
    if (path.isEmpty()) return;
    const QString error = WriteList(state_.Shown(tab), tab, path);
    if (!error.isEmpty()) prompter_.Message(error);
}

void TMaterialsEditor::RestoreFromBackup() {
    const int tab = view_.Tab;
    const int source = state_.ListChoice[tab];
    const QString path = prompter_.OpenFileName(BackupProposal(tab), ListFileFilter());
    if (path.isEmpty()) return;
    const TUiTexts& t = host_.Texts();
    const QString listName =
        source == kUserList ? t.TxtUser + " " + KindText(tab) : "SORVO " + KindText(tab);
    if (!prompter_.Confirm(t.TxtDoYouWantToReplace + listName + t.TxtList + "\r\n" +
                               t.TxtWithTheContentsFrom + "\r\n" + Native(path),
                           TAnswer::No))
        return;
    QString error;
    const QString root = FileRootName(path, error);
    if (!error.isEmpty()) {
        prompter_.Message(error);
        return;
    }
    if (root != TabRootName(tab)) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor", "Not a valid Sorvo list file"));
        return;
    }
    TEditorStore store = state_.Store(source);
    QStringList messages;
    if (!ReadListInto(store, tab, path, messages)) {
        prompter_.Message(messages.join('\n'));
        return;
    }
    Push();
    state_.Store(source) = std::move(store);
    Rebuild();
    if (!messages.isEmpty()) prompter_.Warn(messages.join('\n'));
}

void TMaterialsEditor::RestoreFactory(int tab) {
    if (tab < 0 || tab >= kEditorTabCount) return;
    const TUiTexts& t = host_.Texts();
    if (!prompter_.ConfirmWarning(t.TxtWarning, t.TxtRestoreFactoryListQuestion + " SORVO " +
                                                    KindText(tab) + "?"))
        return;
    const QString path = TabFiles(host_.Files(), tab).Factory;
    if (!QFileInfo::exists(path)) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor",
                                        "The factory copy %1 was not found; the list is unchanged.")
                .arg(Native(path)));
        return;
    }
    TEditorStore store = state_.FactoryLists;
    QStringList messages;
    if (!ReadListInto(store, tab, path, messages)) {
        prompter_.Message(messages.join('\n'));
        return;
    }
    Push();
    state_.FactoryLists = std::move(store);
    state_.WorkingSource = kFactoryList;
    state_.ListChoice[view_.Tab] = kFactoryList;
    Rebuild();
    if (!messages.isEmpty()) prompter_.Warn(messages.join('\n'));
}

void TMaterialsEditor::RestoreAll() {
    const TUiTexts& t = host_.Texts();
    if (!prompter_.ConfirmWarning(t.TxtWarning, t.TxtRestoreAllFactoryFilesQuestion)) return;
    TEditorStore store = state_.FactoryLists;
    QStringList missing, messages;
    bool restored = false;
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const QString path = TabFiles(host_.Files(), tab).Factory;
        if (!QFileInfo::exists(path))
            missing << Native(path);
        else
            restored |= ReadListInto(store, tab, path, messages);
    }
    if (restored) {
        Push();
        state_.FactoryLists = std::move(store);
        state_.WorkingSource = kFactoryList;
        state_.ListChoice[view_.Tab] = kFactoryList;
        Rebuild();
    }
    if (!missing.isEmpty())
        messages.prepend(QCoreApplication::translate(
                             "TMaterialsEditor",
                             "These factory copies were not found; their lists are unchanged:\n%1")
                             .arg(missing.join('\n')));
    if (!messages.isEmpty()) prompter_.Message(messages.join('\n'));
}

void TMaterialsEditor::Import() {
    const QString path =
        prompter_.OpenFileName(host_.Files().UserMaterialsFolder + "/", ListFileFilter());
    if (!path.isEmpty()) ImportXMLList(path);
}

void TMaterialsEditor::ImportXMLList(const QString& path) {
    TImportRead read = ReadImportFile(path, kImportLimit);
    if (read.Tab < 0) {
        prompter_.Message(read.Message);
        return;
    }
    const int tab = read.Tab;
    const int n = read.Count();
    if (n == 0) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor", "%1 holds no entries to import.")
                .arg(Native(path)));
        return;
    }
    const RegionFlags selected = host_.Regions().RegionFlags;
    int users = 0;
    std::visit(
        [&](auto& entries) {
            for (auto& e : entries) {
                for (int r = 0; r < kRegionCount; ++r)
                    e.Region[static_cast<std::size_t>(r)] = e.Region[static_cast<std::size_t>(r)] ||
                                                            selected[static_cast<std::size_t>(r)];
                users += e.Custom ? 1 : 0;
            }
        },
        read.Entries);
    const int factories = n - users;
    const TUiTexts& t = host_.Texts();
    if (n >= kImportLimit) prompter_.Warn(t.TxtMaximumItemsToImport + " " + Num(kImportLimit));
    const int capacity = TabCapacity(tab);
    const auto overflows = [&](int source, int adding) {
        return adding > 0 && ListCount(state_.Store(source), tab) + adding > capacity;
    };
    if (overflows(kUserList, users) || overflows(kFactoryList, factories)) {
        prompter_.Message(
            QCoreApplication::translate(
                "TMaterialsEditor", "The %1 lists take at most %2 entries: nothing was imported.")
                .arg(KindText(tab))
                .arg(Num(capacity)));
        return;
    }
    QString question = t.TxtAddFollowingItemsQuestion + "\n\n";
    if (factories > 0)
        question += KindText(tab) + ", " + t.TxtSorvo + " " + t.TxtList + ": " + Num(factories) +
                    " " + t.TxtItems + "\n";
    if (users > 0)
        question += KindText(tab) + ", " + t.TxtUserList + ": " + Num(users) + " " + t.TxtItems;
    if (!prompter_.Confirm(question, TAnswer::No)) return;
    Push();
    std::visit(
        [&](auto& entries) {
            for (auto& e : entries) {
                TEditorStore& store = state_.Store(e.Custom ? kUserList : kFactoryList);
                WithList(store, tab, [&](auto& list) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(list.At(0))>,
                                                 std::decay_t<decltype(e)>>)
                        list.Append(e);
                });
            }
        },
        read.Entries);
    const int source = read.Custom(n - 1) ? kUserList : kFactoryList;
    view_.Tab = tab;
    state_.ListChoice[tab] = source;
    state_.WorkingSource = source;
    Rebuild();
    view_.Rows[tab] = static_cast<int>(rows_[tab].size()) - 1;
    ClampRows();
}

void TMaterialsEditor::Export() {
    const int tab = view_.Tab;
    const int i = CurrentEntry(tab);
    if (i < 0) return;
    const TUiTexts& t = host_.Texts();
    const QString list = state_.ListChoice[tab] == kUserList ? t.TxtUser : QStringLiteral("Sorvo");
    const QString proposal = host_.Files().UserMaterialsFolder + "/" + t.TxtExport + " " + list +
                             " " + KindText(tab) + ".xml";
    const QString path = prompter_.SaveFileName(proposal, ListFileFilter());
    if (path.isEmpty()) return;
    const QString error = WriteExport(state_.Shown(tab), tab, i, path);
    if (!error.isEmpty()) prompter_.Message(error);
}

void TMaterialsEditor::Regions() {
    if (!prompter_.ChooseProgramRegions()) return;
    host_.Progress(0.2);
    host_.ReloadLibrary();
    host_.Progress(0.4);
    host_.RefillPickers();
    host_.Progress(0.6);
    host_.ResetConstruction();
    host_.Progress(0.8);
    host_.EndProgress();
    Rebuild();
}

} // namespace sorvo
