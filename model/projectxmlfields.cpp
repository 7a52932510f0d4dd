/*
 * Turns child elements of a project XML element into C++ values and back. Each typed reader first
 * takes the child's text through FieldText and then parses it inside Convert, so a parse failure
 * leaves as an XmlError that starts with the field's name. Guarded and InContext wrap whole groups
 * of such reads: one swallows the failure, the other puts a wider context in front of the message.
 */
#include "projectxmlfields.h"

#include "boundedtext.h"
#include "numeric.h"
#include "numtext.h"

namespace sorvo::projectxml {

std::string FieldText(pugi::xml_node parent, std::string_view name) {
    // A missing child is a null node, whose text is empty, so readers can't tell a missing field
    // from an empty one.
    return ElementText(ChildElement(parent, name));
}

namespace {
// Names the field in a conversion failure.
template <typename F> auto Convert(std::string_view name, F convert) {
    // Only ConvertError gains the name. An XmlError from FieldText is thrown before Convert runs
    // and passes on unchanged.
    try {
        return convert();
    } catch (const ConvertError& e) {
        throw XmlError(std::string(name) + ": " + e.what());
    }
}
} // namespace

double ReadReal(pugi::xml_node parent, std::string_view name) {
    const std::string text = FieldText(parent, name);
    return Convert(name, [&] { return ParseFloatAnySep(text); });
}

std::string Real(double v, char sep) {
    return FormatGeneralExact(v, 15, sep);
}

std::string BoolNumber(bool b) {
    // TextToBool takes any non-zero integer as true, so "-1" reads back correctly.
    return b ? "-1" : "0";
}

int ReadInt(pugi::xml_node parent, std::string_view name) {
    const std::string text = FieldText(parent, name);
    return Convert(name, [&] { return StrToIntStrict(text); });
}

bool TextToBool(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true") return true;
    if (lower == "false") return false;
    try {
        return StrToIntStrict(text) != 0;
    } catch (const ConvertError&) {
        // Quotes the text as read, not the lower-case copy.
        throw ConvertError("'" + ShortValue(text) + "' is not a valid boolean value");
    }
}

bool ReadBool(pugi::xml_node parent, std::string_view name) {
    const std::string text = FieldText(parent, name);
    return Convert(name, [&] { return TextToBool(text); });
}

bool Guarded(const std::function<void()>& read) {
    try {
        // Whatever the read stored before it failed stays stored. Exceptions of other types,
        // CalcError among them, still reach the caller.
        read();
        return true;
    } catch (const ConvertError&) {
    } catch (const XmlError&) {
    }
    return false;
}

void InContext(const std::string& context, const std::function<void()>& read) {
    try {
        // Nested calls build a path: an inner failure "b: message" leaves an outer context "a" as
        // "a: b: message".
        read();
    } catch (const ConvertError& e) {
        throw XmlError(context + ": " + e.what());
    } catch (const XmlError& e) {
        throw XmlError(context + ": " + e.what());
    } catch (const CalcError& e) {
        throw XmlError(context + ": " + e.what());
    }
}

std::string BandElementName(int band) {
    return "F" + std::string(BandLabel(band));
}

void WriteBandElements(pugi::xml_node parent, const spectrum& s, char sep) {
    // The band number is also the index into the spectrum.
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        AddXMLTextElement(parent, BandElementName(b),
                          FormatFixedExact(s[static_cast<size_t>(b)], 5, 1, sep));
}

void ReadBandElements(pugi::xml_node parent, spectrum& s) {
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        s[static_cast<size_t>(b)] = ReadReal(parent, BandElementName(b));
}

} // namespace sorvo::projectxml
