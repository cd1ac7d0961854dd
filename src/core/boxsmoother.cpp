#include "core/boxsmoother.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/assembly.hpp"
#include "core/equations.hpp"
#include "core/vectorclones.hpp"

namespace kav {
namespace {

// The momentum equations' under-relaxation inside the boxes (the problem file's URFU and
// URFV are the single-grid iteration's): at Re 100-10000, 130 and 258 nodes, the cycle's
// factors were within a few hundredths of each other from 0.5 to 0.7; 0.7 diverged at
// Re 3200-10000 with the lines in one direction only.
constexpr double kMomentumRelaxation = 0.6;
// With buoyancy, 0.4: the lift enters the momentum equations from the temperature at
// the step's start, and the energy equation answers the new velocities only after the
// lines. The side-heated cavity at Ra 1E7 (130 x 130 nodes, down to 64 x 64 cells)
// swung near 5E-3 for 1500 cycles at 0.6 and converged in 28 cycles at 0.5 and 22 at
// 0.4, at Ra 1E6 in 5; the mixed-convection cases took as many cycles as at 0.6. The
// lid-driven cavity keeps 0.6: at 0.4 Re 7500 on 130 x 130 no longer converged.
constexpr double kBuoyantMomentumRelaxation = 0.4;
// Lines per chunk of the chunk-zebra ordering (130 x 130 nodes: with 1 or 4 in the
// columns, mixed convection at Re 1000, Gr 1E4 or the 1.1-stretched cavity at Re 10000
// no longer converged).
constexpr int kChunk = 8;
// The energy equation's line-solver passes per step: at Re 1000 (130 x 130 nodes, Gr
// 1E2) one pass left it converging at 0.6 per cycle (18 cycles to 1E-8), two at 0.2 (11).
constexpr int kTemperaturePasses = 2;
// The columns a chunk's lines read: its own, the one before and the two after.
constexpr int kCopyWidth = kChunk + 3;
// The arrays a column line reads (the fields and the coefficients).
constexpr int kCopyArrays = 23;
constexpr int kCopyAhead = 16;

// Takes the assembled equation of PHI into the box system's arrays, its pressure term
// (DCOEF times the pressure difference across the face, as the assembly added it) out
// of the source, and sets the face's relaxed diagonal: the central coefficient over
// ALPHA, at least the face's viscous conductances (a face whose neighbours all lie
// downstream at a high cell Peclet number, next to a wall, has none left). Rows J0..J1;
// returns their residual sum at the current field.
// The neighbour coefficients are copied when COPY (the U equation's, which the V
// equation's assembly overwrites); the V equation's stay where they were assembled, and
// its aP, aB and aD may be the case's COEFP, SRCCON and SRCLIN: each cell reads them
// before it writes them, and nothing reads them after.
template <bool Copy, class R>
KAV_VECTOR_CLONES R takeEquation(BasicFlowCase<R>& c, const NodeArray2<R>& PHI, const NodeArray2<R>& DCOEF,
                                 int ISTART, int J0, int J1, int DI, int DJ, NodeArray2<R>* aN, NodeArray2<R>* aS,
                                 NodeArray2<R>* aE, NodeArray2<R>* aW, NodeArray2<R>& aP, NodeArray2<R>& aB,
                                 NodeArray2<R>& aD, R alpha, const NodeArray1<R>& RAD, const NodeArray1<R>& CVX,
                                 const NodeArray1<R>& CVY) {
  R sum = 0.0F;
  for (int J = J0; J <= J1; ++J) {
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      const R AP = centralCoefficient(c, I, J);
      sum += std::fabs(cellResidual(c, PHI, I, J, AP));
      if constexpr (Copy) {
        (*aN)(I, J) = c.COEFN(I, J);
        (*aS)(I, J) = c.COEFS(I, J);
        (*aE)(I, J) = c.COEFE(I, J);
        (*aW)(I, J) = c.COEFW(I, J);
      }
      aP(I, J) = AP;
      const R viscous =
          2.0F * c.VISC(I, J) * RAD(J) * CVX(I) * CVY(J) * (1.0F / (CVX(I) * CVX(I)) + 1.0F / (CVY(J) * CVY(J)));
      aD(I, J) = std::max(AP, viscous) / alpha;
      aB(I, J) = c.SRCCON(I, J) - DCOEF(I, J) * (c.PRESS(I - DI, J - DJ) - c.PRESS(I, J));
    }
  }
  return sum;
}

// The faces' mass-flow coefficients and the inverses of their diagonals less their
// coupling along the lines across them; the walls' faces keep the zeros they were made
// with. Rows J0..J1 of 2..NPTY.
template <class R>
KAV_VECTOR_CLONES void faceCoefficients(const BasicFlowCase<R>& c, BoxSystem<R>& s, int J0, int J1) {
  for (int J = J0; J <= std::min(J1, c.NPTYM1); ++J)
    for (int I = 2; I <= c.NPTX; ++I) s.mU(I, J) = 0.5F * (c.DENS(I - 1, J) + c.DENS(I, J)) * c.RADN(J) * c.CVDY(J);
  for (int J = J0; J <= J1; ++J)
    for (int I = 2; I <= c.NPTXM1; ++I) s.mV(I, J) = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J)) * c.RADV(J) * c.CVDX(I);
  for (int J = J0; J <= std::min(J1, c.NPTYM1); ++J) {
    for (int I = 3; I <= c.NPTXM1; ++I) {
      s.uX(I, J) = 1.0F / std::max(s.uD(I, J) - s.uN(I, J) - s.uS(I, J), 0.5F * s.uD(I, J));
    }
  }
  for (int J = std::max(J0, 3); J <= std::min(J1, c.NPTYM1); ++J) {
    for (int I = 2; I <= c.NPTXM1; ++I) {
      s.vX(I, J) = 1.0F / std::max(c.SRCLIN(I, J) - c.COEFE(I, J) - c.COEFW(I, J), 0.5F * c.SRCLIN(I, J));
    }
  }
}

