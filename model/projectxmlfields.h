// The value rules of the project document's fields: a field is a child element found by
// name whose text is its value; reals take '.' or ',' as decimal separator, integers are
// decimal, Booleans "-1"/"0", any integer or "True"/"False" in any case.
#pragma once

#include "bands.h"
#include "xmllib.h"

#include <functional>
#include <string>
#include <string_view>

namespace sorvo::projectxml {

// The text of parent's child `name`; empty when the child is absent.
std::string FieldText(pugi::xml_node parent, std::string_view name);
double ReadReal(pugi::xml_node parent, std::string_view name);
int ReadInt(pugi::xml_node parent, std::string_view name);
bool ReadBool(pugi::xml_node parent, std::string_view name);
// ConvertError "'%s' is not a valid boolean value" for any other text.
bool TextToBool(std::string_view text);

// A real in the general form, with more digits where that would not read back as the value.
std::string Real(double v, char sep);
// A Boolean as the document writes it: "-1" or "0".
std::string BoolNumber(bool b);

// Runs a guarded read: a conversion or element failure ends it quietly (false).
bool Guarded(const std::function<void()>& read);
// Runs a read and names `context` in its failure (conversion, element or calculation).
void InContext(const std::string& context, const std::function<void()>& read);

// Stores value when it lies in lo..hi; otherwise the field keeps its value.
template <typename T> void SetIfInRange(T& field, int value, int lo, int hi) {
    if (value >= lo && value <= hi) field = static_cast<T>(value);
}

// Band elements F50 .. F5k (bands 4..24), each fixed 5,1 (more digits where that would not
// read back as the value).
std::string BandElementName(int band);
void WriteBandElements(pugi::xml_node parent, const spectrum& s, char sep);
// Reads bands 4..24; the other bands keep their values.
void ReadBandElements(pugi::xml_node parent, spectrum& s);

} // namespace sorvo::projectxml
