// Every window of the program in each language: the program's windows are opened as the user
// opens them (modal ones are read and closed as they come up), every text a user can read is
// taken, and a text that a language leaves as it reads in English is a fault unless it is a
// name, a unit, a number or one of the texts that stay English in every language. Switching
// back to English gives every window its English texts again. Pictures of the main window,
// the settings dialog, the materials editor and a report page go to build/test-artefacts.
#include "aboutbox.h"
#include "changelanguage.h"
#include "compositeopeners.h"
#include "compositetlform.h"
#include "languageswitch.h"
#include "libraryopeners.h"
#include "mainwindowenv.h"
#include "programwindows.h"
#include "settingswindow.h"
#include "sorvosettings.h"
#include "tscheckrules.h"
#include "uitexts_shared.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>

namespace sorvo::testing {
namespace {

// Texts by where they stand: "window/object path#what".
using TTexts = QMap<QString, QString>;

QString PathOf(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (const QWidget* p = w; p != nullptr && p != top; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(u'/');
}

// The library's entries (material, glazing, profile, covering, absorber and interlayer
// names) and the language list are data, not the program's texts.
bool IsDataList(const QComboBox* box) {
    static const QSet<QString> lists = {"CBMaterialProfile", "CbGlazingCoreType"};
    if (box->isEditable() || lists.contains(box->objectName())) return true;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == u"Deutsch" || box->itemText(i) == u"繁體中文") return true;
    return box->count() > 24;
}

void Add(TTexts& texts, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) texts.insert(where, text);
}

void ReadChart(TTexts& texts, const QString& where, QChart* chart) {
    Add(texts, where + "#title", chart->title());
    for (QAbstractAxis* axis : chart->axes())
        // A long title is broken into lines to fit its axis, which may differ from one
        // showing to the next; the words are what is compared.
        Add(texts, where + "#axis" + QString::number(int(axis->alignment())),
            axis->titleText().replace(QStringLiteral("<br>"), QStringLiteral(" ")));
    int i = 0;
    for (QAbstractSeries* s : chart->series())
        Add(texts, where + "#series" + QString::number(i++), s->name());
}

TTexts ReadWindow(QWidget* window, const QString& name) {
    TTexts texts;
    Add(texts, name + "#title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Another window parented to this one is read on its own.
        if (w->window() != window && !qobject_cast<QMenu*>(w)) continue;
        const QString where = name + u'/' + PathOf(w, window);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Add(texts, where, label->text());
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull())
                Add(texts, where, tool->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Add(texts, where, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Add(texts, where, group->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                Add(texts, where + "#tab" + QString::number(i), bar->tabText(i));
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            if (!IsDataList(box))
                for (int i = 0; i < box->count(); ++i)
                    Add(texts, where + "#item" + QString::number(i), box->itemText(i));
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            Add(texts, where + "#menu", menu->title());
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (QAbstractItemModel* m = header->model()) {
                const int n =
                    header->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
                for (int i = 0; i < n && i < 60; ++i)
                    Add(texts, where + "#section" + QString::number(i),
                        m->headerData(i, header->orientation(), Qt::DisplayRole).toString());
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // A note the program writes; what the user types is data.
            if (memo->isReadOnly()) Add(texts, where, memo->toPlainText());
        } else if (auto* chart = qobject_cast<QChartView*>(w)) {
            ReadChart(texts, where, chart->chart());
        }
    }
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->isSeparator())
            Add(texts, name + "/" + a->objectName() + "#action", a->text());
    return texts;
}

// Words that read the same in every language: names, units, ratings and standards.
const QSet<QString>& KeptWords() {
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char* w :
             {"Sorvo",   "SORVO",    "SONarchitect", "STC",        "OITC",   "IIC",
              "ISO",     "ASTM",     "dBA",          "PNC",        "Lprev",  "XML",
              "xml",     "PDF",      "pdf",          "Gomperts",   "Mechel", "Heckl",
              "Bastian", "Lam",      "Windle",       "Twinaplate", "Sewell", "Fernhold",
              "Vale",    "Partners", "fernholdvale", "example",    "www",    "support",
              "Acrobat", "ANSI",     "Christchurch", "Box",        "soz",    "cns",
              "sxl",     "wav",      "DnT",          "Ctr",        "Rw",     "Ln",
              "Hz",      "kHz",      "mm",           "kg",         "MPa",    "Log",
              "Lc",      "Lw",       "ZGirt",        "Delta",      "fc",     "CH",
              "TL",      "VRN",      "Ctrl",         "Alt",        "Shift",  "Copyright",
              "Rayl",    "GPa",      "DnTw",         "Sigma",      "Rdelta", "Rangle"})
            s.insert(QString::fromLatin1(w));
        return s;
    }();
    return words;
}

