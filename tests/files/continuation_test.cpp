// A run saved halfway and loaded into a fresh program goes on exactly as the run that
// never stopped, iteration for iteration.
#include <gtest/gtest.h>

#include "core/flowstate.hpp"
#include "core/geom.hpp"
#include "files/fieldfile.hpp"
#include "problem/conditions.hpp"
#include "run/run.hpp"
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
  FlowCase c;
  test::loadExample(c, "mixed-convection", withLimit(30));
  test::solve(c);
  ASSERT_EQ(c.NITER, 30);
  const Field u = c.UVEL, v = c.VVEL, p = c.PRESS, t = c.TEMP;

  c = FlowCase{};
  test::loadExample(c, "mixed-convection", withLimit(15));
  test::solve(c);
  OUTFIELD(c, "HALF.SAV");
  // Loaded into the run that saved it, the field leaves none of its recent iterations to
  // be read as the next solve's.
  ASSERT_EQ(c.RECENT.iterations.size(), 15U);
  INFIELD(c, "HALF.SAV");
  EXPECT_EQ(c.RECENT.iterations.size(), 0U);

  // A new start of the program: the problem read again, the field loaded, the main
  // loop's re-initialisation, then the solve.
  c = FlowCase{};
  test::loadExample(c, "mixed-convection", withLimit(15));
  INFIELD(c, "HALF.SAV");
  EXPECT_EQ(c.MAXIT, 30);
  GEOM(c);
  INIT(c);
  PROPS(c);
  c.REINIT = false;
  test::solve(c);
  ASSERT_EQ(c.NITER, 30);
  for (int I = 1; I <= c.NPTX; ++I) {
    for (int J = 1; J <= c.NPTY; ++J) {
      ASSERT_EQ(c.UVEL(I, J), u(I, J)) << I << "," << J;
      ASSERT_EQ(c.VVEL(I, J), v(I, J)) << I << "," << J;
      ASSERT_EQ(c.PRESS(I, J), p(I, J)) << I << "," << J;
      ASSERT_EQ(c.TEMP(I, J), t(I, J)) << I << "," << J;
    }
  }
}

// A field saved before the first solve (File Utils right after start-up) holds the
// properties of the problem, and a run loaded from it is the fresh run, bit for bit.
TEST(Continuation, FieldSavedBeforeTheFirstSolveStartsTheFreshRun) {
  test::ScratchDir dir;
  kav::Run run;
  FlowCase& c = run.flowCase();
  test::loadExample(c, "mixed-convection", withLimit(10));
  test::solve(c);
  const Field u = c.UVEL, t = c.TEMP;

  c = FlowCase{};
  test::loadExample(c, "mixed-convection", withLimit(10));
  run.reinitIfPending();  // the main loop's, after the first menu choice
  for (int I : {1, 10, c.NPTX}) {
    EXPECT_EQ(c.VISC(I, 3), c.VISREF);
    EXPECT_EQ(c.DENS(I, 3), c.DENREF);
    EXPECT_EQ(c.DIFT(I, 3), c.VISREF / c.PRANDL);
  }
  OUTFIELD(c, "START.SAV");

  c = FlowCase{};
  test::loadExample(c, "mixed-convection", withLimit(10));
  run.reinitIfPending();
  INFIELD(c, "START.SAV");
  run.reinitIfPending();
  test::solve(c);
  ASSERT_EQ(c.NITER, 10);
  for (int I = 1; I <= c.NPTX; ++I) {
    for (int J = 1; J <= c.NPTY; ++J) {
      ASSERT_EQ(c.UVEL(I, J), u(I, J)) << I << "," << J;
      ASSERT_EQ(c.TEMP(I, J), t(I, J)) << I << "," << J;
    }
  }
}

}  // namespace
}  // namespace kav
