// The six translated languages over the English sources: the report texts as the program
// prints them, the texts built from the unit and the version, blanks that joined texts rely
// on, the way back to English, and the translation files being complete.
#include "changelanguage.h"
#include "tscheckrules.h"
#include "uitexts.h"
#include "uitexts_calculation.h"
#include "uitexts_calculators.h"
#include "uitexts_materials.h"
#include "uitexts_properties.h"
#include "uitexts_shared.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace sorvo;

namespace {

// The translator lives in the application object.
void App() {
    // The tests that need the application each call this, but a process may hold only one, so
    // later calls find the first and return.
    if (QCoreApplication::instance() != nullptr) return;
    // QCoreApplication keeps a reference to argc and uses argv for as long as it exists, so these
    // are static; plain locals would be gone once App() returns. The array ends with a null
    // pointer, as argv does in main.
    static int argc = 1;
    static char name[] = "sorvo_tests_languages";
    static char* argv[] = {name, nullptr};
    // Not deleted, so the object is still there for the tests that run afterwards.
    new QCoreApplication(argc, argv);
}

// Holds the outcome of one language change. Apply returns it by value, so results of several
// languages can be kept side by side and compared.
struct Applied {
    TUiTexts ui;
    TReportTexts report;
};

// Begins with empty texts, so the result shows only what this language sets. The switch belongs to
// the caller: handing in the same one again moves on from the language applied before. The change
// also reaches the application's translations, and some callers want only that and drop the
// result.
Applied Apply(TLanguageSwitch& language, int index, const TLanguageInputs& in = {}) {
    Applied a;
    ChangeLanguage(index, in, a.ui, a.report, language);
    return a;
}

TLanguageInputs Imperial() {
    TLanguageInputs in;
    in.Units = SetUnitSystem(static_cast<std::uint8_t>(Units::inches));
    return in;
}

QString LanguagesDir() {
    // SORVO_TEST_DATA_DIR has to be defined by the build as a string literal, since the compiler
    // joins it with the literal that follows.
    return QStringLiteral(SORVO_TEST_DATA_DIR "/../../languages");
}

// The texts are UTF-16 literals and are converted where they are compared. Trailing blanks in
// Airborne count: the French and Chinese texts end without one, the other four with one.
struct ReportRow {
    int Language;
    const char16_t* JobName;
    const char16_t* JobNo;
    const char16_t* PageNo;
    const char16_t* Notes;
    const char16_t* Airborne;
};

} // namespace

TEST(LanguageSwitch, ReportTextsAreThoseOfEachLanguage) {
    App();
    // The report's own wording per language, as the customers' reports have always read.
    const ReportRow rows[] = {
        {LanguageFrench, u"Titre de l'étude", u"N° de l'étude", u"Page N°.", u"Commentaires",
         u"La marge d'erreur est généralement de l'ordre de"},
        {LanguageGerman, u"Projektname", u"Projekt-Nr.", u"Seiten-Nr.", u"Bemerkungen",
         u"Fehlerspanne ist generell innerhalb "},
        {LanguageSpanish, u"Nombre del informe", u"Informe Nº", u"Página Nº", u"Comentarios",
         u"El margen de error está generalmente entre "},
        {LanguageSwedish, u"Uppdragsnamn", u"Uppdragsnr", u"Sidnr", u"Notering",
         u"Felmarginalen är normalt inom "},
        {LanguagePolish, u"Nazwa projektu", u"Numer projektu", u"Nr strony", u"Notatki",
         u"Zakres błędu jest na ogół w zakresie "},
        {LanguageChinese, u"工作名稱", u"工作編號", u"頁數", u"註譯", u"估算誤差約"},
    };
    for (const ReportRow& row : rows) {
        // A new switch for each row, so that a row cannot pass or fail because of what an earlier
        // row left in it.
        TLanguageSwitch language;
        const Applied a = Apply(language, row.Language);
        // The language number is added to each check because the same lines run for six languages
        // and the failure would not show which one it was.
        EXPECT_EQ(a.report.JobNameLabel, QString::fromUtf16(row.JobName)) << row.Language;
        EXPECT_EQ(a.report.JobNoLabel, QString::fromUtf16(row.JobNo)) << row.Language;
        EXPECT_EQ(a.report.PageNoLabel, QString::fromUtf16(row.PageNo)) << row.Language;
        EXPECT_EQ(a.report.NotesLabel, QString::fromUtf16(row.Notes)) << row.Language;
        EXPECT_EQ(a.report.ErrorMarginAirborne, QString::fromUtf16(row.Airborne)) << row.Language;
        // The title is the language's own prediction title, the file name its label.
        EXPECT_EQ(a.report.ReportTitle, a.ui.Shared->TxtSoundInsulationPrediction) << row.Language;
        // The label exists twice, once for the interface and once for the report, and the two must
        // agree in each language.
        EXPECT_EQ(a.ui.Calculators->TxtFileName, a.report.FileNameLabel) << row.Language;
    }
}

