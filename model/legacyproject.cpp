/*
 * Turns the line-based text project of an older release into a TLegacyProject, or into one error
 * message. ReadLegacyProjectFile loads the bytes and ParseLegacyProject runs ReadLegacyFile on a
 * copy of the current project, then checks the ranges of what LegacyProjectAsShown makes of it.
 * The record readers share one LegacyTextReader, and its position is all that links them: they
 * must run in the order of the file, and a reader that takes a value or line too many shifts
 * everything after it. ReadLegacyFile also notes where records start, which LegacyPlaceOf needs to
 * name the line of a refused value.
 */
#include "legacyproject.h"

#include "bands.h"
#include "boundedtext.h"
#include "fileaccess.h"
#include "numeric.h"
#include "numtext.h"
#include "projectxmlfields.h"
#include "records.h"

#include <QDir>

#include <algorithm>

namespace sorvo {

using projectxml::SetIfInRange;

namespace {

constexpr TColour kWhite = 0xFFFFFF;
constexpr int kLastFrameCode = 19;

// Uses up the line whether or not it matches. The comparison is exact, so "true" is not "TRUE",
// and an unexpected word counts as a mismatch, not as an error.
bool LineIs(LegacyTextReader& in, std::string_view word) {
    return in.ReadLine() == word;
}

// Strips spaces and tabs at both ends: " 63 " has b = 1 and e = 2, which gives the two characters
// "63". Text of nothing but blanks has no first position to cut from and is answered separately.
std::string TrimBlanks(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Stricter than LineIs: a word that TextToBool refuses is reported through the reader. Nothing is
// returned after Fail, so this relies on Fail leaving by an exception.
bool ReadBoolLine(LegacyTextReader& in) {
    const std::string line = in.ReadLine();
    try {
        return projectxml::TextToBool(TrimBlanks(line));
    } catch (const ConvertError& e) {
        in.Fail(e.what());
    }
}

std::string FileLabel(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

// The defaults come first because the layer arrives filled from the current project and a short
// line stops before the kind, colour and core values. Without them an old layer would take on the
// kind or core of whatever was open.
void ReadLayerText(TLayerRecord& layer, LegacyTextReader& in) {
    layer.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    layer.OrthoRatio = 1.0;
    layer.Core.Density = 40;
    layer.Core.E = 1.4e7;
    layer.Core.eta = 0.1;
    layer.Core.T = 0;
    layer.Core.SkinT2 = 0;
    layer.colour = kWhite;

    const std::string name = in.ReadText(45);
    in.NextLine();
    layer.Name = name;
    // An empty name stands for a layer without data of its own: it gets fixed values, and the skin
    // thickness follows the layer thickness as it does for a named one.
    if (name.empty()) {
        layer.Density = 1000;
        layer.FcM = 30000;
        layer.eta = 0.01;
        layer.thickness = 10.0;
        layer.Core.SkinT1 = layer.thickness;
        return;
    }
    // The name is read before this block so that the message below can say which layer is at
    // fault.
    try {
        layer.Density = in.ReadReal(1);
        layer.FcM = in.ReadReal(0);
        layer.eta = in.ReadReal(3);
        layer.thickness = in.ReadReal(5);
        // Needs the density and fc.m just read. Catching the error here lets the message name
        // fc.m; otherwise it would reach ParseLegacyProject as a bare CalcError.
        try {
            layer.YoungsModulus = CalcYoungsModulus(layer.Density, layer.FcM);
        } catch (const CalcError& e) {
            in.Fail(std::string("fc.m ") + e.what());
        }
        layer.Core.SkinT1 = layer.thickness;
        // A line may end after the four basic values; the layer then stays isotropic and white.
        if (in.LineContinues()) {
            layer.colour = in.ReadInt();
            SetIfInRange(layer.Sort, in.ReadInt(), 0, static_cast<int>(MatType::Corrugated));
            const auto kind = static_cast<MatType>(layer.Sort);
            // How many values follow depends on the kind: one ratio for an orthotropic layer, a
            // run of core values for the two core kinds, none for the others.
            if (kind == MatType::Orthotropic) {
                layer.OrthoRatio = in.ReadReal();
            } else if (kind == MatType::ElasticCore || kind == MatType::InElasticCore) {
                TCoreRecord& c = layer.Core;
                c.Density = in.ReadReal(0);
                c.E = in.ReadReal(0);
                c.eta = in.ReadReal(3);
                c.T = in.ReadReal(4);
                c.Plateau = in.ReadReal(0);
                c.colour = in.ReadInt();
                c.Density2 = in.ReadReal(1);
                c.YoungsModulus2 = in.ReadReal();
                c.eta2 = in.ReadReal();
                c.SkinT2 = in.ReadReal();
                c.colour = in.ReadInt(); // the last value of the line holds the core colour
            }
        }
        in.NextLine();
    } catch (const LegacyTextError& e) {
        throw LegacyTextError(LegacyRecordMessage("materials file incorrect - ", name, 72) + " (" +
                              e.what() + ")");
    }
}

// Adds what a panel stores beyond its material: the number of linings and, if the line goes on,
// the ribs. The line may stop after the linings, after three rib sizes, or after the rib's fourth
// value and profile name. Failures here lie outside the try block of ReadLayerText, so their
// message lacks the layer name.
void ReadPanelLayerText(TLayerRecord& layer, LegacyTextReader& in) {
    ReadLayerText(layer, in);
    in.NextLine();
    in.ReadReal(); // two values of no use
    in.ReadReal();
    layer.NumberOfLinings = in.ReadInt();
    if (in.LineContinues()) {
        layer.Profile.RibH = in.ReadReal();
        layer.Profile.RibW = in.ReadReal();
        layer.Profile.RibL = in.ReadReal();
        if (in.LineContinues()) {
            layer.Profile.RibV = in.ReadReal();
            layer.Profile.Name = in.ReadText(45);
        }
    }
    in.NextLine();
}

// Serves cavities, facing and leak fillings alike. Density and colour are optional at the end of
// the line: a missing colour becomes white, while a missing density keeps the value the record
// came with.
void ReadAbsorberText(TAbsorptionEntry& absorber, LegacyTextReader& in) {
    const std::string description = in.ReadText(41);
    in.NextLine();
    absorber.Description = description;
    try {
        absorber.Thickness = in.ReadReal(3);
        absorber.FlowResistivity = in.ReadReal(0);
        absorber.colour = kWhite;
        if (in.LineContinues()) {
            absorber.Density = in.ReadReal(0);
            absorber.colour = in.ReadInt();
        }
        in.NextLine();
    } catch (const LegacyTextError& e) {
        throw LegacyTextError(LegacyRecordMessage("absorption file incorrect - ", description, 69) +
                              " (" + e.what() + ")");
    }
}

void ReadFacingText(TFacingRecord& facing, LegacyTextReader& in) {
    ReadAbsorberText(facing.Absorber, in);
}

// The lining kinds are cleared before the optional part, so a line that holds only the connection
// leaves both at 0.
void ReadDoublePanelText(TLegacyDoubleCavity& cavity, LegacyTextReader& in) {
    cavity.Cavity.D = in.ReadReal(3);
    cavity.Cavity.StudSpacing = in.ReadReal(3);
    in.NextLine();
    SetIfInRange(cavity.Cavity.Connection, in.ReadInt(), 0, kLastFrameCode);
    cavity.LiningKind1 = 0;
    cavity.LiningKind2 = 0;
    if (in.LineContinues()) {
        SetIfInRange(cavity.LiningKind1, in.ReadInt(), 0, 255);
        SetIfInRange(cavity.LiningKind2, in.ReadInt(), 0, 255);
    }
    in.NextLine();
    ReadAbsorberText(cavity.Cavity.Absorber, in);
}

// Keeps only the depth of each block. The other values are still parsed, as that is what moves the
// reader on to the next record.
std::array<double, 2> SkipObsoleteCavitiesText(LegacyTextReader& in) {
    std::array<double, 2> depths{};
    for (double& depth : depths) {
        depth = in.ReadReal();
        in.ReadReal();
        in.NextLine();
        in.ReadInt();
        in.NextLine();
        TAbsorptionEntry discarded;
        ReadAbsorberText(discarded, in);
    }
    return depths;
}

// The floor sizes are optional; without them the partition keeps those it came with. Any number
// but 0 switches a flag on.
void ReadPartitionText(TPartitionRecord& p, LegacyTextReader& in) {
    p.Height = in.ReadReal(1);
    p.Length = in.ReadReal(1);
    p.SewellsCorrection = in.ReadInt() != 0;
    p.EdgeDamping = in.ReadInt() != 0;
    if (in.LineContinues()) {
        p.FloorWidth = in.ReadReal(1);
        p.FloorLength = in.ReadReal(1);
    }
    in.NextLine();
}

namespace {

// The sense is the reverse of a usual flag: 0 means sealed and 1 means open. Any other number
// leaves the filling as it was.
void ReadSealLine(TLeakFill& fill, LegacyTextReader& in) {
    const int flag = in.ReadInt();
    if (flag == 0)
        fill.Sealed = true;
    else if (flag == 1)
        fill.Sealed = false;
    in.NextLine();
}

void ReadMassLine(TLeakFill& fill, LegacyTextReader& in) {
    fill.Mass1 = in.ReadReal();
    fill.Mass2 = in.ReadReal();
    in.NextLine();
}

} // namespace

// The section comes in three lengths. Slit sizes and position are read for every caller; a version
// up to 61 ends there; a newer file may also end there, or go on with the aperture, the slit model
// and the fillings.
void LoadLeakageText(TLeakageParameters& leak, bool& partitionHasLeaks,
                     std::optional<TLegacyLeakBoxes>& boxes, std::string_view versionText,
                     LegacyTextReader& in) {
    leak.slitdepth = in.ReadReal(5);
    leak.height = in.ReadReal(5);
    leak.length = in.ReadReal(5);
    in.NextLine();
    SetIfInRange(leak.SlitPositionItem, in.ReadInt(), 0, 1);
    in.NextLine();
    int version = 0;
    try {
        // This number comes from the version text alone and is on another scale than the version
        // and build number that ReadLegacyFile compares with 6100.
        version = VersionToNumber(versionText);
    } catch (const ConvertError& e) {
        in.Fail(e.what());
    }
    if (version <= 61) return;
    // Set before the end-of-file test, so a file that stops here counts as having a slit leak with
    // the Gomperts model.
    partitionHasLeaks = true;
    leak.LeakType = LeakSlit;
    leak.SlitModel = LeakModelGomperts;
    if (in.Eof()) return;

    partitionHasLeaks = LineIs(in, "TRUE");
    SetIfInRange(leak.LeakType, in.ReadInt(), LeakAperture, LeakSlit);
    in.NextLine();
    leak.aperturedepth = in.ReadReal();
    leak.radius = in.ReadReal();
    in.NextLine();
    SetIfInRange(leak.AperturePositionItem, in.ReadInt(), 0, 2);
    in.NextLine();
    SetIfInRange(leak.ApertureModel, in.ReadInt(), 0, 1);
    in.NextLine();
    ReadSealLine(leak.ApertureFill, in);
    ReadMassLine(leak.ApertureFill, in);
    ReadAbsorberText(leak.ApertureFill.Absorber, in);
    // Collected apart and handed over at the end, so `boxes` is filled only once the whole section
    // has been read.
    TLegacyLeakBoxes b;
    b.PlotApertureTL = LineIs(in, "TRUE");
    b.ApertureLeakOnly = LineIs(in, "TRUE");
    SetIfInRange(leak.SlitModel, in.ReadInt(), 0, 1);
    in.NextLine();
    ReadSealLine(leak.SlitFill, in);
    ReadMassLine(leak.SlitFill, in);
    ReadAbsorberText(leak.SlitFill.Absorber, in);
    b.PlotSlitTL = LineIs(in, "TRUE");
    b.SlitLeakOnly = LineIs(in, "TRUE");
    boxes = b;
}

void ReadRainFallParametersText(TRainParameters& rain, LegacyTextReader& in) {
    rain.RainHasCeiling = ReadBoolLine(in);
    rain.ISORainHasCeiling = ReadBoolLine(in);
    rain.RainfallRate = in.ReadReal();
    in.NextLine();
    SetIfInRange(rain.ISORainIntensity, in.ReadInt(), 0, 3);
    in.NextLine();
    // The rain type and the output choice share one line, hence no NextLine between them.
    SetIfInRange(rain.TypeOfRain, in.ReadInt(), RainNatural, RainFixedDrop);
    SetIfInRange(rain.RainOutPut, in.ReadInt(), 0, 3);
    in.NextLine();
}

// Skips one line before the beam kind. The kind and the name share a line: ReadInt takes the
// number and ReadLine the rest, which also moves on to the next line.
void ReadJoistText(TJoist& joist, LegacyTextReader& in) {
    in.NextLine();
    SetIfInRange(joist.Beam, in.ReadInt(), BeamTimber, BeamCustom);
    // Keeps the blank after the beam kind; no longer than a library entry's name.
    joist.JoistName = CutToChars(in.ReadLine(), 45);
    joist.Density = in.ReadReal(1);
    joist.Modulus = in.ReadReal(0);
    joist.Eta = in.ReadReal(3);
    joist.Width = in.ReadReal(5);
    joist.Depth = in.ReadReal(5);
    joist.Spacing = in.ReadReal(5);
    joist.Flange = in.ReadReal();
    in.NextLine();
}

namespace {

// Does not step to the next line at the end, as the second spectrum follows directly; the caller
// does so after both. One positive band is enough to raise `show`, and nothing here lowers it.
void ReadReferenceBands(spectrum& s, bool& show, LegacyTextReader& in) {
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        const double v = in.ReadReal();
        s[static_cast<std::size_t>(b)] = v;
        if (v > 0) show = true;
    }
}

// The construction and results pages on one line; an unreadable line selects page 0.
void ReadPagesLine(TProgramState& state, LegacyTextReader& in) {
    // Taking the whole line first puts the main reader past it whatever it holds. The numbers are
    // then parsed by a second reader, whose failure cannot disturb the first.
    const std::string line = in.ReadLine();
    state.ConstructionTab = 0;
    state.ResultsTab = 0;
    LegacyTextReader pages(Utf8ToCp1252(line));
    try {
        // Both numbers are read before either is stored, so if the second fails the first is
        // dropped too and both pages stay 0.
        const int construction = pages.ReadInt();
        const int results = pages.ReadInt();
        SetIfInRange(state.ConstructionTab, construction, 0, kConstructionPageCount - 1);
        SetIfInRange(state.ResultsTab, results, 0, kResultsPageCount - 1);
    } catch (const LegacyTextError&) {
    }
}

// The version decides which sections exist. A file of 6250, for instance, has room, floor
// covering, leak, rain and the solid-joist line, but no ninth layer, no obsolete cavities and no
// joist record.
void ReadLegacyFile(TLegacyProject& result, LegacyTextReader& in) {
    TProjectData& p = result.Project;
    const std::string versionText = in.ReadText(4);
    std::string buildText = in.ReadText(3);
    in.NextLine();
    try {
        result.Version = VersionBuildToNumber(versionText, TrimBlanks(buildText));
    } catch (const ConvertError& e) {
        throw LegacyTextError("line 1: not a project of an older release (version \"" +
                              versionText + "\", build \"" + buildText + "\"): " + e.what());
    }
    const int v = result.Version;
    p.FileVersionText = versionText;
    p.LegacyBuildText = buildText;

    auto& lines = result.Lines;
    ReadJobInfoText(p.ProjectJobInfo, in);
    // The line is noted before the record is read, as afterwards the reader already stands at the
    // next one.
    auto layer = [&](int k) {
        lines.Layers[static_cast<std::size_t>(k)] = in.Line();
        ReadPanelLayerText(p.LayerRecords[static_cast<std::size_t>(k)], in);
    };
    // The numbers are slots in LayerRecords, not positions in the file. Slots 4 and 5 are not
    // stored in it and keep the layers of the current project.
    for (int k : {0, 1, 2, 3, 6, 7}) layer(k);
    if (v >= 6300) layer(8);
    lines.CavityAbsorber = in.Line();
    ReadAbsorberText(p.CavityRecords[0].Absorber, in);
    lines.Facing = in.Line();
    ReadFacingText(p.FacingRecord, in);
    for (int i = 0; i < 2; ++i) {
        // Starts from the project's own cavity so that fields the text lacks have a value. The
        // result stays outside the project; LegacyProjectAsShown decides which parts go in.
        result.DoubleCavities[static_cast<std::size_t>(i)].Cavity =
            p.CavityRecords[static_cast<std::size_t>(i)];
        lines.DoubleCavities[static_cast<std::size_t>(i)] = in.Line();
        ReadDoublePanelText(result.DoubleCavities[static_cast<std::size_t>(i)], in);
    }
    if (v >= 6300) {
        // The two blocks are 5 lines each: two value lines and an absorber record.
        lines.ObsoleteCavities = {in.Line(), in.Line() + 5};
        result.ObsoleteCavityDepths = SkipObsoleteCavitiesText(in);
        in.ReadInt();
        in.NextLine();
    }
    lines.Partition = in.Line();
    ReadPartitionText(p.PartitionDimensions, in);
    // A line of 0 marks a section this version does not have, and LegacyPlaceOf then names no
    // line.
    lines.Room = v > 6000 ? in.Line() : 0;
    if (v > 6000)
        ReadSimpleRoomText(p.ReceivingRoom, in);
    else
        p.ReceivingRoom.Volume = 50;
    lines.FloorCovering = v > 5900 ? in.Line() : 0;
    if (v > 5900) ReadFloorCoveringText(p.FloorCovering, in);
    ReadReferenceBands(p.ReferenceSpectrum1, p.ShowReferenceSpectrum, in);
    ReadReferenceBands(p.ReferenceSpectrum2, p.ShowReferenceSpectrum2, in);
    in.NextLine();
    ReadPagesLine(p.ProgramState, in);
    lines.Leak = v > 6100 ? in.Line() : 0;
    if (v > 6100)
        LoadLeakageText(p.LeakInputs, p.PartitionHasLeaks, result.LeakBoxes, versionText, in);
    lines.Rain = v > 6200 ? in.Line() : 0;
    if (v > 6200) ReadRainFallParametersText(p.RainParameters, in);
    // The stored word is the opposite of the field: "FALSE" means a solid-joist ceiling.
    if (v > 6100 && v < 6400) result.SolidJoistCeiling = LineIs(in, "FALSE");
    if (v >= 6400) {
        lines.Joist = in.Line();
        ReadJoistText(p.Joists[0], in);
        // Any word but "FALSE" links the joist to the airgap.
        p.Joists[0].LinkToAirgap = !LineIs(in, "FALSE");
        result.HasJoist = true;
    }
}

// Where a refused value stands in the file: "line 25: layer record: Density".
std::string LegacyPlaceOf(const TLegacyProject& legacy, const TRangeProblem& problem) {
    const auto& lines = legacy.Lines;
    // A negative index becomes 0 before the cast, which would otherwise turn it into a huge
    // position.
    const std::size_t i = static_cast<std::size_t>(std::max(0, problem.Index));
    int line = 0;
    const char* record = "";
    switch (problem.Part) {
    case TRecordPart::Layer:
    case TRecordPart::Core:
    case TRecordPart::Profile:
        line = i < lines.Layers.size() ? lines.Layers[i] : 0;
        record = "layer record";
        break;
    case TRecordPart::Cavity:
        record = "double-cavity record";
        // Must mirror LegacyProjectAsShown: a depth is blamed on the record it was copied from.
        // Slots 4 and 5 lead to the obsolete blocks if the file has them; otherwise slot 4 leads
        // to the wall's record.
        if (problem.Index <= 1) {
            line = lines.DoubleCavities[1]; // the window shows the ceiling's cavity
        } else if (legacy.ObsoleteCavityDepths) {
            line = lines.ObsoleteCavities[i == 4 ? 0 : 1];
            record = "cavity block";
        } else if (problem.Index == 4) {
            line = lines.DoubleCavities[0];
        }
        break;
    case TRecordPart::CavityAbsorber:
        // Only the first cavity's absorber has a noted line; for another one the message goes
        // without.
        line = problem.Index == 0 ? lines.CavityAbsorber : 0;
        record = "absorber record";
        break;
    case TRecordPart::Facing:
        line = lines.Facing;
        record = "absorber record";
        break;
    case TRecordPart::Joist:
        line = problem.Index == 0 ? lines.Joist : 0;
        record = "joist record";
        break;
    case TRecordPart::Partition:
        line = lines.Partition;
        record = "partition record";
        break;
    case TRecordPart::Room:
    case TRecordPart::RoomBand:
        line = lines.Room;
        record = "room record";
        break;
    case TRecordPart::Leak:
        line = lines.Leak;
        record = "leak section";
        break;
    case TRecordPart::Rain:
        line = lines.Rain;
        record = "rain section";
        break;
    case TRecordPart::Cover:
    case TRecordPart::CoverBand:
        line = lines.FloorCovering;
        record = "floor-covering record";
        break;
    case TRecordPart::SoundField:
        record = "sound field";
        break;
    }
    std::string place = line > 0 ? "line " + FormatInt(line) + ": " : std::string();
    place += record;
    place += ": ";
    place += problem.Field;
    // For these two parts the index is a band, not a record.
    if (problem.Part == TRecordPart::RoomBand || problem.Part == TRecordPart::CoverBand)
        place += " at " + std::string(BandLabel(problem.Index)) + " Hz";
    return place;
}

} // namespace

// Works on a copy, leaving the parsed records as they are. With a wall depth of 0.1, a ceiling
// depth of 0.2 and no obsolete blocks, slot 0 gets 0.2 and slot 4 gets 0.1; with obsolete depths,
// these fill slots 4 and 5 and the wall's depth is not used.
TProjectData LegacyProjectAsShown(const TLegacyProject& legacy) {
    TProjectData p = legacy.Project;
    const TCavityRecord& wall = legacy.DoubleCavities[0].Cavity;
    const TCavityRecord& ceiling = legacy.DoubleCavities[1].Cavity;
    p.CavityRecords[0].D = ceiling.D;
    p.CavityRecords[0].StudSpacing = ceiling.StudSpacing;
    if (legacy.ObsoleteCavityDepths) {
        p.CavityRecords[4].D = (*legacy.ObsoleteCavityDepths)[0];
        p.CavityRecords[5].D = (*legacy.ObsoleteCavityDepths)[1];
    } else {
        p.CavityRecords[4].D = wall.D;
    }
    return p;
}

// `current` supplies what the file does not store and is not changed. On failure the result
// carries only the message, so a half-read project does not get out.
TFileRead<TLegacyProject> ParseLegacyProject(std::string_view bytes, const TProjectData& current,
                                             const QString& fileName) {
    TFileRead<TLegacyProject> result;
    TLegacyProject project;
    project.Project = current;
    LegacyTextReader in(bytes);
    try {
        ReadLegacyFile(project, in);
    } catch (const LegacyTextError& e) {
        result.Error = FileLabel(fileName) + ": " + e.what();
        // A LegacyTextError is shown with its own text; the two other kinds below know nothing of
        // the file, so the reader's current line is added.
        return result;
    } catch (const ConvertError& e) {
        result.Error = FileLabel(fileName) + ": line " + FormatInt(in.Line()) + ": " + e.what();
        return result;
    } catch (const CalcError& e) {
        result.Error = FileLabel(fileName) + ": line " + FormatInt(in.Line()) + ": " + e.what();
        return result;
    }
    // What the construction uses must lie within the plausible ranges.
    const TProjectData shown = LegacyProjectAsShown(project);
    // The check takes the shown form, because the cavity depths in the parsed project are not yet
    // those the construction uses.
    if (const auto problem = CheckConstructionRanges(shown, ProjectConstructionKind(shown))) {
        result.Error = FileLabel(fileName) + ": " + LegacyPlaceOf(project, *problem) + ": " +
                       RangeProblemText(*problem);
        return result;
    }
    result.Value = std::move(project);
    return result;
}

// The parser gets a view of `bytes`, not a copy, so the array has to live until the call returns.
TFileRead<TLegacyProject> ReadLegacyProjectFile(const QString& path, const TProjectData& current) {
    QByteArray bytes;
    if (std::string problem = ReadWholeFile(path, "a project", bytes); !problem.empty()) {
        TFileRead<TLegacyProject> result;
        result.Error = FileLabel(path) + ": " + problem;
        return result;
    }
    return ParseLegacyProject(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), current, path);
}

} // namespace sorvo
