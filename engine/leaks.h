// Sound transmission through one leak of a building element (a circular aperture or a slit)
// and its combination with the element by area.
//
// Two families of models:
// - Gomperts: geometry and position of the leak only (aperture and slit through a rigid
//   element, plane-wave end corrections).
// - Mechel: the leak as a short duct that may be filled with a porous absorber and closed
//   at both ends by seals of given surface mass.
//
// The leak itself is the record TLeakageParameters (enginerecords.h); what the models
// compute on the way (wavenumber tables, end corrections, impedances, the fill) lives in a
// TLeakModelState that the caller owns and passes in. Nothing here keeps state of its own.
//
// A calculation:
//     TLeakModelState state;                       // one per program, kept between runs
//     TLeakCalcOutcome out = CalcLeakTL(leak, state, partitionDimensions);
//     if (out.SlitHeightCapped) { tell the user, set the field to SlitHeightFieldText(...) }
//     CombineLeakWithPartition(leak, resultSpectrum, state.DrawLeakPicture);
//                                      // or copy leak.LeakTL and DrawLeakPicture (leak only)
//     TLeakPicture picture = MakeLeakPicture(leak, decimalSeparator);  // in the window
// Every entry point throws CalcError (LeakInputError for an unusable dimension) instead of
// letting inf or NaN through; on a throw the leak's results and the element's spectrum are
// left as they were.
#pragma once

#include "bands.h"
#include "complexz.h"
#include "enginerecords.h"
#include "numeric.h"
#include "physicalconstants.h"
#include "records.h"
#include "units.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sorvo {

// Mechel slit: the radiation series of the slit hold up to this height.
inline constexpr double kSlitHeightLimit = 0.021; // m
inline constexpr double kSlitHeightCapped = 0.02; // m, what an oversize slit is set to

inline constexpr int kLeakFineCount = 87;
using LeakFineArray = std::array<double, kLeakFineCount>;

// Three frequencies per one-third-octave band from the 16 Hz band to the 10 kHz band; group
// g (entries 3g..3g+2) belongs to band g-1 of a spectrum, so group 0 (16 Hz) is not used.
extern const LeakFineArray LeakFineFrequencies;

// A leak dimension that no model can work with.
enum class LeakDimension {
    ApertureRadius,
    ApertureDepth,
    SlitHeight,
    SlitLength,
    SlitDepth,
    FlowResistivity
};

class LeakInputError : public CalcError {
public:
    LeakInputError(LeakDimension which, const std::string& message)
        : CalcError(message), Which(which) {}
    LeakDimension Which;
};

// The English message of each case ("Leak depth must be greater than zero", ...).
std::string LeakDimensionMessage(LeakDimension which);

// Absorber fill of the Mechel models, per band.
struct TLeakFillModel {
    double RhoC = kWarmAirRhoC;
    spectrum X{};          // flow parameter 1.18 f / sigma
    ComplexSpectrum Gamma; // propagation constant, 1/m
    ComplexSpectrum Zc;    // characteristic impedance, Pa s/m
    TAbsorptionEntry Absorber;
};

struct TApertureModelState {
    ComplexZ j;       // imaginary unit, principal root of -1
    double Theta = 0; // incidence angle, rad
    spectrum x{};     // radiation argument
    spectrum R{};     // radiation resistance term 1 - 2 J1(x)/x
    spectrum X{};     // radiation reactance term
    ComplexSpectrum Zrad;
    ComplexSpectrum Z1; // end impedances with the seals
    ComplexSpectrum Z2;
    spectrum TL{};
};

struct TSlitModelState {
    ComplexZ j;
    double Theta = 0;   // rad
    double Theta2 = 0;  // rad
    double Phi = 0;     // rad
    spectrum kx{};      // wavenumber component along the slit width
    spectrum x{};       // radiation argument
    spectrum WR{};      // normalised radiation impedance, real part
    spectrum WI{};      // and imaginary part
    ComplexSpectrum ZA; // end impedances with the seals (normalised W plus j omega M)
    ComplexSpectrum ZB;
    spectrum TL{};
};

// Draws the picture of the leak. The window that shows the picture sets it; the engine calls
// it with the leak record after each calculation of the leak and never knows the window.
using TLeakPictureCallback = std::function<void(const TLeakageParameters&)>;

