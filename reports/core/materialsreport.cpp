/*
 * Builds and prints the report of the materials editor's lists: one table of materials, glazing,
 * profiles, floor coverings or absorbers, chosen by the tab. MaterialsReportInputOf copies the
 * chosen rows, texts, units and settings into one input record, and DrawMaterialsReport prints the
 * head of the first page from it and hands the table to TMaterialsPages. There, Rows walks down
 * the entries, turns the page when it is full and repeats the logo and the table header. Every
 * entry printer returns the height it used, which places the next entry. Caption offsets and value
 * offsets are separate numbers that must agree, so a column is moved in both places.
 */
#include "materialsreport.h"
#include "uitexts_reportpages.h"
#include "uitexts_shared.h"

#include "editorfiles.h"
#include "numtext.h"
#include "pagefurniture.h"
#include "printroutine.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace sorvo {

namespace {

// Page heights of the table header: its top edge, and the rule between the captions and the
// entries.
constexpr int kHeaderTop = 455;
constexpr int kHeaderRule = 555;
// Height of one printed line in the tables other than the floor coverings'. An entry of several
// lines returns a multiple of it, such as 4 * 45 = 180 for a material with a core.
constexpr int kRowStep = 45;
constexpr int kFloorLine = 55;
// The table's right-hand rule, from x.
constexpr int kTableRight = 1830;
// The floor coverings' two groups of columns (the covering's, the underlay's), from x, and
// the display and colour columns in a group: room for each heading in every language.
constexpr int kCoverGroup = 880;
// The underlay's colour column starts at 1355 + 325 = 1680, which leaves 150 up to the right-hand
// rule at 1830.
constexpr int kUnderlayGroup = 1355;
constexpr int kGroupDisplay = 170;
constexpr int kGroupColour = 325;

// The regions by their identifiers, in the order of CountrySetting.
constexpr std::array<const char*, kRegionCount> kRegionIdentifiers = {
    "Australia", "Belgium", "Chile", "China",          "France",     "Germany", "HongKong",
    "India",     "Italy",   "Korea", "TheNetherlands", "NewZealand", "Poland",  "Spain",
    "Sweden",    "UK",      "USA"};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; a value outside the listed kinds gives an empty text.
QString KindText(const TUiTexts& t, MatType kind) {
    switch (kind) {
    case MatType::Isotropic:
        return t.Shared->TxtIsotropic;
    case MatType::Orthotropic:
        return t.Shared->TxtOrthotropic;
    case MatType::ElasticCore:
        return t.Shared->TxtElasticCore;
    case MatType::InElasticCore:
        return t.Shared->TxtInelasticCore;
    case MatType::Trapezoidal:
        return t.Shared->TxtTrapezoidal2;
    case MatType::Corrugated:
        return t.Shared->TxtCorrugated;
    }
    return {};
}

// Takes any of the entries' bounded string types, as long as it offers str().
template <class Bounded> QString Name(const Bounded& b) {
    return QString::fromStdString(b.str());
}

struct TColumns {
    int X = 0;
    int Right = 0; // x + 1830
};

// Prints the table over as many pages as it needs. It keeps references to the canvas and the
// input, so both must outlive it; DrawMaterialsReport uses it as a temporary within one statement.
// Header and Close draw the frame between them: Header the top and the upper part of the sides,
// Close the sides down to the last entry and the bottom rule.
class TMaterialsPages {
public:
    TMaterialsPages(TReportCanvas& c, const TMaterialsReportInput& in, const TPageConstants& page)
        : c_(c), in_(in), page_(page), x_(page.X) {}

