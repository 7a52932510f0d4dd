/*
 * Turns a frame code into a double-leaf model with a spacing rule, and runs that model. A caller
 * takes a TFrameModel from the wall or the ceiling table, has FrameModelSpacing turn its rule into
 * metres, and hands both to CalcFramedDoublePanel. That last step uses the spacing as given, so it
 * has to come from the same TFrameModel.
 */
#include "framemodels.h"

namespace sorvo {

namespace {

// FixedSpacing stays 0, which lets FrameModelSpacing fall through to the factor.
TFrameModel Times(DoubleLeafModel model, double factor) {
    TFrameModel m;
    m.Model = model;
    m.SpacingFactor = factor;
    return m;
}

TFrameModel Fixed(DoubleLeafModel model, double spacing) {
    TFrameModel m;
    m.Model = model;
    m.FixedSpacing = spacing;
    return m;
}

TFrameModel FreeModel() {
    TFrameModel m;
    m.Model = DoubleLeafModel::Free;
    return m;
}

} // namespace

TFrameModel WallFrameModel(std::uint8_t code) {
    using enum DoubleLeafModel;
    switch (code) {
    case 0:
    case 7:
    case 8:
        return FreeModel();
    case 1: {
        TFrameModel m = Times(Line, 1.0);
        m.PointForMembrane = true;
        return m;
    }
    case 2:
        return Fixed(Line, 2.7);
    case 3:
        return Times(Line, 8.0);
    case 4:
        return Times(SteelStud, 1.0);
    case 5:
        return Times(Point, 1.0);
    case 6:
        return Times(Line, 25.0);
    case 10:
    case 11:
        return Times(Line, 50.0);
    case 12:
        return Times(SteelStud, 4.5);
    case 13:
        return Times(Line, 1.5);
    case 15:
        return Times(SteelStud, 5.0);
    case 16:
        return Times(SteelStud, 2.5);
    case 17:
        return Times(Line, 2.0);
    case 18:
        return Times(Point, 2.0);
    case 19:
        return Times(Line, 4.3);
    default:
        return TFrameModel{};
    }
}

// Code 2 means 10 stud spacings here but a fixed 2.7 m for a wall, so a code has to be looked up
// in its own element's table.
TFrameModel CeilingFrameModel(std::uint8_t code) {
    using enum DoubleLeafModel;
    switch (code) {
    case 0:
    case 7:
        return FreeModel();
    case 1:
        return Times(Line, 1.0);
    case 2:
        return Times(Line, 10.0);
    case 4:
        return Fixed(Line, 12.0);
    case 5: {
        TFrameModel m;
        m.Model = Point;
        // SpacingFactor stays 0 for this code; without the flag the spacing would come out as 0.
        m.WallRecordSpacing = true;
        return m;
    }
    case 10:
        return Times(Line, 25.0);
    case 17:
        return Times(Line, 2.0);
    default:
        return TFrameModel{};
    }
}

double FrameModelSpacing(const TFrameModel& frame, double studSpacing, double wallStudSpacing) {
    if (frame.Model == DoubleLeafModel::None || frame.Model == DoubleLeafModel::Free) return 0.0;
    // A fixed spacing wins over the wall record's, and that over the multiple: ceiling code 4
    // gives 12 m whatever the studs, code 10 with studs every 0.6 m gives 15 m.
    if (frame.FixedSpacing > 0.0) return frame.FixedSpacing;
    if (frame.WallRecordSpacing) return wallStudSpacing;
    return frame.SpacingFactor * studSpacing;
}

void CalcFramedDoublePanel(const TFrameModel& frame, TDoublePanelRecord& record, spectrum& R,
                           double spacing, TEngineContext& ctx, double facingMass) {
    switch (frame.Model) {
    case DoubleLeafModel::None:
        return;
    case DoubleLeafModel::Free:
        CalcDoublePanelTL(record, R, ctx, facingMass);
        return;
    case DoubleLeafModel::Line:
        CalcDoublePanelLineConnected(record, R, spacing, ctx, facingMass);
        // The point model runs second, on the R and record that the line model has left, so the
        // order matters. Among the table entries only wall code 1 sets this flag.
        if (frame.PointForMembrane && (record.LiningKind1 == kMembraneLiningKind ||
                                       record.LiningKind2 == kMembraneLiningKind))
            CalcDoublePanelPointConnected(record, R, spacing, ctx, facingMass);
        return;
    case DoubleLeafModel::SteelStud:
        CalcDoublePanelSteelStudConnected(record, R, spacing, ctx, facingMass);
        return;
    case DoubleLeafModel::Point:
        CalcDoublePanelPointConnected(record, R, spacing, ctx, facingMass);
        return;
    }
}

} // namespace sorvo
