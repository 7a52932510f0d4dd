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

template <class TPart> TUiTextPart<TPart>::TUiTextPart() : part_(std::make_unique<TPart>()) {}

template <class TPart>
TUiTextPart<TPart>::TUiTextPart(const TUiTextPart& other)
    : part_(std::make_unique<TPart>(*other.part_)) {}

template <class TPart> TUiTextPart<TPart>& TUiTextPart<TPart>::operator=(const TUiTextPart& other) {
    *part_ = *other.part_;
    return *this;
}

template <class TPart> TUiTextPart<TPart>::~TUiTextPart() = default;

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
    return *a.Calculation == *b.Calculation && *a.MainWindow == *b.MainWindow &&
           *a.Materials == *b.Materials && *a.Properties == *b.Properties &&
           *a.Calculators == *b.Calculators && *a.Settings == *b.Settings &&
           *a.Regions == *b.Regions && *a.ReportPages == *b.ReportPages && *a.Shared == *b.Shared;
}

namespace {

template <class TPart, class TKeys, class TVisit>
void Walk(TPart& part, const TKeys& keys, const TVisit& visit) {
    for (const auto& key : keys) visit(key.Name, part.*key.Member);
}

template <class TPart, class TKeys>
const QString* Find(const TPart& part, const TKeys& keys, std::string_view key) {
    for (const auto& k : keys)
        if (key == k.Name) return &(part.*k.Member);
    return nullptr;
}

} // namespace

const QString* FindUiText(const TUiTexts& texts, std::string_view key) {
    const QString* found = nullptr;
    if (found == nullptr) found = Find(*texts.Calculation, CalculationTextKeys, key);
    if (found == nullptr) found = Find(*texts.MainWindow, MainWindowTextKeys, key);
    if (found == nullptr) found = Find(*texts.Materials, MaterialsTextKeys, key);
    if (found == nullptr) found = Find(*texts.Properties, PropertiesTextKeys, key);
    if (found == nullptr) found = Find(*texts.Calculators, CalculatorsTextKeys, key);
    if (found == nullptr) found = Find(*texts.Settings, SettingsTextKeys, key);
    if (found == nullptr) found = Find(*texts.Regions, RegionsTextKeys, key);
    if (found == nullptr) found = Find(*texts.ReportPages, ReportPagesTextKeys, key);
    if (found == nullptr) found = Find(*texts.Shared, SharedTextKeys, key);
    return found;
}

void ForEachUiText(TUiTexts& texts,
                   const std::function<void(const char* key, QString& text)>& visit) {
    Walk(*texts.Calculation, CalculationTextKeys, visit);
    Walk(*texts.MainWindow, MainWindowTextKeys, visit);
    Walk(*texts.Materials, MaterialsTextKeys, visit);
    Walk(*texts.Properties, PropertiesTextKeys, visit);
    Walk(*texts.Calculators, CalculatorsTextKeys, visit);
    Walk(*texts.Settings, SettingsTextKeys, visit);
    Walk(*texts.Regions, RegionsTextKeys, visit);
    Walk(*texts.ReportPages, ReportPagesTextKeys, visit);
    Walk(*texts.Shared, SharedTextKeys, visit);
}

void ForEachUiText(const TUiTexts& texts,
                   const std::function<void(const char* key, const QString& text)>& visit) {
    Walk(*texts.Calculation, CalculationTextKeys, visit);
    Walk(*texts.MainWindow, MainWindowTextKeys, visit);
    Walk(*texts.Materials, MaterialsTextKeys, visit);
    Walk(*texts.Properties, PropertiesTextKeys, visit);
    Walk(*texts.Calculators, CalculatorsTextKeys, visit);
    Walk(*texts.Settings, SettingsTextKeys, visit);
    Walk(*texts.Regions, RegionsTextKeys, visit);
    Walk(*texts.ReportPages, ReportPagesTextKeys, visit);
    Walk(*texts.Shared, SharedTextKeys, visit);
}

} // namespace sorvo