TEST(LanguageSwitch, LeadInsEmbedTheLanguagesOwnPredictionTitles) {
    App();
    // One switch goes through German, Swedish, Polish and Chinese in turn, so a title kept from
    // the language before would show up in the next lead-in.
    TLanguageSwitch language;
    // One blank on each side of the embedded title.
    const Applied de = Apply(language, LanguageGerman);
    // The title is read from the same result instead of being spelled out. The check therefore
    // survives a new translation of the title, but fails if the English title, or the wrong one of
    // the two, is embedded.
    EXPECT_EQ(de.report.ErrorMarginImpact, QStringLiteral("Fehlerspanne für ") +
                                               de.ui.Calculation->TxtImpactSoundPrediction +
                                               QStringLiteral(" ist generell innerhalb "));
    EXPECT_EQ(de.report.ErrorMarginRain, QStringLiteral("Fehlerspanne für ") +
                                             de.ui.Calculation->TxtRainfallNoisePrediction +
                                             QStringLiteral(" ist generell innerhalb "));
    const Applied sv = Apply(language, LanguageSwedish);
    EXPECT_EQ(sv.report.ErrorMarginRain, QStringLiteral("Felmarginalen för ") +
                                             sv.ui.Calculation->TxtRainfallNoisePrediction +
                                             QStringLiteral(" är oftast inom "));
    const Applied pl = Apply(language, LanguagePolish);
    EXPECT_EQ(pl.report.ErrorMarginImpact, QString::fromUtf16(u"Zakres błędu dla ") +
                                               pl.ui.Calculation->TxtImpactSoundPrediction +
                                               QString::fromUtf16(u" jest na ogół w zakresie "));
    const Applied zh = Apply(language, LanguageChinese);
    // Chinese sets no blanks around the title and none at the end, so a shared pattern with fixed
    // blanks would not fit all languages.
    EXPECT_EQ(zh.report.ErrorMarginImpact, QStringLiteral("估算誤差") +
                                               zh.ui.Calculation->TxtImpactSoundPrediction +
                                               QStringLiteral("約"));
    // The impact title is embedded in an interface text too, and not only in the report's lead-in.
    EXPECT_EQ(zh.ui.Calculation->TxtPleaseNoteLessAccurateForThickFloors,
              QStringLiteral("請注意:") + zh.ui.Calculation->TxtImpactSoundPrediction +
                  QStringLiteral("對於厚而輕的樓板的估算會比較不準確"));
}

TEST(LanguageSwitch, BuiltTextsTakeTheUnitTheVersionAndTheStandard) {
    App();
    TLanguageSwitch language;
    // The limits of 19 mm and 300 mm become 1 and 12 in the imperial system. The two blanks before
    // "in" and the one after it must come through translation just as in English.
    const Applied de = Apply(language, LanguageGerman, Imperial());
    EXPECT_EQ(
        de.ui.Properties->TxtJoistWidthMustBeGreaterThan,
        QStringLiteral("Balkenbreite muss größer sein als 1  in und kleiner sein als 12  in "));
    TLanguageInputs in;
    in.Version = "7.0";
    in.Release = 13;
    // "7.0" and 13 are joined by a dot to "7.0.13". Only the first line is compared, line feed
    // included, so the request that follows it may be worded freely.
    const Applied fr = Apply(language, LanguageFrench, in);
    EXPECT_TRUE(fr.ui.Materials->TxtWelcomeSelectRegions.startsWith(
        u"Bienvenue dans SORVO version 7.0.13\n"))
        << fr.ui.Materials->TxtWelcomeSelectRegions.toStdString();
    // The same inputs are changed step by step, so Version and Release keep their values in the
    // calls below and only the setting just named differs.
    in.Criteria = true;
    const Applied sv = Apply(language, LanguageSwedish, in);
    in.Criteria = false;
    const Applied svIso = Apply(language, LanguageSwedish, in);
    EXPECT_EQ(svIso.ui.Calculation->TxtTransmissionLossDB, QStringLiteral("Reduktionstal (dB)"));
    // The wording under the other standard is only required to differ, which is enough to catch a
    // translation that ignores Criteria.
    EXPECT_NE(sv.ui.Calculation->TxtTransmissionLossDB,
              svIso.ui.Calculation->TxtTransmissionLossDB);
    in.RainOutPut = 3;
    const Applied pl = Apply(language, LanguagePolish, in);
    // Type 3 is the Lprev title. It is compared with the Polish text kept under that name, so the
    // choice is tested and not the translation.
    EXPECT_EQ(pl.ui.Calculation->TxtRainLevelTitle,
              pl.ui.Calculation->TxtSoundPressureLevelLprevDB);
}