// Texts that stay English in every language: the language list's items, the outdoor
// calculator's "Lp Incident" and "Lp Total" rows, and the fixed messages.
bool KeptText(const QString& text) {
    static const QSet<QString> kept = {"English", "Francais",    "Deutsch",  "Español",   "Svenska",
                                       "Polish",  "Lp Incident", "Lp Total", "+10 Log(A)"};
    return kept.contains(text.trimmed());
}

QStringList Words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured();
    return words;
}

// True when `text` (the same in English and in the language) holds an English word that is
// not one the language shares (`same`).
bool ReadsEnglish(const QString& text, const QSet<QString>& same) {
    if (KeptText(text)) return false;
    for (const QString& w : Words(text))
        if (!KeptWords().contains(w) && !same.contains(w)) return true;
    return false;
}

// The words of the texts a language's translations leave as they are: words it shares
// with English ("Total", "Element", "Version").
QSet<QString> SameInLanguage(int index) {
    QSet<QString> same;
    TTsFile file;
    QString error;
    const QString path =
        QStringLiteral(SORVO_TEST_DATA_DIR "/../../languages/sorvo_%1.ts").arg(LanguageCode(index));
    EXPECT_TRUE(ReadTsFile(path, file, error)) << error.toStdString();
    for (const TTsMessage& m : file.Messages)
        // Names and single words only: the fixed English messages share no words.
        if (m.Translation == m.Source && m.Source.split(u' ', Qt::SkipEmptyParts).size() <= 2)
            for (const QString& w : Words(m.Source)) same.insert(w);
    return same;
}

struct LanguageWalk : ::testing::Test {
    TProgramParts parts;
    TWindowFixture f;
    TWindowOpeners openers;
    TSettingsWindow* settings = nullptr;
    TCompositeTLForm* composite = nullptr;
    QString code;

    void SetUp() override {
        ASSERT_TRUE(f.Started);
        openers = MakeWindowOpeners(f.W(), parts);
        f.W().SetOpeners(openers);
        composite = &CompositeWindow(f.W());
        settings = f.W().findChild<TSettingsWindow*>();
        ASSERT_NE(settings, nullptr);
        // The leak picture, kept for the run once made, is read with the windows kept.
        ASSERT_TRUE(openers.ShowLeakPicture);
        openers.ShowLeakPicture();
        for (QDialog* d : f.W().findChildren<QDialog*>()) d->hide();
    }

    void Switch(int index) {
        f.W().State().Settings.LanguageIndex = static_cast<std::uint8_t>(index);
        f.W().ReapplyLanguage();
        code = LanguageCode(index);
    }

    void Picture(QWidget& w, const char* window) {
        // The charts lay their new titles out from the event loop.
        EXPECT_TRUE(SaveArtefact(
            w, QStringLiteral("language-%1-%2.png").arg(code, QString::fromLatin1(window)),
            TPendingEvents::Process));
    }

    // Runs `open`; every modal window that comes up meanwhile is read (and pictured when
    // `picture` is given) and then closed.
    void ReadModal(TTexts& texts, const QString& name, const std::function<void()>& open,
                   const char* picture = nullptr) {
        int seen = 0;
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            const QString n = name + (seen == 0 ? QString() : QString::number(seen));
            texts.insert(ReadWindow(modal, n));
            if (picture != nullptr && seen == 0) Picture(*modal, picture);
            ++seen;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        });
        closer.start();
        open();
        closer.stop();
        EXPECT_GT(seen, 0) << name.toStdString() << " showed no window";
    }

    TTexts ReadAll() {
        TTexts texts = ReadWindow(&f.W(), "main");
        Picture(f.W(), "main");
        ReadModal(
            texts, "settings", [this] { settings->Open(TSettingsPageId::General); }, "settings");
        openers.OpenCompositeCalculator();
        texts.insert(ReadWindow(composite, "composite"));
        composite->hide();
        ReadModal(texts, "about", [this] { f.W().AboutBox().exec(); });
        ReadModal(texts, "editor", openers.OpenMaterialsEditor, "materials-editor");
        ReadModal(texts, "material", [this] { openers.EditMaterial(0); });
        ReadModal(texts, "absorber", openers.EditFacingAbsorber);
        ReadModal(texts, "dimensions", openers.EditPanelDimensions);
        ReadModal(texts, "outdoor", openers.OpenOutdoorIndoorCalculator);
        ReadModal(texts, "datasheet", openers.ExportDatasheet);
        ReadModal(texts, "preview", openers.PrintPreview, "report");
        if (openers.EditJoist) ReadModal(texts, "joist", openers.EditJoist);
        if (openers.EditAperture) ReadModal(texts, "aperture", openers.EditAperture);
        if (openers.EditSlit) ReadModal(texts, "slit", openers.EditSlit);
        ReadModal(texts, "userlists", [this] { OpenUserListLocations(f.W(), &f.W()); });
        ReadModal(texts, "regions", [this] { OpenRegionSettings(f.W(), &f.W()); });
        // The windows the program keeps, shown or not (prompts, pictures, the calculators'
        // own dialogs).
        for (QDialog* d : f.W().findChildren<QDialog*>())
            texts.insert(ReadWindow(d, QStringLiteral("kept:") +
                                           QString::fromLatin1(d->metaObject()->className()) +
                                           d->objectName()));
        return texts;
    }
};

