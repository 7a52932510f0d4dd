/*
 * Checks the XML list files of materials, glazing, profiles, floor coverings and absorbers. Value
 * texts come first, then round trips, defaults for absent elements and the refusal of bad values.
 * Written puts one entry under a root, turns the document into text and parses it again, so the
 * readers meet what a file would give them. Damaged and older variants are made by editing such a
 * document or come from fixtures. SampleMaterial and AsCarried together define what a material
 * keeps in a list; a field added to the record has to be settled in both.
 */
#include "listfiles.h"
#include "numeric.h"
#include "ranges.h"
#include "records.h"
#include "xmllib.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>

using namespace sorvo;

namespace {

// Adjacent literals are joined at compile time, which works only if the build defines
// SORVO_TEST_DATA_DIR as a quoted string.
const QString kData = QStringLiteral(SORVO_TEST_DATA_DIR "/library/");

RegionFlags Alternating() {
    RegionFlags r{};
    // Sets regions 0, 3, 6 and so on. Neighbouring flags differ often enough that a shift by one
    // region would be noticed.
    for (int i = 0; i < kRegionCount; ++i) r[i] = i % 3 == 0;
    return r;
}

// Fields of a like kind get different values, such as loss factors of 0.0175, 0.021 and 0.04, so
// that two swapped elements cannot cancel out in a round trip.
TMaterialEntry SampleMaterial() {
    TMaterialEntry m;
    m.Name = "13 mm Test board";
    m.Notes = "Notes are not kept in list files";
    m.Density = 812.5;
    m.eta = 0.0175;
    m.thickness = 0.0131;
    m.YoungsModulus = 2345678901;
    m.FcM = CalcFcM(m.Density, m.YoungsModulus);
    // An elastic core uses both skins and the core, so the reader checks the ranges of all three.
    // The values of this sample must therefore stay plausible.
    m.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    m.Profile.Name = "Trapezoidal 35/207";
    m.Profile.Notes = "not kept inside a material";
    // Set to something other than 0, because a list file does not keep the profile's type inside a
    // material.
    m.Profile.Type = 4;
    m.Profile.RibL = 0.207;
    m.Profile.RibH = 0.035;
    m.Profile.RibW = 0.04;
    m.Profile.RibV = 0.112;
    TCoreRecord& c = m.Core;
    c.Name = "EPS foam";
    c.SkinT1 = m.thickness;
    c.SkinT2 = 0.0095;
    c.Density2 = 700.25;
    c.YoungsModulus2 = 2100000000.75;
    c.eta2 = 0.021;
    c.E = 3500000.5;
    c.eta = 0.04;
    c.Plateau = 7.5;
    c.Density = 15.5;
    c.T = 0.05;
    c.PoissonsRatio = 0.31;
    c.PoissonsRatio2 = 0.27;
    c.colour = 123456;
    c.Texture = 3;
    c.SkinT2Colour = 654321;
    c.SkinT2Texture = 5;
    m.OrthoRatio = 2.5;
    m.PoissonsRatio = 0.22;
    m.colour = 0xABCDEF;
    m.Texture = 6;
    m.Custom = true;
    m.AllRegions = false;
    m.Region = Alternating();
    m.SecuritySetting = SecurityLocked;
    return m;
}

// What a material looks like after a trip through a list file.
TMaterialEntry AsCarried(TMaterialEntry m) {
    // The notes are lost in both formats, although a material writes the word "Empty" for them and
    // a glazing writes nothing.
    m.Notes = "";
    m.Profile.Notes = "";
    // 0 is the value a fresh record has, which is what the reader leaves when the file says
    // nothing.
    m.Profile.Type = 0;
    // The file has no element for fc*m; the reader works it out from the density and the modulus
    // it has read.
    m.FcM = CalcFcM(m.Density, m.YoungsModulus);
    m.Core.SkinT1 = m.thickness;
    return m;
}

// Writes one entry under a fresh root and gives back the document.
template <class Entry>
pugi::xml_document Written(void (*write)(pugi::xml_node, const Entry&), const Entry& e) {
    pugi::xml_document doc;
    NewXMLDocument(doc);
    write(AddXMLElement(doc, "Root"), e);
    // Through text, as a file would be.
    pugi::xml_document back;
    // Parsing again catches what a document in memory would hide, such as escaping and text nodes
    // that vanish when they are empty.
    LoadXMLText(back, XMLToText(doc));
    return back;
}

// The result is a handle into the document and is valid only while that document lives. A call
// such as ReadMaterialXML(FirstEntry(Written(...)), back) works because the temporary lasts to the
// end of the full expression. To use the node in a later statement, keep the document in a
// variable first.
pugi::xml_node FirstEntry(const pugi::xml_document& doc) {
    return ChildElementAt(RootElement(doc), 0);
}

pugi::xml_document LoadFixture(const char* name) {
    pugi::xml_document doc;
    LoadXMLFile(doc, kData + name);
    return doc;
}

pugi::xml_document Parse(const std::string& text) {
    pugi::xml_document doc;
    LoadXMLText(doc, text);
    return doc;
}

// A complete entry element of the materials format with `replace` applied to its text.
std::string MaterialText(const std::function<void(pugi::xml_document&)>& edit = {}) {
    pugi::xml_document doc = Written(WriteMaterialXML, SampleMaterial());
    // The default argument is an empty std::function, and calling that would throw, hence the
    // test. The edit works on the document before it becomes text, so the change is parsed again
    // like everything else.
    if (edit) edit(doc);
    return XMLToText(doc);
}

} // namespace

