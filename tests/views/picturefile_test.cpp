// Batch pictures of a solved cavity as lists: no key prompt in either style, the
// screen's picture otherwise kept, and the report fields sampled as the flow is.
#include "views/outputs.hpp"
#include "views/picturefile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "graphics/listview.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"
#include "views/reportinput.hpp"
#include "views/viewplots.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

class SolvedCavity : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadExample(c, "lid-driven", {{19, "20"}, {21, "20"}, {51, "300"}, {106, "10"}, {108, "10"}});
    test::solve(c);
  }
  FlowCase c;
  test::ScratchDir dir_;
};

TEST_F(SolvedCavity, NoPictureOfEitherStyleCarriesTheKeyPrompt) {
  const char* kinds[] = {"vectors", "streamlines", "contour:U", "contourf:P", "contour:VORT", "contourf:PSI",
                         "profiles:V", "sketch"};
  for (auto style : {PictureOptions::REPORT, PictureOptions::SCREEN}) {
    for (const char* kind : kinds) {
      const DisplayList list = pictureList(c, *parsePictureSpec(kind), {style, 0, 0}, {});
      ASSERT_FALSE(list.empty()) << kind;
      bool title = false;
      for (const GItem& it : list) {
        EXPECT_EQ(it.text.find("Key"), std::string::npos) << kind << ": " << it.text;
        EXPECT_EQ(it.text.find("key"), std::string::npos) << kind << ": " << it.text;
        EXPECT_EQ(it.text.find("ESC"), std::string::npos) << kind << ": " << it.text;
        title = title || (it.kind == GItem::CELLTEXT && it.row <= 2);
      }
      // The screen's title stays.
      if (style == PictureOptions::SCREEN) {
        EXPECT_TRUE(title) << kind;
      }
    }
  }
}

// A picture is of the case it is handed: drawn again from a copy once the solved case
// is wiped, it is the same item for item.
TEST_F(SolvedCavity, PicturesDrawFromTheCaseTheyAreHanded) {
  const struct {
    PictureOptions::Style style;
    const char* kind;
  } pictures[] = {
      {PictureOptions::REPORT, "vectors"},      {PictureOptions::REPORT, "streamlines"},
      {PictureOptions::REPORT, "contour:VORT"}, {PictureOptions::REPORT, "contourf:T"},
      {PictureOptions::REPORT, "profiles:U"},   {PictureOptions::REPORT, "sketch"},
      {PictureOptions::SCREEN, "vectors"},      {PictureOptions::SCREEN, "contour:VORT"},
      {PictureOptions::SCREEN, "contour:P"},    {PictureOptions::SCREEN, "profiles:V"},
      {PictureOptions::SCREEN, "sketch"},       {PictureOptions::SCREEN, "streamlines"},
      {PictureOptions::REPORT, "centreline"},
  };
  auto draw = [](FlowCase& from, const auto& p) {
    return describeList(pictureList(from, *parsePictureSpec(p.kind), {p.style, 0, 0}, {}));
  };
  std::vector<std::string> drawn;
  for (const auto& p : pictures) drawn.push_back(draw(c, p));
  FlowCase copy = c;
  c = FlowCase{};
  for (size_t k = 0; k < std::size(pictures); ++k) EXPECT_EQ(draw(copy, pictures[k]), drawn[k]) << pictures[k].kind;
}

// The streamline picture's caption tells the summary's extremes, the main vortex's and
// the strongest eddy's: one stream function for both.
TEST_F(SolvedCavity, StreamlineCaptionGivesTheSummarysExtremes) {
  const CavityQuantities q = cavityQuantities(c);
  ASSERT_TRUE(q.psiBR);
  const float eddy = std::max(q.psiBR->value, q.psiBL ? q.psiBL->value : 0.0F);
  char want[160];
  std::snprintf(want, sizeof want, "main vortex, \u03C8 from 0 to %.3g;  red: eddies turning the other way, to %.3g",
                static_cast<double>(q.psiMin.value), static_cast<double>(eddy));
  const DisplayList list = pictureList(c, *parsePictureSpec("streamlines"), {PictureOptions::REPORT, 0, 0}, {});
  const auto caption =
      std::find_if(list.begin(), list.end(), [](const GItem& it) { return it.text.find("main vortex") != std::string::npos; });
  ASSERT_NE(caption, list.end());
  EXPECT_NE(caption->text.find(want), std::string::npos) << caption->text << "\n" << want;
}

// The stream function's contour lines of the solved cavity show its corner eddies,
// turning the other way at a thousandth of the main vortex, in the red half of the map.
TEST_F(SolvedCavity, StreamFunctionContoursShowTheEddiesOfTheOtherSign) {
  const DisplayList list = pictureList(c, *parsePictureSpec("contour:PSI"), {PictureOptions::REPORT, 0, 0}, {});
  const long red = std::count_if(list.begin(), list.end(), [](const GItem& it) {
    const unsigned rgb = static_cast<unsigned>(it.rgb);
    return it.kind == GItem::LINE && std::fabs(it.width - 0.014F) < 1e-6F && (rgb >> 16) > (rgb & 0xFF);
  });
  EXPECT_GT(red, 5);
}

