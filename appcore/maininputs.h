// A snapshot of every input of the main window that a calculation reads, named after its
// control: number fields as the texts the user typed, spin values, the indices of radio
// groups, tab sets and page controls, and ticks. The window fills it from its widgets; the
// tests and sorvo-calc fill it from a project as the window shows it after opening.
// A calculation may rewrite some of it (a corrected field, a page it switches to); the window
// takes those changes back from the calculation's effects.
#pragma once

#include "controlids.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace sorvo {

inline constexpr int kShownBandCount = 21; // 50 Hz .. 5 kHz

struct TMainInputs {
    // Notebooks and tab sets.
    int PcConstruction = 0;  // construction page 0..6
    int PcResults = 0;       // result page 0..3
    int TsPartitionType = 0; // Wall, Ceiling, Floor, Roof, Glazing
    int TsGlazing = 0;       // Single, Double, Triple; -1 none
    int PcPanel1Layer = 0;   // lining tabs of the three panels
    int PcPanel2Layer = 0;
    int PcPanel3layer = 0;
    int Leakpagecontrol = 0; // aperture, slit

    // Sheet counts of the six linings.
    int Panel1Outerlayer = 1;
    int Panel1InnerLayer = 0;
    int Panel2InnerLayer = 1;
    int Panel2OuterLayer = 0;
    int Panel3InnerLayer = 1;
    int Panel3OuterLayer = 0;
    int SeIncidentAngle = 0; // degrees

    // Number fields, display units.
    std::array<QString, 9> EdThickness; // EdThickness1 .. EdThickness9
    QString EdFrame1Airgap;
    QString EdFrame2Airgap;
    QString EdCavity2Airgap;
    QString EdCavity3Airgap;
    QString EdStudToStud;
    QString EdStudToStud2;
    QString LeResistance;
    QString LeResistance2;
    QString EdFloorJoistDepth;
    QString EdFloorJoistDepth2;
    QString EdAbsorptionThickness0;
    QString EdAbsorptionThickness1;
    QString apertureradiusedit;
    QString aperturedepthedit;
    QString LeLeakDepth;
    QString LeLeakHeight;
    QString LeLeakLength;
    QString RainRateEdit;

    // Radio groups: the chosen item, -1 when none.
    int RgFrameType = 0;
    int RgFrame2Type = 0;
    int RgCeilingFrame = 0;
    int RgCeilingFrame2 = 0;
    int RgSoundField = 0;
    int ISORainRateRadioGroup = 2;
    int RgEvaluationStandard = 0;
    // The captions of the wall frame items as the window shows them (language, region).
    std::array<QString, 16> RgFrameTypeItems;
    std::array<QString, 16> RgFrame2TypeItems;

    // Ticks.
    bool CBRefSpect = false;
    bool CBRef2Spect = false;
    bool CbFacingMaterial = false;
    bool CBApertureleakonly = false;
    bool CBSlitleakonly = false;
    bool CbPlotLeakTL = true;
    bool CheckBoxLinktoAirGap = true;
    bool CbLinkToAirgap2 = true;
    bool CBAutoscale = true;
    bool CbFlankingLimit = true;

    // The pickers' selected items (-1 none).
    int flooringlist = 0;

    // The reference columns of the third-octave table (columns 4 and 5, rows 1 to 21).
    std::array<QString, kShownBandCount> RefColumn1;
    std::array<QString, kShownBandCount> RefColumn2;

    // The number fields whose text the program last wrote from a record (an edit function,
    // the dimension refresh, the unit switch), by control name, with the value the text
    // stands for in SI units (metres; mm/h for the rain rate; no unit for the resistances).
    // A calculation takes this value instead of reading the rounded text back, so a refresh
    // never changes a stored value. A field the user edits, or a calculation corrects, loses
    // its entry and is read from its text again; so does a field whose text was replaced
    // without a record (a project opened, a value put back), as its text no longer matches.
    struct TRecordedField {
        double Value = 0;
        QString Text; // the text written with the value
        friend bool operator==(const TRecordedField&, const TRecordedField&) = default;
    };
    QMap<QString, TRecordedField> RecordValues;
};

// The number fields by control id, and by control name for the field rewrites of a
// calculation. Null for a control that is not a number field of the snapshot.
QString* FieldOf(TMainInputs& inputs, TControl control);
const QString* FieldOf(const TMainInputs& inputs, TControl control);
QString* FieldByName(TMainInputs& inputs, const QString& name);
const QString* FieldByName(const TMainInputs& inputs, const QString& name);

// Writes a number field from a record: its text and the SI value it stands for.
void WriteFieldFromRecord(TMainInputs& inputs, const QString& name, const QString& text,
                          double value);
// Puts the text the field shows into the snapshot; a text that differs from the one held
// means the user edited it, and the field is read from its text from then on.
void TakeFieldText(TMainInputs& inputs, const QString& name, const QString& text);
// The SI value a field holds from a record; none when its text is what counts.
std::optional<double> RecordValueOf(const TMainInputs& inputs, const QString& name);

} // namespace sorvo
