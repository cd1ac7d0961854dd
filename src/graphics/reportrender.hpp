#pragma once
// Draws a report picture with Cairo: white page, true colours, line widths, filled
// areas and text set in a real font (found by fontconfig), so that SVG and PDF
// viewers can search and select it.
#include <cairo.h>

#include "graphics/plotdev.hpp"
#include "graphics/reportplots.hpp"

namespace kav {

// The list on a page of page.width x page.height inches, scale device units per inch.
void drawReport(cairo_t* cr, const DisplayList& list, const ReportPage& page, double scale);

}  // namespace kav
