/*
 * Turns the drawing model and the window's choices into one line of text, and picks the surface
 * mass that belongs to a construction kind. GenerateDescription starts from the partition tab's
 * caption, lets a local Writer format linings, panels and cavities from the model's records, and
 * adds the facing last. ConstructionMass works separately from the same model: it only selects the
 * record the kind refers to and passes it to the matching mass function.
 */
#include "description.h"

#include "numtext.h"
#include "panelprops.h"

namespace sorvo {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// An index outside the list, such as -1 for no choice, gives an empty string, so the description
// loses that caption but is still built.
template <std::size_t N> QString ItemOf(const std::array<QString, N>& items, int index) {
    return (index >= 0 && index < static_cast<int>(N)) ? items[index] : QString();
}

// Keeps a reference to the model, not a copy, so a Writer must not outlive the input it was made
// from.
struct Writer {
    const TDrawingInput& M;

    QString Unit() const { return Q(M.Units.ThicknessUnitText); }
    QString Fixed(double value, int precision, int decimals) const {
        return Q(FormatFixed(value, precision, decimals, M.DecimalSeparator));
    }

    // "2 x 12.5 mm Plasterboard": sheets, one sheet's thickness, the name without its
    // leading dimension.
    QString Lining(const TLayerRecord& l) const {
        // The stored thickness is multiplied by LengthFactor before formatting, so the number
        // agrees with the unit text that follows it.
        return Q(FormatInt(l.NumberOfLinings)) + " x " +
               Fixed(LayerThickness(l) * M.Units.LengthFactor, 4, 1) + Unit() +
               Q(TrimLeadingNumber(l.Name.str()));
    }

    // The first lining always; the second when it has sheets.
    QString Panel(int k) const {
        // k counts from 1 to 3: panel 1 reads records 0 and 1, panel 3 reads records 4 and 5. A k
        // of 0 would index before the array.
        const TLayerRecord& first = M.LayerRecords[2 * k - 2];
        const TLayerRecord& second = M.LayerRecords[2 * k - 1];
        QString text = Lining(first);
        if (second.NumberOfLinings > 0) text += " + " + Lining(second);
        return text;
    }

    QString Cavity(const TCavityRecord& c) const {
        const TAbsorptionEntry& a = c.Absorber;
        if (!a.Installed) return QStringLiteral(" (Empty cavity)");
        return " + " + Fixed(a.Thickness * M.Units.LengthFactor, 5, 1) + Unit() + " " +
               Q(a.Description.str());
    }
};

} // namespace

QString GenerateDescription(const TDrawingInput& model, const TDescriptionInput& choices,
                            const TDescriptionTexts& texts) {
    const Writer w{model};
    const QString prefix = ItemOf(texts.PartitionTabs, choices.PartitionTab) + ": ";

    // Only a wall takes its captions from the wall lists; the other partition types share the
    // ceiling lists.
    const bool wall = model.PartitionType == PtWall;
    const QString f1 = wall ? ItemOf(texts.FrameTypeItems, choices.FrameTypeItem)
                            : ItemOf(texts.CeilingFrameItems, choices.CeilingFrameItem);
    const QString f2 = wall ? ItemOf(texts.Frame2TypeItems, choices.Frame2TypeItem)
                            : ItemOf(texts.CeilingFrame2Items, choices.CeilingFrame2Item);

    QString text;
    switch (model.PartitionType) {
    case PtWall:
    case PtCeiling:
    case PtFloor:
    case PtRoof:
        // The frame caption opens the text also for a single panel.
        text = f1 + " " + prefix + w.Panel(1);
        // The two tests are cumulative. Index 2 passes both and gives panel 1, cavity 0, panel 2,
        // cavity 1, panel 3; index 0 stops after panel 1.
        if (choices.PanelCountIndex >= 1)
            text += " + " + f1 + w.Cavity(model.CavityRecords[0]) + " + " + w.Panel(2);
        if (choices.PanelCountIndex >= 2)
            text += " + " + f2 + w.Cavity(model.CavityRecords[1]) + " + " + w.Panel(3);
        if (model.PartitionType == PtFloor) text += " ," + choices.FloorCoveringText;
        break;
    case PtGlazing: {
        const QString unit = w.Unit();
        const auto& L = model.LayerRecords;
        text = prefix + choices.GlazingThickness1 + unit + Q(L[GlazingPane1].Name.str());
        // Cumulative in the same way: type 2 adds the second pane here and the third below.
        // Thicknesses and gaps are the typed strings, so they are not converted or reformatted.
        if (model.GlazingType >= 1)
            text += " /" + choices.GlazingGap1 + unit + " airgap" + " / " +
                    choices.GlazingThickness2 + unit + Q(L[GlazingPane2].Name.str());
        if (model.GlazingType >= 2)
            text += " /" + choices.GlazingGap2 + unit + " airgap" + " / " +
                    choices.GlazingThickness3 + unit + Q(L[GlazingPane3].Name.str());
        break;
    }
    default: // the porous material page
        text = prefix;
        break;
    }
    // Drops whatever the switch wrote for the partition type, so a facing-only construction names
    // just the tab and the facing. This has to come before the facing is appended.
    if (choices.ConstructionKind == 6) text = prefix;

    // The facing, its thickness written as the facing-only thickness label writes it.
    const TFacingRecord& facing = model.FacingRecord;
    if (facing.Applied || model.ConstructionPage == PageFacing) {
        text += " + " + Q(facing.Absorber.Description.str()) + " ," + texts.TxtThickness + "  " +
                w.Fixed(facing.Absorber.Thickness * model.Units.LengthFactor, 15, 0) + w.Unit();
    }
    return text;
}

// Kinds that differ only in being a ceiling, floor or roof share one record, because the model
// keeps a single double and a single triple record for the three. The records must already be
// calculated; an unknown kind weighs 0.
double ConstructionMass(const TDrawingInput& model, std::uint8_t constructionKind) {
    switch (constructionKind) {
    case 0:  // single panel
    case 7:  // single floor
    case 10: // single roof
        return model.PanelRecords[0].Mass;
    case 1: // double wall
        return DoublePanelMass(model.DoublePanels[0]);
    case 2:  // double ceiling
    case 8:  // double floor
    case 11: // double roof
        return DoublePanelMass(model.DoublePanels[1]);
    case 3: // triple wall
        return TriplePanelMass(model.TriplePanels[1]);
    case 4:  // triple ceiling
    case 9:  // triple floor
    case 12: // triple roof
        return TriplePanelMass(model.TriplePanels[2]);
    case 5: // glazing: the panes that are glazed
        if (model.GlazingType == 0) {
            // A copy, so forcing the sheet count to 1 leaves the model's record as it was.
            TLayerRecord pane = model.LayerRecords[GlazingPane1];
            pane.NumberOfLinings = 1; // a pane is one sheet
            return SurfaceMass(pane);
        }
        // Double glazing uses the same record as a double wall, while a glazing type other than 0
        // or 1 counts as triple.
        if (model.GlazingType == 1) return DoublePanelMass(model.DoublePanels[0]);
        return TriplePanelMass(model.TriplePanels[0]);
    case 6: // facing only
        return AbsorberSurfaceMass(model.FacingRecord.Absorber);
    default:
        return 0.0;
    }
}

} // namespace sorvo
