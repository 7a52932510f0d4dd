/*
 * Turns text into a pugixml document and back, and gives the element readers and writers their
 * basic steps for adding and finding nodes. Lookups skip anything that is not an element, so
 * comments do not shift positions, and names are compared without their namespace prefix. Failures
 * found here are thrown as XmlError, or as XmlIndexError for a missing position. Nothing is kept
 * between calls; all state is in the caller's document.
 */
#include "projectxmlbase.h"

#include "numtext.h"

#include <QSaveFile>

#include <algorithm>
#include <sstream>

namespace sorvo::projectxml {

void LoadXMLText(pugi::xml_document& doc, std::string_view text) {
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), kXMLParseOptions);
    if (parsed) return;
    // A failed parse can leave a partial tree; the caller gets an empty document instead.
    doc.reset();
    long long line = 1, column = 1;
    const auto stop = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
    for (std::size_t i = 0; i < stop && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw XmlError("The file is not well-formed XML (line " + FormatInt(line) + ", column " +
                   FormatInt(column) + ": " + parsed.description() + ")");
}

std::string XMLToText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

void SaveXMLFile(const pugi::xml_document& doc, const QString& path) {
    const std::string text = XMLToText(doc);
    QSaveFile file(path);
    const auto size = static_cast<qint64>(text.size());
    // QSaveFile replaces the target only on commit, so a failed or short write leaves the existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size || !file.commit())
        throw XmlError("The file cannot be written: " + file.errorString().toStdString());
}

void NewXMLDocument(pugi::xml_document& doc) {
    doc.reset();
    doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
}

pugi::xml_node AddXMLElement(pugi::xml_node parent, std::string_view name) {
    return parent.append_child(std::string(name).c_str());
}

pugi::xml_node AddXMLTextElement(pugi::xml_node parent, std::string_view name,
                                 std::string_view value) {
    pugi::xml_node e = AddXMLElement(parent, name);
    e.append_child(pugi::node_pcdata).set_value(std::string(value).c_str());
    return e;
}

void AddXMLAttribute(pugi::xml_node element, std::string_view name, std::string_view value) {
    const std::string key(name);
    pugi::xml_attribute a = element.attribute(key.c_str());
    // An existing attribute is overwritten, so a name never appears twice through this call.
    if (!a) a = element.append_attribute(key.c_str());
    a.set_value(std::string(value).c_str());
}

std::string_view LocalName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first match wins; without one the result is a null node, not an exception.
pugi::xml_node ChildElement(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && LocalName(c) == name) return c;
    return {};
}

pugi::xml_node ChildElementAt(pugi::xml_node parent, int index) {
    int i = 0;
    for (pugi::xml_node c : parent.children()) {
        if (c.type() != pugi::node_element) continue;
        // Only elements advance the count, which starts at 0. A negative index matches nothing and
        // throws below.
        if (i++ == index) return c;
    }
    throw XmlIndexError("List index out of bounds (" + FormatInt(index) + ")");
}

pugi::xml_node RootElement(const pugi::xml_document& doc) {
    const pugi::xml_node root = doc.document_element();
    if (!root) throw XmlError("The document has no root element");
    return root;
}

std::string ElementText(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node c : element.children()) {
        if (c.type() == pugi::node_element)
            throw XmlError("Element \"" + std::string(LocalName(element)) +
                           "\" does not contain a single text node");
        // A comment or CDATA section splits the text into several nodes, so the pieces are joined.
        // An empty element gives an empty string.
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    }
    return text;
}

} // namespace sorvo::projectxml