TEST_F(SolvedCavity, SampledFieldsReachTheWallsWithTheWallsValues) {
  const SampledField u = sampledVariable(c, kVarU);
  EXPECT_FLOAT_EQ(u.x.front(), 0.0F);
  EXPECT_FLOAT_EQ(u.x.back(), 1.0F);
  EXPECT_FLOAT_EQ(u.y.back(), 1.0F);
  EXPECT_FLOAT_EQ(u.at(u.nx / 2, u.ny - 1), 1.0F);  // the lid
  EXPECT_FLOAT_EQ(u.at(0, u.ny / 2), 0.0F);          // the west wall

  // The stream function is nought on every wall and has one sign inside.
  const SampledField psi = sampledVariable(c, kVarPsi);
  float most = 0;
  for (float v : psi.v) most = std::max(most, std::fabs(v));
  EXPECT_GT(most, 0.05F);
  for (int i = 0; i < psi.nx; ++i) EXPECT_LT(std::fabs(psi.at(i, psi.ny - 1)), 1e-3F * most) << i;
  for (int j = 0; j < psi.ny; ++j) EXPECT_LT(std::fabs(psi.at(psi.nx - 1, j)), 1e-6F) << j;

  // The lid moving in +x: the flow below it turns clockwise, the vorticity negative.
  const SampledField w = sampledVariable(c, kVarVort);
  EXPECT_LT(w.at(w.nx / 2, w.ny - 1), 0.0F);
  EXPECT_LT(w.at(w.nx / 2, w.ny / 2), 0.0F);
}

// The largest distance on the page from a published point of the centre-line picture to
// the computed line; the key's row (its line and markers, above the panels) left out.
float farthestPublishedPoint(const DisplayList& list) {
  std::vector<const GItem*> line;
  float key = -1e9F;
  for (const GItem& it : list)
    if (it.kind == GItem::LINE && it.rgb == 0x222222) key = std::max(key, it.y0);
  for (const GItem& it : list)
    if (it.kind == GItem::LINE && it.rgb == 0x222222 && it.y0 < key - 0.01F) line.push_back(&it);
  float worst = 0;
  int points = 0;
  for (const GItem& m : list) {
    if ((m.kind != GItem::CIRCLE && m.kind != GItem::DISC) || m.y0 > key - 0.01F) continue;
    ++points;
    float nearest = 1e9F;
    for (const GItem* s : line) {
      const float dx = s->x1 - s->x0, dy = s->y1 - s->y0;
      const float len = dx * dx + dy * dy;
      const float t = len > 0 ? std::clamp(((m.x0 - s->x0) * dx + (m.y0 - s->y0) * dy) / len, 0.0F, 1.0F) : 0.0F;
      nearest = std::min(nearest, std::hypot(m.x0 - s->x0 - t * dx, m.y0 - s->y0 - t * dy));
    }
    worst = std::max(worst, nearest);
  }
  EXPECT_GT(points, 20);  // Ghia's u and v points, the walls' included
  return worst;
}

