// The XML layer every reader and writer of Sorvo's XML files goes through (library lists,
// project files, exports), on top of pugixml.
//
// Lookup rules the readers rely on:
//  - a child element is found by its local name (any namespace prefix is ignored), the
//    first one of that name wins, and elements a reader does not ask for are ignored;
//  - an absent element reads as the empty text, so a missing text field is empty while a
//    missing number fails its conversion in the caller;
//  - an element holding child elements has no text: asking for its text is an XmlError;
//  - children taken by position count elements only (comments, processing instructions and
//    the blanks of the indentation are not children); a position past the last one is an
//    XmlIndexError.
// Writers build a document with NewXMLDocument, AddXMLProcessingInstruction, AddXMLElement,
// AddXMLTextElement and AddXMLAttribute, and save it re-indented through SaveXMLFile, which writes
// a temporary file and renames it, so a failed save leaves the previous file as it was.
#pragma once

#include <QString>
#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvo {

// A document that cannot be read, parsed or saved, or an element that is not what a reader
// asks for. The message is shown to the user as it stands.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A child position past the last child element.
class XmlIndexError : public XmlError {
public:
    using XmlError::XmlError;
};

// The options every document is parsed with: no comments or processing instructions in the
// tree; the blanks between elements are dropped, but an element whose only content is blank
// keeps it.
inline constexpr unsigned kXMLParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// "The file is not well-formed XML (line 3, column 7: <description>)".
std::string NotWellFormedMessage(long long line, long long column, const char* description);

// Reading whole documents. Both replace the document's contents; on failure the document is
// empty and XmlError says why ("The file cannot be opened: ...", "The file is not well-formed
// XML (line 3, column 7: ...)"). A file is read as ReadWholeFile (fileaccess.h) reads it: only
// a regular file of at most 32 MB.
void LoadXMLFile(pugi::xml_document& doc, const QString& path);
void LoadXMLText(pugi::xml_document& doc, std::string_view text);

// The document as text, re-indented: one element per line, two blanks per level, UTF-8, with
// the declaration <?xml version="1.0"?> when the document has none.
std::string XMLToText(const pugi::xml_document& doc);

// Writes XMLToText to the file through SaveFileBytes (fileaccess.h). The folder must exist.
// XmlError ("The file cannot be written: No space left on device") when anything fails; the
// previous file is then untouched.
void SaveXMLFile(const pugi::xml_document& doc, const QString& path);

// Building. NewXMLDocument empties the document and appends the declaration
// <?xml version="1.0"?> (no encoding named: the files are UTF-8).
void NewXMLDocument(pugi::xml_document& doc);
// Appends a processing instruction such as <?mso-application progid="Excel.Sheet"?>.
pugi::xml_node AddXMLProcessingInstruction(pugi::xml_node parent, std::string_view target,
                                           std::string_view data);
// Appends an element without content (a group such as "Region") and returns it.
pugi::xml_node AddXMLElement(pugi::xml_node parent, std::string_view name);
// Appends an element holding one text node and returns it.
pugi::xml_node AddXMLTextElement(pugi::xml_node parent, std::string_view name,
                                 std::string_view value);
// Sets an attribute, replacing one of the same name.
void AddXMLAttribute(pugi::xml_node element, std::string_view name, std::string_view value);

// Lookup.
// The element's name without a namespace prefix ("s:Material" -> "Material").
std::string_view LocalName(pugi::xml_node node);
// The first child element of that local name; a null node when there is none (every lookup
// below accepts a null node and finds nothing in it).
pugi::xml_node ChildElement(pugi::xml_node parent, std::string_view name);
// A descendant by a path of local names separated by '/' ("SideA/Density").
pugi::xml_node ChildElementPath(pugi::xml_node parent, std::string_view path);
bool HasChildElement(pugi::xml_node parent, std::string_view name);
// Child elements by position, from 0.
int ChildElementCount(pugi::xml_node parent);
pugi::xml_node ChildElementAt(pugi::xml_node parent, int index);
// The root element of a document; XmlError when the document has none.
pugi::xml_node RootElement(const pugi::xml_document& doc);

// The text of an element: empty for a null node or an empty element, the text and CDATA
// nodes joined otherwise (after the element's own value, where a document parsed with
// pugi::parse_embed_pcdata keeps the first text). XmlError 'Element "Name" does not contain a
// single text node' when the element holds child elements.
std::string ElementText(pugi::xml_node element);
// The text of the child found by ChildElementPath; empty when it is absent.
std::string ChildText(pugi::xml_node parent, std::string_view path);

} // namespace sorvo