TEST(LanguageSwitch, TranslationsKeepTheBlanksTheirTextsAreJoinedBy) {
    App();
    // Counts from the first translated language up to, but not including, LanguageCount, so
    // English is left out and a language added at the end of the list is covered at once.
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        TLanguageSwitch language;
        const Applied a = Apply(language, index);
        // Exactly two blanks are wanted: the text has to end with two and must not end with three.
        EXPECT_TRUE(a.ui.Calculation->TxtLeakArea.endsWith(u"  ") &&
                    !a.ui.Calculation->TxtLeakArea.endsWith(u"   "))
            << index;
        EXPECT_TRUE(a.ui.Shared->TxtFlowResistivity.endsWith(u"  ")) << index;
        EXPECT_TRUE(a.ui.Shared->TxtThickness.endsWith(u' ')) << index;
        EXPECT_TRUE(a.ui.Materials->TxtList.startsWith(u' ')) << index;
        // One blank in front and none behind, as in the English " must be greater than".
        EXPECT_TRUE(a.ui.Calculation->TxtMustBeGreaterThan.startsWith(u' ') &&
                    !a.ui.Calculation->TxtMustBeGreaterThan.endsWith(u' '))
            << index;
        // Both keys have the same English text, so a translation changed for one of them alone is
        // noticed here.
        EXPECT_EQ(a.ui.Shared->TxtFlowResistivity2, a.ui.Shared->TxtFlowResistivity) << index;
        // Shows that a translation was applied at all. The English texts would meet the conditions
        // on blanks above, so without this line a missing translation could pass unnoticed.
        EXPECT_NE(a.ui.Shared->TxtSoundInsulationPrediction,
                  QStringLiteral("Sound Insulation Prediction"))
            << index;
    }
}

TEST(LanguageSwitch, BackToEnglishRestoresEveryTextAndTwiceIsOnce) {
    App();
    // The English texts to compare with come from a switch of their own, before another language
    // is applied in this test.
    TLanguageSwitch reference;
    const Applied english = Apply(reference, LanguageEnglish);
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        TLanguageSwitch language;
        Applied a = Apply(language, index);
        Applied twice = a;
        // Applies the same language over texts that already have it. Texts that are joined from
        // others, such as the lead-ins, must be built from scratch each time and may not grow on
        // the second pass.
        ChangeLanguage(index, {}, twice.ui, twice.report, language);
        EXPECT_TRUE(twice.ui == a.ui) << index;
        EXPECT_TRUE(twice.report == a.report) << index;
        // The way back uses the switch that installed the translation, and the texts that still
        // hold it. A leftover translator would show up as a foreign text among the English ones.
        ChangeLanguage(LanguageEnglish, {}, a.ui, a.report, language);
        EXPECT_TRUE(a.ui == english.ui) << index;
        EXPECT_TRUE(a.report == english.report) << index;
        EXPECT_EQ(language.Installed(), LanguageEnglish);
    }
}

TEST(LanguageSwitch, AnIndexOutsideTheListKeepsTheLanguageInstalled) {
    App();
    TLanguageSwitch language;
    // Starts from Spanish and not from English, so a fallback to English would show in the texts
    // as well as in Installed().
    Applied a = Apply(language, LanguageSpanish);
    const Applied before = a;
    ChangeLanguage(7, {}, a.ui, a.report, language);
    EXPECT_EQ(language.Installed(), LanguageSpanish);
    EXPECT_TRUE(a.ui == before.ui);
    EXPECT_TRUE(a.report == before.report);
}

