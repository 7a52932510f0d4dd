/*
 * Reads, searches, builds and saves XML documents on top of pugixml, turning failures into
 * XmlError. File and text input meet in LoadBuffer, which parses with one set of options and
 * leaves an empty document behind on failure. Lookups are built on ChildElement and hand null
 * nodes on, so a missing element travels through a path quietly and ends as empty text. Saving
 * first renders the whole document to a string and then passes the bytes to SaveFileBytes.
 */
#include "xmllib.h"

#include "boundedtext.h"
#include "fileaccess.h"
#include "numtext.h"

#include <algorithm>
#include <sstream>

namespace sorvo {

namespace {

// Line and column (from 1) of a byte offset, for parse messages.
void LineAndColumn(const char* data, std::size_t size, std::ptrdiff_t offset, long long& line,
                   long long& column) {
    line = 1;
    column = 1;
    // Must come before the cast below, which would turn a negative offset into a huge unsigned
    // one.
    if (offset < 0) return;
    // Capped at the size so that an offset past the end cannot make the loop read outside the
    // buffer.
    const std::size_t end = std::min(size, static_cast<std::size_t>(offset));
    for (std::size_t i = 0; i < end; ++i) {
        if (data[i] == '\n') {
            ++line;
            column = 1;
        } else {
            // Columns count bytes, so a UTF-8 character of two bytes advances the column by two.
            ++column;
        }
    }
}

// load_buffer parses a private copy of the data, so the caller's buffer may be released as soon as
// this returns.
void LoadBuffer(pugi::xml_document& doc, const char* data, std::size_t size) {
    const pugi::xml_parse_result r = doc.load_buffer(data, size, kXMLParseOptions);
    if (r) return;
    // pugixml keeps the part of the tree it parsed before the error; resetting drops it so that no
    // caller works on half a document.
    doc.reset();
    long long line = 0, column = 0;
    LineAndColumn(data, size, r.offset, line, column);
    throw XmlError(NotWellFormedMessage(line, column, r.description()));
}

} // namespace

std::string NotWellFormedMessage(long long line, long long column, const char* description) {
    return "The file is not well-formed XML (line " + FormatInt(line) + ", column " +
           FormatInt(column) + ": " + description + ")";
}

void LoadXMLFile(pugi::xml_document& doc, const QString& path) {
    QByteArray data;
    if (const std::string problem = ReadWholeFile(path, "a document", data); !problem.empty()) {
        // LoadBuffer is not reached on this path, so the document's earlier contents have to be
        // dropped here.
        doc.reset();
        throw XmlError(problem);
    }
    LoadBuffer(doc, data.constData(), static_cast<std::size_t>(data.size()));
}

void LoadXMLText(pugi::xml_document& doc, std::string_view text) {
    LoadBuffer(doc, text.data(), text.size());
}

std::string XMLToText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

void SaveXMLFile(const pugi::xml_document& doc, const QString& path) {
    const QString why = SaveFileBytes(path, XMLToText(doc));
    if (!why.isEmpty()) throw XmlError("The file cannot be written: " + why.toStdString());
}

void NewXMLDocument(pugi::xml_document& doc) {
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
}

pugi::xml_node AddXMLProcessingInstruction(pugi::xml_node parent, std::string_view target,
                                           std::string_view data) {
    pugi::xml_node pi = parent.append_child(pugi::node_pi);
    // pugixml takes null-terminated strings, which a string_view need not be, hence the temporary
    // copies here and in the functions below. pugixml copies the characters, so the temporaries
    // may end with the statement.
    pi.set_name(std::string(target).c_str());
    pi.set_value(std::string(data).c_str());
    return pi;
}

pugi::xml_node AddXMLElement(pugi::xml_node parent, std::string_view name) {
    pugi::xml_node e = parent.append_child(pugi::node_element);
    e.set_name(std::string(name).c_str());
    return e;
}

pugi::xml_node AddXMLTextElement(pugi::xml_node parent, std::string_view name,
                                 std::string_view value) {
    pugi::xml_node e = AddXMLElement(parent, name);
    // The value is stored raw; characters such as < and & are escaped when the document is saved,
    // so callers must not escape them beforehand.
    e.append_child(pugi::node_pcdata).set_value(std::string(value).c_str());
    return e;
}

void AddXMLAttribute(pugi::xml_node element, std::string_view name, std::string_view value) {
    const std::string n(name);
    pugi::xml_attribute a = element.attribute(n.c_str());
    // append_attribute does not look for an existing name, so without the lookup a second call
    // would write the attribute twice, which is not well-formed XML.
    if (!a) a = element.append_attribute(n.c_str());
    a.set_value(std::string(value).c_str());
}

// The view points into the node's own name, so it must not be used after the node is renamed or
// the document is reset.
std::string_view LocalName(pugi::xml_node node) {
    std::string_view name = node.name();
    if (const auto colon = name.find(':'); colon != std::string_view::npos)
        name.remove_prefix(colon + 1);
    return name;
}

pugi::xml_node ChildElement(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && LocalName(c) == name) return c;
    return {};
}

// For "SideA/Density" the first pass finds SideA and cuts the path to "Density"; the second finds
// no slash, looks up the whole rest and returns the result. A missing step gives a null node,
// which ends the loop.
pugi::xml_node ChildElementPath(pugi::xml_node parent, std::string_view path) {
    pugi::xml_node node = parent;
    while (node) {
        const auto slash = path.find('/');
        node = ChildElement(node, path.substr(0, slash));
        if (slash == std::string_view::npos) return node;
        path.remove_prefix(slash + 1);
    }
    return {};
}

bool HasChildElement(pugi::xml_node parent, std::string_view name) {
    return static_cast<bool>(ChildElement(parent, name));
}

int ChildElementCount(pugi::xml_node parent) {
    int n = 0;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) ++n;
    return n;
}

// Walks from the first child on each call, so a loop over all positions takes quadratic time. A
// negative index skips the walk and ends in the same exception as one past the end.
pugi::xml_node ChildElementAt(pugi::xml_node parent, int index) {
    if (index >= 0) {
        int i = 0;
        for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (i == index) return c;
            ++i;
        }
    }
    throw XmlIndexError("List index out of bounds (" + FormatInt(index) + ")");
}

pugi::xml_node RootElement(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    if (!root) throw XmlError("The document has no root element");
    return root;
}

std::string ElementText(pugi::xml_node element) {
    // A document parsed to keep an element's first text in the element itself (the list file
    // stream does) holds it there, before the children.
    std::string text = element.type() == pugi::node_element ? element.value() : "";
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        switch (c.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            text += c.value();
            break;
        case pugi::node_element:
            // Thrown even when text was already collected, so mixed content never yields a partial
            // text.
            throw XmlError("Element \"" + ShortValue(LocalName(element)) +
                           "\" does not contain a single text node");
        default:
            break;
        }
    }
    return text;
}

std::string ChildText(pugi::xml_node parent, std::string_view path) {
    return ElementText(ChildElementPath(parent, path));
}

} // namespace sorvo
