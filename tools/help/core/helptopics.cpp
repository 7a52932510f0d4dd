/*
 * Decides which help page belongs to the place the user is in, and converts between topics and
 * collection URLs. A lookup starts from the focus as object names, finds a line in the target
 * table, and resolves that line to a topic directly, through a help context number or by the
 * partition type. The contents page is the fallback when nothing matches. The tables are constant
 * and the functions keep no state, so they can be called in any order.
 */
#include "helptopics.h"

#include "units.h"

#include <array>

namespace sorvo {

namespace {

// Used both to build URLs and to recognise them, so the two directions stay in step.
constexpr const char* kPagesFolder = "pages/";

// Pairs a help context number with its topic, so that a target line can give a number instead of a
// page.
struct THelpContext {
    int Context;
    const char* Topic;
};

// The size must equal the number of rows. A larger size would compile and leave zeroed rows at the
// end, and a lookup of context 0 would then find one with a null topic. Two contexts may share a
// page: 240 opens the panel dimensions at the top, 1250 at its size anchor.
constexpr std::array<THelpContext, 7> kHelpContexts{{
    {1, "about.html"},
    {2, "contact.html"},
    {125, "dialog-material.html"},
    {130, "dialog-profile.html"},
    {240, "dialog-panel-dimensions.html"},
    {1250, "dialog-panel-dimensions.html#size"},
    {1440, "dialog-joist.html"},
}};

// The order of the lines does not matter: the lookup walks the focus from the focused widget
// outwards and takes the first widget listed, then the window's own line.
constexpr THelpTarget kHelpTargets[] = {
    // The main window: the page or panel around the focus.
    {"TForm1", "", "main-window.html"},
    {"TForm1", "TsPartitionType", kPartitionTopic},
    {"TForm1", "ConstructionPanel", kPartitionTopic},
    {"TForm1", "SidePanels", kPartitionTopic},
    {"TForm1", "Panel_1_Page", "panels-and-layers.html"},
    {"TForm1", "Panel_2_Page", "panels-and-layers.html"},
    {"TForm1", "Panel_3_Page", "panels-and-layers.html"},
    {"TForm1", "FramePage", "frames-and-cavities.html"},
    {"TForm1", "TsFrame2", "frames-and-cavities.html"},
    {"TForm1", "FacingPage", "panels-and-layers.html#porous"},
    {"TForm1", "DoubleGlazingPage", "glazing.html"},
    {"TForm1", "PnLeak", "leaks.html"},
    {"TForm1", "PnRain", "rain-noise.html"},
    {"TForm1", "PnFloorCovering", "floor.html"},
    {"TForm1", "RgEvaluationStandard", "ratings.html"},
    {"TForm1", "Panel1", "section-drawing.html"},
    {"TForm1", "ResultsPanel", "results.html"},
    {"TForm1", "audio_ShowSourcesBox", "listening.html"},
    {"TForm1", "audio_ListenFilteredBox", "listening.html"},
    // The main window's own dialogs.
    {"TAboutBox", "", nullptr, 1},
    {"TContact", "", nullptr, 2},
    {"TFormAudioSource", "", "listening.html#source"},
    {"TFmreceiverProperties", "", "listening.html#receiver"},
    {"TFmChangeRainType", "", "rain-noise.html#rain-type"},
    // The property dialogs.
    {"FmMaterial", "", nullptr, 125},
    {"FmProfile", "", nullptr, 130},
    {"FmJoistDialog", "", nullptr, 1440},
    {"FmPanelDimensions", "", nullptr, 240},
    {"FmPanelDimensions", "TxtHeight", nullptr, 1250},
    {"FmPanelDimensions", "TxtLength", nullptr, 1250},
    {"FmProperties", "", "dialog-part-grid.html"},
    {"FmAbsorberProperties", "", "dialog-absorber.html"},
    {"FmFloorCover", "", "dialog-floor-covering.html"},
    {"TTextureForm", "", "dialog-texture.html"},
    {"TFmTextureProperty", "", "dialog-texture.html"},
    // The materials editor, the lists and the regions.
    {"TMaterialsEditorForm", "", "materials-editor.html"},
    {"TFmMaterialsList", "", "materials-lists.html#selection"},
    {"TFMMaterialsUserLists", "", "materials-lists.html#locations"},
    {"TFMRegionSettings", "", "regions.html"},
    {"TFMMaterialRegionsProperty", "", "regions.html#material-regions"},
    // The settings dialog, by the page shown.
    {"TSorvoSettings", "", "settings.html"},
    {"TSorvoSettings", "Generalsheet", "settings.html#general"},
    {"TSorvoSettings", "Unitsheet", "settings.html#units"},
    {"TSorvoSettings", "Evaluationsheet", "settings.html#evaluation"},
    {"TSorvoSettings", "FlankingSheet", "settings.html#flanking"},
    {"TSorvoSettings", "Leaksheet", "settings.html#leaks"},
    {"TSorvoSettings", "AuralisationSheet", "settings.html#listening"},
    {"TSorvoSettings", "MaterialsSheet", "settings.html#materials"},
    {"TSorvoSettings", "Propertiessheet", "settings.html#properties"},
    {"TSorvoSettings", "Roofsheet", "settings.html#roof"},
    {"TFmFlankingPicture", "", "flanking.html"},
    // The leak dialogs.
    {"TApertureform", "", "leaks.html#aperture"},
    {"TSlitform", "", "leaks.html#slit"},
    {"TFmLeakPicture", "", "leaks.html#picture"},
    // The calculators and the export.
    {"TCompositeTLForm", "", "composite.html"},
    {"TFmCompositeTLClose", "", "composite.html"},
    {"TFmIndoorOutDoorCalc", "", "outdoor-indoor.html"},
    {"TFmFacadeFactors", "", "outdoor-facade-factors.html"},
    {"TFmSourceSpectrumcalculator", "", "outdoor-source-spectrum.html"},
    {"TFmRT", "", "outdoor-reverberation.html"},
    {"TFmSettings", "", "outdoor-settings.html"},
    {"TFmSONexport", "", "datasheet-export.html"},
    // The reports.
    {"TForm4", "", "reports.html#preview"},
    {"TPDFDialog", "", "reports.html#pdf"},
    {"TCtlPDFDialog", "", "reports.html#pdf"},
    // The help window: its own contents.
    {"THelpWindow", "", kHelpContentsTopic},
};

// Both names must match exactly, including case, so renaming a window or widget object silently
// loses its line. An empty widget finds the window's own line. The result points into the constant
// table and stays valid; it is null when there is no line.
const THelpTarget* FindTarget(const QString& window, const QString& widget) {
    for (const THelpTarget& t : kHelpTargets)
        if (window == QLatin1String(t.Window) && widget == QLatin1String(t.Widget)) return &t;
    return nullptr;
}

} // namespace

// The page and the anchor are set separately, because a # inside a URL's path would be escaped
// instead of starting the fragment. For settings.html#units the path becomes
// /doc/pages/settings.html and the fragment units.
QUrl HelpTopicUrl(const QString& topic) {
    QUrl url;
    url.setScheme(QStringLiteral("qthelp"));
    url.setHost(QString::fromLatin1(kHelpNamespace));
    const QString page = topic.section(QLatin1Char('#'), 0, 0);
    url.setPath(QLatin1Char('/') + QLatin1String(kHelpVirtualFolder) + QLatin1Char('/') +
                QLatin1String(kPagesFolder) + page);
    // Takes everything after the first #, and leaves a topic without an anchor with no fragment at
    // all.
    if (topic.contains(QLatin1Char('#'))) url.setFragment(topic.section(QLatin1Char('#'), 1));
    return url;
}

// Reverses HelpTopicUrl: the path /doc/pages/settings.html with fragment units gives back
// settings.html#units. A query in the URL is dropped.
std::optional<QString> HelpTopicOfUrl(const QUrl& url) {
    const QString prefix = QLatin1Char('/') + QLatin1String(kHelpVirtualFolder) + QLatin1Char('/') +
                           QLatin1String(kPagesFolder);
    // QUrl lower-cases host names, so kHelpNamespace has to stay in lower case for this comparison
    // to succeed.
    if (url.scheme() != QLatin1String("qthelp") || url.host() != QLatin1String(kHelpNamespace) ||
        !url.path().startsWith(prefix))
        return std::nullopt;
    QString topic = url.path().mid(prefix.size());
    // The address of the pages folder itself names no page.
    if (topic.isEmpty()) return std::nullopt;
    if (url.hasFragment()) topic += QLatin1Char('#') + url.fragment();
    return topic;
}

std::optional<QString> HelpContextTopic(int context) {
    for (const THelpContext& c : kHelpContexts)
        if (c.Context == context) return QString::fromLatin1(c.Topic);
    return std::nullopt;
}

// The span views the constant table, so it remains valid for the whole run.
std::span<const THelpTarget> HelpTargets() {
    return kHelpTargets;
}

QString PartitionHelpTopic(int partitionType) {
    switch (partitionType) {
    case PtCeiling:
        return QStringLiteral("ceiling.html");
    case PtFloor:
        return QStringLiteral("floor.html");
    case PtRoof:
        return QStringLiteral("roof.html");
    case PtGlazing:
        return QStringLiteral("glazing.html");
    case PtFacingOnly:
        // The Porous Material page shown: a porous layer on its own.
        return QStringLiteral("panels-and-layers.html#porous");
    // Covers the wall as well as any number outside the known types, so a page is always given.
    default:
        return QStringLiteral("wall.html");
    }
}

// The null test must come first: a null Topic also counts as empty in the next test, and a context
// line such as the About box would then open the partition's page. A context number missing from
// the table leads to the contents page.
QString HelpTargetTopic(const THelpTarget& target, int partitionType) {
    if (target.Topic == nullptr)
        return HelpContextTopic(target.Context).value_or(QString::fromLatin1(kHelpContentsTopic));
    if (QLatin1String(target.Topic).isEmpty()) return PartitionHelpTopic(partitionType);
    return QString::fromLatin1(target.Topic);
}

// Within one window the widgets are tried from the focus outwards, then the window's own line, and
// only then the window that owns it. With the focus in TxtHeight of FmPanelDimensions, the
// widget's line gives context 1250 and so the size anchor; a widget not listed there falls through
// to the window's line, context 240, and the top of the same page.
QString HelpTopicForFocus(const THelpFocus& focus, int partitionType) {
    for (const THelpFocusWindow& w : focus) {
        // Unnamed widgets are skipped because an empty name would match the window's own line and
        // end the search before the outer widgets had been tried.
        for (const QString& widget : w.Widgets)
            if (!widget.isEmpty())
                if (const THelpTarget* t = FindTarget(w.Window, widget))
                    return HelpTargetTopic(*t, partitionType);
        if (const THelpTarget* t = FindTarget(w.Window, QString()))
            return HelpTargetTopic(*t, partitionType);
    }
    // Reached with an empty focus too.
    return QString::fromLatin1(kHelpContentsTopic);
}

// Passes a focus of one window without widgets, so only the window's own line can match and no
// owner is searched.
QString WindowHelpTopic(const QString& window, int partitionType) {
    return HelpTopicForFocus({{window, {}}}, partitionType);
}

} // namespace sorvo
