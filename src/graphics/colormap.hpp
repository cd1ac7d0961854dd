#pragma once
// Colour maps of the report pictures: a perceptually uniform one for fields of one
// sign and a diverging one, white at zero, for signed fields.

namespace kav {

// t from 0 to 1 (clamped): dark violet through blue and green to yellow (viridis).
unsigned sequentialColour(double t);
// t from 0 to 1 (clamped): dark blue at 0, white at 0.5, dark red at 1.
unsigned divergingColour(double t);

}  // namespace kav