// Everything the leak models work with besides the leak record. Value-initialised it is
// ready for a first calculation: the Gomperts position factors start at the middle values.
struct TLeakModelState {
    // Who draws the leak's picture (none: nobody shows it).
    TLeakPictureCallback DrawLeakPicture;

    spectrum LeakBandWavelengths{};
    spectrum LeakBandWavenumbers{};
    LeakFineArray LeakFineWavelengths{};
    LeakFineArray LeakFineWavenumbers{};

    double GompertsAperturePositionFactor = 2.0; // P: middle 2, edge 1, corner 0.5
    double GompertsApertureShape = 16;           // n
    spectrum ApertureEndCorrections{};           // m
    spectrum ApertureGompertsTL{};

    double GompertsSlitPositionFactor = 1.0; // P: middle 1, edge 0.5
    double GompertsSlitShape = 8;            // n
    LeakFineArray SlitEndCorrections{};      // dimensionless
    spectrum SlitGompertsTL{};

    TApertureModelState ApertureModelState;
    TSlitModelState SlitModelState;
    TLeakFillModel LeakFillModel;
};

// --- Record ---------------------------------------------------------------------------

// Default leak: the five lengths (m), aperture, Gomperts for both kinds, position items 0,
// both fills unsealed with no seal mass and the absorber name, thickness and flow
// resistivity of `firstAbsorber` (the first entry of the working absorption list).
// mass1, mass2, APosition, SPosition and LeakSealed are kept.
void InitLeakageParameters(TLeakageParameters& leak, double slitDepth, double slitHeight,
                           double slitLength, double apertureDepth, double apertureRadius,
                           const TAbsorptionEntry& firstAbsorber);

// Maps every kind, model, position and position item outside its range (a damaged file,
// a stale record) to its default: aperture, Gomperts, middle, item 0.
void NormaliseLeakageParameters(TLeakageParameters& leak);

// Throws LeakInputError unless the dimensions of the leak of kind `leakType` are finite
// and greater than zero.
void CheckLeakDimensions(const TLeakageParameters& leak, std::uint8_t leakType);

// Fills the wavelength and wavenumber tables (c = 343 m/s) and takes the position of the
// current leak kind from its dialog item (items outside the range leave it).
void CalcLeakWavenumbers(TLeakageParameters& leak, TLeakModelState& state);

// --- Gomperts models ------------------------------------------------------------------

// End corrections of the aperture (m) at the band centres; sets the position factor and
// the shape constant.
void GompertsApertureEndCorrection(const TLeakageParameters& leak, TLeakModelState& state,
                                   spectrum& endCorrections);
// Aperture TL into state.ApertureGompertsTL (the end corrections beside it).
void GompertsApertureTL(const TLeakageParameters& leak, TLeakModelState& state);
// Slit TL into state.SlitGompertsTL (the 87 end corrections beside it).
void GompertsSlitTL(const TLeakageParameters& leak, TLeakModelState& state);

// --- Mechel models --------------------------------------------------------------------

// Radiation terms of a circular piston in a baffle at argument x > 0: the resistance term
// 1 - 2 J1(x)/x and the reactance term, by power series up to x = 5 and by their
// large-argument forms above.
double MechelRadiationResistance(double x);
double MechelRadiationReactance(double x);

// Propagation constant and characteristic impedance of the fill's absorber per band.
// Needs the band wavenumbers of `k`.
void MechelAbsorberFill(const TLeakFill& fill, const spectrum& k, TLeakFillModel& model);

void MechelApertureInit(TLeakageParameters& leak, TLeakModelState& state);
void MechelApertureTerms(const TLeakageParameters& leak, TLeakModelState& state);
// Runs the init, the fill of ApertureFill and the terms, then the duct transmission into
// state.ApertureModelState.TL.
void MechelApertureTL(TLeakageParameters& leak, TLeakModelState& state);

// Returns true when the slit was higher than kSlitHeightLimit and its height has been set
// to kSlitHeightCapped (the caller tells the user and updates the height field).
bool MechelSlitInit(TLeakageParameters& leak, TLeakModelState& state);
void MechelSlitTerms(const TLeakageParameters& leak, TLeakModelState& state);
// As MechelApertureTL for the slit (SlitFill, state.SlitModelState.TL); returns the
// result of MechelSlitInit.
bool MechelSlitTL(TLeakageParameters& leak, TLeakModelState& state);