    // Picks the list, the first entry's height, the page limit in units of PageDepthUnit and the
    // entry printer for the tab. The glazing tab reads Materials too, since MaterialsReportInputOf
    // stores glazing rows there. An unknown tab prints no table.
    void Draw() {
        switch (in_.Tab) {
        case TabMaterials:
            Rows(static_cast<int>(in_.Materials.size()), 580, 8.2, [this](int i, int y) {
                return Material(in_.Materials[static_cast<size_t>(i)], y);
            });
            break;
        case TabGlazing:
            Rows(static_cast<int>(in_.Materials.size()), 580, 9, [this](int i, int y) {
                return Glazing(in_.Materials[static_cast<size_t>(i)], y);
            });
            break;
        case TabProfiles:
            Rows(static_cast<int>(in_.Profiles.size()), 580, 9,
                 [this](int i, int y) { return Profile(in_.Profiles[static_cast<size_t>(i)], y); });
            break;
        case TabFloorCovers:
            Rows(static_cast<int>(in_.FloorCovers.size()), 590, 8.5, [this](int i, int y) {
                return FloorCover(in_.FloorCovers[static_cast<size_t>(i)], y);
            });
            break;
        case TabAbsorption:
            Rows(static_cast<int>(in_.Absorbers.size()), 580, 9, [this](int i, int y) {
                return Absorber(in_.Absorbers[static_cast<size_t>(i)], y);
            });
            break;
        default:
            break;
        }
    }

private:
    // Entries down the pages; `draw` prints one at y and gives the step to the next.
    template <class F> void Rows(int count, int first, double depthUnits, F draw) {
        // The limit is compared with the height at which the last entry began, not with the next
        // free height. An entry may thus start or end below the limit, and the page turns only
        // before the one after it; the limit must leave room for that.
        const int full = RoundInt(depthUnits * page_.PageDepthUnit);
        Header();
        int previous = 535;
        int y = first;
        for (int i = 0; i < count; ++i) {
            if (i > 0 && previous >= full) {
                // The order matters: the frame is closed while the old page is still current, and
                // the logo and table header are drawn after the new page has begun. The title,
                // file and region lines are not repeated.
                Close(y);
                c_.NewPage();
                BeginReportPage(c_);
                DrawLogo(c_, x_, LoadReportLogo(in_.UseCustomLogo, in_.ProgramFolder));
                Header();
                y = first;
            }
            // Reset for every entry, because printers such as Glazing and Profile write the name
            // without setting a size themselves.
            c_.Font.Size = 8;
            const int step = draw(i, y);
            previous = y;
            y += step;
        }
        // An empty list still gets a closed frame, ending at the height where Header stopped the
        // side rules.
        Close(count > 0 ? y : HeaderBottom());
    }

    // The side rules down to `bottom` and the rule that closes them.
    void Close(int bottom) {
        // The pen is set here again because the entry printers may have changed it.
        c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
        Line(x_ - 25, kHeaderTop, x_ - 25, bottom);
        Line(x_ + 1830, kHeaderTop, x_ + 1830, bottom);
        Line(x_ - 25, bottom, x_ + 1830, bottom);
    }

    // Where the side rules of the header end, and where the whole frame ends if there are no
    // entries. The floor coverings need the deepest one, 745, as their entries take three lines.
    int HeaderBottom() const {
        switch (in_.Tab) {
        case TabMaterials:
            return 640;
        case TabFloorCovers:
            return 745;
        default:
            return 600;
        }
    }

    void Line(int x1, int y1, int x2, int y2) {
        c_.MoveTo(x1, y1);
        c_.LineTo(x2, y2);
    }

    // A caption of the table's header: its column, its row (0 or 1) and its size.
    struct TCaption {
        int Offset = 0;
        int Row = 0;
        QString Text;
        double Size = 8;
    };

    void Caption(int offset, const QString& first, const QString& second) {
        // An empty text adds no caption, so it does not narrow the one to its left. In the
        // materials table the first row is empty above damping, and the modulus heading may run on
        // to the frame.
        if (!first.isEmpty()) captions_.push_back({offset, 0, first});
        if (!second.isEmpty()) captions_.push_back({offset, 1, second});
    }