TEST(ListValues, RealsAreWrittenShortWithPointAndExponentBelowOneTenThousandth) {
    // Fixed notation reaches down to 0.0001, and 0.00001 becomes "1E-5"; at the upper end 2.1e11
    // is still written out while 1e20 is not. With 15 digits 0.1 + 0.2 would become "0.3", which
    // is a different double, so it gets 17.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {2.5, "2.5"},
                                                    {0.0125, "0.0125"},
                                                    {0.0001, "0.0001"},
                                                    {0.00001, "1E-5"},
                                                    {1.5e-5, "1.5E-5"},
                                                    {-2.5e-5, "-2.5E-5"},
                                                    {1e-6, "1E-6"},
                                                    {2.1e11, "210000000000"},
                                                    {1e20, "1E20"},
                                                    {-812.5, "-812.5"},
                                                    {123456789.123456, "123456789.123456"},
                                                    // More digits where 15 would not read back.
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {2.0 / 3.0, "0.6666666666666666"},
                                                    {2e-5 / 3.0, "6.6666666666666675E-6"},
                                                    {4e-5 / 3.0, "1.3333333333333335E-5"}};
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(FormatListReal(v), text) << v;
        // Compares exactly, without a tolerance: the short text must give back the very same
        // double.
        EXPECT_EQ(ParseListReal(FormatListReal(v)), v) << v;
    }
}

TEST(ListValues, ParsingIsStrictWhateverTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later call of setlocale may overwrite the string the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing; the parse must not care
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(ParseListReal("2.5"), 2.5);
    // Blanks around a number are accepted, while a decimal comma is refused even with German set
    // as the locale.
    EXPECT_EQ(ParseListReal(" 1E-5 "), 1e-5);
    for (const char* bad : {"", "2,5", "abc", "1.2.3", "--1"})
        EXPECT_THROW(ParseListReal(bad), ConvertError) << bad;
    EXPECT_EQ(ParseListInteger("16777215"), 16777215);
    EXPECT_EQ(ParseListInteger("-1"), -1);
    for (const char* bad : {"", "1.5", "x"})
        EXPECT_THROW(ParseListInteger(bad), ConvertError) << bad;
    // Both settings hold for the whole process; without these two lines German would stay in force
    // for the tests that follow.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ListValues, BooleansInAnyCaseOrAsNumbers) {
    // A text is either one of the two words in any case or a number, where anything but zero is
    // true. "0.0" is thus false and "2.5" true.
    const std::pair<const char*, bool> cases[] = {
        {"True", true},   {"TRUE", true}, {"true", true},  {"False", false},
        {"fAlSe", false}, {"0", false},   {"1", true},     {"-1", true},
        {"2.5", true},    {"0.0", false}, {" True ", true}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseListBoolean(text), value) << text;
    // The words must be complete: "T" is no short form, and "Truee" does not pass for its
    // beginning.
    for (const char* bad : {"", "yes", "T", "Truee"}) {
        try {
            ParseListBoolean(bad);
            ADD_FAILURE() << bad;
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + bad + "' is not a valid boolean value");
        }
    }
}

TEST(ListValues, EnumerationsByNameInAnyCaseAnd255ForAnythingElse) {
    EXPECT_EQ(ParseMatTypeName("trapezoidal"), 4);
    EXPECT_EQ(ParseMatTypeName("INELASTICCORE"), 3);
    EXPECT_EQ(ParseMatTypeName("Isotropic"), 0);
    EXPECT_EQ(ParseMatTypeName("Sandwich"), kUnknownEnum);
    EXPECT_EQ(ParseMatTypeName(""), kUnknownEnum);
    // A number is not a name, although 4 is the value of trapezoidal. Files therefore cannot carry
    // a kind by its number.
    EXPECT_EQ(ParseMatTypeName("4"), kUnknownEnum);
    EXPECT_EQ(ParseBaseFloorName("lightweight"), 1);
    EXPECT_EQ(ParseBaseFloorName("All"), 2);
    EXPECT_EQ(ParseBaseFloorName("1"), kUnknownEnum);
    // The six kinds 0 to 5 come back from their own names. Any other value has an empty name,
    // which reads as unknown, so an unknown kind stays unknown through a file.
    for (std::uint8_t k = 0; k < 6; ++k) EXPECT_EQ(ParseMatTypeName(MatTypeListName(k)), k);
    EXPECT_EQ(MatTypeListName(6), "");
    EXPECT_EQ(MatTypeListName(kUnknownEnum), "");
    EXPECT_EQ(RegionElementName(0), "Australia");
    EXPECT_EQ(RegionElementName(10), "TheNetherlands");
    EXPECT_EQ(RegionElementName(16), "USA");
    // The point belongs to the element name, so the name of a band cannot be built from whole
    // numbers alone.
    EXPECT_EQ(BandElementName(2), "Hz31.5");
    EXPECT_EQ(BandElementName(27), "Hz10000");
}