// The capped height as the slit-height field shows it ("20.000" in millimetres).
std::string SlitHeightFieldText(const TUnitSystem& units, char sep);

// --- Transmission and combination -----------------------------------------------------

struct TLeakCalcOutcome {
    bool SlitHeightCapped = false; // see MechelSlitInit
};

// Runs the model of the current leak kind (LeakType; the leak panel keeps it equal to its
// visible page) and writes LeakArea, PartitionArea (Height x Length of the element) and
// LeakTL. Out-of-range indexes are normalised first; unusable dimensions throw before
// anything of the results is written.
TLeakCalcOutcome CalcLeakTL(TLeakageParameters& leak, TLeakModelState& state,
                            const TPartitionRecord& partition);

// Replaces every band of the element's TL `R` by the TL of element and leak together,
// 10 log10((Sl + Sp) / (Sl 10^(-TLl/10) + Sp 10^(-R/10))), then has the leak's picture
// drawn. A leak's TL beyond the range of a power ratio (thousands of dB) adds nothing. The
// leak area is not subtracted from the element's. A leak of zero area leaves R as it is. A
// failure leaves R as it was and draws nothing.
void CombineLeakWithPartition(const TLeakageParameters& leak, spectrum& R,
                              const TLeakPictureCallback& drawLeakPicture = {});

// --- Picture of the leak --------------------------------------------------------------

struct TPicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPicturePoint&, const TPicturePoint&) = default;
};

struct TPictureRGB {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const TPictureRGB&, const TPictureRGB&) = default;
};

inline constexpr TPictureRGB kLeakPictureRed{255, 0, 0};
inline constexpr TPictureRGB kLeakPictureBlack{0, 0, 0};
inline constexpr TPictureRGB kLeakPictureCream{255, 251, 240};
inline constexpr TPictureRGB kLeakPictureSilver{192, 192, 192};
inline constexpr TPictureRGB kLeakPictureGrey{160, 160, 164};

// A closed polygon filled with `Fill` and outlined in black.
struct TPictureFace {
    std::vector<TPicturePoint> Corners;
    TPictureRGB Fill;
    friend bool operator==(const TPictureFace&, const TPictureFace&) = default;
};

// A straight line in `Colour`.
struct TPictureLine {
    TPicturePoint From;
    TPicturePoint To;
    TPictureRGB Colour = kLeakPictureRed;
    friend bool operator==(const TPictureLine&, const TPictureLine&) = default;
};

enum class PictureAlign { Left, Centre, Right };

// A text whose anchor is its top edge; `Align` says whether x is its left end, its middle
// or its right end.
struct TPictureLabel {
    std::string Text;
    TPicturePoint At;
    PictureAlign Align = PictureAlign::Left;
    friend bool operator==(const TPictureLabel&, const TPictureLabel&) = default;
};

inline constexpr int kLeakPictureWidth = 257;
inline constexpr int kLeakPictureHeight = 209;

// What the leak picture shows, in pixels of a box kLeakPictureWidth x kLeakPictureHeight
// (x to the right, y downwards), drawn in this order: the box cleared, the dimension lines,
// the faces, then the labels. An aperture, or a slit in an unknown position, gives a
// cleared box only (Empty).
struct TLeakPicture {
    bool Empty = true;
    int SlitHeightPixels = 0;
    int WallDepthPixels = 0;
    double RecedingScale = 0;
    std::vector<TPictureLine> DimensionLines;
    std::vector<TPictureFace> Faces;
    TPictureLabel LengthLabel;
    TPictureLabel DepthLabel;
    TPictureLabel HeightLabel;
    friend bool operator==(const TLeakPicture&, const TLeakPicture&) = default;
};

// Pixel sizes of the picture: the slit height (from mm), the wall depth (from mm), and the
// receding scale of lengths that run into the picture (from the slit length in m).
int LeakPictureSlitHeightPixels(double heightMetres);
int LeakPictureWallDepthPixels(double depthMetres);
double LeakPictureRecedingScale(double lengthMetres);

// The picture of the current leak; labels in metric units with the decimal separator sep.
TLeakPicture MakeLeakPicture(const TLeakageParameters& leak, char sep);

// Hands the leak to whoever draws its picture, if anyone does.
void DrawLeakPicture(const TLeakageParameters& leak, const TLeakPictureCallback& draw);

} // namespace sorvo