    // Each caption stays left of the next one on its row (the frame for the last).
    void DrawCaptions() {
        // The width ends 10 before the next caption on the same row. In the materials table the
        // type at 625 is followed by the thickness at 800, which gives 800 - 625 - 10 = 165; the
        // colour at 1710 has only the frame after it and gets 1830 - 1710 - 10 = 110. The captions
        // may be added in any order.
        for (const TCaption& k : captions_) {
            int next = kTableRight;
            for (const TCaption& other : captions_)
                if (other.Row == k.Row && other.Offset > k.Offset)
                    next = std::min(next, other.Offset);
            c_.Font.Size = k.Size;
            c_.TextOutFitted(x_ + k.Offset, kHeaderTop + 15 + 40 * k.Row, k.Text,
                             next - k.Offset - 10, 6);
        }
        // Header runs once per page and fills the list anew; without this, the next page would
        // draw the old captions a second time.
        captions_.clear();
        c_.Font.Size = 8;
    }

    void Header() {
        const TUiTexts& t = in_.Texts;
        const TUnitSystem& u = in_.Units;
        const QString thickness = Text(u.ThicknessLabel);
        const QString density = Text(u.DensityLabel);
        // A clear brush keeps the texts from painting a background; Swatch leaves a solid white
        // one behind.
        c_.Brush.Style = TBrushStyle::Clear;
        c_.Font.Size = 11;
        QString title;
        switch (in_.Tab) {
        case TabMaterials:
            title = t.Shared->TxtMaterials;
            break;
        case TabProfiles:
            title = t.Shared->TxtProfile;
            break;
        case TabGlazing:
            title = in_.GlazingTitle;
            break;
        case TabFloorCovers:
            title = t.Shared->TxtFloorCover;
            break;
        default:
            title = in_.AbsorberTitle;
            break;
        }
        c_.TextOut(x_, 500, title);
        // The unit stands 10 further left than its heading. As captions are fitted row by row,
        // this also narrows the thickness unit at 800 to 965 - 800 - 10 = 155, while its heading
        // keeps 165.
        const auto densityColumn = [&](int offset) {
            captions_.push_back({offset, 0, t.Shared->TxtDensityText});
            captions_.push_back({offset - 10, 1, density});
        };
        switch (in_.Tab) {
        case TabMaterials:
            Caption(625, t.ReportPages->TxtType, {});
            Caption(800, t.Shared->TxtThickness, thickness);
            densityColumn(975);
            Caption(1150, t.Shared->TxtYoungsModulus, Text(u.ModulusLabel));
            Caption(1400, {}, t.Shared->TxtDamping);
            Caption(1570, {}, t.ReportPages->TxtDisplay);
            Caption(1710, {}, t.Shared->TxtColour);
            break;
        case TabProfiles:
            Caption(700, {}, t.ReportPages->TxtType);
            Caption(1000, in_.HeightCaption, thickness);
            Caption(1200, in_.PeriodCaption, thickness);
            Caption(1400, t.Shared->TxtRibWidth, thickness);
            Caption(1600, t.Shared->TxtRibValley, thickness);
            break;
        case TabGlazing:
            Caption(800, t.Shared->TxtThickness, thickness);
            densityColumn(975);
            Caption(1150, t.Shared->TxtYoungsModulus, Text(u.ModulusLabel));
            Caption(1400, {}, t.Shared->TxtDamping);
            Caption(1570, {}, t.ReportPages->TxtDisplay);
            Caption(1710, {}, t.Shared->TxtColour);
            break;
        case TabFloorCovers:
            // A group of columns each for the covering and its underlay: the group's name over
            // its thickness, display and colour.
            for (const auto& [group, name] : std::array<std::pair<int, QString>, 2>{
                     {{kCoverGroup, t.Shared->TxtFloorCover},
                      {kUnderlayGroup, t.ReportPages->TxtUnderlay}}}) {
                Caption(group, name, {});
                // Pushed directly instead of through Caption, because these take size 7 to fit the
                // narrow columns of a group, and Caption leaves the default of 8.
                captions_.push_back(
                    {group, 1, t.Shared->TxtThickness + QStringLiteral(" ") + thickness, 7});
                captions_.push_back({group + kGroupDisplay, 1, t.ReportPages->TxtDisplay, 7});
                captions_.push_back({group + kGroupColour, 1, t.Shared->TxtColour, 7});
            }
            break;
        default:
            Caption(800, t.Shared->TxtThickness, thickness);
            densityColumn(975);
            Caption(1150, t.Shared->TxtFlowResistivity2, Text(u.FlowResistivityLabel));
            Caption(1570, {}, t.ReportPages->TxtDisplay);
            Caption(1710, {}, t.Shared->TxtColour);
            break;
        }
        DrawCaptions();
        c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
        // No bottom rule is drawn here: the sides stay open until Close knows where the last entry
        // ended.
        const int bottom = HeaderBottom();
        Line(x_ - 25, kHeaderTop, x_ + 1830, kHeaderTop);
        Line(x_ + 1830, kHeaderTop, x_ + 1830, bottom);
        Line(x_ - 25, kHeaderRule, x_ + 1830, kHeaderRule);
        Line(x_ - 25, kHeaderTop, x_ - 25, bottom);
        c_.Font.Size = 8;
    }

