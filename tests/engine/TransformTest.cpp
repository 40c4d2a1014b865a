/*
 * Checks the world position, rotation and accumulated scale of objects in a parent chain against
 * values worked out from the local ones alone. Compose walks up to the root by recursion, and
 * ExpectComposed compares its result with what the object reports. The main test applies its
 * changes one after another to the same chain, so each starts from the state the earlier ones
 * left.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vec2;
using engine::Vec3;

// The world transform composed afresh from the locals up the chain, as the cached one must come out.
struct Composed {
  Vec3 position;
  Quaternion rotation;
  // Only x and y are accumulated down the chain; a z scale still counts in the positions of direct
  // children.
  Vec2 scale;
};

Composed Compose(const GameObject& o) {
  const Vec3& s = o.LocalScale();
  if (!o.Parent()) return {o.LocalPosition(), o.LocalRotation(), {s.x, s.y}};
  const Composed up = Compose(*o.Parent());
  // A child's offset is stretched by its parent's own scale, not by the product over the chain.
  // With a grandparent scaled by 3 and a parent by 2, an offset of 1 becomes 2, while an unscaled
  // child's accumulated scale is 6.
  const Vec3& ps = o.Parent()->LocalScale();
  return {up.position + up.rotation.Rotate(o.LocalPosition() * ps),
          up.rotation * o.LocalRotation(),
          {s.x * up.scale.x, s.y * up.scale.y}};
}

void ExpectComposed(const GameObject& o, const std::string& after) {
  const Composed want = Compose(o);
  const Vec3 p = o.Position();
  const Quaternion r = o.Rotation();
  // Exact equality holds only if Compose does the same operations in the same order as the engine,
  // as float arithmetic rounds differently when regrouped.
  EXPECT_EQ(p, want.position) << o.Name() << " after " << after;
  EXPECT_TRUE(r.x == want.rotation.x && r.y == want.rotation.y && r.z == want.rotation.z && r.w == want.rotation.w)
      << o.Name() << " after " << after;
  EXPECT_EQ(o.AccumulatedScale(), want.scale) << o.Name() << " after " << after;
}

class TransformTest : public testing_support::EngineFixture {};

// Every object's world values are read after each change, so a kept value that a change should have
// forgotten shows up as a difference from the one composed afresh, to the last bit.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAboveAndTheParentTheyMoveTo) {
  GameObject& a = world().CreateObject("A");
  GameObject& b = a.AddChild("B");
  GameObject& c = b.AddChild("C");
  GameObject& d = c.AddChild("D");
  GameObject& other = world().CreateObject("Other");
  other.SetLocalPosition({-7, 2, 5});
  other.SetLocalRotation(Quaternion::Euler(0, 45, 0));
  for (GameObject* o : {&a, &b, &c, &d}) o->SetLocalPosition({1.1f, 0.3f, 2.7f});
  struct Change {
    const char* name;
    std::function<void()> apply;
  } changes[] = {
      {"nothing", [] {}},
      {"the top moves",
       [&] {
         a.SetLocalPosition({10.5f, -3, 4.25f});
       }},
      {"the top turns", [&] { a.SetLocalRotation(Quaternion::Euler(10, 30, 0)); }},
      {"the top grows",
       [&] {
         a.SetLocalScale({2, 0.5f, 3});
       }},
      {"the middle turns", [&] { b.SetLocalRotation(Quaternion::Euler(0, 0, 77)); }},
      {"the middle grows",
       [&] {
         b.SetLocalScale({1.5f, 1.5f, 1.5f});
       }},
      {"the leaf's parent moves",
       [&] {
         c.SetLocalPosition({0.1f, 0.2f, 0.3f});
       }},
      {"the leaf moves",
       [&] {
         d.SetLocalPosition({-4, 4, -4});
       }},
      {"the leaf is placed in the world",
       [&] {
         d.SetPosition({3, 2, 1});
       }},
      {"the middle goes under another parent", [&] { b.SetParent(other); }},
      {"the new parent turns", [&] { other.SetLocalRotation(Quaternion::Euler(0, -90, 15)); }},
      {"the old parent moves",
       [&] {
         a.SetLocalPosition({100, 100, 100});
       }},
  };
  for (const Change& change : changes) {
    change.apply();
    // Reading all five also gives each a freshly read value before the next change.
    for (GameObject* o : {&a, &b, &c, &d, &other}) ExpectComposed(*o, change.name);
  }
  EXPECT_EQ(a.Position(), (Vec3{100, 100, 100})) << "the old parent no longer carries the middle";
}

TEST_F(TransformTest, APositionSetInTheWorldIsWhereTheObjectThenStands) {
  GameObject& parent = world().CreateObject("Parent");
  parent.SetLocalPosition({5, 0, -5});
  parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  GameObject& child = parent.AddChild("Child");
  (void)child.Position();  // kept before the move
  // The offset from the parent is (-4, 2, 8), so the local position has to undo the quarter turn
  // and the doubling. That can round, hence the tolerance below.
  child.SetPosition({1, 2, 3});
  const Vec3 p = child.Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
}

}  // namespace
