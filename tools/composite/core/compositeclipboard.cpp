/*
 * Writes the calculator's spectra and ratings as tab-separated text and splits pasted text back
 * into grid cells. The copies gather frequencies, values, labels and ratings through shared
 * helpers, where an entry is a line index or kCompositeIndex for the composite, and CellsText
 * joins them. They read what the last calculation left and calculate nothing. SplitPasteText only
 * assigns texts to columns and rows; TCompositeCalculator::Paste then parses and stores them.
 */
#include "compositeclipboard.h"

#include "compositeview.h"
#include "numtext.h"

#include <algorithm>

namespace sorvo {

namespace {

constexpr const char* kRowEnd = "\r\n";

std::string ValueText(double v, char sep) {
    return FormatFixed(v, 7, 1, sep);
}

std::string FrequencyText(double f, char sep) {
    return FormatGeneral(f, 4, sep);
}

bool IsAstm(const TCompositeCalculator& calc) {
    return calc.Data().CompositeRatingKind == CompositeRatingASTM;
}

// The rating cells of entry k (a line or the composite) on a page.
std::vector<std::string> RatingCells(const TCompositeCalculator& calc, int page, int k) {
    const TCompositeTLData& d = calc.Data();
    // The rating arrays hold the composite at kCompositeIndex beside the lines, unlike the
    // spectra, which have separate composite fields (see PageValues).
    const size_t i = static_cast<size_t>(k);
    if (page == PageOctaves) {
        // Two placeholders, as many as RatingLabels gives under ASTM, keep the cells under their
        // headings.
        if (IsAstm(calc)) return {" -", " -"};
        return {FormatInt(d.OctaveRw[i]), FormatInt(d.OctaveC[i]), FormatInt(d.OctaveCtr[i])};
    }
    if (IsAstm(calc)) return {FormatInt(d.MainRating[i]), FormatInt(d.SecondRating[i])};
    return {FormatInt(d.MainRating[i]), FormatInt(d.SecondRating[i]), FormatInt(d.CtrRating[i])};
}

// Must give as many labels, in the same order, as RatingCells gives cells: two under ASTM,
// otherwise three.
std::vector<std::string> RatingLabels(const TCompositeCalculator& calc) {
    const bool astm = IsAstm(calc);
    std::vector<std::string> labels{MainRatingName(calc.Data())};
    if (astm)
        labels.push_back("OITC");
    else {
        labels.push_back("C");
        labels.push_back("Ctr");
    }
    return labels;
}

// The values of entry k on a page (bands 50 Hz..5 kHz or octaves 63 Hz..4 kHz).
std::vector<double> PageValues(const TCompositeCalculator& calc, int page, int k) {
    const TCompositeTLData& d = calc.Data();
    std::vector<double> values;
    if (page == PageOctaves) {
        const OctSpectrum& o =
            k == kCompositeIndex ? d.CompositeOctaveTL : d.OctaveTL[static_cast<size_t>(k)];
        for (int j = kFirstCompositeOctave; j <= kLastCompositeOctave; ++j)
            values.push_back(o[static_cast<size_t>(j)]);
    } else {
        const spectrum& s = k == kCompositeIndex ? d.CompositeThirdOctaveTL
                                                 : d.ThirdOctaveTL[static_cast<size_t>(k)];
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            values.push_back(s[static_cast<size_t>(b)]);
    }
    return values;
}

// Runs over the same index ranges as PageValues, since the copies pair frequencies and values by
// position.
std::vector<double> PageFrequencies(int page) {
    std::vector<double> f;
    if (page == PageOctaves)
        for (int j = kFirstCompositeOctave; j <= kLastCompositeOctave; ++j)
            f.push_back(OctaveCentres[static_cast<size_t>(j)]);
    else
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            f.push_back(BandCentres[static_cast<size_t>(b)]);
    return f;
}

// Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
// letters at the ends of a name would be trimmed away.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(std::string_view t) {
    while (!t.empty() && IsTrimmed(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsTrimmed(t.back())) t.remove_suffix(1);
    return std::string(t);
}

// True for an empty text too, which is what ends the loop in SplitPasteText.
bool OnlyBlanks(std::string_view t) {
    for (char c : t)
        if (!IsTrimmed(c)) return false;
    return true;
}

} // namespace

std::string CellsText(const std::vector<std::vector<std::string>>& rows) {
    std::string s;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) s += '\t';
            s += row[c];
        }
        s += kRowEnd;
    }
    return s;
}