    // Lengths are stored in metres; the factor turns them into the unit shown in the caption, with
    // the decimals of the unit system.
    QString Length(double metres) const {
        return Text(FormatFixed(metres * in_.Units.LengthFactor, 6, in_.Units.DisplayDecimals,
                                in_.DecimalSeparator));
    }
    // One decimal fewer than lengths; the max keeps the count from going below zero when the unit
    // system shows none.
    QString Density(double v) const {
        return Text(FormatFixed(v * in_.Units.DensityFactor, 6,
                                std::max(0, in_.Units.DisplayDecimals - 1), in_.DecimalSeparator));
    }
    // Scaled down by 1e9 to match the column's caption: with a factor of 1, 7e10 prints as 70 with
    // three decimals.
    QString Modulus(double v) const {
        return Text(FormatFixed(v * in_.Units.ModulusFactor / 1e9, 6, 3, in_.DecimalSeparator));
    }
    // Cores are far softer than skins, so they are scaled by 1e6 and not 1e9: with a factor of 1,
    // 2.5e6 prints as 2.5. The column's caption names the other scale, so the unit is written
    // beside the value.
    QString CoreModulus(double v) const {
        return Text(FormatFixed(v * in_.Units.ModulusFactor / 1e6, 6, 1, in_.DecimalSeparator)) +
               QStringLiteral(" ") + Text(in_.Units.StressLabel);
    }
    QString Fixed3(double v) const { return Text(FormatFixed(v, 6, 3, in_.DecimalSeparator)); }
    // Profile dimensions have one decimal whatever DisplayDecimals says, unlike Length.
    QString Dimension(double metres) const {
        return Text(FormatFixed(metres * in_.Units.LengthFactor, 4, 1, in_.DecimalSeparator));
    }

    // The colour and the texture over it (texture 0, solid, shows the colour alone), and the
    // colour's number beside it.
    void Swatch(int cx, int top, TColour colour, std::int32_t texture, int numberOffset) {
        // The solid rectangle has to come first: the texture is a black pattern drawn over it in
        // the same place, and the colour shows through between its lines. numberOffset counts from
        // cx, so 1570 + 140 puts the number under the colour caption at 1710. The font ends at
        // size 8, so a caller that wants 7 must set it again after each swatch.
        c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
        c_.Brush = {colour, TBrushStyle::Solid};
        c_.Rectangle(cx - 5, top, cx + 100, top + 41);
        if (texture != 0) {
            c_.Brush = {kPageBlack, BrushStyleOfTexture(texture)};
            c_.Rectangle(cx - 5, top, cx + 100, top + 41);
        }
        c_.Brush = {kPageWhite, TBrushStyle::Solid};
        c_.Font.Size = 7;
        c_.TextOut(cx + numberOffset, top + 4, Text(FormatInt(colour)));
        c_.Font.Size = 8;
    }

