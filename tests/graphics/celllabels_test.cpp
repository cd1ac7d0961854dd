// Small lettering laid out as characters: beside the lines, not over them, and
// not over each other.
#include "graphics/celllabels.hpp"
#include "ui/screencells.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kav {
namespace {

GItem text(float x, float y, float h, float angle, const char* s) {
  GItem it;
  it.kind = GItem::TEXT;
  it.x0 = x, it.y0 = y, it.height = h, it.angle = angle, it.text = s;
  return it;
}

std::string row(const CellGrid& g, int r) { return std::string(g.ch[r], kScreenCols); }

class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    // A frame: sides in columns 7 and 65, bottom in row 20, like the plot box.
    for (int r = 5; r <= 20; ++r) ink[r][7] = ink[r][65] = true;
    for (int c = 7; c <= 65; ++c) ink[20][c] = ink[5][c] = true;
  }
  void place(const DisplayList& list) { placeLabels(list, 0.6F, ink, grid); }
  InkMap ink = {};
  CellGrid grid;
};

TEST_F(Labels, LeftNumbersEndBeforeTheFrameRightNumbersStartAfterIt) {
  // y = 3.55 centres on row 14.
  place({text(-0.1F, 3.5F, 0.15F, 0, "      0.500"), text(9.01F, 3.5F, 0.15F, 0, "  0.500")});
  std::string r = row(grid, 14);
  size_t left = r.find("0.500");
  ASSERT_NE(left, std::string::npos) << r;
  EXPECT_LT(left + 5, 7U) << r;
  size_t right = r.find("0.500", left + 5);
  ASSERT_NE(right, std::string::npos) << r;
  EXPECT_GT(right, 65U) << r;
  EXPECT_LT(right, 69U) << r;
}

TEST_F(Labels, ANumberTooWideForTheMarginKeepsItsRow) {
  // Only the frame is in the way: the row of the value matters more.
  place({text(-0.1F, 3.5F, 0.15F, 0, "   1.25E-02")});
  EXPECT_LE(row(grid, 14).find("1.25E-02"), 1U) << row(grid, 14);
}

TEST_F(Labels, CrowdedLabelsMoveDownInOrder) {
  // Legend lines half a text row apart: one per row, in the order drawn.
  DisplayList list;
  const char* names[] = {"one", "two", "three", "four"};
  for (int k = 0; k < 4; ++k) {
    list.push_back(text(7.7F, 8.05F - 0.175F * k, 0.14F, 0, (std::string(" ") + names[k]).c_str()));
  }
  place(list);
  const size_t col = row(grid, 1).find("one");
  EXPECT_EQ(col, 57U);  // where the lettering after its blank starts
  for (int k = 0; k < 4; ++k) EXPECT_EQ(row(grid, 1 + k).find(names[k]), col) << names[k];
}

TEST_F(Labels, UprightNumbersLieFlatBelowTheFrameWithoutTouching) {
  // Bottom scale numbers 0.8 apart (5.8 columns), reading upward under row 20; eight
  // characters wide, neighbours cannot share a row.
  DisplayList list;
  for (int k = 0; k < 4; ++k) {
    list.push_back(text(1.0F + 0.8F * k + 0.05F, 0.4F, 0.15F, 90, "   1.25E-02"));
  }
  place(list);
  for (int k = 0; k < 4; ++k) {
    const float tick = (1.0F + 0.8F * k) / (kPageWidth / kScreenCols);
    std::string s = row(grid, k % 2 == 0 ? 21 : 22);
    size_t at = s.find("1.25E-02", k < 2 ? 0 : 12);
    ASSERT_NE(at, std::string::npos) << k << ": " << s;
    EXPECT_NEAR(at + 4.0F, tick, 1.0F) << k << ": " << s;  // centred under its tick
  }
  EXPECT_EQ(row(grid, 20), std::string(kScreenCols, ' '));
}

TEST_F(Labels, OnlySmallTextsAndTheirContent) {
  place({text(1.0F, 1.0F, 0.8F, 0, "BIG"), text(1.0F, 1.0F, 0.15F, 0, "   ")});
  for (int r = 0; r < kScreenRows; ++r) EXPECT_EQ(row(grid, r), std::string(kScreenCols, ' '));
}

TEST_F(Labels, ALabelWithNoFreeRowNearItGoesAsideAndNeverOverAnother) {
  // Ten legend lines at one place: its eight rows fill up, the rest find free columns
  // in them, each label whole.
  DisplayList list;
  for (int k = 0; k < 10; ++k) list.push_back(text(7.7F, 7.0F, 0.14F, 0, ("label-" + std::to_string(k)).c_str()));
  place(list);
  std::string all;
  for (int r = 0; r < kScreenRows; ++r) all += row(grid, r) + "\n";
  for (int k = 0; k < 10; ++k) EXPECT_NE(all.find("label-" + std::to_string(k)), std::string::npos) << k << all;
}

}  // namespace
}  // namespace kav
