#pragma once
// The pictures of files in report style: white page, the cavity at its true
// proportions with round-numbered axes on its walls, colour bars and colour maps fit
// for print. Each is a function of plain data alone and gives a display list in
// inches on a page of the given size, y up.
#include <string>
#include <vector>

#include "graphics/plotdev.hpp"
#include "graphics/reportpage.hpp"
#include "graphics/sampledfield.hpp"

namespace kav {

struct Quantity {
  std::string name;     // "pressure", "u velocity", ...
  bool signed_ = false;  // a diverging colour map centred on zero
  // The levels span the 1st to 99th percentile of the values, not their extremes: for
  // a field with singular points (the vorticity at the lid's ends), whose extremes
  // would leave one band for everything else. Values beyond take the end colours.
  bool clipped = false;
  // Levels on both sides of zero: a side that the round steps of the whole range pass
  // over (the stream function of an eddy turning the other way, orders of magnitude
  // weaker than the main vortex) gets the streamlines' eddy levels, by half decades.
  bool eachSign = false;
};

// Level lines (filled = false) or filled levels of f, with a colour bar.
DisplayList reportContours(const SampledField& f, const Quantity& q, bool filled, const CavityFrame& cavity,
                           const ReportPage& page);

// The stream function's lines: evenly spaced levels of the main vortex and, for the
// eddies turning the other way, levels falling by half decades from their extreme.
DisplayList reportStreamlines(const SampledField& psi, const CavityFrame& cavity, const ReportPage& page);

// Arrows on an even lattice of at most about 22 along the longer wall (fewer on a
// coarser grid), heads of one size, coloured by speed with a colour bar. u and v may
// lie on different grids.
DisplayList reportVectors(const SampledField& u, const SampledField& v, const CavityFrame& cavity,
                          const ReportPage& page);

// The profiles of f up the stations: value across, height up, a zero line and a key.
DisplayList reportProfiles(const SampledField& f, const Quantity& q, const std::vector<float>& stations,
                           const CavityFrame& cavity, const ReportPage& page);

// The problem as the sketch shows it.
struct SketchInput {
  std::vector<float> x, y;      // the interior nodes' positions
  float monitorX = 0, monitorY = 0, pressureX = 0, pressureY = 0;
  // What each wall is, as its label says it; empty: no label. The east one's runs up
  // beside the cavity, the west one's inside it.
  std::string north = "hot lid, moving \u2192", south = "cold wall", west, east = "side walls insulated";
  bool northMoves = true, southMoves = false, westMoves = false, eastMoves = false;  // each drawn as a lid
  float gravityX = 0, gravityY = -1;  // the way gravity points: an arrow when not along -y
  std::string values;                 // the case's numbers in one line
};

// The cavity at its proportions with its grid, the walls named (a moving one drawn as
// a lid), gravity's way when turned, the monitoring and fixed-pressure nodes marked,
// and the case's numbers above it.
DisplayList reportSketch(const SketchInput& s, const CavityFrame& cavity, const ReportPage& page);

}  // namespace kav