    // The four value columns shared by materials, core layers and glazing; the offsets match the
    // captions in Header. The modulus comes in as text because skins and cores format it
    // differently.
    void Values(int y, double thickness, double density, const QString& modulus, double eta) {
        c_.Font.Size = 8;
        c_.TextOut(x_ + 800, y, Length(thickness));
        c_.TextOut(x_ + 975, y, Density(density));
        c_.TextOut(x_ + 1150, y, modulus);
        c_.TextOut(x_ + 1400, y, Fixed3(eta));
    }

    int Material(const TMaterialEntry& e, int y) {
        const TUiTexts& t = in_.Texts;
        // A long name keeps left of the kind.
        c_.TextOutFitted(x_, y, Name(e.Name), 625 - 10, 6);
        // An entry without a name is printed as a blank line and still takes its height, so gaps
        // in the list stay visible.
        if (e.Name.str().empty()) return kRowStep;
        const MatType kind = e.Kind();
        // The kind as the editor's kind list names it, in the user's language.
        c_.TextOutFitted(x_ + 625, y, KindText(t, kind), 800 - 625 - 10, 6);
        // A cored material takes four lines: name and kind, then side A, the core and side B at
        // 45, 90 and 135. Side A is stored in the entry's own fields, the core and side B in its
        // Core record. The swatches sit 4 above their text line.
        if (kind == MatType::ElasticCore || kind == MatType::InElasticCore) {
            const TCoreRecord& core = e.Core;
            c_.Font.Size = 7;
            c_.TextOut(x_ + 300, y + 45, t.Shared->TxtSideA);
            Values(y + 45, e.thickness, e.Density, Modulus(e.YoungsModulus), e.eta);
            Swatch(x_ + 1570, y + 41, e.colour, e.Texture, 140);
            c_.Font.Size = 7;
            c_.TextOut(x_ + 300, y + 90,
                       t.Shared->TxtCore + QStringLiteral("  (") + t.Shared->TxtPlateauHeight +
                           QStringLiteral(" ") +
                           Text(FormatFixed(core.Plateau, 6, in_.Units.DisplayDecimals,
                                            in_.DecimalSeparator)) +
                           QStringLiteral(" dB)"));
            // The core's modulus goes through CoreModulus, the two skins' through Modulus;
            // swapping them would misstate the values a thousandfold.
            Values(y + 90, core.T, core.Density, CoreModulus(core.E), core.eta);
            Swatch(x_ + 1570, y + 86, core.colour, core.Texture, 140);
            c_.Font.Size = 7;
            c_.TextOut(x_ + 300, y + 135, t.Shared->TxtSideB);
            Values(y + 135, core.SkinT2, core.Density2, Modulus(core.YoungsModulus2), core.eta2);
            Swatch(x_ + 1570, y + 131, core.SkinT2Colour, core.SkinT2Texture, 140);
            return 4 * kRowStep;
        }
        Values(y, e.thickness, e.Density, Modulus(e.YoungsModulus), e.eta);
        Swatch(x_ + 1570, y - 4, e.colour, e.Texture, 140);
        // Flat materials end after one line. The two profiled kinds go on with a line of captions
        // at y + 45 and one of dimensions at y + 90, hence the step of three lines.
        if (kind != MatType::Trapezoidal && kind != MatType::Corrugated) return kRowStep;
        // The material's own profile.
        const TProfileEntry& p = e.Profile;
        c_.Font.Size = 7;
        c_.TextOut(x_ + 300, y + 90,
                   t.Shared->TxtProfile + QStringLiteral(" ") + t.Shared->TxtDimensions +
                       QStringLiteral(" ") + Text(in_.Units.ThicknessLabel));
        c_.TextOut(x_ + 800, y + 45, in_.HeightCaption);
        c_.TextOut(x_ + 975, y + 45, in_.PeriodCaption);
        // Only a trapezoidal profile has a rib width and valley; a corrugated one is described by
        // height and period alone. The same test guards the values below and has to stay in step
        // with this one.
        if (kind == MatType::Trapezoidal) {
            c_.TextOut(x_ + 1150, y + 45, t.Shared->TxtRibWidth);
            c_.TextOut(x_ + 1400, y + 45, t.Shared->TxtRibValley);
        }
        c_.Font.Size = 8;
        c_.TextOut(x_ + 800, y + 90, Dimension(p.RibH));
        c_.TextOut(x_ + 975, y + 90, Dimension(p.RibL));
        if (kind == MatType::Trapezoidal) {
            c_.TextOut(x_ + 1150, y + 90, Dimension(p.RibW));
            c_.TextOut(x_ + 1400, y + 90, Dimension(p.RibV));
        }
        return 3 * kRowStep;
    }

