// The XML element layer the project file needs, on top of pugixml: building documents,
// finding children by name or position, element texts and the indented document text.
// It keeps the interface of the program's shared XML layer so the two can be folded.
#pragma once

#include <QString>
#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvo::projectxml {

// A document or element that is not what a reader asks for; shown as it stands.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A child position past the last child element.
class XmlIndexError : public XmlError {
public:
    using XmlError::XmlError;
};

// Blanks between elements are dropped; an element whose only content is blank keeps it.
inline constexpr unsigned kXMLParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Parses a document; XmlError "The file is not well-formed XML (line l, column c: ...)".
void LoadXMLText(pugi::xml_document& doc, std::string_view text);
// Indented text (two blanks a level), UTF-8, with the document's own declaration.
std::string XMLToText(const pugi::xml_document& doc);
// Writes XMLToText through a temporary file and a rename; XmlError when that fails.
void SaveXMLFile(const pugi::xml_document& doc, const QString& path);

// Empties the document and appends <?xml version="1.0"?>.
void NewXMLDocument(pugi::xml_document& doc);
pugi::xml_node AddXMLElement(pugi::xml_node parent, std::string_view name);
pugi::xml_node AddXMLTextElement(pugi::xml_node parent, std::string_view name,
                                 std::string_view value);
void AddXMLAttribute(pugi::xml_node element, std::string_view name, std::string_view value);

// The name without a namespace prefix.
std::string_view LocalName(pugi::xml_node node);
// The first child element of that local name, or a null node.
pugi::xml_node ChildElement(pugi::xml_node parent, std::string_view name);
// The child element at a position from 0; XmlIndexError past the last one.
pugi::xml_node ChildElementAt(pugi::xml_node parent, int index);
pugi::xml_node RootElement(const pugi::xml_document& doc);
// Empty for a null or empty element; XmlError when the element holds child elements.
std::string ElementText(pugi::xml_node element);

} // namespace sorvo::projectxml