TEST(MaterialList, EveryCarriedFieldSurvivesWriteAndRead) {
    const TMaterialEntry written = SampleMaterial();
    using Writer = void (*)(pugi::xml_node, const TMaterialEntry&);
    using Reader = void (*)(pugi::xml_node, TMaterialEntry&);
    // Both formats must carry the same fields, so one sample record goes through each pair of
    // writer and reader.
    const std::pair<Writer, Reader> kinds[] = {{WriteMaterialXML, ReadMaterialXML},
                                               {WriteGlazingXML, ReadGlazingXML}};
    for (const auto& [write, read] : kinds) {
        const pugi::xml_document doc = Written(write, written);
        TMaterialEntry m;
        // Shows that the reader starts from a clean record and does not merely overwrite what the
        // file mentions.
        m.Notes = "left from before";
        read(FirstEntry(doc), m);
        const TMaterialEntry expected = AsCarried(written);
        EXPECT_EQ(m.Name, expected.Name);
        EXPECT_EQ(m.Notes, ""); // not in the file, and nothing carries over
        EXPECT_EQ(m.Density, expected.Density);
        EXPECT_EQ(m.eta, expected.eta);
        EXPECT_EQ(m.thickness, expected.thickness);
        EXPECT_EQ(m.YoungsModulus, 2345678901.0);
        EXPECT_EQ(m.FcM, expected.FcM);
        EXPECT_EQ(m.Sort, expected.Sort);
        EXPECT_EQ(m.Profile, expected.Profile);
        EXPECT_EQ(m.Core.Name, "EPS foam");
        EXPECT_EQ(m.Core.SkinT1, written.thickness);
        EXPECT_EQ(m.Core.YoungsModulus2, 2100000000.75); // only side A's modulus is rounded
        EXPECT_EQ(m.Core.E, 3500000.5);
        EXPECT_EQ(m.Core.PoissonsRatio2, 0.27);
        EXPECT_EQ(m.Core, expected.Core);
        EXPECT_EQ(m.OrthoRatio, 2.5);
        EXPECT_EQ(m.PoissonsRatio, 0.22);
        EXPECT_EQ(m.colour, expected.colour);
        EXPECT_EQ(m.Texture, expected.Texture);
        EXPECT_EQ(m.Custom, true);
        EXPECT_EQ(m.AllRegions, false);
        EXPECT_EQ(m.Region, expected.Region);
        EXPECT_EQ(m.SecuritySetting, SecurityLocked);
        // Covers fields that have no line of their own above, including ones added to the record
        // later.
        EXPECT_EQ(m, expected);
    }
}

TEST(MaterialList, ChildrenInAnyOrderAmongManyOthersAndTheFirstOfANameWins) {
    pugi::xml_document doc = Written(WriteMaterialXML, SampleMaterial());
    const pugi::xml_node entry = FirstEntry(doc);
    pugi::xml_node sideA = ChildElement(entry, "SideA");
    pugi::xml_node region = ChildElement(entry, "Region");
    // Every group in reverse order, with elements the reader does not know in between.
    for (pugi::xml_node group : {entry, sideA, region}) {
        // Starts at the last child but one and moves each to the end, which reverses the group: A
        // B C becomes A C B and then C B A.
        for (pugi::xml_node c = group.last_child().previous_sibling(); c;) {
            // Has to be fetched before the move, because afterwards the previous sibling of c is
            // the former last child.
            const pugi::xml_node before = c.previous_sibling();
            group.append_move(c);
            c = before;
        }
        // Adds 300 unknown elements under 150 names, so each name occurs twice. The reader has to
        // pass over repeated strangers as well as single ones.
        for (int i = 0; i < 300; ++i)
            AddXMLTextElement(group, "Extra" + std::to_string(i % 150), "x");
    }
    // A second element of a name: the first one counts.
    AddXMLTextElement(sideA, "Thickness", "0.5");
    // Both flags contradict the ones already there: Alternating() sets region 0 and leaves region
    // 1 off.
    AddXMLTextElement(region, RegionElementName(1), "True");
    AddXMLTextElement(region, RegionElementName(0), "False");
    // Put in front of the density that was written, so here the added 999 is the first of its name
    // and replaces 812.5.
    pugi::xml_node first = sideA.prepend_child("Density");
    first.append_child(pugi::node_pcdata).set_value("999");

    TMaterialEntry m;
    ReadMaterialXML(entry, m);
    TMaterialEntry expected = AsCarried(SampleMaterial());
    expected.Density = 999;
    // fc*m has to follow the density that won, not the one in the sample.
    expected.FcM = CalcFcM(expected.Density, 2345678901.0);
    expected.YoungsModulus = 2345678901.0;
    EXPECT_EQ(m.thickness, 0.0131);
    EXPECT_EQ(m.Region, Alternating());
    EXPECT_EQ(m, expected);
}

// The modulus is written as it is (it was once rounded to a whole number, and a modulus that
// fc*m gave changed when a list was saved).
TEST(MaterialList, FixedElementsAndTheModulusOfSideA) {
    TMaterialEntry m = SampleMaterial();
    // The last modulus needs 17 digits, and it comes from fc*m. If it were shortened, fc*m worked
    // out on reading would no longer match the value it was derived from.
    const std::pair<double, const char*> moduli[] = {
        {2.5, "2.5"},
        {1234567.5, "1234567.5"},
        {2100000000.4, "2100000000.4"},
        {2.1e11, "210000000000"},
        {CalcYoungsModulus(2500, 34000), "56866982145.012184"}};
    for (const auto& [E, text] : moduli) {
        m.YoungsModulus = E;
        const pugi::xml_document doc = Written(WriteMaterialXML, m);
        const pugi::xml_node e = FirstEntry(doc);
        EXPECT_EQ(ChildText(e, "SideA/YoungsModulus"), text);
        EXPECT_EQ(ChildText(e, "SideB/YoungsModulus"), "2100000000.75");
    }
    const pugi::xml_document material = Written(WriteMaterialXML, m);
    const pugi::xml_document glazing = Written(WriteGlazingXML, m);
    EXPECT_EQ(LocalName(FirstEntry(material)), "Material");
    EXPECT_EQ(LocalName(FirstEntry(glazing)), "Glazing");
    // Category, manufacturer and measurement have no field in the record. They go out as fixed
    // texts, and so do the notes of a material, even though the sample has notes.
    EXPECT_EQ(ChildText(FirstEntry(material), "Notes"), "Empty");
    EXPECT_EQ(ChildText(FirstEntry(glazing), "Notes"), "");
    const pugi::xml_node e = FirstEntry(material);
    EXPECT_EQ(ChildText(e, "Type"), "ElasticCore");
    EXPECT_EQ(ChildText(e, "Category"), "Empty");
    EXPECT_EQ(ChildText(e, "Manufacturer"), "Empty");
    EXPECT_EQ(ChildText(e, "Region/Custom"), "True");
    EXPECT_EQ(ChildText(e, "Region/Belgium"), "False");
    EXPECT_EQ(ChildText(e, "SideA/Plateau"), "0");
    EXPECT_EQ(ChildText(e, "Measurement/Data/Hz31.5"), "10");
    EXPECT_EQ(ChildText(e, "Measurement/Source"), "XXX");
    // Storing fc*m as well would allow a file in which it disagrees with density and modulus.
    EXPECT_FALSE(HasChildElement(ChildElement(e, "SideA"), "FcM"));

    // A kind the record cannot name goes out empty and comes back unknown.
    m.Sort = kUnknownEnum;
    TMaterialEntry back;
    ReadMaterialXML(FirstEntry(Written(WriteMaterialXML, m)), back);
    EXPECT_EQ(back.Sort, kUnknownEnum);
}

