// What stands on top of every report page: the title line, the logo and the header of the
// main and composite reports (owner line, error margin, job information, file name).
#pragma once

#include "mainreportinput.h"
#include "reportcanvas.h"

#include <QImage>

namespace sorvo {

// The title text with the program's version: "Title (v7.0.13)".
QString TitleLineText(const QString& title, const QString& version, int release);
void DrawTitleLine(TReportCanvas& canvas, int x, const QString& title, const QString& version,
                   int release);

// The built-in logo (500 x 202 pixels), or "Logo.bmp" in `programFolder` when `useCustom`
// is set. A custom logo that cannot be read gives no logo at all.
QImage LoadReportLogo(bool useCustom, const QString& programFolder);
// Where a logo of w x h pixels stands: 10/12 of a page unit per pixel, right edge at
// x + 1800, top at 100; a larger one is shrunk, keeping its shape, into the box the built-in
// logo fills.
TPageBox LogoBox(int x, int widthPixels, int heightPixels);
void DrawLogo(TReportCanvas& canvas, int x, const QImage& logo);

// Where a value written after `label` begins (label in the canvas's current font): at
// x + `offset`, the page's column for it, or one blank after the label when the label of the
// language reaches that far.
int AfterLabel(const TReportCanvas& canvas, int x, const QString& label, int offset);

// The error-margin line of a layout code.
QString ErrorMarginText(const TReportTexts& texts, std::uint8_t layout, const QString& ratingName);

// Title line, logo, owner line, error margin, job information and file name. Notes stop
// short of the rating box (its top at `ratingBoxTop`, its left edge at `ratingBoxLeft`) and of
// the page frame; a note too long for its room is written smaller, down to 9 points, and
// shortened with an ellipsis beyond that (the project keeps the whole note). The initials
// stop short of the notes column.
void DrawPageHeader(TReportCanvas& canvas, int x, const TPageHeaderInput& header, int ratingBoxLeft,
                    int ratingBoxTop);

} // namespace sorvo
