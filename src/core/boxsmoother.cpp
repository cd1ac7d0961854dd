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
// Lines per chunk of the chunk-zebra ordering: 1 to 16 gave the same factors.
constexpr int kChunk = 8;
// The energy equation's line-solver passes per step: at Re 1000 (130 x 130 nodes, Gr
// 1E2) one pass left it converging at 0.6 per cycle (18 cycles to 1E-8), two at 0.2 (11).
constexpr int kTemperaturePasses = 2;

// Takes the assembled equation of PHI into the box system's arrays, its pressure term
// (DCOEF times the pressure difference across the face, as the assembly added it) out
// of the source, and sets the face's relaxed diagonal: the central coefficient over
// ALPHA, at least the face's viscous conductances (a face whose neighbours all lie
// downstream at a high cell Peclet number, next to a wall, has none left). Returns the
// residual sum at the current field.
template <class R>
KAV_VECTOR_CLONES R takeEquation(BasicFlowCase<R>& c, const NodeArray2<R>& PHI, const NodeArray2<R>& DCOEF,
                                 int ISTART, int JSTART, int DI, int DJ, NodeArray2<R>& aN, NodeArray2<R>& aS,
                                 NodeArray2<R>& aE, NodeArray2<R>& aW, NodeArray2<R>& aP, NodeArray2<R>& aB,
                                 NodeArray2<R>& aD, R alpha, const NodeArray1<R>& RAD, const NodeArray1<R>& CVX,
                                 const NodeArray1<R>& CVY) {
  R sum = 0.0F;
  for (int J = JSTART; J <= c.NPTYM1; ++J) {
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      const R AP = centralCoefficient(c, I, J);
      sum += std::fabs(cellResidual(c, PHI, I, J, AP));
      aN(I, J) = c.COEFN(I, J);
      aS(I, J) = c.COEFS(I, J);
      aE(I, J) = c.COEFE(I, J);
      aW(I, J) = c.COEFW(I, J);
      aP(I, J) = AP;
      const R viscous =
          2.0F * c.VISC(I, J) * RAD(J) * CVX(I) * CVY(J) * (1.0F / (CVX(I) * CVX(I)) + 1.0F / (CVY(J) * CVY(J)));
      aD(I, J) = std::max(AP, viscous) / alpha;
      aB(I, J) = c.SRCCON(I, J) - DCOEF(I, J) * (c.PRESS(I - DI, J - DJ) - c.PRESS(I, J));
    }
  }
  return sum;
}