// The lines of one direction, indexed (i, j): i along the line, j the line's number.
// Rows: i = I, j = J, the velocity along the line A = U, the one across B = V. Columns:
// i = J, j = I, A = V, B = U. The cells are i = 2..na of lines j = 2..nb; the A faces
// i = 3..na (each cell's lower one), the B faces j = 3..nb.
//
// A line's unknowns are its A faces and its cells' pressures; each cell's B faces
// respond to its pressure alone, with their diagonal less their coupling along the line
// (as if their neighbours along it moved with them). With one 2 x 2 block per cell k =
// i - 2 for (A face, pressure), the line's system is block-tridiagonal: D_k = {a, b; cc,
// S}, the block below {l0, l1; 0, 0}, the block above {u0, 0; u2, 0}. Its elimination
// depends on the coefficients alone: a becomes a', m0 and m1 are its multipliers, Rd =
// 1 / det D'_k. It is made afresh as each line is solved, with the line's residuals,
// which read the same coefficients: cheaper than arrays of the factors written once a
// step and read back on every pass. The arrays are walked through plain pointers and
// one offset, sa apart along a line and sb across, all in one layout.
//
// Chunk-zebra: chunks of kChunk lines of alternating colour, those of one colour
// independent of each other (a line reads the lines beside it, which belong to the
// other colour's chunks or to its own chunk); within a chunk the lines go one after
// another, forward in the first pass over both colours and back in the second. A chunk
// of rows is solved in the case's arrays. A column's cells lie a row apart there, each
// a page away from the last at 512 nodes: a chunk of columns is solved in a copy of the
// columns it reads, each column's cells one after another, and its fields are copied
// back. A copy changes no value, and neither the order of the chunks nor the threads a
// bit.
template <class R, bool Columns>
struct Frame {
  BasicFlowCase<R>& c;
  BoxSystem<R>& s;
  const int na = Columns ? c.NPTYM1 : c.NPTXM1;
  const int nb = Columns ? c.NPTXM1 : c.NPTYM1;
  const std::ptrdiff_t ni = c.UVEL.rows();
  std::ptrdiff_t sa = Columns ? ni : 1, sb = Columns ? 1 : ni;
  R* A = (Columns ? c.VVEL : c.UVEL).data();
  R* B = (Columns ? c.UVEL : c.VVEL).data();
  R* P = c.PRESS.data();
  // A's neighbours below and above along the line, and below and above across it.
  const R* aLo = (Columns ? c.COEFS : s.uW).data();
  const R* aHi = (Columns ? c.COEFN : s.uE).data();
  const R* aDn = (Columns ? c.COEFW : s.uS).data();
  const R* aUp = (Columns ? c.COEFE : s.uN).data();
  const R* aP = (Columns ? c.COEFP : s.uP).data();
  const R* aB = (Columns ? c.SRCCON : s.uB).data();
  const R* aD = (Columns ? c.SRCLIN : s.uD).data();
  const R* DA = (Columns ? c.DCOEFV : c.DCOEFU).data();
  const R* mA = (Columns ? s.mV : s.mU).data();
  const R* bLo = (Columns ? s.uS : c.COEFW).data();
  const R* bHi = (Columns ? s.uN : c.COEFE).data();
  const R* bDn = (Columns ? s.uW : c.COEFS).data();
  const R* bUp = (Columns ? s.uE : c.COEFN).data();
  const R* bP = (Columns ? s.uP : c.COEFP).data();
  const R* bB = (Columns ? s.uB : c.SRCCON).data();
  const R* DB = (Columns ? c.DCOEFU : c.DCOEFV).data();
  const R* mB = (Columns ? s.mU : s.mV).data();
  const R* bD = (Columns ? s.uD : c.SRCLIN).data();
  const R* bX = (Columns ? s.uX : s.vX).data();
  const R* fas = c.FAS.ON ? c.FAS.M.data() : nullptr;  // in the grid's layout

