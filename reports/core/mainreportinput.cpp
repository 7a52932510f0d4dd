/*
 * Gathers the main report's data into one plain value that the drawing code can read without going
 * back to the session, the document or the calculation. The project supplies what was entered, the
 * calculation output supplies derived panels, texts and ratings, and the session supplies units,
 * separator and captions. Small helpers turn codes and indexes into the strings the page prints.
 * The layout code and the leak decision are set early in the assembly because later steps read
 * them back from the value being built.
 */
#include "mainreportinput.h"

#include "framecodes.h"
#include "languageswitch.h"
#include "numtext.h"
#include "panelprops.h"
#include "resultsview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace sorvo {

namespace {

bool IsProfiled(std::uint8_t kind) {
    return kind == static_cast<std::uint8_t>(MatType::Trapezoidal) ||
           kind == static_cast<std::uint8_t>(MatType::Corrugated);
}

// The profile name the panel's label shows: a profiled first lining names its profile.
QString ProfileLabel(const TLayerRecord& layer) {
    // Either the layer's own sort or the type in its profile record is enough to show the name.
    // When neither is profiled the label stays empty, even if the record still holds a profile
    // name.
    if (!IsProfiled(layer.Sort) && !IsProfiled(layer.Profile.Type)) return {};
    return QString::fromStdString(layer.Profile.Name);
}

// An index below zero or past the last caption gives an empty text. The test must come before the
// cast, since a negative int turned into size_t would become a huge index.
QString CeilingFrameText(int item, const TUiTexts& texts) {
    const auto captions = CeilingFrameCaptions(texts);
    if (item < 0 || item >= static_cast<int>(captions.size())) return {};
    return captions[static_cast<size_t>(item)];
}

QString MassText(double mass, const TUnitSystem& units, char sep) {
    return QString::fromStdString(FormatGeneral(mass * units.LengthFactor, 15, sep));
}

// Reduces the two leak kinds to one set of fields. Any type other than LeakSlit takes the
// aperture's fill, model and position.
TLeakReportInput LeakInputOf(const TProjectData& p, const TMainInputs& in, const TUnitSystem& units,
                             char sep) {
    const TLeakageParameters& leak = p.LeakInputs;
    TLeakReportInput r;
    r.LeakType = leak.LeakType;
    const bool slit = leak.LeakType == LeakSlit;
    const TLeakFill& fill = slit ? leak.SlitFill : leak.ApertureFill;
    r.Model = slit ? leak.SlitModel : leak.ApertureModel;
    r.Sealed = fill.Sealed;
    r.PositionItem = slit ? leak.SlitPositionItem : leak.AperturePositionItem;
    // The translation context under which the mass labels are looked up. It has to match the
    // context in the translation files; otherwise Qt returns the English source text.
    const char* dialog = slit ? "TSlitform" : "TApertureform";
    r.Mass1Label = QCoreApplication::translate(dialog, "Mass side 1");
    r.Mass2Label = QCoreApplication::translate(dialog, "Mass side 2");
    r.Mass1Text = MassText(fill.Mass1, units, sep);
    r.Mass2Text = MassText(fill.Mass2, units, sep);
    r.AbsorberText = QString::fromStdString(fill.Absorber.Description);
    r.ApertureCaption = QCoreApplication::translate("TSidePanels", "Aperture");
    r.SlitCaption = QCoreApplication::translate("TSidePanels", "Slit");
    // The sizes of both kinds are copied as typed, whichever kind is active, so they bypass the
    // number formatting used for the masses.
    r.ApertureRadius = in.apertureradiusedit;
    r.ApertureDepth = in.aperturedepthedit;
    r.SlitHeight = in.LeLeakHeight;
    r.SlitLength = in.LeLeakLength;
    r.SlitDepth = in.LeLeakDepth;
    return r;
}

} // namespace

// A language index with an empty code falls back to English: 5 March 2026 then gives "5 Mar 26".
QString ReportDateText(const QDate& date, int languageIndex) {
    const QString code = LanguageCode(languageIndex);
    const QLocale locale = code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
    return locale.toString(date, QStringLiteral("d MMM yy"));
}