std::string CopySpectrumText(const TCompositeCalculator& calc, int page, std::optional<int> line,
                             char sep) {
    // A line outside 0..13 gives the composite, just as no line does.
    const int k = line && *line >= 0 && *line < kCompositeLines ? *line : kCompositeIndex;
    const std::vector<double> f = PageFrequencies(page);
    const std::vector<double> v = PageValues(calc, page, k);
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < f.size(); ++i)
        rows.push_back({FrequencyText(f[i], sep), ValueText(v[i], sep)});
    const std::vector<std::string> labels = RatingLabels(calc);
    const std::vector<std::string> ratings = RatingCells(calc, page, k);
    for (size_t i = 0; i < labels.size() && i < ratings.size(); ++i)
        rows.push_back({labels[i], ratings[i]});
    return CellsText(rows);
}

std::string CopyAllText(const TCompositeCalculator& calc, int page, char sep,
                        const TCompositeCopyLabels& labels) {
    const TCompositeTLData& d = calc.Data();
    std::vector<std::vector<std::string>> rows;
    // The heading must match entryRow cell for cell. On the one-third-octave page with three
    // ratings that makes 2 + 21 + 3 = 26 cells, one more than the grid has columns.
    std::vector<std::string> heading{labels.Element, labels.Area};
    for (double f : PageFrequencies(page)) heading.push_back(FrequencyText(f, sep));
    for (const std::string& l : RatingLabels(calc)) heading.push_back(l);
    rows.push_back(heading);

    const auto entryRow = [&](int k, const std::string& name, double area) {
        std::vector<std::string> row{name, AreaText(area, sep)};
        for (double v : PageValues(calc, page, k)) row.push_back(ValueText(v, sep));
        for (const std::string& r : RatingCells(calc, page, k)) row.push_back(r);
        rows.push_back(std::move(row));
    };
    bool any = false;
    for (int i = 0; i < kCompositeLines; ++i) {
        if (!calc.Lines().LineUsed[static_cast<size_t>(i)]) continue;
        any = true;
        entryRow(i, calc.Lines().Names[static_cast<size_t>(i)].str(),
                 d.Areas[static_cast<size_t>(i)]);
    }
    // With no line in use the first line is still written, so the table has a row between heading
    // and totals.
    if (!any) entryRow(0, calc.Lines().Names[0].str(), d.Areas[0]);
    entryRow(kCompositeIndex, labels.Total, d.TotalArea);
    return CellsText(rows);
}

TPasteSplit SplitPasteText(const std::string& text, int grid, int column, int row) {
    TPasteSplit split;
    std::vector<TPasteCell>& cells = split.Cells;
    const int lastColumn = GridColumnCount(grid) - 1;
    // A start outside the grid gives no cells, and Paste then leaves the calculation as it is.
    if (row < kFirstLineRow || row > kLastLineRow || column < 0 || column > lastColumn)
        return split;
    std::string_view rest = text;
    int c = column;
    int r = row;
    // TABs count as blanks here, so "5", TAB, TAB gives the one cell "5" and leaves its neighbours
    // alone. An empty cell with something after it is kept, and EditCell stores it as 0 in a value
    // column.
    while (!OnlyBlanks(rest)) {
        const size_t tab = rest.find('\t');
        size_t lf = rest.find('\n');
        // The cell ends at a TAB only if that comes before the next line end; otherwise the TAB
        // belongs to a later row.
        if (tab != std::string_view::npos && (lf == std::string_view::npos || tab < lf)) {
            cells.push_back({c, r, Trim(rest.substr(0, tab))});
            rest.remove_prefix(tab + 1);
            if (c < lastColumn) {
                ++c;
                continue;
            }
            // A row wider than the grid (the calculator's own copy under ISO, with its three
            // ratings): the rest of the row is dropped and the next row still pasted.
            lf = rest.find('\n');
        } else {
            // Without a line end, substr takes everything that is left. The CR of a CR LF stays on
            // the cell text and is removed by Trim.
            cells.push_back({c, r, Trim(rest.substr(0, lf))});
        }
        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
        if (r == kLastLineRow) {
            // The rows below the grid: every line up to the last one that holds anything.
            while (!rest.empty() && IsTrimmed(rest.back())) rest.remove_suffix(1);
            // Rows are counted by the line feeds between them: "7", CR LF, "8" holds one, so 1 + 1
            // = 2 rows were not taken. Blank rows before the last filled one count too.
            if (!rest.empty())
                split.RowsNotTaken =
                    1 + static_cast<int>(std::count(rest.begin(), rest.end(), '\n'));
            break;
        }
        ++r;
        // Each new row starts at the column of the paste, not at column 0, so a block keeps its
        // shape.
        c = column;
    }
    return split;
}

} // namespace sorvo
