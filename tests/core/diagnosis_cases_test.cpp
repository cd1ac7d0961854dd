// Each diagnosis on a real small case that shows it, solved as the program solves it,
// with the check that tells the diagnosis true: the stall goes with double precision,
// the advised limit converges the slow solve, the cycle is seen in the field, the
// diverged run grew a millionfold; a multigrid stall stops within a few dozen cycles;
// and a time-marching run that settles says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/flowstate.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

using Edits = std::vector<std::pair<int, std::string>>;

class DiagnosisCases : public ::testing::Test {
 protected:
  test::ScratchDir scratch;
  FlowCase c;

  // Solved as the program solves it, in the precision p.
  SolveEnd solveIn(Precision p) {
    kav::Run run;
    run.flowCase() = std::move(c);
    run.flowCase().PRECISION = p;
    test::TestMonitor nobody;
    const SolveEnd end = run.solve(nobody);
    c = std::move(run.flowCase());
    return end;
  }
};

// Re 100 on 48 x 48 to SORMAX 1E-9: single precision's residual sums flatten near
// 9E-7, at 0.4 of the floor their terms' rounding sets; in double precision the same
// case goes on falling and converges.
TEST_F(DiagnosisCases, AStallAtSinglePrecisionsRoundOffGoesInDouble) {
  const Edits tight{{51, "1500"}, {53, "1.0E-9"}};
  test::loadExample(c, "lid-driven", tight);
  ASSERT_EQ(solveIn(Precision::Single), SolveEnd::IterationLimit);
  EXPECT_EQ(c.FINDINGS.diagnosis.kind, Diagnosis::PrecisionStall) << outcomeLine(c, SolveEnd::IterationLimit);
  EXPECT_EQ(outcomeAdvice(c), "--precision double");
  EXPECT_GT(largestResidual(c), 100.0F * c.SORMAX);
  c = FlowCase{};
  test::loadExample(c, "lid-driven", tight);
  EXPECT_EQ(solveIn(Precision::Double), SolveEnd::Converged);
  EXPECT_EQ(c.FINDINGS.diagnosis.kind, Diagnosis::None);
}

// The lid-driven example stopped at 300 of the 664 iterations it needs: still falling,
// and the limit the advice names converges it.
TEST_F(DiagnosisCases, ASlowSolveConvergesAtTheLimitItIsAdvised) {
  test::loadExample(c, "lid-driven", {{51, "300"}});
  ASSERT_EQ(test::solve(c), SolveEnd::IterationLimit);
  const SolveDiagnosis d = c.FINDINGS.diagnosis;
  ASSERT_EQ(d.kind, Diagnosis::Slow) << outcomeLine(c, SolveEnd::IterationLimit);
  const std::string advice = outcomeAdvice(c);
  ASSERT_EQ(advice.rfind("MAXIT ", 0), 0U) << advice;
  const int advised = std::stoi(advice.substr(6));
  EXPECT_GT(advised, 300);
  c = FlowCase{};
  test::loadExample(c, "lid-driven", {{51, std::to_string(advised)}});
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  // The estimate at the rate of the last iterations, within a factor of two of what it took.
  EXPECT_GT(d.more, (c.NITER - 300) / 2);
  EXPECT_LT(d.more, (c.NITER - 300) * 2);
}

// Re 3200 on 48 x 48 uniform cells with QUICK: the steady iteration cycles for good; the
// field at the monitoring node repeats with the period the diagnosis gives.
TEST_F(DiagnosisCases, AnIterationThatCyclesHasItsPeriodInTheField) {
  c.LAYOUT = GridLayout::Uniform;
  test::loadExample(c, "lid-driven", {{44, "3200.0"}, {51, "1500"}});
  c.SCHEME = Convection::Quick;
  c.HISTORY.enabled = true;
  ASSERT_EQ(test::solve(c), SolveEnd::IterationLimit);
  const SolveDiagnosis d = c.FINDINGS.diagnosis;
  ASSERT_EQ(d.kind, Diagnosis::Oscillating) << outcomeLine(c, SolveEnd::IterationLimit);
  ASSERT_GT(d.period, 4.0);
  const std::vector<HistoryRow>& h = c.HISTORY.rows;
  const auto lag = static_cast<std::size_t>(std::lround(d.period));
  float swing = 0.0F, miss = 0.0F;
  for (std::size_t i = h.size() - 3 * lag; i < h.size(); ++i) {
    swing = std::max(swing, std::fabs(h[i].UMON - h[h.size() - 1].UMON));
    miss = std::max(miss, std::fabs(h[i].UMON - h[i - lag].UMON));
  }
  EXPECT_GT(swing, 1.0E-3F);
  EXPECT_LT(miss, 0.1F * swing);  // one period on, within a tenth of the swing
  EXPECT_NE(outcomeAdvice(c).find("a time-marching run (STEADY F)"), std::string::npos);
}

