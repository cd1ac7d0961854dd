// A run saved halfway and loaded into a fresh program goes on exactly as the run that
// never stopped, iteration for iteration.
#include <gtest/gtest.h>

#include "app/reinit.hpp"
#include "core/flowstate.hpp"
#include "core/geom.hpp"
#include "files/fieldfile.hpp"
#include "problem/conditions.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

const std::vector<std::pair<int, std::string>> kSmall = {{19, "20"}, {21, "16"}, {106, "10"}, {108, "8"}};

std::vector<std::pair<int, std::string>> withLimit(int maxit) {
  auto e = kSmall;
  e.push_back({51, std::to_string(maxit)});
  return e;
}

TEST(Continuation, LoadedRunMatchesTheUninterruptedOne) {
  test::ScratchDir dir;
  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(30));
  test::solve();
  ASSERT_EQ(NITER, 30);
  const Field u = UVEL, v = VVEL, p = PRESS, t = TEMP;

  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(15));
  test::solve();
  OUTFIELD("HALF.SAV");

  // A new start of the program: the problem read again, the field loaded, the main
  // loop's re-initialisation, then the solve.
  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(15));
  INFIELD("HALF.SAV");
  EXPECT_EQ(MAXIT, 30);
  GEOM(FLOWCASE);
  INIT(FLOWCASE);
  PROPS(FLOWCASE);
  REINIT = false;
  test::solve();
  ASSERT_EQ(NITER, 30);
  for (int I = 1; I <= NPTX; ++I) {
    for (int J = 1; J <= NPTY; ++J) {
      ASSERT_EQ(UVEL(I, J), u(I, J)) << I << "," << J;
      ASSERT_EQ(VVEL(I, J), v(I, J)) << I << "," << J;
      ASSERT_EQ(PRESS(I, J), p(I, J)) << I << "," << J;
      ASSERT_EQ(TEMP(I, J), t(I, J)) << I << "," << J;
    }
  }
}

// A field saved before the first solve (File Utils right after start-up) holds the
// properties of the problem, and a run loaded from it is the fresh run, bit for bit.
TEST(Continuation, FieldSavedBeforeTheFirstSolveStartsTheFreshRun) {
  test::ScratchDir dir;
  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(10));
  test::solve();
  const Field u = UVEL, t = TEMP;

  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(10));
  reinitIfPending(FLOWCASE);  // the main loop's, after the first menu choice
  for (int I : {1, 10, NPTX}) {
    EXPECT_EQ(VISC(I, 3), VISREF);
    EXPECT_EQ(DENS(I, 3), DENREF);
    EXPECT_EQ(DIFT(I, 3), VISREF / PRANDL);
  }
  OUTFIELD("START.SAV");

  test::resetAllState();
  test::loadExample("mixed-convection", withLimit(10));
  reinitIfPending(FLOWCASE);
  INFIELD("START.SAV");
  reinitIfPending(FLOWCASE);
  test::solve();
  ASSERT_EQ(NITER, 10);
  for (int I = 1; I <= NPTX; ++I) {
    for (int J = 1; J <= NPTY; ++J) {
      ASSERT_EQ(UVEL(I, J), u(I, J)) << I << "," << J;
      ASSERT_EQ(TEMP(I, J), t(I, J)) << I << "," << J;
    }
  }
}

}  // namespace
}  // namespace kav
