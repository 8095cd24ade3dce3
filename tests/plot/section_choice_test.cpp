/*
 * Checks which sites a pseudo-section takes, in what order and at what distances, and the exact
 * note that explains the choice. Without a profile, choose_section looks for a line through the
 * sites; with one, it keeps the order of the names. When there is no section, sites is empty and
 * the note alone tells why.
 */
#include "plot/section_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::plot {
namespace {

// Given out of order on purpose. X has no position, and the flag says whether a site has apparent
// resistivity or phase to show.
std::vector<SectionCandidate> on_a_line() {
  return {{"C", PlaceKm{2, 2}, true},
          {"A", PlaceKm{0, 0}, true},
          {"B", PlaceKm{1, 1}, true},
          {"X", std::nullopt, true}};
}

TEST(SectionChoice, TheSitesLineOrderedAlongIt) {
  const SectionChoice choice = choose_section(on_a_line(), {});
  ASSERT_TRUE(choice.sites);
  // These are indices into the candidates: A is 1, B is 2 and C is 0. X cannot be placed on the
  // line and is left out.
  EXPECT_EQ(choice.sites->index, (std::vector<std::size_t>{1, 2, 0}));
  EXPECT_TRUE(choice.sites->in_km);
  EXPECT_EQ(choice.sites->names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(choice.note,
            "Along the sites' line at azimuth 45.0° (east of north), from the south-west: 3 sites "
            "over 2.828 km; their spread across the line is 0.00 of their spread along it.");
}

TEST(SectionChoice, AProfileGivenInItsOrder) {
  SectionChoice choice = choose_section(on_a_line(), {"C", "nope", "A", "C", "B"});
  ASSERT_TRUE(choice.sites);
  EXPECT_EQ(choice.sites->index, (std::vector<std::size_t>{0, 1, 2}));
  ASSERT_EQ(choice.sites->at.size(), 3u);
  // The path doubles back, so its 4.243 km exceed the 2.828 km between its farthest sites.
  EXPECT_NEAR(choice.sites->at[2], 2.828427 + 1.414214, 1e-5);  // C to A, then back to B
  EXPECT_EQ(choice.note,
            "Along the profile given, C, A and B: 3 sites over 4.243 km, each measured from the "
            "one before. The profile names nope, which is no site plotted, and C more than once: "
            "passed over.");
  // A site without a position: evenly spaced.
  choice = choose_section(on_a_line(), {"A", "X", "B"});
  ASSERT_TRUE(choice.sites);
  EXPECT_FALSE(choice.sites->in_km);
  // One site without a position takes the kilometres from all of them; the places then count from
  // 1, not 0.
  EXPECT_EQ(choice.sites->at, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(choice.note,
            "Along the profile given, A, X and B: 3 sites evenly spaced in its order, "
            "as not all of them have a position.");
}

TEST(SectionChoice, WhyThereIsNone) {
  std::vector<SectionCandidate> grid;
  for (int i = 0; i < 9; ++i) {
    grid.push_back({"G" + std::to_string(i),
                    PlaceKm{static_cast<double>(i % 3), static_cast<double>(i / 3)}, true});
  }
  struct Case {
    std::vector<SectionCandidate> candidates;
    std::vector<std::string> profile;
    std::string note;
  };
  // In the second case only A has a position, which makes no line. In the third, one name is left
  // once Q is passed over. In the last, the positions would do, but there is nothing to draw.
  const Case cases[] = {
      {grid,
       {},
       "No pseudo-sections: the sites lie on no line (their spread across the line that fits "
       "them best is 1.00 of their spread along it, more than a quarter), and no profile is "
       "given."},
      {{{"A", PlaceKm{0, 0}, true}, {"B", std::nullopt, true}},
       {},
       "No pseudo-sections: they need two sites or more with a position, at different places, "
       "or a profile given."},
      {grid,
       {"G1", "Q"},
       "No pseudo-sections: the profile given names one site plotted. The profile names Q, "
       "which is no site plotted: passed over."},
      {{{"A", PlaceKm{0, 0}, false}, {"B", PlaceKm{1, 0}, false}},
       {},
       "No pseudo-sections: the sites have no apparent resistivity or phase."},
  };
  for (const Case& c : cases) {
    const SectionChoice choice = choose_section(c.candidates, c.profile);
    EXPECT_FALSE(choice.sites);
    EXPECT_EQ(choice.note, c.note);
  }
}

}  // namespace
}  // namespace kelva::plot