    int Glazing(const TMaterialEntry& e, int y) {
        c_.TextOut(x_, y, Name(e.Name));
        if (e.Name.str().empty()) return kRowStep;
        // The same columns as a plain material, but without a kind, as this tab's header has no
        // type caption.
        Values(y, e.thickness, e.Density, Modulus(e.YoungsModulus), e.eta);
        Swatch(x_ + 1570, y - 4, e.colour, e.Texture, 140);
        return kRowStep;
    }

    int Profile(const TProfileEntry& e, int y) {
        const TUiTexts& t = in_.Texts;
        c_.TextOut(x_, y, Name(e.Name));
        if (e.Name.str().empty()) return kRowStep;
        // Every type below 4 counts as flat; a type above 5 leaves the column empty.
        const QString kind = e.Type < 4    ? t.Shared->TxtFlat
                             : e.Type == 4 ? t.Shared->TxtTrapezoidal
                             : e.Type == 5 ? t.Shared->TxtCorrugations
                                           : QString();
        c_.TextOut(x_ + 700, y, kind);
        c_.TextOut(x_ + 1000, y, Dimension(e.RibH));
        c_.TextOut(x_ + 1200, y, Dimension(e.RibL));
        c_.TextOut(x_ + 1400, y, Dimension(e.RibW));
        c_.TextOut(x_ + 1600, y, Dimension(e.RibV));
        return kRowStep;
    }

