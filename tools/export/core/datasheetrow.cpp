/*
 * Builds the datasheet row in two steps. DatasheetValuesOf gathers plain values from the project,
 * the calculation records and two results, the construction's own and the airborne one.
 * DatasheetCells then formats these values and the user's choices through TRowWriter, where the
 * order of the calls is the order of the columns.
 */
#include "datasheetrow.h"

#include "numtext.h"
#include "sontables.h"

namespace sorvo {

namespace {

// The datasheet is read by another program: every real has '.' as its decimal separator.
std::string Fixed(double v, int precision, int decimals) {
    return FormatFixed(v, precision, decimals, '.');
}

std::string General(double v) {
    return FormatGeneral(v, 15, '.');
}

// Appends cells one after another. No cell knows its column, so a call added, dropped or moved
// shifts the columns after it.
class TRowWriter {
public:
    void Number(std::string text) { cells_.push_back({true, std::move(text)}); }
    void Number(long long value) { Number(FormatInt(value)); }
    void Text(const QString& text) { cells_.push_back({false, text.toStdString()}); }
    // A missing code still takes a cell, with empty text, so the columns behind it keep their
    // places.
    void Code(const std::optional<int>& code) { Number(code ? FormatInt(*code) : std::string()); }
    void Flag(bool on) { Number(on ? "1" : "0"); }
    // Writes 21 cells for the 50 Hz to 5 kHz bands; with three calls the row comes to 28 + 3 x 21
    // = 91 cells.
    void Bands(const spectrum& s) {
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            Number(Fixed(s[static_cast<size_t>(b)], 5, 1));
    }
    std::vector<TDatasheetCell> Take() { return std::move(cells_); }

private:
    std::vector<TDatasheetCell> cells_;
};

QString ItemText(const char* const* items, int count, int item) {
    // An item of -1 or past the end gives an empty string, which matches no code later.
    return item >= 0 && item < count ? QString::fromLatin1(items[item]) : QString();
}

} // namespace

TAirborneResult AirborneOf(const TCalcResults& results) {
    return {results.ResultSpectrum, results.Rating, results.HasResult};
}

TDatasheetValues DatasheetValuesOf(const TProjectData& project, const TCalcRecords& calc,
                                   const TCalcResults& results, const TAirborneResult& airborne) {
    TDatasheetValues v;
    const TLayerRecord& first = project.LayerRecords[0];
    v.FirstLayerColour = first.colour;
    v.FirstLayerName = QString::fromStdString(first.Name.str());
    v.FirstLayerLossFactor = first.eta;
    v.CriticalFrequency = calc.PanelRecords[0].CriticalFreq;
    v.ThicknessMetres = project.PartitionDimensions.ElementThickness;
    v.SurfaceMass = project.PartitionDimensions.TotalSurfaceMass;
    // The two results are tested separately: for a floor, this one holds the impact calculation
    // and `airborne` the ceiling's.
    if (results.HasResult) {
        const TRatingState& r = results.Rating;
        v.RatingValue = r.RatingValue;
        if (r.RatingKind == RatingLnw) v.RatingCI = r.RatingCI;
        if (IsFloorKind(results.ConstructionKind)) v.ImpactLevel = results.ResultSpectrum;
    }
    if (airborne.HasResult) {
        v.TransmissionLoss = airborne.TransmissionLoss;
        // Tests the airborne rating, not the construction's own: a floor rated by Ln,w still gets
        // C and Ctr when its ceiling calculation was rated by Rw.
        if (airborne.Rating.RatingKind == RatingRw) {
            v.RatingC = airborne.Rating.RatingC;
            v.RatingCtr = airborne.Rating.RatingCtr;
        }
    }
    return v;
}

std::vector<TDatasheetCell> DatasheetCells(const TDatasheetChoices& choices,
                                           const TDatasheetValues& v) {
    // The code is found through the item's text because list positions and codes differ: type item
    // 8 is Window, whose code is 9.
    const QString type = ItemText(TypeItems().data(), kTypeItemCount, choices.TypeItem);
    const QString subType = ItemText(SubTypeItems().data(), kSubTypeItemCount, choices.SubTypeItem);
    const std::string thickness = Fixed(v.ThicknessMetres * 1000, 4, 0);
    TRowWriter row;
    row.Code(SONTypeCode(type));
    row.Text(type);
    row.Code(SONSubTypeCode(subType));
    row.Text(subType);
    row.Number(2);
    row.Text(QStringLiteral("SORVO Catalog"));
    // Red is the lowest byte of the colour: 0x0000FF gives 255, 0, 0.
    row.Number(v.FirstLayerColour & 0xFF);
    row.Number((v.FirstLayerColour >> 8) & 0xFF);
    row.Number((v.FirstLayerColour >> 16) & 0xFF);
    row.Text(choices.Descriptor);
    row.Flag(choices.LightElement);
    row.Flag(choices.DoubleWall);
    row.Flag(choices.ElasticBands);
    row.Number(Fixed(v.CriticalFrequency, 4, 0));
    row.Number(General(v.FirstLayerLossFactor));
    row.Number(thickness);
    row.Number(General(v.SurfaceMass));
    row.Number(General(v.SurfaceMass));
    row.Number(v.RatingValue);
    row.Number(v.RatingC);
    row.Number(v.RatingCtr);
    row.Number(0);
    row.Number(Fixed(v.RatingCI, 2, 0));
    row.Bands(v.TransmissionLoss);
    row.Bands(v.TransmissionLoss);
    row.Bands(v.ImpactLevel);
    row.Number(thickness);
    row.Number(0);
    row.Number(0);
    row.Number(10);
    row.Text(v.FirstLayerName);
    return row.Take();
}

} // namespace sorvo
