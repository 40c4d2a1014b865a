/*
 * Checks the layout arithmetic of the two charts through their static functions, with no engine
 * running: where the points of a line go and how wide the bars are.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ui/BarChart.h"
#include "engine/ui/LineChart.h"

namespace {

using engine::BarChart;
using engine::LineChart;
using engine::RectF;

// Spans 100 to 500 across and 200 to 300 down; y grows downwards, so the baseline is at 300.
const RectF kBox{100, 200, 400, 100};

// The edges count as inside, since the highest value lies exactly on the top one.
bool Inside(engine::Vec2 p, const RectF& r) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

TEST(LineChart, PointsStayInsideTheBoxForAnyValues) {
  const auto big = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  const std::vector<std::vector<double>> cases = {
      {}, {7}, {0, 0, 0}, {5, 5}, {-3, 0, 3}, {0, big, 1}, std::vector<double>(100'000, 2)};
  for (const auto& values : cases) {
    const auto points = LineChart::Points(values, kBox);
    ASSERT_EQ(points.size(), values.size());
    for (const auto& p : points) EXPECT_TRUE(Inside(p, kBox)) << values.size() << " values: " << p.x << "," << p.y;
  }
}

TEST(LineChart, TheScaleRunsFromZeroToTheHighestOldestOnTheLeft) {
  const auto points = LineChart::Points({0, 5, 10}, kBox);
  EXPECT_FLOAT_EQ(points[0].x, 100);
  EXPECT_FLOAT_EQ(points[0].y, 300) << "zero on the baseline";
  EXPECT_FLOAT_EQ(points[1].y, 250);
  EXPECT_FLOAT_EQ(points[2].x, 500);
  EXPECT_FLOAT_EQ(points[2].y, 200) << "the highest at the top";
  EXPECT_FLOAT_EQ(LineChart::Points({4}, kBox)[0].x, 300) << "a single round in the middle";
  EXPECT_FLOAT_EQ(LineChart::Points({4, 4}, kBox)[1].y, 200) << "equal scores at the top, not divided by zero";
}

TEST(BarChart, SlotsShareTheWidthWithAGapBetween) {
  // Each of the 4 slots is 400 / 4 = 100 wide and gives up half the gap on either side: the first
  // bar runs from 110 to 190, the last from 410 to 490.
  const RectF first = BarChart::Slot(kBox, 0, 4, 20), last = BarChart::Slot(kBox, 3, 4, 20);
  EXPECT_FLOAT_EQ(first.x, 110);
  EXPECT_FLOAT_EQ(first.w, 80);
  EXPECT_FLOAT_EQ(last.x + last.w, 490);
  // Here a slot is only 10 wide, and 10 - 20 is held at 0.
  EXPECT_FLOAT_EQ(BarChart::Slot(kBox, 0, 40, 20).w, 0) << "a gap wider than the slot leaves no negative bar";
}

}  // namespace