  std::ptrdiff_t at(int i, int j) const { return (i - 1) * sa + (j - 1) * sb; }

  R massOut(std::ptrdiff_t k) const {
    return mB[k + sb] * B[k + sb] - mB[k] * B[k] + mA[k + sa] * A[k + sa] - mA[k] * A[k];
  }

  R residualA(std::ptrdiff_t k) const {
    return aUp[k] * A[k + sb] + aDn[k] * A[k - sb] + aHi[k] * A[k + sa] + aLo[k] * A[k - sa] - aP[k] * A[k] + aB[k] +
           DA[k] * (P[k - sa] - P[k]);
  }
  R residualB(std::ptrdiff_t k) const {
    return bUp[k] * B[k + sb] + bDn[k] * B[k - sb] + bHi[k] * B[k + sa] + bLo[k] * B[k - sa] - bP[k] * B[k] + bB[k] +
           DB[k] * (P[k - sb] - P[k]);
  }
  // The pressure cell's coefficient of the line's system: its B faces' mass flows.
  R cellS(std::ptrdiff_t k) const { return mB[k + sb] * DB[k + sb] * bX[k + sb] + mB[k] * DB[k] * bX[k]; }

  // Line j, its cell i = 2 at offset k0; the cells m = i - 2 = 0..n-1, the first without
  // an A face of its own (its lower face is the wall). Room holds, per cell, the
  // residuals of the B faces below and above, the solution and the back substitution's
  // factors.
  KAV_VECTOR_CLONES void line(int j, std::ptrdiff_t k0, BoxLines<R>& room) const {
    const int n = na - 1;
    R *rLo = room.rLo.data(), *rHi = room.rHi.data(), *x0 = room.x0.data(), *x1 = room.x1.data();
    R *q0 = room.q0.data(), *q1 = room.q1.data();
    const bool below = j >= 3, above = j + 1 <= nb;  // B faces of its own below, above (not walls)
    // The elimination of the block before: its S, a', 1 / det, and its right-hand side
    // after the forward step (g0) and as made (g1).
    R Sq, Afq, Rdq, g0q, g1q;
    // Forward: the factors, the residuals and right-hand side, the forward step, and
    // each block's solve from its right-hand side.
    {
      const std::ptrdiff_t k = k0;
      const R S = cellS(k), Rd = 1.0F / S;
      const R lo = below ? residualB(k) : R(0.0F), hi = above ? residualB(k + sb) : R(0.0F);
      R g1 = (fas ? fas[k] : R(0.0F)) - massOut(k) - mB[k + sb] * hi * bX[k + sb] + mB[k] * lo * bX[k];
      const R u2 = mA[k + sa];
      rLo[0] = lo;
      rHi[0] = hi;
      Sq = S;
      Afq = 1.0F;
      Rdq = Rd;
      g0q = 0.0F;
      g1q = g1;
      q0[0] = 0.0F;
      q1[0] = u2 * Rd;
      x1[0] = g1 * Rd;
      x0[0] = 0.0F;
    }
    for (int m = 1; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa, q = k - sa;  // q: the cell below
      const bool inside = m >= 2;  // the cell below has an A face of its own
      const R bq = inside ? DA[q] : R(0.0F), cq = inside ? -mA[q] : R(0.0F), u0q = inside ? -aHi[q] : R(0.0F);
      const R Sk = cellS(k);
      const R l0 = -aLo[k], l1 = -DA[k];
      const R m0 = (l0 * Sq - l1 * cq) * Rdq;
      const R m1 = (l1 * Afq - l0 * bq) * Rdq;
      const R ak = aD[k] - m0 * u0q - m1 * mA[k];
      const R Rd = 1.0F / (ak * Sk + DA[k] * mA[k]);
      const R lo = below ? residualB(k) : R(0.0F), hi = above ? residualB(k + sb) : R(0.0F);
      const R g1 = (fas ? fas[k] : R(0.0F)) - massOut(k) - mB[k + sb] * hi * bX[k + sb] + mB[k] * lo * bX[k];
      R g0 = residualA(k);
      g0 -= m1 * g1q;
      g0 -= m0 * g0q;
      const R b = DA[k], cc = -mA[k], u0 = -aHi[k], u2 = mA[k + sa];
      rLo[m] = lo;
      rHi[m] = hi;
      x0[m] = (Sk * g0 - b * g1) * Rd;
      x1[m] = (ak * g1 - cc * g0) * Rd;
      q0[m] = (Sk * u0 - b * u2) * Rd;
      q1[m] = (ak * u2 - cc * u0) * Rd;
      Sq = Sk;
      Afq = ak;
      Rdq = Rd;
      g0q = g0;
      g1q = g1;
    }
    // Back: x = D'^-1 (g - U x_next), x_next entering through the next block's A face
    // alone (the last block's is the wall): x0 -= q0 * next, x1 -= q1 * next; then the
    // line's unknowns and its cells' B faces take their changes.
    for (int m = n - 1; m >= 0; --m) {
      const std::ptrdiff_t k = k0 + m * sa;
      if (m + 1 < n) {
        const R next = x0[m + 1];
        x0[m] -= q0[m] * next;
        x1[m] -= q1[m] * next;
      }
      if (m == 0) x0[m] = 0.0F;
      const R dp = x1[m];
      A[k] += x0[m];
      // The B faces' inverse diagonals, 0 on the walls.
      const R iLo = below ? R(1.0F) / bD[k] : R(0.0F);
      const R iHi = above ? R(1.0F) / bD[k + sb] : R(0.0F);
      B[k] += (rLo[m] - DB[k] * dp) * iLo;
      B[k + sb] += (rHi[m] + DB[k + sb] * dp) * iHi;
      P[k] += dp;
    }
  }

