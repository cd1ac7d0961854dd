#pragma once
// Draws a report picture with Cairo: white page, true colours, line widths, filled
// areas and text set in a real font (found by fontconfig), so that SVG and PDF
// viewers can search and select it.
#include <cairo.h>

#include <string>

#include "graphics/plotdev.hpp"
#include "graphics/reportplots.hpp"

namespace kav {

// The list on a page of page.width x page.height inches, scale device units per inch;
// without texts, the texts are left out (svgTexts gives them).
void drawReport(cairo_t* cr, const DisplayList& list, const ReportPage& page, double scale, bool texts = true);

// The list's texts as SVG text elements for a page drawn at scale units per inch, and
// them put into an SVG document before its end: Cairo's SVG draws text as outlines,
// which no viewer can search or select.
std::string svgTexts(const DisplayList& list, const ReportPage& page, double scale);
void addSvgTexts(std::string& svg, const DisplayList& list, const ReportPage& page, double scale);

// The page of a report picture of width x height pixels (0: 1600 x 1200, 8 x 6 inches
// at 200 per inch): always 8 inches wide, so that a larger picture is the same
// picture, finer.
ReportPage reportPage(int width, int height);
// Writes the list drawn on that page to path in the format of its extension: a PNG of
// width x height pixels, an SVG with searchable texts, or a PDF. FileError on failure.
void writeReportFile(const DisplayList& list, const std::string& path, int width, int height);

}  // namespace kav
