// The user-interface texts that code (not the window layouts) reads: one text per key of
// the program's vocabulary and the twelve report texts. Every text is empty until a language
// is applied (languages/changelanguage.h); applying one overwrites only what that language
// sets, so a text it lacks keeps the previous language's value. Texts are kept exactly,
// leading and trailing blanks included: readers join them ("Thickness " before a unit,
// " list" after a list name).
//
// The table is split by who shows a text: each part is a struct in a header of its own
// (uitexts_<part>.h), and the table holds each part apart, so that the table's layout never
// changes and a text added to one part recompiles only the code that includes that part.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace sorvo {

struct TCalculationTexts;
struct TMainWindowTexts;
struct TMaterialsTexts;
struct TPropertiesTexts;
struct TCalculatorTexts;
struct TSettingsTexts;
struct TRegionTexts;
struct TReportPageTexts;
struct TSharedTexts;

// One part of the table, held apart; a copy copies its texts.
template <class TPart> class TUiTextPart {
public:
    TUiTextPart();
    TUiTextPart(const TUiTextPart& other);
    TUiTextPart& operator=(const TUiTextPart& other);
    ~TUiTextPart();

    TPart* operator->() { return part_.get(); }
    const TPart* operator->() const { return part_.get(); }
    TPart& operator*() { return *part_; }
    const TPart& operator*() const { return *part_; }

private:
    std::unique_ptr<TPart> part_;
};

// One text per key, named after its English wording, in the part of who shows it. Members of
// the program's state object; a reader takes the current value and keeps no copy across a
// language change.
struct TUiTexts {
    TUiTextPart<TCalculationTexts> Calculation;
    TUiTextPart<TMainWindowTexts> MainWindow;
    TUiTextPart<TMaterialsTexts> Materials;
    TUiTextPart<TPropertiesTexts> Properties;
    TUiTextPart<TCalculatorTexts> Calculators;
    TUiTextPart<TSettingsTexts> Settings;
    TUiTextPart<TRegionTexts> Regions;
    TUiTextPart<TReportPageTexts> ReportPages;
    TUiTextPart<TSharedTexts> Shared;

    friend bool operator==(const TUiTexts& a, const TUiTexts& b);
};

// The report texts of the applied language, in report order.
struct TReportTexts {
    QString ReportTitle;   // title of the report at hand; applying a language resets it
    QString CopyrightText; // owner line, also shown in the About window
    QString ErrorMarginAirborne;
    QString ErrorMarginImpact;
    QString ErrorMarginRain;
    QString JobNameLabel;
    QString JobNoLabel;
    QString DateLabel;
    QString FileNameLabel;
    QString PageNoLabel;
    QString InitialsLabel;
    QString NotesLabel;

    friend bool operator==(const TReportTexts&, const TReportTexts&) = default;
};
using PrintOut = TReportTexts;

// A key of a part by name, for code that walks the whole table (checks, translation tools).
template <class TPart> struct TUiTextKey {
    const char* Name;
    QString TPart::*Member;
};

// Whether a key table has a row for every text of its part (a part holds texts only): each
// table is checked where it stands, so a text added without its key stops the build.
template <class TPart, std::size_t N>
constexpr bool KeysEveryText(const std::array<TUiTextKey<TPart>, N>&) {
    return sizeof(TPart) == N * sizeof(QString);
}

// Every text of the table with its key, part by part, each part in member order.
void ForEachUiText(TUiTexts& texts,
                   const std::function<void(const char* key, QString& text)>& visit);
void ForEachUiText(const TUiTexts& texts,
                   const std::function<void(const char* key, const QString& text)>& visit);

// The text under a key by name ("TxtRibHeight"), or null when no part has that key.
const QString* FindUiText(const TUiTexts& texts, std::string_view key);

// The report texts by name, in report order.
struct TReportTextKey {
    const char* Name;
    QString TReportTexts::*Member;
};

#define SORVO_REPORT_KEY(name)                                                                     \
    TReportTextKey {                                                                               \
#name, &TReportTexts::name                                                                 \
    }
inline constexpr auto ReportTextKeys = std::to_array<TReportTextKey>({
    SORVO_REPORT_KEY(ReportTitle),
    SORVO_REPORT_KEY(CopyrightText),
    SORVO_REPORT_KEY(ErrorMarginAirborne),
    SORVO_REPORT_KEY(ErrorMarginImpact),
    SORVO_REPORT_KEY(ErrorMarginRain),
    SORVO_REPORT_KEY(JobNameLabel),
    SORVO_REPORT_KEY(JobNoLabel),
    SORVO_REPORT_KEY(DateLabel),
    SORVO_REPORT_KEY(FileNameLabel),
    SORVO_REPORT_KEY(PageNoLabel),
    SORVO_REPORT_KEY(InitialsLabel),
    SORVO_REPORT_KEY(NotesLabel),
});
#undef SORVO_REPORT_KEY
static_assert(sizeof(TReportTexts) == ReportTextKeys.size() * sizeof(QString),
              "a report text has no key");

} // namespace sorvo