  // Every array a chunk's lines read, f(pointer, lo, hi) with the columns they read of
  // it, j0 + lo .. j0 + hi for the kChunk lines from j0: the fields' on both sides of the
  // lines, the coefficients of the faces along the lines on the lines alone, those of the
  // faces across on the lines and the face after the last.
  template <class F>
  void eachArray(F&& f) {
    f(A, -1, kChunk);
    f(P, -1, kChunk);
    f(B, -1, kChunk + 1);
    for (const R** p : {&aLo, &aHi, &aDn, &aUp, &aP, &aB, &aD, &DA, &mA}) f(*p, 0, kChunk - 1);
    for (const R** p : {&bLo, &bHi, &bDn, &bUp, &bP, &bB, &DB, &mB, &bD, &bX}) f(*p, 0, kChunk);
    if (fas) f(fas, 0, kChunk - 1);
  }

  // The columns of the chunk from line j0 on that its lines read, copied into ROOM, in
  // each array's room for columns jlo = j0 - 1 .. jlo + kCopyWidth - 1 one after another,
  // so that a line's walk is a walk through memory; returns the frame reading the copy.
  Frame copyIn(int j0, BoxLines<R>& room) const {
    static_assert(Columns);
    Frame f = *this;
    const std::ptrdiff_t rows = na + 1;
    const int jlo = j0 - 1;
    R* to = room.columns.data();
    f.eachArray([&](auto& p, int lo, int hi) {
      const R* from = p;
      R* out = to - jlo * rows;
      const int j1 = j0 + lo, jhi = std::min(j0 + hi, nb + 1);
      for (int i = 1; i <= rows; ++i) {
        // A row's values lie a page past the last's, beyond the reach of the hardware's
        // prefetch: asked for a few rows ahead, they are in cache when they are copied.
        if (i + kCopyAhead <= rows)
          for (int j = j1; j <= jhi; j += 4) __builtin_prefetch(from + at(i + kCopyAhead, j));
        for (int j = j1; j <= jhi; ++j) out[j * rows + i - 1] = from[at(i, j)];
      }
      p = to;
      to += kCopyWidth * rows;
    });
    f.sa = 1;
    f.sb = rows;
    return f;
  }