// The document and the output must belong to the same calculation, because layers and cavities
// come from the first and panels, layout and ratings from the second.
TMainReportInput MainReportInputOf(const TSession& session, const TConstructionDoc& doc,
                                   const TCalcOutput& output, const TChartData& chart,
                                   const TReportEnvironment& env) {
    const TProjectData& project = doc.Project();
    const TMainInputs& inputs = doc.Inputs();
    const TCalcRecords& calc = output.Calc;
    const TCalcResults& results = output.Results;
    const TEngineContext& engine = output.Engine;
    const TAppSettings& settings = session.Settings;
    const TUiTexts& texts = session.Texts;
    TMainReportInput r;
    r.Texts = texts;
    r.Units = settings.Units;
    r.DecimalSeparator = settings.DecimalSeparator;
    r.Chart = chart;

    TPageHeaderInput& h = r.Header;
    h.Texts = session.ReportTexts;
    h.Job = project.ProjectJobInfo;
    h.DateText = ReportDateText(env.Today, session.Settings.LanguageIndex);
    h.ProjectFileName = QFileInfo(env.ProjectFileName).fileName();
    h.ConstructionLayout = results.Drawing.ConstructionLayout;
    h.RatingName = results.Rating.RatingName;
    h.UseCustomLogo = settings.UseCustomLogo;
    h.ProgramFolder = env.ProgramFolder;

    TReportConstruction& c = r.Construction;
    c.Layout = results.Drawing.ConstructionLayout;
    c.PartitionType = calc.PartitionType;
    c.GlazingType = project.ProgramState.GlazingType;
    c.LayerRecords = project.LayerRecords;
    c.CavityRecords = project.CavityRecords;
    c.FacingRecord = project.FacingRecord;
    c.PanelRecords = calc.PanelRecords;
    c.DoublePanels = calc.DoublePanels;
    c.TriplePanels = calc.TriplePanels;
    c.Joists = project.Joists;
    c.FloorCovering = project.FloorCovering;
    c.FrameAirgap = calc.FloorAirGap;
    c.FloorJoistDepth = calc.JoistDepths[0];
    c.FloorJoistDepth2 = calc.JoistDepths[1];
    // A leak in a floor or roof is dropped here, whatever the project says.
    c.LeakApplies =
        project.PartitionHasLeaks && calc.PartitionType != PtFloor && calc.PartitionType != PtRoof;

    TConstructionTextInput& t = r.Text;
    t.ProfileLabels = {ProfileLabel(project.LayerRecords[Panel1Outer]),
                       ProfileLabel(project.LayerRecords[Panel2Inner]),
                       ProfileLabel(project.LayerRecords[Panel3Inner])};
    t.WallFrameText1 = calc.FrameTypeText;
    t.WallFrameText2 = calc.FrameType2Text;
    t.CeilingFrameText1 = CeilingFrameText(inputs.RgCeilingFrame, texts);
    t.CeilingFrameText2 = CeilingFrameText(inputs.RgCeilingFrame2, texts);
    // A negative list index means no covering is chosen, so the text stays empty even if the
    // project's record still has a description.
    if (inputs.flooringlist >= 0)
        t.FlooringText = QString::fromStdString(project.FloorCovering.Description);
    t.PanelSizeText = results.PanelSizeText;
    t.TypeOfRain = project.RainParameters.TypeOfRain;
    t.RainOutPut = project.RainParameters.RainOutPut;
    const TFloorRoofState& fr = engine.FloorRoof;
    t.NaturalRainRate = fr.NaturalRainState.RainfallRate;
    t.LaboratoryRainRate = fr.ISORainState.RainfallRate;
    t.LaboratoryDropDiameter = fr.ISORainState.Diameter;
    t.LaboratoryVelocity = fr.ISORainState.Velocity;
    // Relies on the layout copied above; for other layouts the resonance keeps its default of 0.
    if (c.Layout == LayoutDoubleRoof) t.RoofResonance = RoofResonance(calc, engine);
    t.RoomVolume = project.ReceivingRoom.Volume;
    t.ReverberationTime = project.ReceivingRoom.ReverberationTimes[1];

    TMainResultsInput& res = r.Results;
    res.Rating = results.Rating;
    res.RainLevelPrefix = results.RainLevelPrefix;
    res.CiRange = settings.CiRange;
    res.TypeOfSoundField = project.SoundFieldSettings.TypeOfSoundField;
    res.IncidentAngle = project.SoundFieldSettings.IncidentAngle;
    res.ResultSpectrum = results.ResultSpectrum;
    res.ResultOctaves = results.ResultOctaves;
    res.ResultSymbol = calc.ResultSymbol;
    res.BoundedBandsWarning = results.BoundedBandsWarning;

    // Filled even when no leak applies, so readers must check LeakApplies. It has to be set before
    // the next step: a floor with a leak-only box ticked gives false there and keeps its full
    // report.
    r.Leak = LeakInputOf(project, inputs, settings.Units, settings.DecimalSeparator);
    // Leak-only follows the calculation: the boxes count only for a leak it takes.
    r.LeakOnly = c.LeakApplies && (inputs.CBApertureleakonly || inputs.CBSlitleakonly);
    return r;
}

} // namespace sorvo
