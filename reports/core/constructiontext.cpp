/*
 * Turns a construction into the lines of the system description and draws them. The layout selects
 * a list of parts, and each part appends text carrying a fixed line number; that number, not the
 * order of the list, decides the height on the page. Figures pass through one formatter that
 * converts stored metric values to the user's units and separator. Lines flagged for the notes
 * column go beside the main ones, and the drawing step narrows a main line that shares its number
 * with a note.
 */
#include "constructiontext.h"
#include "uitexts_reportpages.h"
#include "uitexts_shared.h"

#include "numeric.h"
#include "numformat.h"
#include "numtext.h"
#include "panelprops.h"
#include "profiled.h"

#include <algorithm>

namespace sorvo {

namespace {

// The rain figures of the fixed-drop case, which takes nothing from the user's input. The drop is
// in metres so that it goes through the same length factor as other dimensions.
constexpr double kVrnRainRate = 70;         // mm/h
constexpr double kVrnDropDiameter = 0.0058; // m
constexpr double kVrnVelocity = 7.5;        // m/s

// The number formats of the block, with the unit system and the user's separator.
class TDescriptionNumbers {
public:
    TDescriptionNumbers(const TUnitSystem& units, char sep) : u_(units), sep_(sep) {}

    QString Thickness(double m) const {
        return FixedText(m * u_.LengthFactor, u_.DisplayDecimals, sep_, 7);
    }
    // One decimal more than a sheet's thickness, because cores can be very thin: with one display
    // decimal in millimetres, 0.00038 m would read 0.4 as a sheet but reads 0.38 here.
    QString CoreThickness(double m) const {
        return FixedText(m * u_.LengthFactor, u_.DisplayDecimals + 1, sep_, 7);
    }
    QString Mass(double kgm2) const {
        return FixedText(kgm2 * u_.SurfaceMassFactor, u_.DisplayDecimals, sep_, 7);
    }
    QString Frequency(double hz) const { return FixedText(hz, 0, sep_, 7); }
    QString LossFactor(double eta) const { return FixedText(eta, 2, sep_, 7); }
    // Whole units in either system: 0.6 m is 600 in millimetres and 24 in inches, from 23.6.
    QString Spacing(double m) const { return IntText(RoundInt(m * u_.LengthFactor)); }
    QString AbsorberThickness(double m) const { return FixedText(m * u_.LengthFactor, 0, sep_, 4); }
    QString Resonance(double hz) const { return FixedText(hz, 0, sep_, 4); }
    // A whole figure: the value rounded, in the general form.
    QString Whole(double value, double factor) const {
        return QString::fromStdString(FormatGeneral(RoundInt(value * factor), 15, sep_));
    }
    // A rain rate or drop diameter: whole in metric units, two decimals in inches (a drop of
    // 5.8 mm is 0.23 in, which a whole figure would show as 0).
    QString Rain(double value, double factor) const {
        if (u_.System == Units::inches) return FixedText(value * factor, 2, sep_, 5);
        // The value is rounded before it is formatted, so a metric drop of 5.8 mm is printed as 6
        // whatever the number of decimals.
        return FixedText(RoundInt(value * factor), u_.DisplayDecimals - 1, sep_, 5);
    }
    // Same as Rain in inches; in metric units it uses the general form, which has no fixed number
    // of decimals.
    QString RainWhole(double value, double factor) const {
        if (u_.System == Units::inches) return FixedText(value * factor, 2, sep_, 5);
        return Whole(value, factor);
    }
    QString General(double value) const {
        return QString::fromStdString(FormatGeneral(value, 15, sep_));
    }