  // The fields the lines of the chunk from line j0 wrote in the copy F, back in place: A
  // and P on the lines' cells, B on their faces across.
  void copyOut(const Frame& f, int j0) {
    const std::ptrdiff_t rows = na + 1, base = -(j0 - 1) * rows;
    const int jlast = std::min(j0 + kChunk - 1, nb);
    for (int i = 2; i <= na; ++i) {
      for (int j = j0; j <= jlast; ++j) {
        A[at(i, j)] = f.A[base + j * rows + i - 1];
        P[at(i, j)] = f.P[base + j * rows + i - 1];
      }
      for (int j = j0; j <= jlast + 1; ++j) B[at(i, j)] = f.B[base + j * rows + i - 1];
    }
  }

  // The chunks of one colour on the workers, each chunk's lines forward (from its first),
  // back (from its last), or both, one after the other. A chunk of columns is solved in
  // a copy of the columns it reads.
  void colour(int colour, bool forward, bool back, Workers& w, std::vector<BoxLines<R>>& rooms) {
    const int chunks = (nb - 2) / kChunk + 1;
    const int own = (chunks - colour + 1) / 2;  // chunks colour, colour + 2, ...
    w.run(own, [&](int t, int worker) {
      BoxLines<R>& room = rooms[static_cast<std::size_t>(worker)];
      const int j0 = 2 + (colour + 2 * t) * kChunk;
      const Frame copy = [&] {
        if constexpr (Columns) return copyIn(j0, room);
        else return *this;
      }();
      auto pass = [&](int p) {
        const int j = j0 + p;
        if (j <= nb) copy.line(j, Columns ? (p + 1) * (na + 1) + 1 : at(2, j), room);
      };
      if (forward)
        for (int p = 0; p < kChunk; ++p) pass(p);
      if (back)
        for (int p = kChunk - 1; p >= 0; --p) pass(p);
      if constexpr (Columns) copyOut(copy, j0);
    });
  }

  void sweep(Workers& w, std::vector<BoxLines<R>>& rooms) {
    colour(0, true, false, w, rooms);
    colour(1, true, true, w, rooms);
    colour(0, false, true, w, rooms);
  }
};

}  // namespace

