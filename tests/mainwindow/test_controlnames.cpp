// The controls the calculation writes by id exist in the main window's forms, as a control of
// the kind the window applies them to: a renamed widget would otherwise lose its text, its
// state or its colour without a word.
#include "calculate.h"
#include "changelanguage.h"
#include "framecodes.h"
#include "languagefonts.h"
#include "mainwindowenv.h"
#include "platforminfo.h"
#include "projectinputs.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// One project of each construction kind.
QString KindProject(int kind) {
    return QStringLiteral(SORVO_TEST_DATA_DIR "/../fuzz/corpus/calculate/kind%1.sxl").arg(kind);
}

// Every name in `fx` with no control of the kind the window applies it to.
std::set<std::string> Unbound(TForm1& w, const TCalcEffects& fx) {
    std::set<std::string> missing;
    auto need = [&](bool found, const QString& what, TControl control) {
        if (!found) missing.insert((what + QLatin1Char(' ') + ControlName(control)).toStdString());
    };
    auto widgetOrAction = [&](TControl n) {
        return w.ControlAs<QWidget>(n) != nullptr || w.ControlAs<QAction>(n) != nullptr;
    };
    const TPresentation& P = fx.Presentation;
    for (const TFieldRewrite& r : fx.FieldRewrites)
        need(w.ControlAs<QLineEdit>(r.Control) != nullptr, QStringLiteral("field"), r.Control);
    for (const TControl n : P.Captions.keys())
        need(widgetOrAction(n), QStringLiteral("caption"), n);
    for (const TControl n : P.Hints.keys()) need(widgetOrAction(n), QStringLiteral("hint"), n);
    for (const TControl n : P.Visible.keys()) need(widgetOrAction(n), QStringLiteral("visible"), n);
    for (const TControl n : P.Enabled.keys()) need(widgetOrAction(n), QStringLiteral("enabled"), n);
    for (const TControl n : P.Indices.keys())
        need(w.ControlAs<QButtonGroup>(ControlName(n) + QStringLiteral("Buttons")) != nullptr ||
                 w.ControlAs<QTabWidget>(n) != nullptr || w.ControlAs<QTabBar>(n) != nullptr ||
                 w.ControlAs<QSpinBox>(n) != nullptr,
             QStringLiteral("index"), n);
    for (const TControl n : P.Checked.keys())
        need(w.ControlAs<QAbstractButton>(n) != nullptr, QStringLiteral("tick"), n);
    for (const TControl n : P.TabVisible.keys())
        need(w.ControlAs<QTabWidget>(n) != nullptr, QStringLiteral("tabs"), n);
    for (const TControl n : P.Colours.keys())
        need(w.ControlAs<QWidget>(n) != nullptr, QStringLiteral("colour"), n);
    return missing;
}

// The controls of the main window's forms whose caption (text or title) is marked for the
// translator.
std::set<QString> TranslatedFormCaptions() {
    std::set<QString> names;
    const QDir forms(QStringLiteral(SORVO_TEST_DATA_DIR "/../../mainwindow"));
    for (const QString& file : forms.entryList({QStringLiteral("*.ui")})) {
        QFile ui(forms.filePath(file));
        EXPECT_TRUE(ui.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&ui);
        std::vector<QString> owners; // the widgets and actions the reader is inside
        bool caption = false;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == u"widget" || name == u"action") {
                    owners.push_back(xml.attributes().value(QLatin1String("name")).toString());
                } else if (name == u"property" || name == u"attribute") {
                    const auto what = xml.attributes().value(QLatin1String("name"));
                    caption = what == u"text" || what == u"title";
                } else if (name == u"string" && caption && !owners.empty()) {
                    const bool translated =
                        xml.attributes().value(QLatin1String("notr")) != u"true";
                    if (translated && !xml.readElementText().trimmed().isEmpty())
                        names.insert(owners.back());
                    caption = false;
                }
            } else if (xml.isEndElement()) {
                if (name == u"widget" || name == u"action") owners.pop_back();
                if (name == u"property" || name == u"attribute") caption = false;
            }
        }
        EXPECT_FALSE(xml.hasError()) << file.toStdString();
    }
    return names;
}

} // namespace

// Each control id is bound to the one control of the forms that carries its name, so that
// what the calculation writes under it reaches that control.
TEST(ControlNames, EveryControlIdIsBoundToAControlOfItsName) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    std::set<QString> names;
    for (int i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<TControl>(i);
        const QString name = ControlName(id);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(names.insert(name).second) << "two ids name one control";
        EXPECT_EQ(ControlNamed(name), id);
        const QObject* control = f.W().Control(id);
        ASSERT_NE(control, nullptr) << "no control of the forms has this name";
        EXPECT_EQ(control->objectName(), name);
        EXPECT_EQ(control, f.W().Control(name));
        EXPECT_TRUE(qobject_cast<const QWidget*>(control) != nullptr ||
                    qobject_cast<const QAction*>(control) != nullptr);
    }
    EXPECT_EQ(ControlNamed(QStringLiteral("NoSuchControl")), std::nullopt);
}

