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
    recorder.contacts = &contacts;
    return {&o, &c, &recorder};
  }
  Contacts contacts;
};

TEST_F(PhysicsTest, OverlapByShape) {
  using S = Collider::Shape;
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
    Step();
  }
}

TEST_F(PhysicsTest, ContactIsReportedOnceToBothSidesAndAgainAfterSeparating) {
  Make("Player", {0, 0, 0});
  Body enemy = Make("Enemy", {5, 0, 0});
  Step();
  EXPECT_TRUE(contacts.empty());

  enemy.object->SetLocalPosition({0.5f, 0, 0});
  Step(3);
  EXPECT_EQ(contacts, (Contacts{"Player<Enemy", "Enemy<Player"}));

  enemy.object->SetLocalPosition({5, 0, 0});
  Step();
  enemy.object->SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(PhysicsTest, SwitchedOffSameLayerAndDestroyedCollidersDoNotTouch) {
  Body ship = Make("Player", {0, 0, 0});
  Body shot = Make("PlayerShot", {0, 0, 0});
  ship.collider->layer = shot.collider->layer = 3;
  Body off = Make("Off", {0, 0, 0});
  off.collider->SetEnabled(false);
  Step();
  EXPECT_TRUE(contacts.empty());

  // The first side destroys the second in its handler: the second is not told, nor is anyone else.
  Make("Enemy", {0.2f, 0, 0});
  ship.recorder->destroyOtherOnTouch = true;
  Step(2);
  EXPECT_EQ(contacts, Contacts{"Player<Enemy"});
}

// The sweep must find exactly the pairs that checking every pair finds, whatever the shapes, sizes and
// spread: a crowd of spheres and boxes of mixed sizes, some far apart, some overlapping several others.
TEST_F(PhysicsTest, SweepFindsTheSameContactsAsCheckingEveryPair) {
  engine::Random random(7);
  std::vector<Body> bodies;
  for (int i = 0; i < 300; ++i) {
    const auto shape = i % 3 ? Collider::Shape::Sphere : Collider::Shape::Box;
    Body b = Make("B" + std::to_string(i), {random.Range(-40.0f, 40.0f), 0, random.Range(-40.0f, 40.0f)}, shape);
    b.collider->radius = random.Range(0.2f, 4.0f);
    b.collider->size = {random.Range(0.5f, 20.0f), 1, random.Range(0.5f, 20.0f)};
    bodies.push_back(b);
  }
  size_t expected = 0;
  for (size_t i = 0; i < bodies.size(); ++i)
    for (size_t j = i + 1; j < bodies.size(); ++j) expected += bodies[i].collider->Overlaps(*bodies[j].collider);
  ASSERT_GT(expected, 100u);
  Step();
  EXPECT_EQ(contacts.size(), 2 * expected);  // each side is told
}

}  // namespace