    int FloorCover(const TFloorCoverEntry& e, int y) {
        const TUiTexts& t = in_.Texts;
        // A long name keeps left of the covering's columns.
        c_.TextOutFitted(x_, y, Name(e.Description), kCoverGroup - 10, 6);
        if (e.Description.str().empty()) return kFloorLine;
        c_.TextOut(x_ + kCoverGroup, y, Length(e.Thickness));
        c_.TextOut(x_ + kUnderlayGroup, y, Length(e.UnderLayThickness));
        // Distance from a group's display column to its colour column, 325 - 170 = 155, so that
        // the number lands under the colour caption.
        const int number = kGroupColour - kGroupDisplay;
        Swatch(x_ + kCoverGroup + kGroupDisplay, y - 4, e.Colour, e.Texture, number);
        Swatch(x_ + kUnderlayGroup + kGroupDisplay, y - 4, e.UnderlayColour, e.UnderlayTexture,
               number);
        c_.Font.Size = 7;
        // Both row labels are held to 410, because the first band's column begins at 420.
        c_.TextOutFitted(x_, y + 53, t.Shared->TxtFrequency + QStringLiteral(" (Hz)"), 410, 5);
        c_.TextOutFitted(x_, y + 90, t.Shared->TxtReductionOfImpactSound, 410, 5);
        // i counts the printed columns, 66 apart, while band indexes the data: the third column
        // stands at 420 + 132 = 552 and shows band kFirstShownBand + 2.
        for (int i = 0; i <= kLastShownBand - kFirstShownBand; ++i) {
            const int band = kFirstShownBand + i;
            const std::string_view label = BandLabel(band);
            c_.Font.Size = 7;
            // The label is a string view, which need not end in a null character, so its length is
            // passed along.
            c_.TextOut(x_ + 420 + 66 * i, y + 53,
                       QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
            c_.Font.Size = 8;
            c_.TextOut(x_ + 420 + 66 * i, y + 90,
                       Text(FormatGeneral(e.ImpactSoundReduction[static_cast<size_t>(band)], 15,
                                          in_.DecimalSeparator)));
        }
        c_.Pen = {kPageBlack, 1, TPagePenStyle::Solid};
        // Parts this covering from the next one, which starts at y + 165, three lines of 55
        // further down.
        Line(x_ - 25, y + 135, x_ + 1830, y + 135);
        return 3 * kFloorLine;
    }

    // The thickness and density columns are those of the materials, but 1150 holds the flow
    // resistivity here and there is no damping column.
    int Absorber(const TAbsorptionEntry& e, int y) {
        c_.TextOut(x_, y, Name(e.Description));
        if (e.Description.str().empty()) return kRowStep;
        c_.TextOut(x_ + 800, y, Length(e.Thickness));
        c_.TextOut(x_ + 975, y, Density(e.Density));
        c_.TextOut(x_ + 1150, y, Fixed3(e.FlowResistivity));
        Swatch(x_ + 1570, y - 4, e.colour, e.Texture, 140);
        return kRowStep;
    }

    TReportCanvas& c_;
    const TMaterialsReportInput& in_;
    TPageConstants page_;
    int x_;
    // Filled by Header and emptied by DrawCaptions, so it is empty between pages.
    std::vector<TCaption> captions_;
};

QString ListFileOf(const TFileLocations& files, int tab, bool userList) {
    // The tab has two files, one for the user's list and one for the library; userList decides
    // which is named in the report.
    const TTabFiles f = TabFiles(files, tab);
    return userList ? f.User : f.Library;
}

} // namespace

QString MaterialsRegionsText(const TRegionState& regions, bool userList, const TUiTexts& texts) {
    // The order decides: a user list belongs to no region, so it wins over the flags, and "all
    // regions" wins over the single ones.
    if (userList) return texts.Shared->TxtUserList;
    if (regions.RegionAll) return texts.Shared->TxtAllRegions;
    QString text;
    // Each set flag adds a space and its identifier, so two regions give a text such as " UK USA",
    // with a leading space, and no flags give an empty one. The identifiers are not translated.
    for (int r = 0; r < kRegionCount; ++r)
        if (regions.RegionFlags[static_cast<size_t>(r)])
            text += QStringLiteral(" ") +
                    QString::fromLatin1(kRegionIdentifiers[static_cast<size_t>(r)]);
    return text;
}

TMaterialsReportInput MaterialsReportInputOf(const TMaterialsEditorState& state, int tab,
                                             const std::vector<int>& rows, const TSession& session,
                                             const TReportEnvironment& env) {
    TMaterialsReportInput r;
    r.ReportTexts = session.ReportTexts;
    r.Texts = session.Texts;
    r.Title = session.Texts.Shared->TxtSorvoMaterialsEditor;
    r.UseCustomLogo = session.Settings.UseCustomLogo;
    r.ProgramFolder = env.ProgramFolder;
    r.DateText = ReportDateText(env.Today, session.Settings.LanguageIndex);
    r.Tab = tab;
    // The range is tested before the tab is used as an index; a tab outside it counts as the
    // library.
    const bool user = tab >= 0 && tab < kEditorTabCount &&
                      state.ListChoice[static_cast<size_t>(tab)] == kUserList;
    r.ListFile = ListFileOf(session.Files, tab, user);
    r.RegionsText = MaterialsRegionsText(session.Regions, user, session.Texts);
    r.Units = session.Settings.Units;
    r.DecimalSeparator = session.Settings.DecimalSeparator;
    // The first argument is the translation context. It must match the one under which the text is
    // translated, otherwise the English source text comes back.
    r.GlazingTitle = QCoreApplication::translate("TConstructionPages", "Glazing");
    r.AbsorberTitle = QCoreApplication::translate("TConstructionPages", "Porous Material");
    r.HeightCaption = QCoreApplication::translate("sorvo::TFmProfile", "Height");
    r.PeriodCaption = QCoreApplication::translate("sorvo::TFmProfile", "Period");
    // A tab out of range returns the texts and settings without entries, before the store is
    // looked up.
    if (tab < 0 || tab >= kEditorTabCount) return r;
    const TEditorStore& store = state.Shown(tab);
    // Copies the entries in the order of rows, which becomes the printing order. Indices outside
    // the list are skipped, and an index given twice is printed twice.
    const auto take = [&rows](const auto& list, auto& into) {
        for (int i : rows)
            if (i >= 0 && i < list.Count()) into.push_back(list.At(i));
    };
    switch (tab) {
    case TabMaterials:
        take(store.Materials, r.Materials);
        break;
    case TabGlazing:
        // Glazing entries have the type of materials and share their list; Tab tells the two apart
        // when drawing.
        take(store.Glazing, r.Materials);
        break;
    case TabProfiles:
        take(store.Profiles, r.Profiles);
        break;
    case TabFloorCovers:
        take(store.FloorCovers, r.FloorCovers);
        break;
    default:
        take(store.Absorption, r.Absorbers);
        break;
    }
    return r;
}

void DrawMaterialsReport(TReportCanvas& c, const TMaterialsReportInput& in,
                         const TPageConstants& page) {
    const int x = page.X;
    DrawTitleLine(c, x, in.Title, in.VersionText, in.ReleaseNumber);
    DrawLogo(c, x, LoadReportLogo(in.UseCustomLogo, in.ProgramFolder));
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Size = 8;
    c.TextOut(x, 180, in.ReportTexts.CopyrightText);
    c.Font.Size = 11;
    c.TextOut(x, 235, in.ReportTexts.DateLabel + QStringLiteral(":  ") + in.DateText);
    // Right limit of the file and region texts, 60 in from the page's edge.
    const int frameRight = c.PageWidth() - 60;
    const QString fileLabel = in.ReportTexts.FileNameLabel + QStringLiteral(":");
    c.TextOut(x, 305, fileLabel);
    // Asked for while the font still has the label's size of 11; after the change to 7 the label
    // would measure too narrow.
    const int fileX = AfterLabel(c, x, fileLabel, 200);
    c.Font.Size = 7;
    // The path is set smaller and 12 lower than its label so that the two read as one line; a long
    // one is fitted to the room left of frameRight.
    c.TextOutFitted(fileX, 317, in.ListFile, frameRight - fileX, 5);
    c.Font.Size = 11;
    const QString regionsLabel = in.Texts.Shared->TxtRegions + QStringLiteral(":");
    c.TextOut(x, 375, regionsLabel);
    const int regionsX = AfterLabel(c, x, regionsLabel, 200);
    c.Font.Size = 8;
    c.TextOutFitted(regionsX, 380, in.RegionsText, frameRight - regionsX, 6);
    c.Font.Size = 11;
    // Comes last because it may turn pages: anything drawn after it would land on the table's last
    // page and not on the first.
    TMaterialsPages(c, in, page).Draw();
}

} // namespace sorvo
