// The datasheet as a spreadsheet workbook of the 2003 XML format: one worksheet holding one
// row. Built as an XML document, so every text is escaped; what "Show XML" shows is what the
// file receives.
#pragma once

#include "datasheetrow.h"

#include <QString>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace sorvo {

// The workbook of one row: the mso-application instruction, the workbook's five namespace
// declarations, its document properties and one worksheet "Sheet1" with one row, each cell
// holding its Data with ss:Type "Number" or "String".
void BuildDatasheetWorkbook(pugi::xml_document& doc, const std::vector<TDatasheetCell>& cells);

// The workbook's text, as it is saved.
std::string DatasheetWorkbookText(const std::vector<TDatasheetCell>& cells);

// Why the workbook may not be written to `path`: its name is a project's or calculation's
// (IsProjectOrCalculationName), which a datasheet never replaces. Empty when it may.
QString DatasheetNameRefusal(const QString& path);

// Writes the workbook to `path` through a temporary file and a rename. Returns the empty
// string on success, else a message naming the file; a failed save leaves the previous file
// as it was, and a name DatasheetNameRefusal refuses is not written.
QString SaveDatasheetWorkbook(const QString& path, const std::vector<TDatasheetCell>& cells);

} // namespace sorvo