TEST(MaterialList, OptionalElementsTakeTheTemplateValues) {
    // Nodes are handles, so removing a child through e changes the document d that is then turned
    // into text.
    const std::string text = MaterialText([](pugi::xml_document& d) {
        pugi::xml_node e = FirstEntry(d);
        ChildElement(e, "SideA")
            .remove_child(ChildElement(ChildElement(e, "SideA"), "OrthotropicRatio"));
        ChildElement(e, "SideA")
            .remove_child(ChildElement(ChildElement(e, "SideA"), "PoissonsRatio"));
        ChildElement(e, "Core").remove_child(
            ChildElement(ChildElement(e, "Core"), "PoissonsRatio"));
        ChildElement(e, "Core").remove_child(ChildElement(ChildElement(e, "Core"), "Name"));
        ChildElement(e, "SideB")
            .remove_child(ChildElement(ChildElement(e, "SideB"), "PoissonsRatio"));
    });
    TMaterialEntry m;
    ReadMaterialXML(FirstEntry(Parse(text)), m);
    // Without its element a ratio takes a neutral value, 1.0 for the stiffness ratio and 0.3 for
    // each Poisson's ratio. The sample holds 2.5, 0.22, 0.31 and 0.27, so none of these can be a
    // value left in the file.
    EXPECT_EQ(m.OrthoRatio, 1.0);
    EXPECT_EQ(m.PoissonsRatio, 0.3);
    EXPECT_EQ(m.Core.PoissonsRatio, 0.3);
    EXPECT_EQ(m.Core.PoissonsRatio2, 0.3);
    EXPECT_EQ(m.Core.Name, "");

    // An older file keeps side B's ratio under Core.
    const std::string older = MaterialText([](pugi::xml_document& d) {
        pugi::xml_node e = FirstEntry(d);
        ChildElement(e, "SideB")
            .remove_child(ChildElement(ChildElement(e, "SideB"), "PoissonsRatio"));
        // Under Core the ratio counts when side B has none, so the element has to be removed from
        // SideB first.
        AddXMLTextElement(ChildElement(e, "Core"), "PoissonsRatio2", "0.41");
    });
    ReadMaterialXML(FirstEntry(Parse(older)), m);
    EXPECT_EQ(m.Core.PoissonsRatio2, 0.41);
}