TEST(ControlNames, EveryControlACalculationWritesIsAControlOfTheForms) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    int namesSeen = 0;
    const std::set<QString> formCaptions = TranslatedFormCaptions();
    ASSERT_FALSE(formCaptions.empty());
    for (int kind = 0; kind < kConstructionKindCount; ++kind) {
        // The partition's two switches: the leak and the size correction, off and on.
        for (const bool on : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind << (on ? ", switches on" : ""));
            TAppCore core;
            TAppState& state = core.State();
            TSystemPlatformInfo platform;
            TStartOptions options;
            options.WriteMissingSettings = false;
            QStringList startMessages;
            InitAppState(state, TSettingsStore(), platform, options, startMessages);
            ApplyLanguage(state.Session, state.Project, state.Results);
            TMainInputs& inputs = core.Doc().Inputs();
            inputs = StartInputs(state.Settings, state.Texts, state.Project, state.Output);
            ASSERT_EQ(OpenProjectFile(KindProject(kind), state, inputs), QString());
            state.Project.PartitionHasLeaks = on;
            state.Project.PartitionDimensions.SewellsCorrection = on;
            TCalcEffects fx;
            ASSERT_TRUE(Calculate(state, inputs, fx)) << fx.MessageTexts().back().toStdString();
            ASSERT_EQ(state.Results.ConstructionKind, kind);
            namesSeen += static_cast<int>(fx.FieldRewrites.size()) +
                         static_cast<int>(fx.Presentation.Captions.size()) +
                         static_cast<int>(fx.Presentation.Visible.size());
            const std::set<std::string> missing = Unbound(f.W(), fx);
            for (const TControl n : fx.Presentation.Captions.keys())
                EXPECT_FALSE(formCaptions.count(ControlName(n)))
                    << ControlName(n).toStdString()
                    << ": the form translates a caption the program writes";
            EXPECT_TRUE(missing.empty()) << [&] {
                std::string s;
                for (const std::string& m : missing) s += m + "; ";
                return s;
            }();
        }
    }
    EXPECT_GT(namesSeen, 0) << "the calculations wrote no control at all";
}

TEST(ControlNames, EveryRadioGroupNumbersItsButtonsInTheirNamesOrder) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    const std::pair<TControl, int> groups[] = {
        {TControl::RgFrameType, kWallFrameItems},
        {TControl::RgFrame2Type, kWallFrameItems},
        {TControl::RgCeilingFrame, kCeilingFrameItems},
        {TControl::RgCeilingFrame2, kCeilingFrameItems},
        {TControl::RgSoundField, 2},
        {TControl::ISORainRateRadioGroup, 4},
        {TControl::RgEvaluationStandard, 2},
    };
    for (const auto& [id, count] : groups) {
        const QString group = ControlName(id);
        const std::string name = group.toStdString();
        auto* buttons = f.W().ControlAs<QButtonGroup>(group + QStringLiteral("Buttons"));
        ASSERT_NE(buttons, nullptr) << name;
        // The window reaches the group by its id.
        EXPECT_EQ(f.W().Group(id), buttons) << name;
        ASSERT_EQ(buttons->buttons().size(), count) << name;
        for (int i = 0; i < count; ++i) {
            auto* button = buttons->button(i);
            ASSERT_NE(button, nullptr) << name << " " << i;
            EXPECT_EQ(button->objectName(), QStringLiteral("%1_%2").arg(group).arg(i));
            EXPECT_EQ(button, f.W().ControlAs<QAbstractButton>(button->objectName()));
        }
    }
    // The item a calculation reads is the button checked.
    f.C<QAbstractButton>("RgSoundField_1")->click();
    EXPECT_EQ(f.W().Inputs().RgSoundField, 1);
    f.C<QAbstractButton>("RgSoundField_0")->click();
    EXPECT_EQ(f.W().Inputs().RgSoundField, 0);
}

// A few tables of the window still name controls as text (the captions of each language, the
// language fonts): every name the window asks for, from its start through each language and
// back, is a control of its forms, so a renamed control fails here instead of silently losing
// its caption or its font.
TEST(ControlNames, EveryNameTheWindowAsksForIsAControlOfItsForms) {
    for (const TLanguageFont& font : MainWindowLanguageFonts())
        EXPECT_TRUE(ControlNamed(QString::fromLatin1(font.Control)).has_value()) << font.Control;
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    for (int language = 0; language <= LanguageCount; ++language) {
        f.W().State().Settings.LanguageIndex = static_cast<std::uint8_t>(language % LanguageCount);
        f.W().ReapplyLanguage();
    }
    EXPECT_TRUE(f.W().UnknownControlNames().isEmpty())
        << f.W().UnknownControlNames().join(QStringLiteral(", ")).toStdString();
}