    const TUnitSystem& Units() const { return u_; }
    QString Unit() const { return QString::fromStdString(u_.ThicknessUnitText); }
    QString MassUnit() const { return QString::fromStdString(u_.SurfaceMassLabel); }

private:
    // A reference, not a copy: the unit system must outlive this object. Here it belongs to the
    // report input.
    const TUnitSystem& u_;
    char sep_;
};

// The leading number is taken off because the lines print the thickness themselves, directly
// before the name.
QString Name(const TMaterialEntry& layer) {
    return QString::fromStdString(TrimLeadingNumber(layer.Name.str()));
}

// Takes a callable so that the calculation runs inside the try block; a value passed in would have
// thrown before the call. A CalcError becomes 0 and is printed as such, while other exceptions
// pass through.
template <class F> double Hz(F f) {
    try {
        return f();
    } catch (const CalcError&) {
        return 0; // the calculation has taken the same layer; nothing new fails here
    }
}

// Collects the lines for one input. It keeps references into that input, which must outlive it,
// and Build gives the collected lines away, so a builder serves for one call.
class TDescriptionBuilder {
public:
    explicit TDescriptionBuilder(const TMainReportInput& in)
        : in_(in), c_(in.Construction), t_(in.Texts), n_(in.Units, in.DecimalSeparator) {}

    std::vector<TDescriptionLine> Build() {
        for (TPart part : PartsOf(c_.Layout)) Draw(part);
        if (c_.Layout == LayoutDoubleRoof) {
            Add(9, in_.Text.PanelSizeText, true);
            if (in_.Text.RainOutPut == 3) Room();
        } else {
            Add(13, in_.Text.PanelSizeText, true);
        }
        // A member is not moved out implicitly on return, so without std::move the whole list
        // would be copied.
        return std::move(lines_);
    }

private:
    // The parts of the block, each on lines of its own.
    enum class TPart : std::uint8_t {
        FloorCover,
        Rain,
        Panel1,
        Panel2,
        Panel3,
        Joists,
        WallCavity1,
        WallCavity2,
        CeilingCavity1,
        CeilingCavity2,
        Panes,
        Facing,
        FacingAlways,
        WallResonance,
        CeilingResonance,
        RoofResonance,
        TripleWallResonances,
        TripleCeilingResonances,
    };

    // The parts of each layout in drawing order; 11 and 14 have none.
    static std::vector<TPart> PartsOf(std::uint8_t layout) {
        using P = TPart;
        switch (layout) {
        case LayoutSingleWall:
        case LayoutSingleCeiling:
            return {P::Panel1, P::Facing};
        case LayoutSingleFloor:
            return {P::FloorCover, P::Panel1, P::Facing};
        case LayoutSingleRoof:
            return {P::Rain, P::Panel1, P::Joists, P::Facing};
        case LayoutDoubleWall:
            return {P::Panel1, P::WallCavity1, P::Panel2, P::WallResonance, P::Facing};
        case LayoutDoubleCeiling:
            return {P::Panel1, P::CeilingCavity1, P::Panel2, P::CeilingResonance, P::Facing};
        case LayoutDoubleFloor:
            return {P::FloorCover, P::Panel1,           P::Joists, P::CeilingCavity1,
                    P::Panel2,     P::CeilingResonance, P::Facing};
        case LayoutGlazing:
            return {P::Panes};
        case LayoutDoubleRoof:
            return {P::Rain,           P::Panel1, P::Joists,       P::Facing,
                    P::CeilingCavity1, P::Panel2, P::RoofResonance};
        case LayoutTripleWall:
            return {P::Panel1, P::WallCavity1,          P::Panel2, P::WallCavity2,
                    P::Panel3, P::TripleWallResonances, P::Facing};
        case LayoutFacing:
            return {P::FacingAlways};
        case LayoutTripleCeiling:
            return {P::Panel1, P::CeilingCavity1,          P::Panel2, P::CeilingCavity2,
                    P::Panel3, P::TripleCeilingResonances, P::Facing};
        case LayoutTripleFloor:
            return {P::FloorCover, P::Panel1,         P::Joists, P::CeilingCavity1,
                    P::Panel2,     P::CeilingCavity2, P::Panel3, P::TripleCeilingResonances,
                    P::Facing};
        default:
            return {};
        }
    }

