// The guide's pages that describe a library entry's fields name every field the field tables
// give the window they describe: the material dialog's, the part grid's, the profile and
// facing absorber dialogs' and the materials editor's, each by the caption that window shows
// or names it by. A field added to a table and to a window is added to its page too.
#include "changelanguage.h"
#include "fieldtable.h"
#include "uitexts.h"
#include "uitexts_shared.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace sorvo {
namespace {

const std::filesystem::path kPages = SORVO_TEST_DATA_DIR "/../../help/pages";

// A page's text as a reader sees it, in lower case, with apostrophes left out ("Young's" and
// "Youngs" are one name) and every run of blanks one space.
std::string PageText(const std::string& page) {
    std::ifstream in(kPages / page, std::ios::binary);
    std::ostringstream html;
    html << in.rdbuf();
    std::string text = std::regex_replace(html.str(), std::regex("<[^>]*>"), " ");
    text = std::regex_replace(text, std::regex("&nbsp;|&#160;"), " ");
    text = std::regex_replace(text, std::regex("&rsquo;|&#39;|'"), "");
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    return QString::fromStdString(text).toLower().toStdString();
}

// A caption as a page names it: trimmed, in lower case, without apostrophes.
std::string Named(const QString& caption) {
    return caption.trimmed().toLower().remove(QLatin1Char('\'')).toStdString();
}

const TUiTexts& EnglishTexts() {
    static TUiTexts texts;
    if (texts.Shared->TxtDensityText.isEmpty()) {
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, texts, report);
    }
    return texts;
}

// The English text of a key of the program's text table.
QString KeyText(const char* key) {
    const QString* text = FindUiText(EnglishTexts(), key);
    EXPECT_NE(text, nullptr) << key;
    return text ? *text : QString();
}

struct TPage {
    std::string Name;
    std::string Text;
};

void ExpectNamed(const TPage& page, const QString& caption) {
    if (caption.trimmed().isEmpty()) return;
    EXPECT_NE(page.Text.find(Named(caption)), std::string::npos)
        << page.Name << " does not name the field \"" << caption.trimmed().toStdString() << "\"";
}

template <class Entry> void ExpectEditorFields(const TPage& page) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>())
        if (row.Editor.Caption) ExpectNamed(page, KeyText(row.Editor.Caption));
}

template <class Entry> void ExpectGridFields(const TPage& page) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        if (row.Grid.Caption) ExpectNamed(page, QString::fromLatin1(row.Grid.Caption));
        if (row.Grid.CaptionKey) ExpectNamed(page, KeyText(row.Grid.CaptionKey));
    }
}

template <class Entry> void ExpectDialogFields(const TPage& page) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>())
        if (row.Dialog.Caption) ExpectNamed(page, QString::fromLatin1(row.Dialog.Caption));
}

TEST(GuideFields, TheMaterialDialogsPageNamesEveryFieldOfTheDialog) {
    const TPage page{"dialog-material.html", PageText("dialog-material.html")};
    ASSERT_FALSE(page.Text.empty());
    for (const TMaterialField& row : MaterialFields()) {
        if (row.Layer.Caption) ExpectNamed(page, QString::fromLatin1(row.Layer.Caption));
        if (row.Layer.SandwichCaption)
            ExpectNamed(page, QString::fromLatin1(row.Layer.SandwichCaption));
    }
}

TEST(GuideFields, TheMaterialsEditorsPageNamesEveryFieldOfTheEditor) {
    const TPage page{"materials-editor.html", PageText("materials-editor.html")};
    ASSERT_FALSE(page.Text.empty());
    ExpectEditorFields<TMaterialEntry>(page);
    ExpectEditorFields<TProfileEntry>(page);
    ExpectEditorFields<TFloorCoverEntry>(page);
    ExpectEditorFields<TAbsorptionEntry>(page);
}

TEST(GuideFields, ThePartGridsPageNamesEveryFieldOfTheGrid) {
    const TPage page{"dialog-part-grid.html", PageText("dialog-part-grid.html")};
    ASSERT_FALSE(page.Text.empty());
    ExpectGridFields<TMaterialEntry>(page);
    ExpectGridFields<TAbsorptionEntry>(page);
}

TEST(GuideFields, TheProfileAndAbsorberDialogsPagesNameEveryFieldOfTheirDialogs) {
    const TPage profile{"dialog-profile.html", PageText("dialog-profile.html")};
    const TPage absorber{"dialog-absorber.html", PageText("dialog-absorber.html")};
    ASSERT_FALSE(profile.Text.empty());
    ASSERT_FALSE(absorber.Text.empty());
    ExpectDialogFields<TMaterialEntry>(profile);
    ExpectDialogFields<TAbsorptionEntry>(absorber);
}

} // namespace
} // namespace sorvo