TEST(LanguageSwitch, QtsOwnButtonsAndDialogsFollowTheLanguage) {
    App();
    // The standard buttons (asked for under QPlatformTheme, which the older Swedish catalogue
    // keeps under QDialogButtonBox) and a text of the file dialog, in each language.
    struct Row {
        // The & marks the shortcut letter and is part of the text. Chinese puts it behind the word
        // in parentheses, so the whole string is compared.
        int Language;
        const char16_t* Save;
        const char16_t* Discard;
        const char16_t* Yes;
    };
    const Row rows[] = {
        {LanguageFrench, u"Enregistrer", u"Ne pas tenir compte", u"&Oui"},
        {LanguageGerman, u"Speichern", u"Verwerfen", u"&Ja"},
        {LanguageSpanish, u"Guardar", u"Descartar", u"&Sí"},
        {LanguageSwedish, u"Spara", u"Förkasta", u"&Ja"},
        {LanguagePolish, u"Zachowaj", u"Odrzuć", u"&Tak"},
        {LanguageChinese, u"儲存", u"丟棄", u"是(&Y)"},
    };
    // Asks the application the way Qt's own dialogs do. When no translation is found, translate()
    // returns the source text, so an English answer means that none is in force.
    const auto qt = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    TLanguageSwitch language;
    for (const Row& row : rows) {
        // Without Qt's own translations the comparisons below would all fail because of the
        // installation and not the code, so the test stops here and names the language.
        ASSERT_FALSE(QtTranslationFile(row.Language).isEmpty())
            << "Qt's translations for " << LanguageCode(row.Language).toStdString()
            << " are not installed";
        // The returned texts are not needed; what matters is the effect on the translations the
        // application uses.
        Apply(language, row.Language);
        EXPECT_EQ(qt("QPlatformTheme", "Save"), QString::fromUtf16(row.Save)) << row.Language;
        EXPECT_EQ(qt("QPlatformTheme", "Discard"), QString::fromUtf16(row.Discard)) << row.Language;
        EXPECT_EQ(qt("QPlatformTheme", "&Yes"), QString::fromUtf16(row.Yes)) << row.Language;
        // Qt's wording for the file dialog is not spelled out: that it differs from the source is
        // enough to show the catalogue is in use.
        EXPECT_NE(qt("QFileDialog", "File &name:"), QStringLiteral("File &name:")) << row.Language;
    }
    // After six languages in a row, the English sources must come through again, so no earlier Qt
    // translation may remain in force.
    Apply(language, LanguageEnglish);
    EXPECT_EQ(qt("QPlatformTheme", "Save"), QStringLiteral("Save"));
    EXPECT_EQ(qt("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    // Qt's source texts are English already, so no translation file is named for it, and an index
    // outside the list gives an empty name as well.
    EXPECT_TRUE(QtTranslationFile(LanguageEnglish).isEmpty());
    EXPECT_TRUE(QtTranslationFile(7).isEmpty());
}

TEST(TranslationFiles, EveryLanguageTranslatesEveryText) {
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        const QString path = LanguagesDir() + "/sorvo_" + LanguageCode(index) + ".ts";
        TTsFile file;
        QString error;
        // Stops at a file that cannot be read, since the checks below would have nothing to work
        // on.
        ASSERT_TRUE(ReadTsFile(path, file, error)) << error.toStdString();
        // The language named inside the file has to fit its file name, because
        // CheckTranslationBlanks goes by it when it decides which lead-ins may do without their
        // blank.
        EXPECT_EQ(file.Language, LanguageCode(index));
        // A file with few or no messages would have nothing unfinished and nothing faulty, and so
        // pass the checks below; the lower limit prevents that.
        EXPECT_GT(file.Messages.size(), 1000u) << path.toStdString();
        const QStringList open = UnfinishedTranslations(file);
        // value(0) gives an empty string when the list is empty, whereas open[0] needs at least
        // one entry.
        EXPECT_TRUE(open.isEmpty()) << path.toStdString() << ": " << open.size()
                                    << " unfinished, first: " << open.value(0).toStdString();
        const QStringList faults = CheckTranslationBlanks(file);
        EXPECT_TRUE(faults.isEmpty()) << faults.value(0).toStdString();
    }
}

// A text that every language leaves exactly as it reads in English is a name, a unit, a key or
// a number; a message or a caption so left was never translated.
TEST(TranslationFiles, NoTextReadsAsItsEnglishInEveryLanguage) {
    // Names, standards, units, keys, and the outdoor chart's "Lp Incident" and "Lp Total",
    // which stay English.
    static const QSet<QString> kept = {
        "Sorvo",    "SORVO",  "Fernhold", "Vale", "Partners", "Copyright", "Bastian",
        "Gomperts", "Mechel", "Heckl",    "ISO",  "ASTM",     "STC",       "IIC",
        "PNC",      "dBA",    "XML",      "PDF",  "pdf",      "Ctrl",      "Shift",
        "Alt",      "Log",    "Delta",    "Rext", "Incident", "Total"};
    // same counts in how many languages a message equals its source. sources keeps the bare
    // source, because the key also carries context and comment, whose words must not be examined.
    std::map<QString, int> same;
    std::map<QString, QString> sources;
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        TTsFile file;
        QString error;
        ASSERT_TRUE(
            ReadTsFile(LanguagesDir() + "/sorvo_" + LanguageCode(index) + ".ts", file, error))
            << error.toStdString();
        for (const TTsMessage& m : file.Messages)
            if (m.Translation == m.Source) {
                // The same English text can occur in several contexts or under different comments
                // and be translated separately, so the three together identify a message.
                const QString key = m.Context + u'|' + m.Source + u'|' + m.Comment;
                // A key seen for the first time starts at 0, so the first match makes it 1.
                ++same[key];
                sources[key] = m.Source;
            }
    }
    // Looks for three or more plain letters in a row. Units such as "mm" or "dB" and numbers are
    // too short to match, so they need no place in kept.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList english;
    for (const auto& [key, count] : same) {
        // LanguageCount - 1 is the number of translated languages. A single language with its own
        // wording is enough for the text to pass.
        if (count < LanguageCount - 1) continue;
        for (auto it = word.globalMatch(sources[key]); it.hasNext();)
            if (!kept.contains(it.next().captured())) {
                // One word outside kept is enough, and the break lists the text only once. "STC
                // 50" would pass because STC is kept, while "Open STC" would be listed because of
                // Open.
                english << key;
                break;
            }
    }
    EXPECT_TRUE(english.isEmpty()) << english.size() << " texts read in English everywhere:\n"
                                   << english.join('\n').toStdString();
}