    // Maps a part to the method that writes it, with the record it reads. There is no default
    // case, so a compiler that warns about unhandled enumerators can point out a part added to the
    // enum but not here.
    void Draw(TPart part) {
        switch (part) {
        case TPart::FloorCover:
            return FloorCover();
        case TPart::Rain:
            return Rain();
        case TPart::Panel1:
            return Panel(1);
        case TPart::Panel2:
            return Panel(2);
        case TPart::Panel3:
            return Panel(3);
        case TPart::Joists:
            return Joists();
        case TPart::WallCavity1:
            return WallCavity(1);
        case TPart::WallCavity2:
            return WallCavity(2);
        case TPart::CeilingCavity1:
            return CeilingCavity(1);
        case TPart::CeilingCavity2:
            return CeilingCavity(2);
        case TPart::Panes:
            Pane(0, 3, t_.ReportPages->TxtFirstPane);
            if (c_.GlazingType == 1 || c_.GlazingType == 2)
                Pane(1, 5, t_.ReportPages->TxtSecondPane);
            if (c_.GlazingType == 2) Pane(2, 7, t_.ReportPages->TxtThirdPane);
            return;
        case TPart::Facing:
            return Facing(false);
        case TPart::FacingAlways:
            return Facing(true);
        case TPart::WallResonance:
            // Each family of layouts has its own result record: the wall reads the first double
            // panel and the ceilings and floor the second, while the roof's figure comes ready in
            // the text input.
            return DoubleResonance(c_.DoublePanels[0].ResonanceFreq);
        case TPart::CeilingResonance:
            return DoubleResonance(c_.DoublePanels[1].ResonanceFreq);
        case TPart::RoofResonance:
            return DoubleResonance(in_.Text.RoofResonance);
        case TPart::TripleWallResonances:
            return TripleResonances(c_.TriplePanels[1]);
        case TPart::TripleCeilingResonances:
            return TripleResonances(c_.TriplePanels[2]);
        }
    }

    // `notes` puts the line in the notes column. Two lines may share a number when one of them is
    // a note; two main lines with the same number would be drawn over each other.
    void Add(int line, const QString& text, bool notes = false) {
        lines_.push_back({line, notes, text});
    }

    QString PanelText(int panel) const {
        return panel == 1   ? t_.Shared->TxtPanel1
               : panel == 2 ? t_.Shared->TxtPanel2
                            : t_.Shared->TxtPanel3;
    }

    // Panel n: its first lining on line 3, 7 or 10, its second on 4, 8 or 11; a lining without
    // sheets is not there and has no line.
    void Panel(int panel) {
        static constexpr int kFirstLine[] = {3, 7, 10};
        const int first = kFirstLine[panel - 1];
        const TLayerRecord& a = c_.LayerRecords[static_cast<size_t>(2 * (panel - 1))];
        const TLayerRecord& b = c_.LayerRecords[static_cast<size_t>(2 * (panel - 1) + 1)];
        const QString outer = t_.Shared->TxtOuterLayer;
        const QString inner = t_.Shared->TxtInnerLayer;
        // Panel 1 is listed from its outer side inwards, the later panels from their inner side
        // outwards.
        const QString& sideA = panel == 1 ? outer : inner;
        const QString& sideB = panel == 1 ? inner : outer;
        // The two linings are tested separately, so a missing first one leaves its line blank and
        // the second keeps its own line.
        if (a.NumberOfLinings > 0) FirstLining(panel, first, a, sideA);
        if (b.NumberOfLinings <= 0) return;
        const QString hz = panel == 1 ? QStringLiteral(" Hz,") : QStringLiteral(" Hz, ");
        // The second lining is described by its plain thickness and one critical frequency;
        // profiles are handled for the first lining alone.
        Add(first + 1, PanelText(panel) + QStringLiteral(" ") + sideB + QStringLiteral(":  ") +
                           IntText(b.NumberOfLinings) + QStringLiteral(" x ") +
                           n_.Thickness(b.thickness) + n_.Unit() + Name(b) +
                           QStringLiteral("  (m=") + n_.Mass(SurfaceMass(b)) + n_.MassUnit() +
                           QStringLiteral(", fc=") +
                           n_.Frequency(Hz([&] { return CriticalFrequency(b); })) + hz +
                           t_.Shared->TxtDamping + QStringLiteral("=") + n_.LossFactor(b.eta) +
                           QStringLiteral(")"));
    }

