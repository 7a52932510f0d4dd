/*
 * Wraps the row's cells in a spreadsheet XML document. BuildDatasheetWorkbook makes the tree for
 * both the text shown and the file saved, so the two can't drift apart. Saving first asks
 * DatasheetNameRefusal about the name, and reports a refusal or an XML error as a returned
 * message.
 */
#include "datasheetworkbook.h"

#include "project.h"
#include "xmllib.h"

#include <QCoreApplication>
#include <QDir>

namespace sorvo {

void BuildDatasheetWorkbook(pugi::xml_document& doc, const std::vector<TDatasheetCell>& cells) {
    NewXMLDocument(doc);
    AddXMLProcessingInstruction(doc, "mso-application", "progid=\"Excel.Sheet\"");
    pugi::xml_node book = AddXMLElement(doc, "Workbook");
    // The same address is bound twice, as the default and as ss: a default namespace doesn't apply
    // to attributes, so ss:Name and ss:Type need the prefix.
    AddXMLAttribute(book, "xmlns", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXMLAttribute(book, "xmlns:o", "urn:schemas-microsoft-com:office:office");
    AddXMLAttribute(book, "xmlns:x", "urn:schemas-microsoft-com:office:excel");
    AddXMLAttribute(book, "xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet");
    AddXMLAttribute(book, "xmlns:html", "http://www.w3.org/TR/REC-html40");
    pugi::xml_node properties = AddXMLElement(book, "DocumentProperties");
    // Changes the default namespace for this element and its children, so Version belongs to the
    // office namespace.
    AddXMLAttribute(properties, "xmlns", "urn:schemas-microsoft-com:office:office");
    AddXMLTextElement(properties, "Version", "11.5606");
    pugi::xml_node sheet = AddXMLElement(book, "Worksheet");
    AddXMLAttribute(sheet, "ss:Name", "Sheet1");
    pugi::xml_node table = AddXMLElement(sheet, "Table");
    // A limit rather than the number of cells written; the row's 91 fit within it.
    AddXMLAttribute(table, "ss:ExpandedColumnCount", "256");
    AddXMLAttribute(table, "x:FullColumns", "1");
    AddXMLAttribute(table, "x:FullRows", "1");
    pugi::xml_node row = AddXMLElement(table, "Row");
    for (const TDatasheetCell& cell : cells) {
        pugi::xml_node data = AddXMLTextElement(AddXMLElement(row, "Cell"), "Data", cell.Text);
        AddXMLAttribute(data, "ss:Type", cell.Number ? "Number" : "String");
    }
}

std::string DatasheetWorkbookText(const std::vector<TDatasheetCell>& cells) {
    pugi::xml_document doc;
    BuildDatasheetWorkbook(doc, cells);
    return XMLToText(doc);
}

QString DatasheetNameRefusal(const QString& path) {
    if (!IsProjectOrCalculationName(path)) return {};
    // The path is put in after translation, so translators must keep the %1.
    return QCoreApplication::translate(
               "TFmSONexport", "The datasheet was not written: %1 is a Sorvo project or "
                               "calculation, which a datasheet never replaces. Give the datasheet "
                               "a name ending in .xml.")
        .arg(QDir::toNativeSeparators(path));
}

QString SaveDatasheetWorkbook(const QString& path, const std::vector<TDatasheetCell>& cells) {
    // Checked before anything is built or written, so a refused path is left untouched.
    if (const QString refusal = DatasheetNameRefusal(path); !refusal.isEmpty()) return refusal;
    pugi::xml_document doc;
    BuildDatasheetWorkbook(doc, cells);
    try {
        SaveXMLFile(doc, path);
    } catch (const XmlError& e) {
        return QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace sorvo