// The faces' mass-flow coefficients and the inverses of their diagonals; the walls'
// faces keep the zeros they were made with.
template <class R>
KAV_VECTOR_CLONES void faceCoefficients(const BasicFlowCase<R>& c, BoxSystem<R>& s) {
  for (int J = 2; J <= c.NPTYM1; ++J)
    for (int I = 2; I <= c.NPTX; ++I) s.mU(I, J) = 0.5F * (c.DENS(I - 1, J) + c.DENS(I, J)) * c.RADN(J) * c.CVDY(J);
  for (int J = 2; J <= c.NPTY; ++J)
    for (int I = 2; I <= c.NPTXM1; ++I) s.mV(I, J) = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J)) * c.RADV(J) * c.CVDX(I);
  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 3; I <= c.NPTXM1; ++I) {
      s.uI(I, J) = 1.0F / s.uD(I, J);
      s.uX(I, J) = 1.0F / std::max(s.uD(I, J) - s.uN(I, J) - s.uS(I, J), 0.5F * s.uD(I, J));
    }
  }
  for (int J = 3; J <= c.NPTYM1; ++J) {
    for (int I = 2; I <= c.NPTXM1; ++I) {
      s.vI(I, J) = 1.0F / s.vD(I, J);
      s.vX(I, J) = 1.0F / std::max(s.vD(I, J) - s.vE(I, J) - s.vW(I, J), 0.5F * s.vD(I, J));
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
// depends on the coefficients alone, so it is made once per smoothing step for all
// lines (factor): a becomes a' (Af), M0 and M1 are its multipliers, Rd = 1 / det D'_k.
// Every array shares the case's layout; the arrays are walked through plain pointers
// and one offset, sa apart along a line and sb across.
template <class R, bool Columns>
struct Frame {
  BasicFlowCase<R>& c;
  BoxSystem<R>& s;
  const int na = Columns ? c.NPTYM1 : c.NPTXM1;
  const int nb = Columns ? c.NPTXM1 : c.NPTYM1;
  const std::ptrdiff_t ni = c.UVEL.rows();
  const std::ptrdiff_t sa = Columns ? ni : 1, sb = Columns ? 1 : ni;
  R* A = (Columns ? c.VVEL : c.UVEL).data();
  R* B = (Columns ? c.UVEL : c.VVEL).data();
  R* P = c.PRESS.data();
  // A's neighbours below and above along the line, and below and above across it.
  const R* aLo = (Columns ? s.vS : s.uW).data();
  const R* aHi = (Columns ? s.vN : s.uE).data();
  const R* aDn = (Columns ? s.vW : s.uS).data();
  const R* aUp = (Columns ? s.vE : s.uN).data();
  const R* aP = (Columns ? s.vP : s.uP).data();
  const R* aB = (Columns ? s.vB : s.uB).data();
  const R* aD = (Columns ? s.vD : s.uD).data();
  const R* DA = (Columns ? c.DCOEFV : c.DCOEFU).data();
  const R* mA = (Columns ? s.mV : s.mU).data();
  const R* bLo = (Columns ? s.uS : s.vW).data();
  const R* bHi = (Columns ? s.uN : s.vE).data();
  const R* bDn = (Columns ? s.uW : s.vS).data();
  const R* bUp = (Columns ? s.uE : s.vN).data();
  const R* bP = (Columns ? s.uP : s.vP).data();
  const R* bB = (Columns ? s.uB : s.vB).data();
  const R* DB = (Columns ? c.DCOEFU : c.DCOEFV).data();
  const R* mB = (Columns ? s.mU : s.mV).data();
  const R* bI = (Columns ? s.uI : s.vI).data();
  const R* bX = (Columns ? s.uX : s.vX).data();
  R *S = s.S.data(), *Af = s.Af.data(), *M0 = s.M0.data(), *M1 = s.M1.data(), *Rd = s.Rd.data();
  // One line's residuals (A faces, B faces below and above its cells, by cell m), its
  // right-hand side and then solution, and its back-substitution factors.
  R *rA = s.rA.data(), *rLo = s.rLo.data(), *rHi = s.rHi.data();
  R *g0 = s.g0.data(), *g1 = s.g1.data(), *h0 = s.h0.data(), *h1 = s.h1.data();

  std::ptrdiff_t at(int i, int j) const { return (i - 1) * sa + (j - 1) * sb; }

  R massOut(std::ptrdiff_t k) const {
    return mB[k + sb] * B[k + sb] - mB[k] * B[k] + mA[k + sa] * A[k + sa] - mA[k] * A[k];
  }

  // Every line's elimination, a step along all lines at a time (they are independent).
  KAV_VECTOR_CLONES void factor() {
    for (int j = 2; j <= nb; ++j) {
      const std::ptrdiff_t k = at(2, j);
      S[k] = mB[k + sb] * DB[k + sb] * bX[k + sb] + mB[k] * DB[k] * bX[k];
      Af[k] = 1.0F;
      Rd[k] = 1.0F / S[k];
    }
    for (int i = 3; i <= na; ++i) {
      for (int j = 2; j <= nb; ++j) {
        const std::ptrdiff_t k = at(i, j), q = k - sa;  // q: the cell below
        const bool inside = i - 1 >= 3;  // the cell below has an A face of its own
        const R bq = inside ? DA[q] : R(0.0F), cq = inside ? -mA[q] : R(0.0F), u0q = inside ? -aHi[q] : R(0.0F);
        const R Sk = mB[k + sb] * DB[k + sb] * bX[k + sb] + mB[k] * DB[k] * bX[k];
        const R l0 = -aLo[k], l1 = -DA[k];
        const R m0 = (l0 * S[q] - l1 * cq) * Rd[q];
        const R m1 = (l1 * Af[q] - l0 * bq) * Rd[q];
        const R ak = aD[k] - m0 * u0q - m1 * mA[k];
        S[k] = Sk;
        M0[k] = m0;
        M1[k] = m1;
        Af[k] = ak;
        Rd[k] = 1.0F / (ak * Sk + DA[k] * mA[k]);
      }
    }
  }

  void residualsA(std::ptrdiff_t k0, int n, R* r) {
    for (int m = 0; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa;
      r[m] = aUp[k] * A[k + sb] + aDn[k] * A[k - sb] + aHi[k] * A[k + sa] + aLo[k] * A[k - sa] - aP[k] * A[k] + aB[k] +
              DA[k] * (P[k - sa] - P[k]);
    }
  }
  void residualsB(std::ptrdiff_t k0, int n, R* r) {
    for (int m = 0; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa;
      r[m] = bUp[k] * B[k + sb] + bDn[k] * B[k - sb] + bHi[k] * B[k + sa] + bLo[k] * B[k - sa] - bP[k] * B[k] + bB[k] +
              DB[k] * (P[k - sb] - P[k]);
    }
  }

  // Line j from the residuals at the current fields; the cells m = i - 2 = 0..n-1, the
  // first without an A face of its own (its lower face is the wall).
  KAV_VECTOR_CLONES void line(int j) {
    const int n = na - 1;
    const std::ptrdiff_t k0 = at(2, j);
    rA[0] = 0.0F;
    residualsA(k0 + sa, n - 1, rA + 1);
    // The walls' B faces (below the first line, above the last) have none: 0.
    std::fill(rLo, rLo + n, R(0.0F));
    std::fill(rHi, rHi + n, R(0.0F));
    if (j >= 3) residualsB(k0, n, rLo);
    if (j + 1 <= nb) residualsB(k0 + sb, n, rHi);
    const R* fas = c.FAS.ON ? c.FAS.M.data() : nullptr;  // in the grid's layout
    for (int m = 0; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa;
      g1[m] = (fas ? fas[k] : R(0.0F)) - massOut(k) - mB[k + sb] * rHi[m] * bX[k + sb] + mB[k] * rLo[m] * bX[k];
      g0[m] = rA[m];
    }
    // Forward: g0 of block m less M0 g0 and M1 g1 of block m - 1 (g1 is not changed).
    for (int m = 1; m < n; ++m) g0[m] -= M1[k0 + m * sa] * g1[m - 1];
    for (int m = 1; m < n; ++m) g0[m] -= M0[k0 + m * sa] * g0[m - 1];
    // Back: x = D'^-1 (g - U x_next), x_next entering through the next block's A face
    // alone (the last block's is the wall): x0 = h0 - q0 * next, x1 = h1 - q1 * next.
    {
      const R u2 = mA[k0 + sa];
      h0[0] = 0.0F;
      h1[0] = u2 * Rd[k0];
      g1[0] *= Rd[k0];
      g0[0] = 0.0F;
    }
#pragma GCC ivdep
    for (int m = 1; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa;
      const R b = DA[k], cc = -mA[k], u0 = -aHi[k], u2 = mA[k + sa];
      const R x0 = (S[k] * g0[m] - b * g1[m]) * Rd[k], x1 = (Af[k] * g1[m] - cc * g0[m]) * Rd[k];
      h0[m] = (S[k] * u0 - b * u2) * Rd[k];   // q0
      h1[m] = (Af[k] * u2 - cc * u0) * Rd[k];  // q1
      g0[m] = x0;
      g1[m] = x1;
    }
    for (int m = n - 2; m >= 0; --m) g0[m] -= h0[m] * g0[m + 1];
    for (int m = 0; m + 1 < n; ++m) g1[m] -= h1[m] * g0[m + 1];
    g0[0] = 0.0F;
#pragma GCC ivdep
    for (int m = 0; m < n; ++m) {
      const std::ptrdiff_t k = k0 + m * sa;
      const R dp = g1[m];
      A[k] += g0[m];
      B[k] += (rLo[m] - DB[k] * dp) * bI[k];
      B[k + sb] += (rHi[m] + DB[k + sb] * dp) * bI[k + sb];
      P[k] += dp;
    }
  }

  // Chunk-zebra: chunks of lines of alternating colour, those of one colour independent
  // of each other (a line reads the lines beside it, which belong to the other colour's
  // chunks or to its own chunk); within a chunk the lines go one after another, forward
  // in the first pass over both colours and back in the second.
  void sweep() {
    factor();
    for (int colour = 0; colour < 2; ++colour)
      for (int j0 = 2 + colour * kChunk; j0 <= nb; j0 += 2 * kChunk)
        for (int j = j0; j <= std::min(j0 + kChunk - 1, nb); ++j) line(j);
    for (int colour = 1; colour >= 0; --colour)
      for (int j0 = 2 + colour * kChunk; j0 <= nb; j0 += 2 * kChunk)
        for (int j = std::min(j0 + kChunk - 1, nb); j >= j0; --j) line(j);
  }
};

}  // namespace

template <class R>
BoxSystem<R>::BoxSystem(int nx, int ny, int lane) {
  for (NodeArray2<R>* a : {&uN, &uS, &uE, &uW, &uP, &uB, &vN, &vS, &vE, &vW, &vP, &vB, &uD, &vD, &uI, &vI, &uX, &vX,
                           &mU, &mV, &S, &Af, &M0, &M1, &Rd})
    *a = NodeArray2<R>(nx, ny, lane++);
  for (NodeArray1<R>* a : {&rA, &rLo, &rHi, &g0, &g1, &h0, &h1}) *a = NodeArray1<R>(std::max(nx, ny));
}

template <class R>
void boxSmoothing(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, BoxSystem<R>& s) {
  const R alpha = R(kMomentumRelaxation);
  assembleUEquation(c, hooks);
  c.RESU = takeEquation(c, c.UVEL, c.DCOEFU, 3, 2, 1, 0, s.uN, s.uS, s.uE, s.uW, s.uP, s.uB, s.uD, alpha, c.RADN,
                        c.CVDXU, c.CVDY);
  assembleVEquation(c, hooks);
  c.RESV = takeEquation(c, c.VVEL, c.DCOEFV, 2, 3, 0, 1, s.vN, s.vS, s.vE, s.vW, s.vP, s.vB, s.vD, alpha, c.RADV,
                        c.CVDX, c.CVDYV);
  faceCoefficients(c, s);
  Frame<R, false> rows{c, s};
  Frame<R, true> columns{c, s};
  c.RESM = 0.0F;
  for (int I = 2; I <= c.NPTXM1; ++I)
    for (int J = 2; J <= c.NPTYM1; ++J) c.RESM += std::fabs(rows.massOut(rows.at(I, J)));

  const R pref = c.PRESS(c.IPREF, c.JPREF);
  rows.sweep();
  columns.sweep();
  // The pressure keeps its value at the reference node.
  const R shift = c.PRESS(c.IPREF, c.JPREF) - pref;
  for (int J = 2; J <= c.NPTYM1; ++J)
    for (int I = 2; I <= c.NPTXM1; ++I) c.PRESS(I, J) -= shift;

  // The energy equation as in an outer iteration, with two line-solver passes at least.
  if (c.INCALT) {
    assembleTEquation(c, hooks);
    c.REST = relaxAndSum<R>(c, c.TEMP, nullptr, c.URFT, 2, 2, c.RADN, c.CVDX, c.CVDY);
    solveWith(c, c.ISOLT, 2, 2, c.TEMP, std::max(c.LITERT, kTemperaturePasses), c.TOLT);
  }
  if (c.INPRO) hooks.PROPS(c);
}

template struct BoxSystem<float>;
template struct BoxSystem<double>;
template void boxSmoothing(FlowCase&, const CaseHooks&, BoxSystem<float>&);
template void boxSmoothing(FlowCaseD&, const CaseHooksD&, BoxSystem<double>&);

}  // namespace kav