TEST(MaterialList, AValueThatDoesNotParseNamesItsElementAndLeavesTheRecord) {
    // The reader appends the path of the element to the message of the value parser. An empty text
    // is an error for these elements, not a request for a default.
    const struct {
        const char* path;
        const char* value;
        const char* message;
    } cases[] = {
        {"SideB/Density", "", "'' is not a valid floating point value (SideB/Density)"},
        {"SideA/Damping", "0,01", "'0,01' is not a valid floating point value (SideA/Damping)"},
        {"SideA/Colour", "red", "'red' is not a valid integer value (SideA/Colour)"},
        {"Region/Custom", "maybe", "'maybe' is not a valid boolean value (Region/Custom)"},
        {"Profile/RibV", "", "'' is not a valid floating point value (Profile/RibV)"},
    };
    for (const auto& c : cases) {
        const std::string text = MaterialText([&](pugi::xml_document& d) {
            pugi::xml_node n = ChildElementPath(FirstEntry(d), c.path);
            // Changes the text node inside the element, so a path listed above must name an
            // element that has text. With none, first_child gives a null node and nothing would be
            // changed.
            n.first_child().set_value(c.value);
        });
        TMaterialEntry m = SampleMaterial();
        // The record must be the same after a failed read as before it, so a reader may not fill
        // the caller's record field by field.
        const TMaterialEntry before = m;
        try {
            ReadMaterialXML(FirstEntry(Parse(text)), m);
            ADD_FAILURE() << c.path;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(m, before) << c.path;
    }
    // A whole group missing fails at its first value.
    const std::string noCore = MaterialText([](pugi::xml_document& d) {
        FirstEntry(d).remove_child(ChildElement(FirstEntry(d), "Core"));
    });
    TMaterialEntry m;
    // The values of the core have no defaults as a group, unlike the single optional elements
    // tested above.
    EXPECT_THROW(ReadMaterialXML(FirstEntry(Parse(noCore)), m), ConvertError);
}

TEST(MaterialList, OutOfRangeIndicesKeepTheirDefaults) {
    const std::string text = MaterialText([](pugi::xml_document& d) {
        pugi::xml_node e = FirstEntry(d);
        // An index out of range is treated more gently than a physical value: it falls back to its
        // default and the entry still reads.
        ChildElementPath(e, "SideA/Texture").first_child().set_value("12");
        ChildElementPath(e, "Core/Texture").first_child().set_value("-1");
        ChildElement(e, "SecuritySetting").first_child().set_value("7");
    });
    TMaterialEntry m;
    ReadMaterialXML(FirstEntry(Parse(text)), m);
    EXPECT_EQ(m.Texture, 0);
    EXPECT_EQ(m.Core.Texture, 0);
    EXPECT_EQ(m.SecuritySetting, SecurityOpen);
}

// A value an entry uses must lie in its plausible range; the message names its element and
// the range, and the record passed in is left as it was. What the entry's kind does not use
// (the core and side B of a plain sheet, side B of a one-sided sandwich) is not looked at.
TEST(MaterialList, AValueTheEntryUsesOutsideItsRangeIsRefused) {
    // Kept as an elastic core, so the core and side B are in use and get checked.
    const TMaterialEntry sandwich = SampleMaterial();
    TMaterialEntry plain = SampleMaterial();
    // Has the same core and side B as the sandwich, but a plain sheet uses neither, so bad values
    // in them may not stop it from being read.
    plain.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    const struct {
        const char* what;
        TMaterialEntry entry;
        std::function<void(TMaterialEntry&)> edit;
        const char* refused; // "" when the entry reads
    } cases[] = {
        {"negative density", sandwich, [](auto& m) { m.Density = -1000; },
         "SideA/Density: -1000 kg/m³ is outside 1 to 25000 kg/m³"},
        {"negative zero", sandwich, [](auto& m) { m.Density = -0.0; }, "SideA/Density"},
        {"no modulus", sandwich, [](auto& m) { m.YoungsModulus = 0; }, "SideA/YoungsModulus"},
        {"light and stiff", plain,
         [](auto& m) {
             // Density and modulus are also checked together through the wave speed: the square
             // root of 1e12 / 1 is 1000000 m/s, the figure in the message. A density of 1 is
             // itself still allowed, as its range starts there.
             m.Density = 1;
             m.YoungsModulus = 1e12;
         },
         "SideA/YoungsModulus: 1000000 m/s is outside 10 to 20000 m/s"},
        {"loss factor", plain, [](auto& m) { m.eta = 3; }, "SideA/Damping"},
        {"core of a sandwich", sandwich, [](auto& m) { m.Core.Density = 0; }, "Core/Density"},
        {"side B of a sandwich", sandwich, [](auto& m) { m.Core.Density2 = -1; }, "SideB/Density"},
        {"core of a plain sheet", plain,
         [](auto& m) {
             // The same density of 0 is refused for the sandwich in an earlier case; what differs
             // is the kind.
             m.Core.Density = 0;
             m.Core.E = -1;
         },
         ""},
        {"one-sided sandwich", sandwich,
         [](auto& m) {
             // With an inelastic core a second skin of thickness 0 means that side B is absent, so
             // its density of 0 is not looked at.
             m.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
             m.Core.SkinT2 = 0;
             m.Core.Density2 = 0;
         },
         ""},
        // An elastic core couples two skins through its thickness.
        {"elastic core without side B", sandwich,
         [](auto& m) {
             // For an elastic core the same zero thickness is an error, because both skins are
             // needed.
             m.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
             m.Core.SkinT2 = 0;
         },
         "SideB/Thickness: must be greater than 0, not 0 m"},
        {"elastic core of no thickness", sandwich,
         [](auto& m) {
             m.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
             m.Core.T = 0;
         },
         "Core/Thickness: must be greater than 0, not 0 m"},
        {"inelastic core of no thickness", sandwich,
         [](auto& m) {
             // Accepted here, while an elastic core with the same zero thickness was refused in
             // the case before.
             m.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
             m.Core.T = 0;
         },
         ""},
        {"no loss factor", plain, [](auto& m) { m.eta = 0; },
         "SideA/Damping: 0 is outside 0.00001 to 2"},
        {"profile of a flat sheet", plain, [](auto& m) { m.Profile.RibL = -1; }, ""},
        {"profile of a deck", plain,
         [](auto& m) {
             // 4 is the trapezoidal kind. Rib measures count for a profiled sheet, which is why
             // the same -1 passes for the flat one above.
             m.Sort = 4;
             m.Profile.RibL = -1;
         },
         "Profile/RibL"},
    };
    for (const auto& c : cases) {
        // Works on a copy, as the table is constant and its two base entries serve many cases.
        TMaterialEntry e = c.entry;
        c.edit(e);
        // The incoming record gets a name that the file does not hold, so finding it afterwards
        // shows that the refused read changed nothing.
        TMaterialEntry read = SampleMaterial();
        read.Name = "before";
        const pugi::xml_document doc = Written(WriteMaterialXML, e);
        // An empty text marks an entry that must read without complaint.
        if (*c.refused == '\0') {
            EXPECT_NO_THROW(ReadMaterialXML(FirstEntry(doc), read)) << c.what;
            continue;
        }
        try {
            ReadMaterialXML(FirstEntry(doc), read);
            ADD_FAILURE() << c.what << " was read";
        } catch (const TRangeError& err) {
            EXPECT_NE(std::string(err.what()).find(c.refused), std::string::npos)
                << c.what << ": " << err.what();
        }
        EXPECT_EQ(read.Name, "before") << c.what;
    }
}

TEST(OtherLists, AValueTheEntryUsesOutsideItsRangeIsRefused) {
    TAbsorptionEntry a;
    a.FlowResistivity = -5;
    TAbsorptionEntry readA;
    EXPECT_THROW(ReadAbsorptionXML(FirstEntry(Written(WriteAbsorptionXML, a)), readA), TRangeError);
    TProfileEntry p;
    p.RibH = 1e9;
    TProfileEntry readP;
    EXPECT_THROW(ReadProfileXML(FirstEntry(Written(WriteProfileXML, p)), readP), TRangeError);
    // A covering's improvement counts in the bands the rating takes, 50 Hz to 5 kHz.
    TFloorCoverEntry f;
    // 500 dB at the lowest band and -500 at the highest are accepted, since both bands lie outside
    // the rating.
    f.ImpactSoundReduction[0] = 500;
    f.ImpactSoundReduction[27] = -500;
    TFloorCoverEntry readF;
    EXPECT_NO_THROW(ReadFloorCoverXML(FirstEntry(Written(WriteFloorCoverXML, f)), readF));
    // The last band that still counts; 150 is refused here although 500 passed at band 0.
    f.ImpactSoundReduction[kLastShownBand] = 150;
    EXPECT_THROW(ReadFloorCoverXML(FirstEntry(Written(WriteFloorCoverXML, f)), readF), TRangeError);
}

TEST(GlazingList, TheOlderFormTakesTheTemplateForWhatItLacks) {
    const pugi::xml_document doc = LoadFixture("glazing-older-form.xml");
    const TMaterialEntry& tmpl = DefaultEntries().GlazingTemplate;

    // Starts from a full record whose values differ from the template, so anything left over would
    // show in the comparisons.
    TMaterialEntry g = SampleMaterial(); // nothing of it may survive
    ReadGlazingXML(ChildElementAt(RootElement(doc), 0), g);
    EXPECT_EQ(g.Name, "4 mm Float glass (old list)");
    EXPECT_EQ(g.Sort, 0);
    EXPECT_EQ(g.SecuritySetting, SecurityProtected);
    EXPECT_TRUE(g.AllRegions);
    EXPECT_TRUE(g.Region[static_cast<int>(CountrySetting::Australia)]);
    EXPECT_TRUE(g.Region[static_cast<int>(CountrySetting::UK)]);
    EXPECT_FALSE(g.Region[static_cast<int>(CountrySetting::Korea)]);
    EXPECT_EQ(g.Density, 2480);
    EXPECT_EQ(g.YoungsModulus, 71e9);
    // fc*m is worked out from density and modulus for an entry of the older form as well.
    EXPECT_EQ(g.FcM, CalcFcM(2480, 71e9));
    EXPECT_EQ(g.eta, 0.012);
    EXPECT_EQ(g.thickness, 0.004);
    EXPECT_EQ(g.colour, 16776960);
    EXPECT_EQ(g.Notes, "");
    // Compared with the template itself and not with numbers, so the test still holds when the
    // template's values change.
    EXPECT_EQ(g.Core, tmpl.Core);
    EXPECT_EQ(g.OrthoRatio, tmpl.OrthoRatio);
    EXPECT_EQ(g.Profile.RibL, 0.0111);
    EXPECT_EQ(g.Profile.RibH, tmpl.Profile.RibH);
    EXPECT_EQ(g.Profile.RibW, tmpl.Profile.RibW);

    // With both forms the newer elements win.
    ReadGlazingXML(ChildElementAt(RootElement(doc), 1), g);
    EXPECT_EQ(g.Sort, static_cast<std::uint8_t>(MatType::ElasticCore));
    EXPECT_EQ(g.Density, 2500);
    EXPECT_EQ(g.thickness, 0.003);
    EXPECT_EQ(g.OrthoRatio, 1.0);
    EXPECT_EQ(g.PoissonsRatio, 0.3);
    EXPECT_EQ(g.Core.Name, "0.76 mm PVB");
    EXPECT_EQ(g.Core.T, 0.00076);
    // Follows the thickness of side A, 0.003, while the second skin has a value of its own.
    EXPECT_EQ(g.Core.SkinT1, 0.003);
    EXPECT_EQ(g.Core.SkinT2, 0.004);
    EXPECT_EQ(g.Profile.RibL, 0.2);
    EXPECT_TRUE(g.Custom);
}

// Unlike a profile stored inside a material, an entry of the profile list keeps its notes and its
// type.
TEST(ProfileList, RoundTripKeepsNotesAndEveryField) {
    TProfileEntry p;
    p.Name = "Trapezoidal 35/207";
    p.Notes = "Period 207 mm";
    p.RibW = 0.04;
    p.RibL = 0.207;
    p.RibH = 0.035;
    p.RibV = 0.112;
    p.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
    p.Custom = true;
    p.AllRegions = true;
    p.Region = Alternating();
    p.SecuritySetting = SecurityProtected;
    const pugi::xml_document doc = Written(WriteProfileXML, p);
    // The name sits in a nested Profile element, whereas the notes stand directly under the entry.
    EXPECT_EQ(ChildText(FirstEntry(doc), "Profile/Name"), "Trapezoidal 35/207");
    EXPECT_EQ(ChildText(FirstEntry(doc), "Notes"), "Period 207 mm");
    TProfileEntry back;
    ReadProfileXML(FirstEntry(doc), back);
    EXPECT_EQ(back.Name, p.Name);
    EXPECT_EQ(back.Notes, p.Notes);
    EXPECT_EQ(back.RibL, p.RibL);
    EXPECT_EQ(back.RibH, p.RibH);
    EXPECT_EQ(back.RibW, p.RibW);
    EXPECT_EQ(back.RibV, p.RibV);
    EXPECT_EQ(back.Type, p.Type);
    EXPECT_EQ(back.Region, p.Region);
    EXPECT_EQ(back, p);
}

TEST(ProfileList, HandWrittenFileWithPrefixesCommentsAndOtherCases) {
    const pugi::xml_document doc = LoadFixture("profiles-mixed.xml");
    const pugi::xml_node root = RootElement(doc);
    // Comments between the entries must not be counted. The check is fatal because the three reads
    // below rely on those positions.
    ASSERT_EQ(ChildElementCount(root), 3);
    TProfileEntry a, b, c;
    ReadProfileXML(ChildElementAt(root, 0), a);
    ReadProfileXML(ChildElementAt(root, 1), b);
    ReadProfileXML(ChildElementAt(root, 2), c);
    EXPECT_EQ(a.Name, "Deck A");
    EXPECT_EQ(a.Type, static_cast<std::uint8_t>(MatType::Trapezoidal));
    EXPECT_EQ(a.Notes, "First deck");
    EXPECT_TRUE(a.Region[static_cast<int>(CountrySetting::Korea)]);
    EXPECT_TRUE(a.Region[static_cast<int>(CountrySetting::Chile)]);
    EXPECT_EQ(a.RibL, 0.2);
    EXPECT_EQ(a.RibV, 0.06);
    EXPECT_EQ(b.Type, static_cast<std::uint8_t>(MatType::Corrugated));
    EXPECT_TRUE(b.Custom);
    // ParseListBoolean throws on an empty text, so an empty region flag has to be dealt with apart
    // from it.
    EXPECT_EQ(b.Region, RegionFlags{}); // an empty flag reads false
    EXPECT_EQ(b.RibH, 0.018);
    EXPECT_EQ(c.Type, kUnknownEnum);
    EXPECT_EQ(c.SecuritySetting, SecurityLocked);
    EXPECT_TRUE(c.Region[static_cast<int>(CountrySetting::USA)]);
    EXPECT_EQ(c.RibL, 0.1);
    EXPECT_EQ(c.RibH, 0.025);
}

TEST(FloorCoverList, BandsKindsAndTheCoverTypeRule) {
    const pugi::xml_document doc = LoadFixture("floorcover-bands-and-kinds.xml");
    const pugi::xml_node root = RootElement(doc);
    TFloorCoverEntry f;
    ReadFloorCoverXML(ChildElementAt(root, 0), f);
    EXPECT_EQ(f.Description, "Lower case kind");
    EXPECT_EQ(f.CoverType, static_cast<std::uint8_t>(BaseFloor::LightWeight));
    // Each band holds its own index plus one half, so a value that slipped into a neighbouring
    // band would be off by 1.
    for (int i = 0; i < kBandCount; ++i) EXPECT_EQ(f.ImpactSoundReduction[i], i + 0.5) << i;
    EXPECT_EQ(f.ImpactSoundReduction[2], 2.5); // Hz31.5
    EXPECT_EQ(f.SecuritySetting, SecurityLocked);
    EXPECT_EQ(f.UnderLayThickness, 0.003);
    EXPECT_EQ(f.UnderlayElasticModulus, 80000);
    EXPECT_EQ(f.Texture, 6);
    EXPECT_FALSE(f.Custom);
    EXPECT_TRUE(f.Region[static_cast<int>(CountrySetting::Sweden)]);

    // Pairs the position of an entry in the file with the kind expected from it; 2 stands for all
    // floors.
    const std::pair<int, std::uint8_t> kinds[] = {{1, 2}, {2, kUnknownEnum}, {3, kUnknownEnum}};
    for (const auto& [at, kind] : kinds) {
        ReadFloorCoverXML(ChildElementAt(root, at), f);
        EXPECT_EQ(f.CoverType, kind) << at;
    }
    // An unknown kind goes out as "1" and comes back unknown; a byte beyond the kinds too.
    for (std::uint8_t stored : {std::uint8_t{255}, std::uint8_t{128}, std::uint8_t{3}}) {
        f.CoverType = stored;
        const pugi::xml_document d = Written(WriteFloorCoverXML, f);
        EXPECT_EQ(ChildText(FirstEntry(d), "CoverType"), "1");
        TFloorCoverEntry back;
        ReadFloorCoverXML(FirstEntry(d), back);
        EXPECT_EQ(back.CoverType, kUnknownEnum);
    }
}

TEST(FloorCoverList, RoundTripOfEveryField) {
    TFloorCoverEntry f;
    f.Description = "8 mm Tufted carpet";
    f.Notes = "Heavyweight floor";
    f.CoverType = static_cast<std::uint8_t>(BaseFloor::HeavyWeight);
    f.Thickness = 0.008;
    f.UnderLayThickness = 0.0075;
    f.Density = 275;
    f.UnderlayDensity = 100.5;
    f.ElasticModulus = 150000;
    f.UnderlayElasticModulus = 80000.25;
    // Runs from -3.25 to 37.25 in steps that a double holds exactly, with a few negative values at
    // the low bands.
    for (int i = 0; i < kBandCount; ++i) f.ImpactSoundReduction[i] = -3.25 + 1.5 * i;
    f.Custom = true;
    f.Region = Alternating();
    f.Colour = 3947680;
    f.Texture = 6;
    f.UnderlayColour = 15790320;
    f.UnderlayTexture = 4;
    f.SecuritySetting = SecurityProtected;
    const pugi::xml_document doc = Written(WriteFloorCoverXML, f);
    EXPECT_EQ(ChildText(FirstEntry(doc), "IsolationGain/Data/Hz31.5"),
              FormatListReal(f.ImpactSoundReduction[2]));
    TFloorCoverEntry back;
    ReadFloorCoverXML(FirstEntry(doc), back);
    EXPECT_EQ(back.Description, f.Description);
    EXPECT_EQ(back.Notes, f.Notes);
    EXPECT_EQ(back.ImpactSoundReduction, f.ImpactSoundReduction);
    EXPECT_EQ(back.UnderlayDensity, f.UnderlayDensity);
    EXPECT_EQ(back, f);

    // Values come back as they were, with the digits they take.
    f.ImpactSoundReduction[5] = 0.1 * 3; // 0.30000000000000004
    f.Thickness = 2.0 / 3.0;
    ReadFloorCoverXML(FirstEntry(Written(WriteFloorCoverXML, f)), back);
    EXPECT_EQ(back.ImpactSoundReduction[5], 0.1 * 3);
    EXPECT_EQ(back.Thickness, 2.0 / 3.0);

    // A missing band fails naming it, and the record is left alone.
    pugi::xml_document broken = Written(WriteFloorCoverXML, f);
    pugi::xml_node data = ChildElementPath(FirstEntry(broken), "IsolationGain/Data");
    // A band that is absent is reported like an empty one, with '' as the text, and the path tells
    // which band it was.
    data.remove_child(ChildElement(data, "Hz6300"));
    TFloorCoverEntry kept;
    try {
        ReadFloorCoverXML(FirstEntry(broken), kept);
        ADD_FAILURE();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(),
                     "'' is not a valid floating point value (IsolationGain/Data/Hz6300)");
    }
    // Most of the entry was readable, yet none of it may reach the caller's record.
    EXPECT_EQ(kept, TFloorCoverEntry{});
}