    // The first lining of a panel, with its profile.
    void FirstLining(int panel, int line, const TLayerRecord& a, const QString& side) {
        // Orthotropic, trapezoidal and corrugated sheets bend differently in their two directions,
        // so they get two critical frequencies, fc1 for the stiff and fc2 for the soft direction.
        // Other kinds have one.
        const MatType kind = LayerKind(a);
        QString frequencies;
        if (kind == MatType::Orthotropic || kind == MatType::Trapezoidal ||
            kind == MatType::Corrugated)
            frequencies = QStringLiteral(", fc1=") +
                          n_.Frequency(Hz([&] { return CriticalFrequencyStiff(a); })) +
                          QStringLiteral(" Hz") + QStringLiteral(", fc2=") +
                          n_.Frequency(Hz([&] { return CriticalFrequencySoft(a); })) +
                          QStringLiteral(" Hz, ");
        else
            frequencies = QStringLiteral(", fc=") +
                          n_.Frequency(Hz([&] { return CriticalFrequency(a); })) +
                          QStringLiteral(" Hz, ");
        // The profile labels are indexed by panel from 0, so panel 3 reads label 2. The thickness
        // comes from LayerThickness here.
        Add(line, PanelText(panel) + QStringLiteral(" ") + side + QStringLiteral(":  ") +
                      IntText(a.NumberOfLinings) + QStringLiteral(" x ") +
                      n_.Thickness(LayerThickness(a)) + n_.Unit() + Name(a) + QStringLiteral("-") +
                      in_.Text.ProfileLabels[static_cast<size_t>(panel - 1)] +
                      QStringLiteral("  (m=") + n_.Mass(SurfaceMass(a)) + n_.MassUnit() +
                      frequencies + t_.Shared->TxtDamping + QStringLiteral("=") +
                      n_.LossFactor(a.eta) + QStringLiteral(")") + QStringLiteral(" ") +
                      t_.Shared->TxtProfile);
    }

    void Joists() {
        const TJoist& j = c_.Joists[0];
        const TUnitSystem& u = n_.Units();
        Add(5,
            t_.ReportPages->TxtJoists + QStringLiteral(":  ") + n_.Thickness(j.Width) + n_.Unit() +
                QStringLiteral("x") + n_.Thickness(j.Depth) + n_.Unit() + QStringLiteral(" @ ") +
                n_.Spacing(j.Spacing) + n_.Unit() + QStringLiteral("  (") +
                FixedText(j.Density * u.DensityFactor, u.DisplayDecimals, in_.DecimalSeparator, 7) +
                QString::fromStdString(u.DensityLabel) + QStringLiteral(", ") +
                t_.Shared->TxtYoungsModulus + QStringLiteral("=") +
                FixedText(j.Modulus * u.ModulusFactor / 1e9, 0, in_.DecimalSeparator, 7) +
                QString::fromStdString(u.ModulusLabel) + QStringLiteral(", ") +
                t_.Shared->TxtDamping + QStringLiteral("=") + n_.LossFactor(j.Eta) +
                QStringLiteral(")"));
    }

    // Writes the frame and its stud spacing, and adds the infill just when an absorber is
    // installed. An absorber's thickness has no decimals, so 0.05 m reads 50 in millimetres.
    void Cavity(int line, const QString& frame, double spacing, const TAbsorptionEntry& absorber) {
        QString text = t_.Shared->TxtCavity + QStringLiteral(":  ") + frame +
                       QStringLiteral(" @ ") + n_.Spacing(spacing) + n_.Unit();
        if (absorber.Installed)
            text += QStringLiteral(", ") + t_.ReportPages->TxtInfill + QStringLiteral("  ") +
                    QString::fromStdString(absorber.Description) + QStringLiteral("  ") +
                    t_.Shared->TxtThickness + QStringLiteral("  ") +
                    n_.AbsorberThickness(absorber.Thickness) + n_.Unit();
        Add(line, text);
    }

