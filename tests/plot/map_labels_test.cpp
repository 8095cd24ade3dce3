#include "plot/map_labels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelva::plot {
namespace {

const LabelBox kPicture{0, 0, 780, 600};

// No two labels shown meet, and none meets a mark other than its own.
void expect_apart(const std::vector<LabelledMark>& marks, const std::vector<LabelPlace>& places,
                  double font) {
  std::vector<LabelBox> shown;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (!places[i].shown) continue;
    const LabelBox box = label_box(places[i], marks[i].label, font);
    for (const LabelBox& other : shown) ASSERT_FALSE(box.meets(other)) << marks[i].label;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      const LabelledMark& m = marks[k];
      const LabelBox mark{m.x - m.radius, m.y - m.radius, 2 * m.radius, 2 * m.radius};
      if (k != i) {
        ASSERT_FALSE(box.meets(mark)) << marks[i].label << " over " << m.label;
      }
    }
    shown.push_back(box);
  }
}

TEST(MapLabels, ARowOfCloseMarksKeepsTheLabelsThatFit) {
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) names.push_back("S" + std::to_string(1000 + i));
  std::vector<LabelledMark> marks;
  for (int i = 0; i < 10; ++i) marks.push_back({100.0 + 20 * i, 100, 3, names[i]});
  const std::vector<LabelPlace> places = place_labels(marks, 8, kPicture);
  expect_apart(marks, places, 8);
  // "S1000" is about 30 units wide: right of the first mark it meets the second.
  EXPECT_TRUE(places[0].shown);
  EXPECT_LT(places[0].x, 100);  // to its left, where there is room
  EXPECT_TRUE(places[9].shown);
  EXPECT_GT(places[9].x, 280);  // the last, to its right
  for (int i = 1; i < 9; ++i) EXPECT_FALSE(places[i].shown) << i;
  // Apart, each has its label on the right, its baseline a third of the font below the mark.
  std::vector<LabelledMark> apart;
  for (int i = 0; i < 3; ++i) apart.push_back({100.0 + 60 * i, 100, 3, names[i]});
  for (const LabelPlace& p : place_labels(apart, 8, kPicture)) {
    EXPECT_TRUE(p.shown);
    EXPECT_DOUBLE_EQ(p.y, 100 + 8.0 / 3);
  }
}

TEST(MapLabels, AThousandMarksStayReadable) {
  std::vector<std::string> names;
  std::vector<LabelledMark> marks;
  names.reserve(1000);
  for (int i = 0; i < 1000; ++i) names.push_back("KAP" + std::to_string(i));
  for (int i = 0; i < 1000; ++i) {
    marks.push_back({20.0 + 18 * (i % 40) + (i % 7), 20.0 + 22 * (i / 40) + (i % 3), 2, names[i]});
  }
  const std::vector<LabelPlace> places = place_labels(marks, 6, kPicture);
  expect_apart(marks, places, 6);
  std::size_t shown = 0;
  for (const LabelPlace& p : places) shown += p.shown;
  EXPECT_GT(shown, 0u);  // those of the column at the right edge, at least
  EXPECT_LT(shown, 1000u);
}

TEST(MapLabels, ALabelStaysInThePicture) {
  const std::vector<LabelledMark> marks = {
      {775, 50, 3, "EDGE"}, {5, 50, 3, "W"}, {400, 2, 3, "TOP"}};
  const std::vector<LabelPlace> places = place_labels(marks, 11, kPicture);
  EXPECT_TRUE(places[0].shown);  // on the left, where it fits
  EXPECT_LT(places[0].x, 775);
  EXPECT_TRUE(places[1].shown);
  EXPECT_GT(places[1].x, 5);
  EXPECT_FALSE(places[2].shown);  // its glyphs would reach above the picture
}

TEST(MapLabels, WidthsAreThoseOfTheWidestCommonFaces) {
  EXPECT_DOUBLE_EQ(label_width("", 10), 0);
  // "S1000" in DejaVu Sans is 3.18 font sizes wide; the estimate is not below that.
  EXPECT_GE(label_width("S1000", 10), 31.8);
  EXPECT_GT(label_width("WWW", 10), label_width("iii", 10));
  EXPECT_DOUBLE_EQ(label_width("Ø€", 10), 20);  // two characters beyond ASCII
  EXPECT_DOUBLE_EQ(label_width("A&amp;B", 10), label_width("A&B", 10));  // an escape is one
}

}  // namespace
}  // namespace kelva::plot