TEST(TranslationFiles, TheCheckFindsLostBlanksAndPlaceholders) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/sorvo_de.ts";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three messages have a fault, " list" is right and "Open" is unfinished. The raw string
    // begins directly with the XML declaration, because nothing, not even a line break, may come
    // before it.
    f.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sorvo</name>
    <message>
        <source>Thickness </source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source> list</source>
        <translation> Liste</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <translation>Wechseln?</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>Fehlerspanne ist generell innerhalb</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
)");
    // Closing writes out what is still buffered; ReadTsFile opens the file by its path and might
    // otherwise find it incomplete.
    f.close();
    TTsFile file;
    QString error;
    ASSERT_TRUE(ReadTsFile(path, file, error)) << error.toStdString();
    const QStringList faults = CheckTranslationBlanks(file);
    // The lost trailing blank, the lost placeholder and the German lead-in (only the French
    // and Chinese lead-ins are their own); " Liste" is right.
    ASSERT_EQ(faults.size(), 3) << faults.join('\n').toStdString();
    // The faults are expected in the order of the messages in the file. The size was asserted just
    // above, so these three indexes exist.
    EXPECT_TRUE(faults[0].contains("Thickness"));
    EXPECT_TRUE(faults[1].contains("placeholders"));
    EXPECT_TRUE(faults[2].contains("ErrorMarginAirborne"));
    // Only "Open" is unfinished. Its empty translation is counted here and does not appear among
    // the faults as well.
    EXPECT_EQ(UnfinishedTranslations(file).size(), 1);

    // The same lead-in without its blank is the French report's own.
    TTsFile french = file;
    // Only the language changes while the messages stay the same, so the drop from three faults to
    // two comes from the lead-in alone.
    french.Language = QStringLiteral("fr");
    EXPECT_EQ(CheckTranslationBlanks(french).size(), 2);

    // A missing file must be reported by the return value, with a message that names it, so that
    // the callers above can print the cause.
    EXPECT_FALSE(ReadTsFile(dir.path() + "/missing.ts", file, error));
    EXPECT_TRUE(error.contains("missing.ts"));
}