TEST_F(LanguageWalk, EveryWindowSpeaksEachLanguageAndEnglishComesBack) {
    Switch(LanguageEnglish);
    const TTexts english = ReadAll();
    ASSERT_GT(english.size(), 300);
    for (int index = LanguageFrench; index < LanguageCount; ++index) {
        Switch(index);
        const TTexts texts = ReadAll();
        const QSet<QString> same = SameInLanguage(index);
        QStringList left;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString now = texts.value(it.key());
            if (now == it.value() && ReadsEnglish(now, same)) left << it.key() + ": " + now;
        }
        EXPECT_TRUE(left.isEmpty())
            << code.toStdString() << ": " << left.size() << " texts left in English:\n"
            << left.join('\n').toStdString();
    }
    Switch(LanguageEnglish);
    const TTexts back = ReadAll();
    QStringList changed;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (back.value(it.key()) != it.value())
            changed << it.key() + ": " + it.value() + " -> " + back.value(it.key());
    EXPECT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

TEST_F(LanguageWalk, TheOutdoorTotalKeepsTheCriterionsNameAcrossSwitches) {
    TAppState& s = f.W().State();
    const std::pair<int, const char*> cases[] = {{5, "NC"}, {6, "PNC"}, {7, "NR"}};
    for (const auto& [criterion, name] : cases) {
        s.Settings.NoiseCriteria = static_cast<std::uint8_t>(criterion);
        Switch(LanguageGerman);
        EXPECT_EQ(s.Texts.Shared->TxtOverallDBA, QString::fromLatin1(name));
    }
    s.Settings.NoiseCriteria = 4;
    Switch(LanguageGerman);
    EXPECT_EQ(s.Texts.Shared->TxtOverallDBA, QStringLiteral("Gesamt dBA"));
    Switch(LanguageEnglish);
    EXPECT_EQ(s.Texts.Shared->TxtOverallDBA, QStringLiteral("Overall dBA"));
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

TEST_F(LanguageWalk, FontSizesFollowTheLanguageAndASizeOnlyOneSetsGoesBack) {
    auto* lbfoA = f.C<QWidget>("LbfoA");
    auto* frame = f.C<QWidget>("RgFrameType");
    ASSERT_NE(lbfoA, nullptr);
    ASSERT_NE(frame, nullptr);
    Switch(LanguageEnglish);
    const int layout = lbfoA->font().pointSize();
    EXPECT_EQ(frame->font().pointSize(), 9);
    Switch(LanguageGerman);
    EXPECT_EQ(lbfoA->font().pointSize(), 8);
    EXPECT_EQ(frame->font().pointSize(), 9);
    Switch(LanguageFrench);
    EXPECT_EQ(lbfoA->font().pointSize(), layout);
    EXPECT_EQ(frame->font().pointSize(), 8);
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

TEST_F(LanguageWalk, TheSettingsApplyAndTheCompositeToggleApplyTheLanguage) {
    // The settings dialog: German chosen on the General page, then OK.
    QTimer chooser;
    chooser.setInterval(0);
    QObject::connect(&chooser, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("LanguageRadioGroup"));
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("OKBtn"));
        if (group == nullptr || ok == nullptr) {
            dialog->reject();
            return;
        }
        const QList<QAbstractButton*> items = group->findChildren<QAbstractButton*>();
        if (items.size() > LanguageGerman) items[LanguageGerman]->click();
        ok->click();
    });
    chooser.start();
    settings->Open(TSettingsPageId::General);
    chooser.stop();
    const TAppState& s = f.W().State();
    EXPECT_EQ(s.Settings.LanguageIndex, LanguageGerman);
    EXPECT_EQ(s.Texts.Shared->TxtSoundInsulationPrediction,
              QStringLiteral("Prognose der Schalldämmung"));
    EXPECT_EQ(f.C<QTabBar>("TsPartitionType")->tabText(0).trimmed(), QStringLiteral("Wand"));

    // The composite calculator's STC/Rw toggle flips the standard and applies the language
    // again, so the main chart's title follows the standard in force.
    const TAppState& state = f.W().State();
    for (const bool astm : {true, false}) {
        composite->ToggleStandard();
        ASSERT_EQ(state.Settings.Criteria, astm);
        EXPECT_EQ(s.Results.Chart.LeftAxisTitle, astm ? QStringLiteral("Schalldämmung (dB)")
                                                      : QStringLiteral("Schalldämm-Maß (dB)"));
    }
    EXPECT_EQ(s.Settings.LanguageIndex, LanguageGerman);
}

} // namespace
} // namespace sorvo::testing

