// A fine grid in the interactive program, in a real terminal: started with a capacity
// of 130 nodes, uniform cells, QUICK and multigrid cycles, the problem edited from 48 to
// 130 nodes each way, solved, its streamlines viewed and its flow field saved at full size.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.hpp"

namespace kav {
namespace {

TEST_F(EndToEnd, A130By130CaseIsEditedSolvedViewedAndSaved) {
  writeLidDriven("3");
  TmuxPane pane(dir_.string(), "fine");
  pane.run("sh -c '\"$0\" --max-nodes 130 --grid uniform --scheme quick --multigrid; echo \"status:$?:\"' " +
           shellQuote(KAV_BINARY));
  ASSERT_TRUE(pane.waitForText("K A V I T R O N")) << pane.last();
  EXPECT_NE(pane.last().find("Max gridsize : [130 x 130]"), std::string::npos) << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Alter the problem: NPTX (line 19) and NPTY (line 21) from 48 to 130, F2 saves.
  pane.type("e");
  ASSERT_TRUE(pane.waitForText(" Alter Problem ")) << pane.last();
  pane.type("a");
  ASSERT_TRUE(pane.waitForText("ESC aborts, F2 exits with save")) << pane.last();
  editAndSave(pane, {{19, 2, "130"}, {21, 2, "130"}});
  ASSERT_TRUE(pane.waitForText(" Solution Params ")) << pane.last();
  EXPECT_EQ(pane.last().find("MAX allowed"), std::string::npos) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  std::istringstream edited(test::readFile(dir_ / "PROB.INP"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(edited, l);) lines.push_back(l);
  ASSERT_GT(lines.size(), 21U);
  EXPECT_EQ(lines[18].substr(0, 3), "130");
  EXPECT_EQ(lines[20].substr(0, 3), "130");

  // Solve to the iteration limit, three cycles over 128 x 128 cells and five coarser grids.
  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Press any key to continue...", 20000)) << pane.last();
  EXPECT_NE(pane.last().find("Stopped at the iteration limit 3 (largest residual "), std::string::npos)
      << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // The streamlines of the fine field (grid lines and the number of contours as they
  // were), then back.
  pane.type("v");
  ASSERT_TRUE(pane.waitForText(" Streamlines plot ")) << pane.last();
  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Draw Grid lines ?")) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("Number of contours required :")) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("Strike ") != std::string::npos; }, 20000))
      << pane.last();
  EXPECT_NE(pane.last().find("STREAMLINE"), std::string::npos) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForTextWithout(" Streamlines plot ", "Strike ")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Save the field by name: 130 x 130 values of every field.
  ASSERT_NO_FATAL_FAILURE(saveFieldByName(pane, "FINE.SAV"));
  EXPECT_GT(std::filesystem::file_size(dir_ / "FINE.SAV"), 7U * 130 * 130 * 4);
  const std::string report = test::readFile(dir_ / "RESULT.");
  EXPECT_NE(report.find("UNIFORM CELLS"), std::string::npos);
  EXPECT_NE(report.find("FAS W(1,1) CYCLE, 6 GRIDS"), std::string::npos);
  exitFromTheMainMenu(pane);
}

}  // namespace
}  // namespace kav