TEST(AbsorberList, RoundTripKeepsFlowResistivityUnderDamping) {
    TAbsorptionEntry a;
    a.Description = "50 mm Glass wool, 12 kg/m3";
    a.Notes = "Cavity batt";
    a.Thickness = 0.05;
    a.FlowResistivity = 4000;
    a.Density = 12;
    a.Installed = true;
    a.colour = 0x64E6FF;
    a.Texture = 5;
    a.AllRegions = true;
    a.Region = Alternating();
    a.SecuritySetting = SecurityProtected;
    const pugi::xml_document doc = Written(WriteAbsorptionXML, a);
    const pugi::xml_node e = FirstEntry(doc);
    // The file format keeps the flow resistivity in an element called Damping. Writer and reader
    // have to agree on that name, or the value is lost.
    EXPECT_EQ(ChildText(e, "Properties/Damping"), "4000");
    EXPECT_EQ(ChildText(e, "Properties/YoungsModulus"), "");
    EXPECT_EQ(ChildText(e, "Type"), "");
    // The measurement data are filler that the record does not hold; 10 is written for the bands
    // checked in this file.
    EXPECT_EQ(ChildText(e, "Measurement/Data/Hz10000"), "10");
    TAbsorptionEntry back;
    // Set beforehand to show that the reader clears it. The written entry had it set too, so it is
    // switched off in that one before the final comparison.
    back.Installed = true;
    ReadAbsorptionXML(e, back);
    EXPECT_EQ(back.FlowResistivity, 4000);
    EXPECT_EQ(back.Notes, "Cavity batt");
    EXPECT_FALSE(back.Installed); // not a list-file field: a fresh entry is not installed
    a.Installed = false;
    EXPECT_EQ(back, a);
}