// The lid moving either way at Re 100: the published points of Ghia, Ghia & Shin lie on
// the computed centre lines, mirrored to 1 - x (u turning its sign) for the lid moving
// in -x.
TEST(CentreLinePicture, PublishedPointsFollowTheLidsDirection) {
  test::ScratchDir dir;
  for (const char* utop : {"1.0", "-1.0"}) {
    SCOPED_TRACE(utop);
    FlowCase c;
    test::loadExample(c, "lid-driven", {{10, utop}, {19, "30"}, {21, "30"}, {106, "15"}, {108, "15"}});
    ASSERT_EQ(test::solve(c), SolveEnd::Converged);
    const DisplayList list = pictureList(c, *parsePictureSpec("centreline"), {PictureOptions::REPORT, 0, 0}, {});
    // 30 x 30 nodes are about 0.1 inch off the published points at worst; a point on the
    // wrong side or with the wrong sign lies half an inch or more away.
    EXPECT_LT(farthestPublishedPoint(list), 0.15F);
    // The value axes in m/s, the published u/U and v/U times the lid's speed.
    std::vector<std::string> texts;
    for (const GItem& it : list) texts.push_back(it.text);
    for (const char* t : {"u velocity (m/s)", "v velocity (m/s)"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    const std::string caption = std::string("u on x = L/2, v on y = H/2; published points times the lid speed, 1 m/s") +
                                (utop[0] == '-' ? ", mirrored to L - x" : "");
    EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
  }
}

// The published points of a picture (open circles and discs, the key's among them) and
// its texts.
struct Markers {
  size_t circles = 0, discs = 0;
  std::vector<std::string> texts;
};
Markers markersOf(const DisplayList& list) {
  Markers m;
  for (const GItem& it : list) {
    m.circles += it.kind == GItem::CIRCLE;
    m.discs += it.kind == GItem::DISC;
    if (it.kind == GItem::TEXT) m.texts.push_back(it.text);
  }
  return m;
}

// The centre-line picture of a square planar cavity carries the published points of its
// Reynolds number, each set named in the key: the first set open circles, the second
// discs, a third open circles again, in both panels and once in the key (Ghia's 17
// stations a line, Botella & Peyret's 17, Erturk's 23). A cavity twice as tall as wide
// has none.
TEST(CentreLinePicture, CarriesThePublishedPointsOfItsReynoldsNumber) {
  const std::string ghia = "Ghia, Ghia & Shin 1982", botella = "Botella & Peyret 1998", erturk = "Erturk et al. 2005";
  const struct {
    const char *Re, *height;
    std::vector<std::string> named;
    size_t circles, discs;
  } cases[] = {
      {"10000.0", "1.0", {ghia, erturk}, 17 + 17 + 1, 23 + 23 + 1},
      {"1000.0", "1.0", {ghia, botella, erturk}, 17 + 17 + 1 + 23 + 23 + 1, 17 + 17 + 1},
      {"2500.0", "1.0", {erturk}, 23 + 23 + 1, 0},
      {"100.0", "1.0", {ghia}, 17 + 17 + 1, 0},
      {"10000.0", "2.0", {}, 0, 0},
  };
  const test::ScratchDir dir;
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("Re ") + k.Re + ", height " + k.height);
    FlowCase c;
    test::loadExample(c, "lid-driven", {{8, k.height}, {19, "10"}, {21, "10"}, {44, k.Re}, {51, "2"}, {106, "5"},
                                        {108, "5"}});
    test::solve(c);
    const DisplayList list = pictureList(c, *parsePictureSpec("centreline"), {PictureOptions::REPORT, 0, 0}, {});
    const Markers m = markersOf(list);
    EXPECT_EQ(m.circles, k.circles);
    EXPECT_EQ(m.discs, k.discs);
    for (const std::string& name : {ghia, botella, erturk})
      EXPECT_EQ(std::count(m.texts.begin(), m.texts.end(), name),
                std::count(k.named.begin(), k.named.end(), name)) << name;
  }
}

// De Vahl Davis's side-heated cavity: the largest u on x = L/2 and v on y = H/2 of de
// Vahl Davis (open circles) and of Hortmann, Peric & Scheuerer (discs), with the least
// that the symmetry about the centre makes of them: two points a panel each and one in
// the key; none at another Prandtl number or with the walls swapped, of which the
// sources say nothing.
TEST(CentreLinePicture, TheSideHeatedCavityCarriesThePublishedMaxima) {
  const struct {
    std::vector<std::string> more;
    size_t markers;
  } cases[] = {{{}, 5}, {{"PRANDL=0.7"}, 0}, {{"walls.west.temperature=0", "walls.east.temperature=1"}, 0}};
  const test::ScratchDir dir;
  for (const auto& k : cases) {
    std::vector<std::string> sets = {"UTOP=0", "RAYLEIGH=1e5", "INCALT=T", "walls.west.temperature=1",
                                     "walls.east.temperature=0", "walls.north.heat_flux=0", "walls.south.heat_flux=0"};
    sets.insert(sets.end(), k.more.begin(), k.more.end());
    FlowCase c;
    test::loadExample(c, "lid-driven", {{19, "10"}, {21, "10"}, {51, "2"}, {106, "5"}, {108, "5"}}, sets);
    test::solve(c);
    const DisplayList list = pictureList(c, *parsePictureSpec("centreline"), {PictureOptions::REPORT, 0, 0}, {});
    const Markers m = markersOf(list);
    EXPECT_EQ(m.circles, k.markers);
    EXPECT_EQ(m.discs, k.markers);
    const bool named = std::find(m.texts.begin(), m.texts.end(), "de Vahl Davis 1983") != m.texts.end();
    EXPECT_EQ(named, k.markers > 0);
  }
}

TEST(PictureOptions, StylesAndSizes) {
  EXPECT_EQ(parsePictureStyle("report"), PictureOptions::REPORT);
  EXPECT_EQ(parsePictureStyle("screen"), PictureOptions::SCREEN);
  EXPECT_FALSE(parsePictureStyle("Report"));
  int w = 0, h = 0;
  EXPECT_TRUE(parsePictureSize("800x600", w, h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  for (const char* bad : {"800", "800x", "x600", "8x600", "800x600x2", "-800x600", "800X600", "20000x100", " 800x600"})
    EXPECT_FALSE(parsePictureSize(bad, w, h)) << bad;
  EXPECT_TRUE(parsePictureSpec("contourf:VORT"));
  EXPECT_TRUE(parsePictureSpec("contour:PSI"));
  EXPECT_FALSE(parsePictureSpec("profiles:VORT"));
  EXPECT_FALSE(parsePictureSpec("contourf:W"));
}

}  // namespace
}  // namespace kav
