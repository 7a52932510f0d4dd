// The text table's parts: each made empty with the table, copied with it and compared with it.
#include "uitexts_calculation.h"
#include "uitexts_calculators.h"
#include "uitexts_mainwindow.h"
#include "uitexts_materials.h"
#include "uitexts_properties.h"
#include "uitexts_regions.h"
#include "uitexts_reportpages.h"
#include "uitexts_settings.h"
#include "uitexts_shared.h"

namespace sorvo {

// The members are defined here because uitexts.h only declares the part structs, and creating one
// needs its full definition.
template <class TPart> TUiTextPart<TPart>::TUiTextPart() : part_(std::make_unique<TPart>()) {}

// Copies the texts, not the pointer. As no move constructor is declared, a move copies too, so
// part_ is never left null.
template <class TPart>
TUiTextPart<TPart>::TUiTextPart(const TUiTextPart& other)
    : part_(std::make_unique<TPart>(*other.part_)) {}

// Writes into the existing part instead of replacing it, so pointers to its texts, such as those
// from FindUiText, stay valid.
template <class TPart> TUiTextPart<TPart>& TUiTextPart<TPart>::operator=(const TUiTextPart& other) {
    *part_ = *other.part_;
    return *this;
}

// Deleting the part needs the complete type, so the destructor can't be defaulted in the header.
template <class TPart> TUiTextPart<TPart>::~TUiTextPart() = default;

// Creates the member code for each part used in TUiTexts. A new part needs its own line here, or
// the code that uses it won't link.
template class TUiTextPart<TCalculationTexts>;
template class TUiTextPart<TMainWindowTexts>;
template class TUiTextPart<TMaterialsTexts>;
template class TUiTextPart<TPropertiesTexts>;
template class TUiTextPart<TCalculatorTexts>;
template class TUiTextPart<TSettingsTexts>;
template class TUiTextPart<TRegionTexts>;
template class TUiTextPart<TReportPageTexts>;
template class TUiTextPart<TSharedTexts>;

bool operator==(const TUiTexts& a, const TUiTexts& b) {
    // The stars matter: they compare the texts of the parts, not the holders. A part added to the
    // table must be added here too.
    return *a.Calculation == *b.Calculation && *a.MainWindow == *b.MainWindow &&
           *a.Materials == *b.Materials && *a.Properties == *b.Properties &&
           *a.Calculators == *b.Calculators && *a.Settings == *b.Settings &&
           *a.Regions == *b.Regions && *a.ReportPages == *b.ReportPages && *a.Shared == *b.Shared;
}

namespace {

// Every part of the table with its keys, in the table's order, until `visit` returns true.
template <class TTexts, class TVisit> void ForEachPart(TTexts& t, const TVisit& visit) {
    (void)(visit(*t.Calculation, CalculationTextKeys) || visit(*t.MainWindow, MainWindowTextKeys) ||
           visit(*t.Materials, MaterialsTextKeys) || visit(*t.Properties, PropertiesTextKeys) ||
           visit(*t.Calculators, CalculatorsTextKeys) || visit(*t.Settings, SettingsTextKeys) ||
           visit(*t.Regions, RegionsTextKeys) || visit(*t.ReportPages, ReportPagesTextKeys) ||
           visit(*t.Shared, SharedTextKeys));
}

template <class TTexts, class TVisit> void WalkTexts(TTexts& texts, const TVisit& visit) {
    ForEachPart(texts, [&](auto& part, const auto& keys) {
        for (const auto& key : keys) visit(key.Name, part.*key.Member);
        // False keeps the || chain in ForEachPart going, so every part is visited.
        return false;
    });
}

} // namespace

const QString* FindUiText(const TUiTexts& texts, std::string_view key) {
    const QString* found = nullptr;
    ForEachPart(texts, [&](const auto& part, const auto& keys) {
        for (const auto& k : keys)
            if (key == k.Name) {
                // Points into the table itself, so it must not outlive texts, and it shows the new
                // wording once a language is applied.
                found = &(part.*k.Member);
                // Ends the walk at once; if two parts shared a key, the earlier part would win.
                return true;
            }
        return false;
    });
    return found;
}

void ForEachUiText(TUiTexts& texts,
                   const std::function<void(const char* key, QString& text)>& visit) {
    // Both overloads share one walk; the constness of texts decides whether the visitor may change
    // a text.
    WalkTexts(texts, visit);
}

void ForEachUiText(const TUiTexts& texts,
                   const std::function<void(const char* key, const QString& text)>& visit) {
    WalkTexts(texts, visit);
}

} // namespace sorvo
