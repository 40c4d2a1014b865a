/*
 * Checks which colliders touch and which contacts the engine reports, in what order. Make builds
 * an object with a collider and a recorder, and every recorder writes to the fixture's one list,
 * so the list shows the order across all objects. Small scenes cover shapes, repeated contact,
 * layers and destruction. The last test fills the world from fixed seeds and compares the engine's
 * reports with a plain check of every pair.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Collider;
using engine::GameObject;

// Writes "self<other" by tag for each contact, into a log that outlives the objects.
class TagRecorder : public engine::Component {
 public:
  std::vector<std::string>* contacts = nullptr;
  bool destroyOtherOnTouch = false;
  void OnTriggerEnter(Collider& other) override {
    // Written before the other object is destroyed, so the contact is on record either way.
    contacts->push_back(gameObject().tag + "<" + other.gameObject().tag);
    if (destroyOtherOnTouch) other.gameObject().Destroy();
  }
};

using Contacts = std::vector<std::string>;

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  struct Body {
    GameObject* object;
    Collider* collider;
    TagRecorder* recorder;
  };
  Body Make(const std::string& tag, engine::Vec3 at, Collider::Shape shape = Collider::Shape::Sphere) {
    GameObject& o = world().CreateObject(tag);
    o.tag = tag;
    o.SetLocalPosition(at);
    auto& c = o.AddComponent<Collider>();
    c.shape = shape;
    auto& recorder = o.AddComponent<TagRecorder>();
    // The recorder writes through this pointer unchecked, so it is set before any step can report
    // a contact.
    recorder.contacts = &contacts;
    return {&o, &c, &recorder};
  }
  Contacts contacts;
};

TEST_F(PhysicsTest, OverlapByShape) {
  using S = Collider::Shape;
  // The default shapes reach 0.5 from their centre along an axis, so two of them meet at a
  // distance of 1, which 0.99 and 1.01 bracket. At (0.9, 0, 0.9) the box's nearest corner is (0.4,
  // 0.4) from the sphere's centre, or 0.57 away: the bounding boxes overlap but the shapes do not.
  // The last case swaps the two sides.
  struct Case {
    S a, b;
    engine::Vec3 offset;
    bool touching;
  } cases[] = {
      {S::Sphere, S::Sphere, {0.99f, 0, 0}, true}, {S::Sphere, S::Sphere, {1.01f, 0, 0}, false},
      {S::Box, S::Box, {0.99f, 0, 0.99f}, true},   {S::Box, S::Box, {0, 0, 1.01f}, false},
      {S::Sphere, S::Box, {0.99f, 0, 0}, true},    {S::Sphere, S::Box, {0.9f, 0, 0.9f}, false},
      {S::Box, S::Sphere, {0.9f, 0, 0.9f}, false},
  };
  for (const Case& c : cases) {
    Body a = Make("A", {0, 0, 0}, c.a);
    Body b = Make("B", c.offset, c.b);
    EXPECT_EQ(a.collider->Overlaps(*b.collider), c.touching) << c.offset.x << "," << c.offset.z;
    a.object->Destroy();
    b.object->Destroy();
    // Carries out the destruction, so the next pair meets in an empty world.
    Step();
  }
}

TEST_F(PhysicsTest, ContactIsReportedOnceToBothSidesAndAgainAfterSeparating) {
  Make("Player", {0, 0, 0});
  Body enemy = Make("Enemy", {5, 0, 0});
  Step();
  EXPECT_TRUE(contacts.empty());

  enemy.object->SetLocalPosition({0.5f, 0, 0});
  // They overlap for three frames, but only the first of these reports it.
  Step(3);
  EXPECT_EQ(contacts, (Contacts{"Player<Enemy", "Enemy<Player"}));

  // Separating makes the engine forget the contact, so the next overlap is reported to both sides
  // again: 2 + 2 = 4.
  enemy.object->SetLocalPosition({5, 0, 0});
  Step();
  enemy.object->SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(PhysicsTest, SwitchedOffSameLayerAndDestroyedCollidersDoNotTouch) {
  Body ship = Make("Player", {0, 0, 0});
  Body shot = Make("PlayerShot", {0, 0, 0});
  // Colliders that share a layer other than 0 ignore each other.
  ship.collider->layer = shot.collider->layer = 3;
  Body off = Make("Off", {0, 0, 0});
  off.collider->SetEnabled(false);
  Step();
  EXPECT_TRUE(contacts.empty());

  // The first side destroys the second in its handler: the second is not told, nor is anyone else.
  Make("Enemy", {0.2f, 0, 0});
  // Enemy overlaps PlayerShot too. Player's lower edge at -0.5 comes before Enemy's at -0.3, and
  // Player was made before PlayerShot, so its contact is handled first and Enemy is already marked
  // as destroyed for the rest.
  ship.recorder->destroyOtherOnTouch = true;
  Step(2);
  EXPECT_EQ(contacts, Contacts{"Player<Enemy"});
}

// The contacts told are exactly those of checking every pair, in the order of that check over the live
// colliders sorted by the lower x of their bounding boxes (ties in order of creation): spheres and boxes
// of mixed sizes, some far apart, some overlapping several others, edges touching exactly on a lattice,
// layers, switched-off colliders and objects, a second collider on one object and scaled parents.
TEST_F(PhysicsTest, ContactsAreThoseOfCheckingEveryPairInTheSameOrder) {
  std::vector<Collider*> all;
  // Reads the list of colliders when it is called, so it has to run after the scene is built and
  // before the step it predicts.
  auto expected = [&] {
    std::vector<Collider*> live;
    for (Collider* c : all)
      if (c->IsActiveAndEnabled()) live.push_back(c);
    auto box = [](const Collider* c) {
      return std::pair{c->WorldCenter() - c->HalfExtents(), c->WorldCenter() + c->HalfExtents()};
    };
    // A stable sort keeps colliders with the same lower x in the order of the list, which is the
    // order of creation. The lattice produces such ties.
    std::ranges::stable_sort(live, {}, [&](const Collider* c) { return box(c).first.x; });
    Contacts out;
    for (size_t i = 0; i < live.size(); ++i)
      for (size_t j = i + 1; j < live.size(); ++j) {
        const Collider &a = *live[i], &b = *live[j];
        auto [aMin, aMax] = box(&a);
        auto [bMin, bMax] = box(&b);
        // Boxes that only share an edge count as overlapping here; Overlaps then decides by shape.
        const bool boxes = aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y &&
                           aMin.z <= bMax.z && bMin.z <= aMax.z;
        // Leaves out two colliders of one object, pairs on the same layer other than 0, and pairs
        // whose boxes are apart.
        if (&a.gameObject() == &b.gameObject() || (a.layer != 0 && a.layer == b.layer) || !boxes || !a.Overlaps(b))
          continue;
        out.push_back(a.gameObject().tag + "<" + b.gameObject().tag);
        out.push_back(b.gameObject().tag + "<" + a.gameObject().tag);
      }
    return out;
  };
  for (std::uint64_t seed : {7, 8, 9}) {
    engine::Random random(seed);
    GameObject& scaled = world().CreateObject("Scaled");
    scaled.SetLocalScale({2, 1, 0.5f});
    for (int i = 0; i < 400; ++i) {
      const std::string tag = "B" + std::to_string(i);
      const auto shape = i % 3 ? Collider::Shape::Sphere : Collider::Shape::Box;
      // These keep the default size of 1 and sit on whole numbers, so neighbours meet exactly at
      // their edges.
      const bool onLattice = i % 5 == 0;
      const engine::Vec3 at =
          onLattice ? engine::Vec3{static_cast<float>(random.Range(-8, 8)), 0, static_cast<float>(random.Range(-8, 8))}
                    : engine::Vec3{random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f)};
      Body b = Make(tag, at, shape);
      if (!onLattice) {
        b.collider->radius = random.Range(0.2f, 4.0f);
        b.collider->size = {random.Range(0.5f, 20.0f), 1, random.Range(0.5f, 20.0f)};
      }
      b.collider->layer = random.Range(0, 3) == 0 ? random.Range(1, 3) : 0;
      all.push_back(b.collider);
      // The different divisors mix these conditions across the objects; object 0 meets all of
      // them.
      if (i % 17 == 0) b.collider->SetEnabled(false);
      if (i % 23 == 0) b.object->SetActive(false);
      if (i % 29 == 0) {
        auto& second = b.object->AddComponent<Collider>();
        second.shape = Collider::Shape::Box;
        second.size = {6, 1, 1};
        // Added right after the object's first collider, so the list stays in the order of
        // creation that ties depend on.
        all.push_back(&second);
      }
      if (i % 31 == 0) b.object->SetParent(scaled);
    }
    const Contacts want = expected();
    // Makes sure that the scene is crowded enough for the comparison to mean something.
    ASSERT_GT(want.size(), 200u) << seed;
    Step();
    EXPECT_EQ(contacts, want) << seed;

    contacts.clear();
    all.clear();
    // The children can be walked while they are being destroyed because they leave the tree only
    // at the end of the next step.
    for (const auto& o : world().Root().Children()) o->Destroy();
    Step();
    ASSERT_TRUE(contacts.empty());
  }
}

}  // namespace