TEST(ListTexts, NamesAreCutToTheirFieldsByCharacters) {
    std::string name;
    for (int i = 0; i < 100; ++i) name += (i % 2) ? "\u00e9" : "a"; // 100 characters, 150 bytes
    // A complete entry of the kind with the long name put into its Name element.
    const auto withName = [&](auto write, const auto& record) {
        pugi::xml_document doc = Written(write, record);
        // text().set creates the text node when the element is empty, as it is for a record
        // without a name. Setting the value of its first child would do nothing there.
        ChildElement(FirstEntry(doc), "Name").text().set(name.c_str());
        return doc;
    };
    TFloorCoverEntry f;
    ReadFloorCoverXML(FirstEntry(withName(WriteFloorCoverXML, TFloorCoverEntry{})), f);
    EXPECT_EQ(f.Description, CutToChars(name, 80));
    // 80 characters of this name take 120 bytes. A cut by bytes would keep fewer of them and could
    // end in the middle of a two-byte character.
    EXPECT_EQ(CharCount(f.Description), 80u);
    TAbsorptionEntry a;
    TAbsorptionEntry wool;
    wool.FlowResistivity = 10000;
    ReadAbsorptionXML(FirstEntry(withName(WriteAbsorptionXML, wool)), a);
    EXPECT_EQ(a.Description, CutToChars(name, 41));
    TProfileEntry p;
    TProfileEntry deck;
    // The readers refuse implausible measures, so the profile gets small positive ones; the name
    // alone is under test.
    deck.RibL = deck.RibH = deck.RibW = deck.RibV = 0.01;
    ReadProfileXML(FirstEntry(withName(WriteProfileXML, deck)), p);
    EXPECT_EQ(p.Name, CutToChars(name, 45));
    TMaterialEntry m;
    ReadMaterialXML(FirstEntry(withName(WriteMaterialXML, SampleMaterial())), m);
    EXPECT_EQ(m.Name, CutToChars(name, 45));
    EXPECT_EQ(m.Name.str().size(), 67u); // 23 "a" and 22 two-byte characters
}