// A relaxation factor of 1 diverges at the first iteration, the residuals no longer
// finite; the central scheme at Re 10000 on 48 x 48 uniform cells grows smoothly from
// its least near 0.04 and is stopped at the limit past a millionfold, still finite.
TEST_F(DiagnosisCases, DivergedWhetherNoLongerFiniteOrGrownAMillionfold) {
  test::loadExample(c, "lid-driven", {{64, "1.0"}});
  ASSERT_EQ(test::solve(c), SolveEnd::Diverged);
  EXPECT_EQ(c.FINDINGS.diagnosis.kind, Diagnosis::Diverged);
  EXPECT_EQ(outcomeLine(c, SolveEnd::Diverged), "Diverged at iteration 1");
  EXPECT_EQ(outcomeAdvice(c), divergenceHint(c));

  c = FlowCase{};
  c.LAYOUT = GridLayout::Uniform;
  test::loadExample(c, "lid-driven", {{44, "10000.0"}, {51, "200"}});
  c.SCHEME = Convection::Central;
  ASSERT_EQ(test::solve(c), SolveEnd::IterationLimit);
  const SolveDiagnosis d = c.FINDINGS.diagnosis;
  ASSERT_EQ(d.kind, Diagnosis::Diverged) << outcomeLine(c, SolveEnd::IterationLimit);
  EXPECT_TRUE(std::isfinite(largestResidual(c)));
  EXPECT_GE(largestResidual(c), 1.0E6F * d.least);
  EXPECT_LT(d.leastAt, 200);
  EXPECT_EQ(outcomeAdvice(c), "smaller relaxation factors URFU and URFV");
}

// Re 100 on 130 x 130 with multigrid: in single precision the residual flattens near
// 7.5E-6, above SORMAX 1E-6, and the solve stops there within a few dozen cycles
// instead of running to its limit of 300; in double precision it converges.
TEST_F(DiagnosisCases, MultigridStopsAtAStallAndDoublePrecisionConverges) {
  const Edits fine{{19, "130"}, {21, "130"}, {51, "300"}, {53, "1.0E-6"}, {106, "65"}, {108, "65"}, {110, "1000000"}};
  for (Precision p : {Precision::Single, Precision::Double}) {
    c = FlowCase{};
    c.MAXNODES = 130;
    c.LAYOUT = GridLayout::Uniform;
    test::loadExample(c, "lid-driven", fine);
    c.SCHEME = Convection::Quick;
    c.MULTIGRID = true;
    const SolveEnd end = solveIn(p);
    if (p == Precision::Single) {
      ASSERT_EQ(end, SolveEnd::Stalled) << outcomeLine(c, end);
      EXPECT_LT(c.NITER, 50);
      EXPECT_EQ(c.FINDINGS.diagnosis.kind, Diagnosis::PrecisionStall);
      EXPECT_EQ(outcomeLine(c, end).rfind("Stopped at iteration " + std::to_string(c.NITER) + " (largest residual ", 0),
                0U);
      EXPECT_NE(test::readFile(c.REPFIL.str()).find("round-off; try --precision double"), std::string::npos);
    } else {
      EXPECT_EQ(end, SolveEnd::Converged) << outcomeLine(c, end);
    }
  }
}

// The impulsively started lid of the time-marching example: not settled after its 20
// steps of 0.1, steady after 400.
TEST_F(DiagnosisCases, ATimeMarchingRunSaysWhetherItSettled) {
  for (const auto& [steps, state] : {std::pair{"20", MarchEnd::NotSettled}, std::pair{"400", MarchEnd::Steady}}) {
    SCOPED_TRACE(steps);
    c = FlowCase{};
    test::loadExample(c, "time-marching", {{30, steps}});
    test::solve(c);
    EXPECT_EQ(c.FINDINGS.march.state, state) << outcomeLine(c, SolveEnd::Converged);
    EXPECT_EQ(c.FINDINGS.diagnosis.kind, Diagnosis::None);
  }
}

}  // namespace
}  // namespace kav