    // The first cavity's stud spacing comes from the double panel record, for the triple wall as
    // well since it shares this part; its absorber comes from the cavity records. The second
    // cavity takes both from the cavity records.
    void WallCavity(int cavity) {
        if (cavity == 1)
            Cavity(6, in_.Text.WallFrameText1, c_.DoublePanels[0].Cavity.StudSpacing,
                   c_.CavityRecords[0].Absorber);
        else
            Cavity(9, in_.Text.WallFrameText2, c_.CavityRecords[1].StudSpacing,
                   c_.CavityRecords[1].Absorber);
    }

    // Unlike the first wall cavity, both spacing and absorber come from the cavity record of the
    // same number.
    void CeilingCavity(int cavity) {
        const TCavityRecord& r = c_.CavityRecords[static_cast<size_t>(cavity - 1)];
        Cavity(cavity == 1 ? 6 : 9,
               cavity == 1 ? in_.Text.CeilingFrameText1 : in_.Text.CeilingFrameText2, r.StudSpacing,
               r.Absorber);
    }

    void FloorCover() {
        Add(2, t_.Shared->TxtFloorCover + QStringLiteral(": ") + in_.Text.FlooringText);
    }

    void Rain() {
        const TConstructionTextInput& r = in_.Text;
        const TUnitSystem& u = n_.Units();
        const QString rate = QStringLiteral(" ") + QString::fromStdString(u.RainRateLabel);
        const QString speed = QStringLiteral(" ") + QString::fromStdString(u.SpeedLabel);
        const QString rainfall =
            QStringLiteral(": ") + t_.Shared->TxtRainfall + QStringLiteral(" ");
        const QString drop =
            QStringLiteral(", ") + t_.Shared->TxtDropDiameter + QStringLiteral(" ");
        const QString velocity =
            QStringLiteral(", ") + t_.Shared->TxtRainVelocity + QStringLiteral(" ");
        switch (r.TypeOfRain) {
        case RainNatural:
            Add(2, t_.Shared->TxtNaturalRain + rainfall +
                       n_.Rain(r.NaturalRainRate, u.RainRateFactor) + rate);
            break;
        case RainLaboratory:
            Add(2, t_.Shared->TxtLaboratoryRainfallISO14018 + rainfall +
                       n_.Rain(r.LaboratoryRainRate, u.RainRateFactor) + rate + drop +
                       n_.Rain(r.LaboratoryDropDiameter, u.LengthFactor) + n_.Unit() + velocity +
                       n_.Whole(r.LaboratoryVelocity, u.SpeedFactor) + speed);
            break;
        case RainFixedDrop:
            Add(2, t_.ReportPages->TxtVRNRain + rainfall +
                       n_.RainWhole(kVrnRainRate, u.RainRateFactor) + rate + drop +
                       n_.RainWhole(kVrnDropDiameter, u.LengthFactor) + n_.Unit() + velocity +
                       n_.Whole(kVrnVelocity, u.SpeedFactor) + speed);
            break;
        default:
            break;
        }
    }

    // A pane with an elastic core also gets its make-up in the round brackets: first skin, core,
    // second skin. For other panes the brackets stay empty. `pane` counts from 0 and is added to
    // the first glazing record.
    void Pane(int pane, int line, const QString& title) {
        const TLayerRecord& g = c_.LayerRecords[static_cast<size_t>(GlazingPane1 + pane)];
        QString laminate;
        if (LayerKind(g) == MatType::ElasticCore)
            laminate = n_.Thickness(g.Core.SkinT1) + n_.Unit() + QStringLiteral("+") +
                       n_.CoreThickness(g.Core.T) + n_.Unit() + QStringLiteral(" ") +
                       QString::fromStdString(g.Core.Name) + QStringLiteral(" +") +
                       n_.Thickness(g.Core.SkinT2) + n_.Unit();
        Add(line, title + QStringLiteral(": ") + IntText(g.NumberOfLinings) +
                      QStringLiteral(" x ") + n_.Thickness(LayerThickness(g)) + n_.Unit() +
                      Name(g) + QStringLiteral("  [ (") + laminate + QStringLiteral("); m=") +
                      n_.Mass(SurfaceMass(g)) + n_.MassUnit() + QStringLiteral(", fc=") +
                      n_.Frequency(Hz([&] { return CriticalFrequency(g); })) +
                      QStringLiteral(" Hz, ") + t_.Shared->TxtDamping + QStringLiteral("=") +
                      n_.LossFactor(g.eta) + QStringLiteral("]"));
    }

