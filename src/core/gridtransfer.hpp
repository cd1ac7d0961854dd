#pragma once
// Transfers between a grid and the grid of its cells merged two by two each way, on the
// staggered layout: coarse cell I holds fine cells 2I-2 and 2I-1 (each way), coarse
// velocity face I is fine face 2I-2, and the walls are faces of both. Each on the
// workers W, by blocks of rows (every value its own, whatever the blocks).
#include "common/fixedarray.hpp"
#include "core/flowstate.hpp"
#include "core/workers.hpp"

namespace kav {

// The fields of a grid, or one value per unknown of each of its equations: U, V, the
// pressure (its correction's cells) and the temperature.
template <class R>
struct FieldSet {
  NodeArray2<R>&U, &V, &P, &T;
};

// The coarse unknowns from the fine ones: velocities by the mean over the fine faces
// making up the coarse face, weighted by their areas (so the coarse cells' mass balances
// are the sums of their fine cells'); pressure and temperature by the mean over the fine
// cells, weighted by their volumes.
template <class R>
void restrictFields(const BasicFlowCase<R>& fine, BasicFlowCase<R>& coarse, Workers& w);

// The fine residuals summed over each coarse cell: all four fine cells of a pressure or
// temperature cell; for a velocity cell, its two fine faces' cells whole and half of
// each neighbouring one across the merged cells.
template <class R>
void restrictResiduals(const FieldSet<R>& fineResiduals, const BasicFlowCase<R>& coarse,
                       const FieldSet<R>& coarseSums, Workers& w);

// Adds to the fine unknowns the coarse fields' change since restriction (coarse field
// less its restricted start), interpolated bilinearly: next to a wall, towards no change
// where the wall fixes the value (the velocities along it, the temperature of a wall
// that holds one) and level where it fixes the gradient (the pressure, the temperature
// at a wall with a heat flux). The pressure's change is taken relative to its reference
// node, which keeps its value. The temperature only when its equation is solved.
template <class R>
void prolongCorrections(const BasicFlowCase<R>& coarse, const FieldSet<R>& coarseStart, BasicFlowCase<R>& fine,
                        Workers& w);

// The same for a start whose fine fields are not yet the coarse grid's near the walls (the
// start of a solve, whose velocities next to a moving wall are at rest): the corrections
// interpolated, then each fine row of nodes next to a wall that fixes the value taken on
// the straight line from the wall's value to the row inside it.
template <class R>
void prolongFields(const BasicFlowCase<R>& coarse, const FieldSet<R>& coarseStart, BasicFlowCase<R>& fine,
                   Workers& w);

}  // namespace kav