template <class R>
BoxSystem<R>::BoxSystem(int nx, int ny, int lane) {
  for (NodeArray2<R>* a : {&uN, &uS, &uE, &uW, &uP, &uB, &uD, &uX, &vX, &mU, &mV})
    *a = NodeArray2<R>(nx, ny, lane++);
}

template <class R>
BoxLines<R>::BoxLines(int cells) {
  for (std::vector<R>* a : {&rLo, &rHi, &x0, &x1, &q0, &q1}) a->resize(static_cast<std::size_t>(cells));
  columns.resize(static_cast<std::size_t>(kCopyArrays) * kCopyWidth * static_cast<std::size_t>(cells));
}

template <class R>
void boxSmoothing(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, BoxSystem<R>& s, Workers& w,
                  std::vector<BoxLines<R>>& rooms) {
  const R alpha = R(c.INCALT && hooks.BUOYANCY(c) != R(0.0F) ? kBuoyantMomentumRelaxation : kMomentumRelaxation);
  assembleUEquation(c, hooks, &w);
  c.RESU = sumRowBlocks<R>(w, 2, c.NPTYM1, [&](int J0, int J1) {
    return takeEquation<true>(c, c.UVEL, c.DCOEFU, 3, J0, J1, 1, 0, &s.uN, &s.uS, &s.uE, &s.uW, s.uP, s.uB, s.uD,
                              alpha, c.RADN, c.CVDXU, c.CVDY);
  });
  assembleVEquation(c, hooks, &w);
  c.RESV = sumRowBlocks<R>(w, 3, c.NPTYM1, [&](int J0, int J1) {
    return takeEquation<false, R>(c, c.VVEL, c.DCOEFV, 2, J0, J1, 0, 1, nullptr, nullptr, nullptr, nullptr, c.COEFP,
                                  c.SRCCON, c.SRCLIN, alpha, c.RADV, c.CVDX, c.CVDYV);
  });
  forRowBlocks(w, 2, c.NPTY, [&](int J0, int J1) { faceCoefficients(c, s, J0, J1); });
  Frame<R, false> rows{c, s};
  Frame<R, true> columns{c, s};
  c.RESM = sumRowBlocks<R>(w, 2, c.NPTYM1, [&](int J0, int J1) {
    R sum = 0.0F;
    for (int J = J0; J <= J1; ++J)
      for (int I = 2; I <= c.NPTXM1; ++I) sum += std::fabs(rows.massOut(rows.at(I, J)));
    return sum;
  });

  const R pref = c.PRESS(c.IPREF, c.JPREF);
  rows.sweep(w, rooms);
  columns.sweep(w, rooms);
  // The pressure keeps its value at the reference node.
  const R shift = c.PRESS(c.IPREF, c.JPREF) - pref;
  forRowBlocks(w, 2, c.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J)
      for (int I = 2; I <= c.NPTXM1; ++I) c.PRESS(I, J) -= shift;
  });

  // The energy equation as in an outer iteration, with two line-solver passes at least.
  if (c.INCALT) {
    assembleTEquation(c, hooks, &w);
    c.REST = relaxAndSum<R>(c, c.TEMP, nullptr, c.URFT, 2, 2, c.RADN, c.CVDX, c.CVDY);
    solveWith(c, c.ISOLT, 2, 2, c.TEMP, std::max(c.LITERT, kTemperaturePasses), c.TOLT);
  }
  if (c.INPRO) hooks.PROPS(c);
}

template struct BoxSystem<float>;
template struct BoxSystem<double>;
template struct BoxLines<float>;
template struct BoxLines<double>;
template void boxSmoothing(FlowCase&, const CaseHooks&, BoxSystem<float>&, Workers&, std::vector<BoxLines<float>>&);
template void boxSmoothing(FlowCaseD&, const CaseHooksD&, BoxSystem<double>&, Workers&,
                           std::vector<BoxLines<double>>&);

}  // namespace kav
