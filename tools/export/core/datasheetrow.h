// The one row of the datasheet: 91 cells, each a number or a text, built from what the user
// chose in the export window and the construction's values. Reals are written with '.'
// whatever the user's number format.
#pragma once

#include "bands.h"
#include "calcoutput.h"
#include "entries.h"
#include "project.h"

#include <QString>

#include <string>
#include <vector>

namespace sorvo {

inline constexpr int kDatasheetCellCount = 91;

// What the export window lets the user choose.
struct TDatasheetChoices {
    int TypeItem = -1;    // item of the type list, -1 none
    int SubTypeItem = -1; // item of the sub-type list, -1 none
    QString Descriptor;
    bool LightElement = false;
    bool DoubleWall = false;
    bool ElasticBands = false;
};

// The airborne result a datasheet carries: the construction's own, or for a floor that of
// the same construction calculated as a ceiling.
struct TAirborneResult {
    spectrum TransmissionLoss{};
    TRatingState Rating;
    bool HasResult = false;
};

// The construction's values the row is made of.
struct TDatasheetValues {
    TColour FirstLayerColour = 0;
    QString FirstLayerName;
    double FirstLayerLossFactor = 0;
    double CriticalFrequency = 0; // first panel, Hz
    double ThicknessMetres = 0;   // as the drawing measures the construction
    double SurfaceMass = 0;       // kg/m2, as the calculation left it
    int RatingValue = 0;
    int RatingC = 0; // Rw's terms of the airborne result; 0 under other ratings
    int RatingCtr = 0;
    double RatingCI = 0; // Ln,w's term; 0 under other ratings
    spectrum TransmissionLoss{};
    spectrum ImpactLevel{}; // zero unless the construction is a floor
};

// The values of the construction as last calculated. `airborne` is the transmission loss to
// write (see TAirborneResult). Only a floor's calculation gives impact values: any other
// construction writes zeros there, and none carries the terms of a rating it was not rated
// by. A construction without a result writes zeros for its result and rating.
TDatasheetValues DatasheetValuesOf(const TProjectData& project, const TCalcRecords& calc,
                                   const TCalcResults& results, const TAirborneResult& airborne);

// The airborne result of a calculation as it stands.
TAirborneResult AirborneOf(const TCalcResults& results);

struct TDatasheetCell {
    bool Number = true;
    std::string Text; // UTF-8
    friend bool operator==(const TDatasheetCell&, const TDatasheetCell&) = default;
};

// The 91 cells in order: type code and name, sub-type code and name, 2, "SORVO Catalog",
// the colour's red, green and blue, the descriptor, the three flags (light, double, elastic),
// critical frequency, loss factor, thickness (mm), the surface mass twice, the rating, C, Ctr,
// 0, CI, the transmission loss 50 Hz to 5 kHz twice, the impact level in the same bands, the
// thickness again, 0, 0, 10 and the first layer's name. A type or sub-type that matches no
// code gives an empty code cell.
std::vector<TDatasheetCell> DatasheetCells(const TDatasheetChoices& choices,
                                           const TDatasheetValues& values);

} // namespace sorvo