namespace sorvo::testing {
namespace {

// Captions the program builds are whole phrases of the language, not English word order: the
// roof page's area captions, the editor's show buttons, the material's kind, and the menu item
// that opens the About window says so.
TEST_F(LanguageWalk, BuiltCaptionsAreWholePhrasesOfTheLanguage) {
    struct Row {
        int Language;
        const char16_t* RoofTitle;
        const char16_t* RoofItem;
        const char16_t* ShowRegions;
        const char16_t* ShowAdvanced;
        const char16_t* Kind;
        const char16_t* About;
    };
    const Row rows[] = {
        {LanguageEnglish, u"Area of Laboratory rainfall (ISO 140-18)", u"Roof Area",
         u"Show Regions...", u"Show advanced...", u"Isotropic", u"Help About SORVO"},
        {LanguageGerman, u"Fläche des Laborregens (ISO 140-18)", u"Dachfläche",
         u"Regionen anzeigen...", u"Erweitert anzeigen...", u"Isotrop", u"Über SORVO"},
        {LanguagePolish, u"Powierzchnia deszczu laboratoryjnego (ISO 140-18)",
         u"Powierzchnia dachu", u"Pokaż regiony...", u"Pokaż zaawansowane...", u"Izotropowy",
         u"O programie SORVO"},
    };
    // Runs `open` and hands the modal window that comes up to `read`, then closes it.
    const auto withModal = [](const std::function<void()>& open,
                              const std::function<void(QWidget&)>& read) {
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr || !modal->isVisible()) return;
            closer.stop();
            read(*modal);
            modal->reject();
        });
        closer.start();
        open();
    };
    for (const Row& row : rows) {
        Switch(row.Language);
        SCOPED_TRACE(code.toStdString());
        withModal([this] { settings->Open(TSettingsPageId::Roof); },
                  [&](QWidget& d) {
                      EXPECT_EQ(d.findChild<QGroupBox*>("ISORainAreaRadioGroup")->title(),
                                QString::fromUtf16(row.RoofTitle));
                      EXPECT_EQ(d.findChild<QAbstractButton*>("ISORainAreaRadioGroup_1")->text(),
                                QString::fromUtf16(row.RoofItem));
                  });
        withModal(openers.OpenMaterialsEditor, [&](QWidget& d) {
            EXPECT_EQ(d.findChild<QAbstractButton*>("BTMaterialRegionShow")->text(),
                      QString::fromUtf16(row.ShowRegions));
            EXPECT_EQ(d.findChild<QAbstractButton*>("BTSideAShowAdvanced")->text(),
                      QString::fromUtf16(row.ShowAdvanced));
        });
        withModal([this] { openers.EditMaterial(0); },
                  [&](QWidget& d) {
                      EXPECT_TRUE(
                          d.findChild<QLabel*>("StMaterialSort")
                              ->text()
                              .endsWith(QStringLiteral("=  ") + QString::fromUtf16(row.Kind)));
                  });
        EXPECT_EQ(f.C<QAction>("HelpAboutSORVO1")->text(), QString::fromUtf16(row.About));
    }
    Switch(LanguageEnglish);
}

} // namespace
} // namespace sorvo::testing