    // `always` is for the layout that consists of the facing itself, where the Applied flag is not
    // asked. Other layouts have the line just when the facing is applied.
    void Facing(bool always) {
        const TFacingRecord& f = c_.FacingRecord;
        if (!always && !f.Applied) return;
        Add(12, t_.ReportPages->TxtAbsorptiveFacing + QStringLiteral(": ") +
                    QString::fromStdString(f.Absorber.Description) + QStringLiteral(" ") +
                    t_.Shared->TxtThickness + QStringLiteral(" ") +
                    n_.AbsorberThickness(f.Absorber.Thickness) + n_.Unit());
    }

    void DoubleResonance(double f) {
        Add(10, t_.ReportPages->TxtMassAirMassResonantFrequency + QStringLiteral(" =") +
                    n_.Resonance(f) + QStringLiteral(" Hz"));
    }

    void TripleResonances(const TTriplePanelRecord& r) {
        Add(13, t_.ReportPages->TxtMassAirMassResonantFrequency + QStringLiteral(" =") +
                    n_.Resonance(r.ResonanceFreq1) + QStringLiteral(" Hz , ") +
                    n_.Resonance(r.ResonanceFreq2) + QStringLiteral(" Hz"));
    }

    // The volume is rounded to a whole figure, but the reverberation time keeps its decimals, as
    // rounding 0.5 s to a whole second would lose it.
    void Room() {
        const TUnitSystem& u = n_.Units();
        Add(10,
            t_.Shared->TxtRoomVolume + QStringLiteral(" ") +
                n_.Whole(in_.Text.RoomVolume, u.VolumeFactor) +
                QString::fromStdString(u.VolumeLabel) + QStringLiteral(", ") +
                t_.ReportPages->TxtReveberationTime + QStringLiteral(" ") +
                n_.General(in_.Text.ReverberationTime) + QStringLiteral(" s"),
            true);
    }

    const TMainReportInput& in_;
    const TReportConstruction& c_;
    const TUiTexts& t_;
    TDescriptionNumbers n_;
    std::vector<TDescriptionLine> lines_;
};

} // namespace

std::vector<TDescriptionLine> ConstructionTextLines(const TMainReportInput& input) {
    return TDescriptionBuilder(input).Build();
}

int DescriptionLineY(int line, int letterLift) {
    return 1235 - letterLift + RoundInt(33.0 * line);
}

void DrawConstructionText(TReportCanvas& canvas, int x, int notesX, int letterLift,
                          const TMainReportInput& input) {
    canvas.Font.Size = 11;
    canvas.Font.Bold = true;
    canvas.Font.Underline = true;
    canvas.TextOut(x, 1235 - letterLift + 20, input.Texts.ReportPages->TxtSystemDescription);
    // The size and plain style are set before the lines are fitted, since bold or larger letters
    // would take more width and be shrunk sooner.
    canvas.Font.Size = 8;
    canvas.Font.Bold = false;
    canvas.Font.Underline = false;
    // A line stays inside the page frame, and left of a line of the notes column beside it.
    const std::vector<TDescriptionLine> lines = ConstructionTextLines(input);
    const int frameRight = canvas.PageWidth() - 60;
    for (const TDescriptionLine& l : lines) {
        const bool beside = std::any_of(lines.begin(), lines.end(), [&l](const auto& other) {
            return other.NotesColumn && other.Line == l.Line;
        });
        const int left = l.NotesColumn ? notesX : x;
        const int right = !l.NotesColumn && beside ? notesX - 10 : frameRight;
        // The room depends on where the line starts, so a note gets what lies between its own
        // column and the frame. Text too wide for it is reduced from size 8, with 6 as the
        // smallest size.
        canvas.TextOutFitted(left, DescriptionLineY(l.Line, letterLift), l.Text, right - left, 6);
    }
}

} // namespace sorvo
