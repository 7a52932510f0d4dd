// The project document as a whole and its header elements.
#include "projectxml.h"

#include "boundedtext.h"
#include "numeric.h"
#include "numtext.h"
#include "projectxmlfields.h"

#include <functional>
#include <vector>

namespace sorvo {

using namespace projectxml;

namespace {

// Turns a zero-based note index into a one-based name: index 1 gives "Notes2" and index 9 gives
// "Notes10". Index 0 is stored under plain "Notes", so callers start at 1.
std::string ExtraNoteName(int line) {
    return "Notes" + FormatInt(line + 1);
}

void WriteLeakFillXML(pugi::xml_node leak, const char* name, const TLeakFill& fill, char sep) {
    pugi::xml_node e = AddXMLElement(leak, name);
    AddXMLTextElement(e, "Mass1", Real(fill.Mass1, sep));
    AddXMLTextElement(e, "Mass2", Real(fill.Mass2, sep));
    AddXMLTextElement(e, "Sealed", BoolNumber(fill.Sealed));
    AddXMLTextElement(e, "Description", fill.Absorber.Description.str());
    AddXMLTextElement(e, "Thickness", Real(fill.Absorber.Thickness, sep));
    AddXMLTextElement(e, "FlowResistivity", Real(fill.Absorber.FlowResistivity, sep));
}

// Files of older releases hold no fills: there both fills take the leak's one seal.
void ReadLeakFillXML(pugi::xml_node leak, const char* name, const TLeakageParameters& read,
                     TLeakFill& fill) {
    const pugi::xml_node e = ChildElement(leak, name);
    // The fallback uses the seal and masses of the leak that owns the fill, so those must already
    // have been read. The absorber has no older counterpart and keeps what the current project
    // held.
    if (!e) {
        fill.Sealed = read.LeakSealed;
        fill.Mass1 = read.mass1;
        fill.Mass2 = read.mass2;
        return;
    }
    InContext(name, [&] {
        fill.Mass1 = ReadReal(e, "Mass1");
        fill.Mass2 = ReadReal(e, "Mass2");
        fill.Sealed = ReadBool(e, "Sealed");
        fill.Absorber.Description = FieldText(e, "Description");
        fill.Absorber.Thickness = ReadReal(e, "Thickness");
        fill.Absorber.FlowResistivity = ReadReal(e, "FlowResistivity");
    });
}

} // namespace

// Starts an empty document and hands back two nodes through its reference parameters. Header has
// to be the first child of the root, because the reader fetches it by position; callers append the
// other root elements after it.
void NewConstructionXML(pugi::xml_document& doc, pugi::xml_node& root, pugi::xml_node& header) {
    NewXMLDocument(doc);
    // Appended to the document ahead of the root element, since the instruction belongs in the
    // prolog and not inside the content.
    pugi::xml_node pi = doc.append_child(pugi::node_pi);
    pi.set_name("mso-application");
    pi.set_value("progid=\"Excel.Sheet\"");
    root = AddXMLElement(doc, "SorvoConstruction");
    AddXMLAttribute(root, "xmlns", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXMLAttribute(root, "xmlns:o", "urn:schemas-microsoft-com:office:office");
    AddXMLAttribute(root, "xmlns:x", "urn:schemas-microsoft-com:office:excel");
    AddXMLAttribute(root, "xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXMLAttribute(root, "xmlns:html", "http://www.w3.org/TR/REC-html40");
    header = AddXMLElement(root, "Header");
}

// The evaluation standard, units, frequency range and language come from options, not from
// project.ProgramState, so a caller that wants the project's own settings fills them with
// WriteOptionsFromProject. The tabs, types and display flags in SorvoState do come from the
// project.
void WriteProgramDataXML(pugi::xml_node header, const TProjectData& project,
                         const TProjectWriteOptions& options) {
    pugi::xml_node data = AddXMLElement(header, "ProgramData");
    // Version and release are those of the running program. The project's FileVersionText and
    // FileReleaseNumber describe the file last read and are not written back.
    AddXMLTextElement(data, "Version", VersionText);
    AddXMLTextElement(data, "Release", FormatInt(ReleaseNumber));
    AddXMLTextElement(data, "EvaluationASTM_or_ISO", BoolNumber(options.Criteria));
    AddXMLTextElement(data, "Units", FormatInt(options.UnitsOfMeasurement));
    AddXMLTextElement(data, "ISOcorrectionsFreqRange", FormatInt(options.ISOcorrectionsFreqRange));
    AddXMLTextElement(data, "Language", FormatInt(options.LanguageIndex));

    const TProgramState& s = project.ProgramState;
    pugi::xml_node state = AddXMLElement(header, "SorvoState");
    AddXMLTextElement(state, "ConstructionTab", FormatInt(s.ConstructionTab));
    AddXMLTextElement(state, "ResultsTab", FormatInt(s.ResultsTab));
    AddXMLTextElement(state, "ConstructionType", FormatInt(s.ConstructionType));
    AddXMLTextElement(state, "GlazingType", FormatInt(s.GlazingType));
    AddXMLTextElement(state, "ReferenceSpectrum", BoolNumber(project.ShowReferenceSpectrum));
    AddXMLTextElement(state, "ReferenceSpectrum2", BoolNumber(project.ShowReferenceSpectrum2));
}

// Both elements are optional and each has its own guard, so trouble in SorvoState does not stop
// ProgramData from being read. Within one guard the fields are assigned in turn: those before a
// failure keep their new values and those after it keep the old ones. The Language element is not
// read here.
void ReadProgramDataXML(pugi::xml_node header, TProjectData& project) {
    TProgramState& s = project.ProgramState;
    if (const pugi::xml_node state = ChildElement(header, "SorvoState")) {
        Guarded([&] {
            // The upper bound is the last page index: with 7 construction pages the accepted tabs
            // are 0 to 6, and with 4 results pages 0 to 3.
            SetIfInRange(s.ConstructionTab, ReadInt(state, "ConstructionTab"), 0,
                         kConstructionPageCount - 1);
            SetIfInRange(s.ResultsTab, ReadInt(state, "ResultsTab"), 0, kResultsPageCount - 1);
            SetIfInRange(s.ConstructionType, ReadInt(state, "ConstructionType"), PtWall,
                         PtFacingOnly);
            SetIfInRange(s.GlazingType, ReadInt(state, "GlazingType"), 0, 2);
            project.ShowReferenceSpectrum = ReadBool(state, "ReferenceSpectrum");
            project.ShowReferenceSpectrum2 = ReadBool(state, "ReferenceSpectrum2");
        });
    }
    if (const pugi::xml_node data = ChildElement(header, "ProgramData")) {
        Guarded([&] {
            // The version fields come first in the guard, so a failure in a later setting still
            // leaves the file's version recorded.
            project.FileVersionText = FieldText(data, "Version");
            project.FileReleaseNumber = ReadInt(data, "Release");
            s.EvaluationASTM_or_ISO = ReadBool(data, "EvaluationASTM_or_ISO");
            SetIfInRange(s.Units, ReadInt(data, "Units"), 0, 1);
            SetIfInRange(s.ISOcorrectionsFreqRange, ReadInt(data, "ISOcorrectionsFreqRange"), 0, 4);
        });
    }
}

void WriteJobInfoXML(pugi::xml_node header, const TJobInfo& job) {
    pugi::xml_node info = AddXMLElement(header, "JobInfo");
    AddXMLTextElement(info, "JobNo", job.JobNo.str());
    AddXMLTextElement(info, "JobName", job.JobName.str());
    AddXMLTextElement(info, "Date", job.Date.str());
    AddXMLTextElement(info, "Initials", job.Initials.str());
    AddXMLTextElement(info, "Notes", job.Notes[0].str());
    // The other note lines follow as extra elements, which older readers ignore.
    for (int line = 1; line < kNoteLines; ++line)
        AddXMLTextElement(info, ExtraNoteName(line), job.Notes[static_cast<size_t>(line)].str());
}

// Builds a list of element names with their setters, then walks it once in order with a failure
// flag that stays set. The order of the list therefore decides which fields survive a bad one: if
// Date cannot be read, JobNo and JobName keep their texts, while Date, Initials and the listed
// notes become empty.
void ReadJobInfoXML(pugi::xml_node header, TJobInfo& job) {
    const pugi::xml_node info = ChildElement(header, "JobInfo");
    struct Field {
        std::string name;
        std::function<void(const std::string&)> set;
    };
    std::vector<Field> fields = {
        {"JobNo", [&](const std::string& t) { job.JobNo = t; }},
        {"JobName", [&](const std::string& t) { job.JobName = t; }},
        {"Date", [&](const std::string& t) { job.Date = t; }},
        {"Initials", [&](const std::string& t) { job.Initials = t; }},
        {"Notes", [&](const std::string& t) { job.Notes[0] = t; }},
    };
    for (int line = 1; line < kNoteLines; ++line) {
        const std::string name = ExtraNoteName(line);
        if (ChildElement(info, name))
            fields.push_back({name, [&job, line](const std::string& t) {
                                  // The setter runs in the later loop, when the counter of this
                                  // one is gone, so line is captured by value; job outlives the
                                  // list and can be captured by reference.
                                  job.Notes[static_cast<size_t>(line)] = t;
                              }});
    }
    // A field that cannot be read, and every one after it, reads as empty.
    bool failed = false;
    for (const Field& f : fields) {
        std::string text;
        // Once one field has failed, later ones are not even tried.
        if (!failed) failed = !Guarded([&] { text = FieldText(info, f.name); });
        f.set(failed ? std::string() : text);
    }
}

// AperturePositionItem and SlitPositionItem are not stored, because LoadLeakageXML derives them
// from APosition and SPosition.
void SaveLeakageXML(pugi::xml_node header, const TLeakageParameters& leak, bool partitionHasLeaks,
                    char sep) {
    pugi::xml_node e = AddXMLElement(header, "LeakageParameters");
    AddXMLTextElement(e, "PartitionHasLeaks", BoolNumber(partitionHasLeaks));
    AddXMLTextElement(e, "aperturedepth", Real(leak.aperturedepth, sep));
    AddXMLTextElement(e, "slitdepth", Real(leak.slitdepth, sep));
    AddXMLTextElement(e, "height", Real(leak.height, sep));
    AddXMLTextElement(e, "length", Real(leak.length, sep));
    AddXMLTextElement(e, "radius", Real(leak.radius, sep));
    AddXMLTextElement(e, "mass1", Real(leak.mass1, sep));
    AddXMLTextElement(e, "mass2", Real(leak.mass2, sep));
    AddXMLTextElement(e, "LeakType", FormatInt(leak.LeakType));
    AddXMLTextElement(e, "ApertureModel", FormatInt(leak.ApertureModel));
    AddXMLTextElement(e, "SlitModel", FormatInt(leak.SlitModel));
    AddXMLTextElement(e, "APosition", FormatInt(leak.APosition));
    AddXMLTextElement(e, "SPosition", FormatInt(leak.SPosition));
    AddXMLTextElement(e, "LeakSealed", BoolNumber(leak.LeakSealed));
    WriteLeakFillXML(e, "ApertureFill", leak.ApertureFill, sep);
    WriteLeakFillXML(e, "SlitFill", leak.SlitFill, sep);
}

// Nothing is guarded here, so a field that cannot be read ends the reading of the whole project,
// unlike in the program data, job header and room readers. The plain fields come before the two
// fills, which may fall back on them.
void LoadLeakageXML(pugi::xml_node header, TLeakageParameters& leak, bool& partitionHasLeaks) {
    const pugi::xml_node e = ChildElement(header, "LeakageParameters");
    partitionHasLeaks = ReadBool(e, "PartitionHasLeaks");
    leak.aperturedepth = ReadReal(e, "aperturedepth");
    leak.slitdepth = ReadReal(e, "slitdepth");
    leak.height = ReadReal(e, "height");
    leak.length = ReadReal(e, "length");
    leak.radius = ReadReal(e, "radius");
    leak.mass1 = ReadReal(e, "mass1");
    leak.mass2 = ReadReal(e, "mass2");
    SetIfInRange(leak.LeakType, ReadInt(e, "LeakType"), LeakAperture, LeakSlit);
    SetIfInRange(leak.ApertureModel, ReadInt(e, "ApertureModel"), 0, 1);
    SetIfInRange(leak.SlitModel, ReadInt(e, "SlitModel"), 0, 1);
    SetIfInRange(leak.APosition, ReadInt(e, "APosition"), 0, 2);
    SetIfInRange(leak.SPosition, ReadInt(e, "SPosition"), 0, 1);
    // Copied from the record and not from the file's number, so that the items agree with the
    // positions after the range check. If a file holds an APosition of 7, outside 0 to 2, the item
    // follows whatever position the record has kept.
    leak.AperturePositionItem = leak.APosition;
    leak.SlitPositionItem = leak.SPosition;
    leak.LeakSealed = ReadBool(e, "LeakSealed");
    // Has to follow the reads of mass1, mass2 and LeakSealed: in a file without fills these values
    // are copied into both, and an earlier call would copy those of the previous project.
    ReadLeakFillXML(e, "ApertureFill", leak, leak.ApertureFill);
    ReadLeakFillXML(e, "SlitFill", leak, leak.SlitFill);
}

void WriteRainFallParametersXML(pugi::xml_node header, const TRainParameters& rain, char sep) {
    pugi::xml_node e = AddXMLElement(header, "RainFallParameters");
    AddXMLTextElement(e, "RainHasCeiling", BoolNumber(rain.RainHasCeiling));
    AddXMLTextElement(e, "ISORainHasCeiling", BoolNumber(rain.ISORainHasCeiling));
    AddXMLTextElement(e, "RainfallRate", Real(rain.RainfallRate, sep));
    AddXMLTextElement(e, "ISORainIntensity", FormatInt(rain.ISORainIntensity));
    AddXMLTextElement(e, "TypeOfRain", FormatInt(rain.TypeOfRain));
    AddXMLTextElement(e, "RainOutPut", FormatInt(rain.RainOutPut));
}

// An unreadable field ends the project read, but a readable number outside its range is merely not
// taken over. An ISORainIntensity of 4, for instance, lies beyond the limit of 3.
void ReadRainFallParametersXML(pugi::xml_node header, TRainParameters& rain) {
    const pugi::xml_node e = ChildElement(header, "RainFallParameters");
    rain.RainHasCeiling = ReadBool(e, "RainHasCeiling");
    rain.ISORainHasCeiling = ReadBool(e, "ISORainHasCeiling");
    rain.RainfallRate = ReadReal(e, "RainfallRate");
    SetIfInRange(rain.ISORainIntensity, ReadInt(e, "ISORainIntensity"), 0, 3);
    SetIfInRange(rain.TypeOfRain, ReadInt(e, "TypeOfRain"), RainNatural, RainFixedDrop);
    SetIfInRange(rain.RainOutPut, ReadInt(e, "RainOutPut"), 0, 3);
}

// Only the volume and the shown reverberation bands are stored. The room's surfaces are left out,
// and the reader does not touch them, so they stay those of the current project.
void WriteRoomParametersXML(pugi::xml_node header, const TSimpleRoom& room, char sep) {
    pugi::xml_node e = AddXMLElement(header, "RoomParameters");
    AddXMLTextElement(e, "Volume", Real(room.Volume, sep));
    WriteBandElements(AddXMLElement(e, "ReverberationTimes"), room.ReverberationTimes, sep);
}

void ReadRoomParametersXML(pugi::xml_node header, TSimpleRoom& room) {
    const pugi::xml_node e = ChildElement(header, "RoomParameters");
    // Each value of the room has its own guard and its own substitute, so one bad number does not
    // cost the others: the volume falls back to 50 m3 and a band to 1 s, not to the current
    // project's values.
    if (!Guarded([&] { room.Volume = ReadReal(e, "Volume"); })) room.Volume = 50.0;
    const pugi::xml_node times = ChildElement(e, "ReverberationTimes");
    spectrum& rt = room.ReverberationTimes;
    // This loop must finish before the two below, which copy the edge bands outwards. If the
    // lowest shown band cannot be read it becomes 1.0, and the bands beneath it then take that 1.0
    // too.
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        double& v = rt[static_cast<size_t>(b)];
        if (!Guarded([&] { v = ReadReal(times, BandElementName(b)); })) v = 1.0;
    }
    // The bands outside 50 Hz..5 kHz are not stored: take the nearest stored one.
    for (int b = 0; b < kFirstShownBand; ++b)
        rt[static_cast<size_t>(b)] = rt[static_cast<size_t>(kFirstShownBand)];
    for (int b = kLastShownBand + 1; b < kBandCount; ++b)
        rt[static_cast<size_t>(b)] = rt[static_cast<size_t>(kLastShownBand)];
}

void WriteSoundFieldXML(pugi::xml_node header, const TSoundFieldRecord& field, char sep) {
    pugi::xml_node e = AddXMLElement(header, "SoundField");
    AddXMLTextElement(e, "IncidentAngle", Real(field.IncidentAngle, sep));
    AddXMLTextElement(e, "TypeOfSoundField", FormatInt(field.TypeOfSoundField));
}

// The angle is taken as read, without a range check here; ParseProjectXml checks the
// construction's ranges once the whole document is in. The type must be 0 or 1.
void ReadSoundFieldXML(pugi::xml_node header, TSoundFieldRecord& field) {
    const pugi::xml_node e = ChildElement(header, "SoundField");
    field.IncidentAngle = ReadReal(e, "IncidentAngle");
    SetIfInRange(field.TypeOfSoundField, ReadInt(e, "TypeOfSoundField"), 0, 1);
}

// Both spectra are written under this one element name, so only their order in the root tells them
// apart.
void WriteReferenceSpectrumXML(pugi::xml_node root, const spectrum& s, char sep) {
    WriteBandElements(AddXMLElement(root, "ReferenceSpectrum"), s, sep);
}

// Takes the spectrum's own element, not the root as the writer does, because the caller has to
// pick one of two equally named elements by position.
void ReadReferenceSpectrumXML(pugi::xml_node element, spectrum& s) {
    ReadBandElements(element, s);
}

namespace {

// Indexed as TLiningKinds is, leaf first and then lining. Writer and reader share the table, so a
// name changed here changes in both, and files with the old name no longer match.
constexpr const char* kLiningKindNames[2][2] = {{"Wall1", "Wall2"}, {"Ceiling1", "Ceiling2"}};

} // namespace

void WriteLiningKindsXML(pugi::xml_node root, const TLiningKinds& kinds) {
    pugi::xml_node e = AddXMLElement(root, "LiningKinds");
    for (size_t leaf = 0; leaf < 2; ++leaf)
        for (size_t lining = 0; lining < 2; ++lining)
            AddXMLTextElement(e, kLiningKindNames[leaf][lining], FormatInt(kinds[leaf][lining]));
}

// The kinds are stored as 8-bit numbers, and the bounds are the whole range of that type. Without
// the check 256 would wrap to 0 and pass for a real kind.
void ReadLiningKindsXML(pugi::xml_node element, TLiningKinds& kinds) {
    for (size_t leaf = 0; leaf < 2; ++leaf)
        for (size_t lining = 0; lining < 2; ++lining)
            SetIfInRange(kinds[leaf][lining], ReadInt(element, kLiningKindNames[leaf][lining]), 0,
                         255);
}

// The order of the calls is the file format. ReadProjectDocument finds the children of the root
// and the panels by position, so an element inserted among them would shift all that follow. Parts
// of the Header are looked up by name and may be added more freely, and an optional root element
// goes at the end, as LiningKinds does.
void BuildProjectDocument(pugi::xml_document& doc, const TProjectData& p,
                          const TProjectWriteOptions& options) {
    const char sep = options.DecimalSeparator;
    pugi::xml_node root, header;
    NewConstructionXML(doc, root, header);
    WriteProgramDataXML(header, p, options);
    WriteJobInfoXML(header, p.ProjectJobInfo);
    SaveLeakageXML(header, p.LeakInputs, p.PartitionHasLeaks, sep);
    WriteRainFallParametersXML(header, p.RainParameters, sep);
    WriteRoomParametersXML(header, p.ReceivingRoom, sep);
    WriteSoundFieldXML(header, p.SoundFieldSettings, sep);
    pugi::xml_node construction = AddXMLElement(root, "Construction");
    // The partition goes ahead of the panels, since the reader expects panel k at position k + 1
    // of Construction.
    WritePartitionXML(construction, p.PartitionDimensions, sep);
    for (int k = 0; k < kStoredLayerCount; ++k)
        WritePanelXML(construction, p.LayerRecords[static_cast<size_t>(k)], sep);
    // kStoredCavities gives the record behind each Cavity element. The reader walks the same
    // array, so a change to it changes the meaning of files already written.
    for (int c : kStoredCavities)
        WriteCavityXML(root, p.CavityRecords[static_cast<size_t>(c)], sep);
    WriteFacingXML(root, p.FacingRecord, sep);
    for (const TJoist& j : p.Joists) WriteJoistXML(root, j, sep);
    // Cavities 0 and 1 appear here in addition to the Cavity elements; this element is read later,
    // and its depth, spacing and resistance are the ones that count.
    WriteTriplePanelXML(root, p.CavityRecords[0], p.CavityRecords[1], sep);
    WriteFloorCoveringXML(root, p.FloorCovering, sep);
    WriteReferenceSpectrumXML(root, p.ReferenceSpectrum1, sep);
    WriteReferenceSpectrumXML(root, p.ReferenceSpectrum2, sep);
    // Lining kinds other than the linings' names give (those of an older release's file) follow
    // as an extra element, which older readers ignore; without it the names decide.
    if (p.LiningKinds != NamedLiningKinds(p)) WriteLiningKindsXML(root, p.LiningKinds);
}

namespace {

// The child element at a position, named in the failure.
pugi::xml_node ChildAt(pugi::xml_node parent, int position, const char* expected) {
    // Replaces the bare index failure with a message that names the parent, the position and the
    // missing element. The expected name only words the message and is not compared with the
    // element found.
    try {
        return ChildElementAt(parent, position);
    } catch (const XmlIndexError&) {
        throw XmlError(std::string("\"") + ShortValue(LocalName(parent)) + "\" has no element " +
                       FormatInt(position) + " (" + expected + " expected)");
    }
}

} // namespace

// Translates a failed range check into the place in the file where the value stands, for the
// message of ParseProjectXml. Record indexes count from 0 and the names in the message from 1, so
// a layer with index 2 is reported under "Panel 3: Material: ".
std::string ProjectElementOf(const TRangeProblem& problem) {
    const std::string field = problem.Field;
    const std::string panel = "Panel " + FormatInt(problem.Index + 1) + ": ";
    switch (problem.Part) {
    case TRecordPart::Partition:
        return "Partition: " + field;
    case TRecordPart::Layer:
        return panel + "Material: " + field;
    case TRecordPart::Core:
        return panel + "Core: " + field;
    case TRecordPart::Profile:
        return panel + "Profile: " + field;
    case TRecordPart::Cavity:
        // Cavities 0 and 1 take their depth, spacing and resistance from TriplePanel, read
        // after the Cavity elements; the glazing gaps are the last two Cavity elements.
        if (problem.Index <= 1) return "TriplePanel: " + field + FormatInt(problem.Index);
        // Only the indexes above 1 get here, and they are one-based in the message: index 4 gives
        // Cavity 5 and index 5 gives Cavity 6. The TriplePanel case above appends the index
        // unchanged, so there index 1 ends the field name with 1.
        return "Cavity " + FormatInt(problem.Index + 1) + ": " + field;
    case TRecordPart::CavityAbsorber:
        // The frame cavities' absorbers are read from Cavity 3 and 4, the glazing gaps' from
        // Cavity 5 and 6.
        return "Cavity " + FormatInt(problem.Index + (problem.Index <= 1 ? 3 : 1)) +
               ": Absorber: " + field;
    case TRecordPart::Facing:
        return "Facing: Absorber: " + field;
    case TRecordPart::Joist:
        return "JoistProperties " + FormatInt(problem.Index + 1) + ": " + field;
    case TRecordPart::SoundField:
        return "SoundField: " + field;
    case TRecordPart::Rain:
        return "RainFallParameters: " + field;
    case TRecordPart::Room:
        return "RoomParameters: " + field;
    case TRecordPart::RoomBand:
        return "RoomParameters: " + field + ": " + projectxml::BandElementName(problem.Index);
    case TRecordPart::Leak:
        return "LeakageParameters: " + field;
    case TRecordPart::Cover:
        return "FloorCovering: " + field;
    case TRecordPart::CoverBand:
        return "FloorCovering: " + field + ": " + projectxml::BandElementName(problem.Index);
    }
    // Reached only by a part without a case. The switch has no default, so that a compiler can
    // warn when a new part is not handled.
    return field;
}

// Fills p in place, step by step, and throws at the first failure that is not guarded, leaving p
// half new and half old. The caller must therefore pass a copy it can discard, as ParseProjectXml
// does.
void ReadProjectDocument(const pugi::xml_document& doc, TProjectData& p) {
    const pugi::xml_node root = RootElement(doc);
    // Checked before p is changed, so another kind of XML file is reported as such and not as a
    // missing Header.
    if (LocalName(root) != "SorvoConstruction")
        throw XmlError("not a project document (its root element is \"" + ShortValue(root.name()) +
                       "\")");
    const pugi::xml_node header = ChildAt(root, kRootHeader, "Header");
    ReadProgramDataXML(header, p);
    ReadJobInfoXML(header, p.ProjectJobInfo);
    InContext("LeakageParameters",
              [&] { LoadLeakageXML(header, p.LeakInputs, p.PartitionHasLeaks); });
    InContext("RainFallParameters", [&] { ReadRainFallParametersXML(header, p.RainParameters); });
    ReadRoomParametersXML(header, p.ReceivingRoom);
    InContext("SoundField", [&] { ReadSoundFieldXML(header, p.SoundFieldSettings); });

    const pugi::xml_node construction = ChildAt(root, kRootConstruction, "Construction");
    InContext("Partition", [&] { ReadPartitionXML(construction, p.PartitionDimensions); });
    for (int k = 0; k < kStoredLayerCount; ++k) {
        const pugi::xml_node panel = ChildAt(construction, k + 1, "Panel");
        // Messages count panels from 1, in step with ProjectElementOf: k = 0 is reported as Panel
        // 1.
        InContext("Panel " + FormatInt(k + 1),
                  [&] { ReadPanelXML(panel, p.LayerRecords[static_cast<size_t>(k)]); });
    }
    // The counter i is the place among the Cavity elements and record is the entry it fills; the
    // two differ, and messages use i + 1.
    for (int i = 0; i < static_cast<int>(kStoredCavities.size()); ++i) {
        const pugi::xml_node e = ChildAt(root, kRootFirstCavity + i, "Cavity");
        const int record = kStoredCavities[static_cast<size_t>(i)];
        InContext("Cavity " + FormatInt(i + 1),
                  [&] { ReadCavityXML(e, p.CavityRecords[static_cast<size_t>(record)]); });
    }
    const pugi::xml_node facing = ChildAt(root, kRootFacing, "Facing");
    InContext("Facing", [&] { ReadFacingXML(facing, p.FacingRecord); });
    for (int j = 0; j < kJoistCount; ++j) {
        const pugi::xml_node e = ChildAt(root, kRootFirstJoist + j, "JoistProperties");
        InContext("JoistProperties " + FormatInt(j + 1),
                  [&] { ReadJoistXML(e, p.Joists[static_cast<size_t>(j)]); });
    }
    // Must stay after the Cavity loop. Both write into records 0 and 1, and with the order
    // reversed the Cavity elements would overwrite the values that are meant to count.
    const pugi::xml_node triple = ChildAt(root, kRootTriplePanel, "TriplePanel");
    InContext("TriplePanel",
              [&] { ReadTriplePanelXML(triple, p.CavityRecords[0], p.CavityRecords[1]); });
    const pugi::xml_node cover = ChildAt(root, kRootFloorCovering, "FloorCovering");
    InContext("FloorCovering", [&] { ReadFloorCoveringXML(cover, p.FloorCovering); });
    const pugi::xml_node ref1 = ChildAt(root, kRootReferenceSpectrum1, "ReferenceSpectrum");
    // The number in the context tells the two equally named elements apart in a message.
    InContext("ReferenceSpectrum 1", [&] { ReadReferenceSpectrumXML(ref1, p.ReferenceSpectrum1); });
    const pugi::xml_node ref2 = ChildAt(root, kRootReferenceSpectrum2, "ReferenceSpectrum");
    InContext("ReferenceSpectrum 2", [&] { ReadReferenceSpectrumXML(ref2, p.ReferenceSpectrum2); });
    // Needs the panels, since the kinds follow from the names of the inner linings just read. The
    // assignment is unconditional, so kinds of the previous project never survive. If the names
    // give 1 and 2 and the file has no LiningKinds, the wall gets 1 and 2 and the ceiling 1 and 1.
    p.LiningKinds = NamedLiningKinds(p);
    // Looked up by name because it is optional. Its numbers replace the kinds set above, and one
    // outside 0 to 255 leaves the kind given by the name.
    if (const pugi::xml_node kinds = ChildElement(root, "LiningKinds"))
        InContext("LiningKinds", [&] { ReadLiningKindsXML(kinds, p.LiningKinds); });
}

} // namespace sorvo
