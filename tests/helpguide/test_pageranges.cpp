// The ranges the guide's pages state are the program's own: every range a page marks
// (<span class="range" title="Quantity">…</span>) reads as the range table gives it, lengths in
// the millimetres or metres the windows show them in, and the page of accepted values names
// every quantity of the table.
#include "numtext.h"
#include "ranges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sorvo {
namespace {

// The macro must be a string literal, since it is joined to the next literal at compile time.
const std::filesystem::path kPages = SORVO_TEST_DATA_DIR "/../../help/pages";

// The quantities by the names the pages use, in the table's order.
const std::vector<std::pair<std::string, TQuantity>>& QuantityNames() {
    // Row i has to hold the quantity whose enum value is i; the first test below checks this. A
    // name is also what a page writes in its title attribute, so it can hold only the letters that
    // the pattern in MarkedRanges accepts.
    static const std::vector<std::pair<std::string, TQuantity>> names = {
        {"Density", TQuantity::Density},
        {"YoungsModulus", TQuantity::YoungsModulus},
        {"WaveSpeed", TQuantity::WaveSpeed},
        {"LossFactor", TQuantity::LossFactor},
        {"SheetThickness", TQuantity::SheetThickness},
        {"CoreThickness", TQuantity::CoreThickness},
        {"OrthoRatio", TQuantity::OrthoRatio},
        {"Plateau", TQuantity::Plateau},
        {"ProfileDimension", TQuantity::ProfileDimension},
        {"ProfilePeriod", TQuantity::ProfilePeriod},
        {"ProfileSpan", TQuantity::ProfileSpan},
        {"ElementSize", TQuantity::ElementSize},
        {"CavityDepth", TQuantity::CavityDepth},
        {"GlazingGap", TQuantity::GlazingGap},
        {"StudSpacing", TQuantity::StudSpacing},
        {"CavityResistance", TQuantity::CavityResistance},
        {"AbsorberThickness", TQuantity::AbsorberThickness},
        {"FlowResistivity", TQuantity::FlowResistivity},
        {"AbsorberDensity", TQuantity::AbsorberDensity},
        {"JoistWidth", TQuantity::JoistWidth},
        {"JoistDepth", TQuantity::JoistDepth},
        {"IncidentAngle", TQuantity::IncidentAngle},
        {"RainfallRate", TQuantity::RainfallRate},
        {"RoomVolume", TQuantity::RoomVolume},
        {"ReverberationTime", TQuantity::ReverberationTime},
        {"LeakSize", TQuantity::LeakSize},
        {"SealMass", TQuantity::SealMass},
        {"ImpactImprovement", TQuantity::ImpactImprovement},
        {"CoverThickness", TQuantity::CoverThickness},
        {"PoissonsRatio", TQuantity::PoissonsRatio},
        {"FcM", TQuantity::FcM},
        {"ElementArea", TQuantity::ElementArea},
        {"TransmissionLoss", TQuantity::TransmissionLoss},
        {"SoundLevel", TQuantity::SoundLevel},
        {"LevelDifference", TQuantity::LevelDifference},
        {"ReferenceLevel", TQuantity::ReferenceLevel},
    };
    return names;
}

// The range as the guide writes it: a thickness in millimetres, a size in metres, any other
// quantity as the program's messages write it.
std::string GuideRangeText(TQuantity q) {
    const TRange& r = RangeOf(q);
    // The factor 1000 turns metres into millimetres: bounds of 0.001 and 0.05 come out as 1 and
    // 50, followed by the unit.
    if (r.Length == TRange::TLength::Thickness)
        return FormatGeneral(r.Min * 1000, 15, '.') + " to " +
               FormatGeneral(r.Max * 1000, 15, '.') + " mm";
    // The decimal point is passed explicitly, so the expected text has the form the English pages
    // use.
    return RangeText(q, '.');
}

// A file that cannot be opened gives an empty string, not an error, so its page adds no marked
// ranges.
std::string ReadPage(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TMarkedRange {
    std::string Page;
    std::string Quantity;
    std::string Text;
};

std::vector<TMarkedRange> MarkedRanges() {
    // The match is literal: class before title, one blank between them, and no tag inside the
    // span. A span written otherwise is passed over without a failure. Entities and line breaks in
    // the text are kept as they stand, so they count in the later comparison.
    static const std::regex span(R"re(<span class="range" title="([A-Za-z]+)">([^<]*)</span>)re");
    std::vector<TMarkedRange> found;
    for (const auto& entry : std::filesystem::directory_iterator(kPages)) {
        if (entry.path().extension() != ".html") continue;
        // The page needs a named string that outlives the loop, because the matches point into it;
        // push_back copies the captures out.
        const std::string text = ReadPage(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), span);
             it != std::sregex_iterator(); ++it)
            found.push_back({entry.path().filename().string(), (*it)[1], (*it)[2]});
    }
    return found;
}

TEST(GuideRanges, TheNameTableCoversEveryQuantityOfTheRangeTable) {
    // The size is asserted first because the loop indexes the table up to kQuantityCount. With
    // equal sizes and value i in row i, no quantity can be missing or listed twice.
    ASSERT_EQ(static_cast<int>(QuantityNames().size()), kQuantityCount)
        << "a quantity was added to the range table: name it here and on ranges.html";
    for (int i = 0; i < kQuantityCount; ++i)
        EXPECT_EQ(static_cast<int>(QuantityNames()[static_cast<size_t>(i)].second), i);
}

TEST(GuideRanges, EveryMarkedRangeReadsAsTheRangeTableGivesIt) {
    std::map<std::string, TQuantity> byName(QuantityNames().begin(), QuantityNames().end());
    const std::vector<TMarkedRange> marked = MarkedRanges();
    // Without this lower bound, a wrong folder or a changed markup would leave the list empty and
    // the loop would pass with nothing compared.
    ASSERT_GT(marked.size(), 20u) << "no marked ranges found under " << kPages;
    for (const TMarkedRange& m : marked) {
        const auto q = byName.find(m.Quantity);
        // This stops the test because the next line dereferences q; a differing text is only
        // recorded, so one run reports all of those.
        ASSERT_NE(q, byName.end()) << m.Page << ": unknown quantity " << m.Quantity;
        EXPECT_EQ(m.Text, GuideRangeText(q->second)) << m.Page << ": " << m.Quantity;
    }
}

TEST(GuideRanges, ThePageOfAcceptedValuesStatesEveryQuantity) {
    std::set<std::string> stated;
    // Repeated marks collapse in the set. Only presence is tested here; the wording of the same
    // spans is compared in the test above.
    for (const TMarkedRange& m : MarkedRanges())
        if (m.Page == "ranges.html") stated.insert(m.Quantity);
    for (const auto& [name, q] : QuantityNames())
        EXPECT_TRUE(stated.count(name))
            << "ranges.html does not state " << name << " (" << GuideRangeText(q) << ")";
}

} // namespace
} // namespace sorvo
