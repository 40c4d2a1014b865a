#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BroadPhase.h"

namespace {

using engine::BroadPhase;
using engine::Vec3;
using Boxes = std::vector<BroadPhase::Box>;

std::vector<BroadPhase::Pair> EveryPairChecked(const Boxes& boxes) {
  auto overlap = [](const BroadPhase::Box& a, const BroadPhase::Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
  };
  std::vector<BroadPhase::Pair> pairs;
  for (std::uint32_t i = 0; i < boxes.size(); ++i)
    for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
      if (overlap(boxes[i], boxes[j])) pairs.emplace_back(i, j);
  return pairs;
}

BroadPhase::Box Around(Vec3 centre, Vec3 half) { return {centre - half, centre + half}; }

// In the order the broad phase takes them: by min.x, NaN last.
Boxes SortedByX(Boxes boxes) {
  std::ranges::stable_sort(boxes, {}, [](const BroadPhase::Box& b) {
    return std::isnan(b.min.x) ? std::numeric_limits<float>::infinity() : b.min.x;
  });
  return boxes;
}

// Boxes of mixed sizes over a square of the ground, a few of them large enough to lie across many strips.
Boxes Crowd(engine::Random& random, int n, float side) {
  Boxes boxes;
  for (int i = 0; i < n; ++i) {
    const bool large = i % 40 == 0;
    const Vec3 half{random.Range(0.0f, large ? side : 3.0f), 0.5f, random.Range(0.1f, large ? side : 3.0f)};
    boxes.push_back(Around({random.Range(0.0f, side), 0, random.Range(0.0f, side)}, half));
  }
  return boxes;
}

// Unit squares on a lattice: neighbours touch along faces and at corners, exactly.
Boxes Lattice() {
  Boxes boxes;
  for (int i = 0; i < 49; ++i)
    boxes.push_back({{static_cast<float>(i % 7), 0, static_cast<float>(i / 7)},
                     {static_cast<float>(i % 7 + 1), 0, static_cast<float>(i / 7 + 1)}});
  return boxes;
}

// Points in a few clusters with one far away: the strips must not widen into one nor overflow.
Boxes FarApart(engine::Random& random) {
  Boxes boxes;
  for (int i = 0; i < 120; ++i) {
    const float at = static_cast<float>(i % 3) * 1e6f + random.Range(0.0f, 10.0f);
    const Vec3 p{at, 0, random.Range(0.0f, 10.0f)};
    boxes.push_back(i % 4 ? BroadPhase::Box{p, p} : Around(p, {0.5f, 0.5f, 0.5f}));
  }
  boxes.push_back(Around({3e38f, 0, -3e38f}, {1, 1, 1}));
  return boxes;
}

// Spread over x and y with z flat, so the strips have to lie across y.
Boxes Wall(engine::Random& random) {
  Boxes boxes;
  for (int i = 0; i < 200; ++i)
    boxes.push_back(Around({random.Range(0.0f, 60.0f), random.Range(0.0f, 60.0f), 0}, {1, 1.5f, 0}));
  return boxes;
}

// What has no finite bounds or a size below zero is still checked: an endless box meets everything (but the
// box of NaN), one turned inside out meets what covers it.
Boxes Odd() {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  Boxes boxes = Lattice();
  boxes.resize(12);
  boxes.push_back({{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}});
  boxes.push_back({{kNaN, 0, 0}, {kNaN, 0, 0}});
  boxes.push_back({{2.6f, 0, 0.6f}, {2.4f, 0, 0.4f}});
  boxes.push_back({{0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}});
  boxes.push_back({{0.5f, 0, kInf}, {0.6f, 0, kInf}});
  return boxes;
}

TEST(BroadPhaseTest, FindsWhatCheckingEveryPairFindsInTheSameOrder) {
  engine::Random random(5);
  const BroadPhase::Box unit{{0, 0, 0}, {1, 1, 1}};
  struct Layout {
    std::string name;
    Boxes boxes;
  } layouts[] = {
      {"crowd", Crowd(random, 600, 120)},
      {"dense crowd", Crowd(random, 400, 15)},
      {"lattice", Lattice()},
      {"far apart", FarApart(random)},
      {"wall", Wall(random)},
      {"odd", Odd()},
      {"all in one place", Boxes(30, unit)},
      {"all one point", Boxes(30, BroadPhase::Box{})},
      {"two", {unit, {{1, 1, 1}, {2, 2, 2}}}},
      {"one", {unit}},
      {"none", {}},
  };
  // One broad phase for all, as the physics keeps one from step to step.
  BroadPhase broadPhase;
  for (const Layout& layout : layouts) {
    const Boxes boxes = SortedByX(layout.boxes);
    const auto expected = EveryPairChecked(boxes);
    EXPECT_EQ(broadPhase.Overlapping(boxes), expected) << layout.name;
    if (boxes.size() >= 2) {
      EXPECT_FALSE(expected.empty()) << layout.name;  // else the layout shows nothing
    }
  }
}

}  // namespace
