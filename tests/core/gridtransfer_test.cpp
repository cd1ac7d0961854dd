// The coarse grid's correction next to the walls: towards no change at a wall that
// fixes the value, level at one that fixes the gradient, as the walls' table says; a
// solve's start carried up: towards the wall's value.
#include <gtest/gtest.h>

#include "core/flowstate.hpp"
#include "core/gridtransfer.hpp"

namespace kav {
namespace {

// 10 x 10 fine nodes under 6 x 6 coarse ones, the energy equation solved, the coarse
// fields all 1.
void makeGrids(FlowCase& fine, FlowCase& coarse, const Walls& walls) {
  sizeArrays(fine, 10, 10);
  sizeArrays(coarse, 6, 6);
  fine.NPTX = fine.NPTY = 10;
  fine.NPTXM1 = fine.NPTYM1 = 9;
  coarse.NPTX = coarse.NPTY = 6;
  coarse.NPTXM1 = coarse.NPTYM1 = 5;
  fine.INCALT = true;
  fine.WALLS = coarse.WALLS = walls;
  for (Field* f : {&coarse.UVEL, &coarse.VVEL, &coarse.PRESS, &coarse.TEMP})
    for (int J = 1; J <= 6; ++J)
      for (int I = 1; I <= 6; ++I) (*f)(I, J) = 1.0F;
}

// 10 x 10 fine nodes under 6 x 6 coarse ones whose fields all changed by 1 since they were
// restricted: a fine cell takes 1 inside, 0.5 next to a wall that fixes the value (0.75
// of the change at the coarse node, less 0.25 of its mirror across the wall) and 1 next
// to one that fixes the gradient.
TEST(GridTransfer, CorrectionNextToEachWallFollowsItsCondition) {
  const Wall held{0.0F, Thermal::Temperature, 1.0F}, insulated{}, heated{0.0F, Thermal::HeatFlux, 2.0F};
  const struct {
    const char* what;
    Walls walls;
    float west, east, south, north;  // the temperature's correction next to each wall
  } cases[] = {
      {"the problem file's: bottom and lid held", {insulated, insulated, held, held}, 1.0F, 1.0F, 0.5F, 0.5F},
      {"side walls held, heat through the others", {held, held, heated, insulated}, 0.5F, 0.5F, 1.0F, 1.0F},
      {"west and south held", {held, heated, held, insulated}, 0.5F, 1.0F, 0.5F, 1.0F},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    FlowCase fine, coarse;
    makeGrids(fine, coarse, k.walls);
    Field U0(6, 6), V0(6, 6), P0(6, 6), T0(6, 6);
    Workers alone(1);
    prolongCorrections(coarse, FieldSet<float>{U0, V0, P0, T0}, fine, alone);

    EXPECT_EQ(fine.TEMP(5, 5), 1.0F);
    EXPECT_EQ(fine.TEMP(2, 5), k.west);
    EXPECT_EQ(fine.TEMP(9, 5), k.east);
    EXPECT_EQ(fine.TEMP(5, 2), k.south);
    EXPECT_EQ(fine.TEMP(5, 9), k.north);
    EXPECT_EQ(fine.TEMP(2, 2), k.west * k.south);
    // Whatever the heat does, every wall fixes the velocity along it.
    EXPECT_EQ(fine.UVEL(5, 2), 0.5F);
    EXPECT_EQ(fine.UVEL(5, 9), 0.5F);
    EXPECT_EQ(fine.VVEL(2, 5), 0.5F);
    EXPECT_EQ(fine.VVEL(9, 5), 0.5F);
  }
}

// A solve's start carried up from the coarse grid: the fine nodes next to a wall that
// fixes the value lie on the line from the wall's value through the node inside them
// (uniform cells of 1/8: a third of the way), the others keep the interpolated change.
TEST(GridTransfer, StartNextToAWallLiesOnTheLineFromTheWallsValue) {
  const Wall held{0.0F, Thermal::Temperature, 3.0F}, insulated{};
  FlowCase fine, coarse;
  makeGrids(fine, coarse, Walls{insulated, insulated, insulated, held});
  for (int K = 1; K <= 10; ++K) {
    const float node = K == 1 ? 0.0F : K == 10 ? 1.0F : (K - 1.5F) / 8.0F;
    fine.XNODE(K) = fine.YNODE(K) = node;
    fine.XSTAGU(K) = fine.YSTAGV(K) = (K - 2) / 8.0F;
  }
  for (int I = 1; I <= 10; ++I) fine.UVEL(I, 10) = 2.0F, fine.TEMP(I, 10) = 3.0F;  // the lid
  Field U0(6, 6), V0(6, 6), P0(6, 6), T0(6, 6);
  Workers alone(1);
  prolongFields(coarse, FieldSet<float>{U0, V0, P0, T0}, fine, alone);

  EXPECT_FLOAT_EQ(fine.UVEL(5, 9), 2.0F - 1.0F / 3.0F);
  EXPECT_FLOAT_EQ(fine.UVEL(5, 2), 1.0F / 3.0F);
  EXPECT_FLOAT_EQ(fine.UVEL(5, 5), 1.0F);
  EXPECT_FLOAT_EQ(fine.VVEL(2, 5), 1.0F / 3.0F);
  EXPECT_FLOAT_EQ(fine.VVEL(9, 5), 1.0F / 3.0F);
  EXPECT_FLOAT_EQ(fine.TEMP(5, 9), 3.0F - 2.0F / 3.0F);
  EXPECT_FLOAT_EQ(fine.TEMP(5, 2), 1.0F);  // insulated: level
  EXPECT_FLOAT_EQ(fine.PRESS(5, 2), fine.PRESS(5, 5));
}

}  // namespace
}  // namespace kav
