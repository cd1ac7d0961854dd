// The two linear solvers on systems whose answers are known.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/flowstate.hpp"
#include "core/linesolver.hpp"
#include "core/simsol.hpp"

namespace kav {
namespace {

class SolverTest : public ::testing::Test {
 protected:
  static constexpr int N = 12;
  FlowCase c;
  void SetUp() override {
    c.NPTX = c.NPTY = N;
    c.NPTXM1 = c.NPTYM1 = N - 1;
    // U by lines and T by the strongly implicit solver: the case holds both solvers' work.
    c.INCALU = c.INCALT = true;
    c.ISOLU = 1;
    c.ISOLT = 2;
    sizeArrays(c, N, N);
  }

  // A diagonally dominant system with random positive links and sources; boundary
  // values of phi are fixed and random too.
  void randomSystem(Field& phi, unsigned seed, bool eastWest = true) {
    // The same seed gives the same coefficients and boundary values, which lets tests fill several
    // fields for one system. Every call overwrites the coefficients in c, so fields meant to be
    // compared must share a seed.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> u(0.1F, 1.0F);
    for (int I = 1; I <= N; ++I) {
      for (int J = 1; J <= N; ++J) {
        c.COEFN(I, J) = u(gen);
        c.COEFS(I, J) = u(gen);
        c.COEFE(I, J) = eastWest ? u(gen) : 0.0F;
        c.COEFW(I, J) = eastWest ? u(gen) : 0.0F;
        // Kept negative so that COEFP exceeds the sum of the four links by 0.01 to 0.1, which
        // makes the dominance strict.
        c.SRCLIN(I, J) = -0.1F * u(gen);
        c.SRCCON(I, J) = u(gen) - 0.5F;
        c.COEFP(I, J) = c.COEFN(I, J) + c.COEFS(I, J) + c.COEFE(I, J) + c.COEFW(I, J) - c.SRCLIN(I, J);
        phi(I, J) = (I == 1 || J == 1 || I == N || J == N) ? u(gen) : 0.0F;
      }
    }
  }

  // Largest absolute imbalance of the equations from (is, js) to the last interior node. SRCLIN
  // does not appear because COEFP already contains it.
  float residual(const Field& phi, int is, int js) const {
    float r = 0.0F;
    for (int I = is; I <= N - 1; ++I)
      for (int J = js; J <= N - 1; ++J)
        r = std::max(r, std::fabs(c.COEFN(I, J) * phi(I, J + 1) + c.COEFS(I, J) * phi(I, J - 1) +
                                  c.COEFE(I, J) * phi(I + 1, J) + c.COEFW(I, J) * phi(I - 1, J) + c.SRCCON(I, J) -
                                  c.COEFP(I, J) * phi(I, J)));
    return r;
  }
};

TEST_F(SolverTest, NorthSouthLinesAloneSolveASystemWithoutEastWestLinks) {
  Field phi(N, N);
  randomSystem(phi, 1, false);
  LISOLI(c, 2, 2, N - 1, N - 1, phi);
  EXPECT_LT(residual(phi, 2, 2), 1e-6F);
}

TEST_F(SolverTest, SingleNodeIsSolvedExactly) {
  Field phi(N, N);
  randomSystem(phi, 2);
  ADISOL(c, 5, 6, 5, 6, phi, 1, 0.0F);
  float want = (c.COEFN(5, 6) * phi(5, 7) + c.COEFS(5, 6) * phi(5, 5) + c.COEFE(5, 6) * phi(6, 6) +
                c.COEFW(5, 6) * phi(4, 6) + c.SRCCON(5, 6)) /
               c.COEFP(5, 6);
  EXPECT_FLOAT_EQ(phi(5, 6), want);
  EXPECT_EQ(phi(5, 7), 0.0F);  // outside the rectangle: read, never written
}

TEST_F(SolverTest, BothSolversReachTheSameSolution) {
  Field a(N, N), b(N, N);
  randomSystem(a, 3);
  randomSystem(b, 3);
  ADISOL(c, 2, 3, N - 1, N - 1, a, 200, 0.0F);
  c.SIPALF = 0.9F;
  SIMSOL(c, 2, 3, N - 1, N - 1, b, 200);
  EXPECT_LT(residual(a, 2, 3), 1e-5F);
  EXPECT_LT(residual(b, 2, 3), 1e-5F);
  for (int I = 2; I <= N - 1; ++I)
    for (int J = 3; J <= N - 1; ++J) EXPECT_NEAR(a(I, J), b(I, J), 1e-5F) << I << "," << J;
  // The row J = 2 is outside both rectangles and kept as it was.
  for (int I = 2; I <= N - 1; ++I) EXPECT_EQ(a(I, 2), 0.0F);
}

TEST_F(SolverTest, LineSolverStopsAtTheToleranceAndMakesAtLeastOnePass) {
  Field once(N, N), zero(N, N), loose(N, N);
  randomSystem(once, 4);
  randomSystem(zero, 4);
  randomSystem(loose, 4);
  ADISOL(c, 2, 2, N - 1, N - 1, once, 1, 0.0F);
  ADISOL(c, 2, 2, N - 1, N - 1, zero, 0, 0.0F);
  ADISOL(c, 2, 2, N - 1, N - 1, loose, 1000, 1.0E30F);  // satisfied after the first pass
  for (int I = 2; I <= N - 1; ++I) {
    for (int J = 2; J <= N - 1; ++J) {
      EXPECT_EQ(once(I, J), zero(I, J));
      EXPECT_EQ(once(I, J), loose(I, J));
    }
  }
  EXPECT_GT(residual(once, 2, 2), 1e-4F);  // one pass is not a solution
}

TEST_F(SolverTest, StronglyImplicitSolverWithNoIterationsChangesNothing) {
  Field phi(N, N);
  randomSystem(phi, 5);
  Field before = phi;
  SIMSOL(c, 2, 2, N - 1, N - 1, phi, 0);
  for (int I = 1; I <= N; ++I)
    for (int J = 1; J <= N; ++J) EXPECT_EQ(phi(I, J), before(I, J));
}

TEST_F(SolverTest, ParameterZeroIsPlainIncompleteFactorisationAndStillConverges) {
  Field phi(N, N);
  randomSystem(phi, 6);
  c.SIPALF = 0.0F;
  SIMSOL(c, 2, 2, N - 1, N - 1, phi, 300);
  EXPECT_LT(residual(phi, 2, 2), 1e-5F);
  EXPECT_EQ(c.SIPALF, 0.0F);
}

}  // namespace
}  // namespace kav
