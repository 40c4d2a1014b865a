/*
 * Exercises a pool that keeps one list of objects per key and hands out again those that are
 * switched off. With its last argument true, Create() first looks for a free object under the key
 * and calls the template only if there is none. SetActive(false) is how the tests give a copy
 * back, and the number of copies made tells reuse from building.
 */
#include "engine/core/Graphic.h"
#include "library/GameObjectPool.h"
#include "support/EngineFixture.h"

namespace {

enum class EKind { Shot, Spark };

// Carries no data; it gives the typed Create() a component to find on a copy.
struct Marker : engine::Component {};

class GameObjectPoolTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    pool = &world().CreateObject("Pool").AddComponent<gamelib::GameObjectPool<EKind>>();
  }
  // Each copy is numbered so a test can tell which one came back.
  gamelib::ObjectTemplate Template() {
    // The counter belongs to the fixture, so the numbers run on over all keys and parents of a
    // test.
    return [this](engine::GameObject& parent) {
      auto& obj = parent.AddChild("Copy" + std::to_string(made++));
      // A placement other than zero, so a test can see whether putting the copy under a parent
      // changes it.
      obj.SetLocalPosition({1, 2, 3});
      obj.AddComponent<Marker>();
      return &obj;
    };
  }
  gamelib::GameObjectPool<EKind>* pool = nullptr;
  int made = 0;
};

TEST_F(GameObjectPoolTest, FindFreeSkipsActiveAndDestroyedAndTakesTheEarliest) {
  pool->CreatePool(Template(), EKind::Shot, 4, nullptr);
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), nullptr);   // copies start switched on
  EXPECT_EQ(pool->FindFreeObj(EKind::Spark), nullptr);  // no list

  auto* copy0 = world().Find("Copy0");
  auto* copy1 = world().Find("Copy1");
  auto* copy2 = world().Find("Copy2");
  // Switched off as well as destroyed, so only the destruction keeps copy1 from being found. Its
  // pointer is not used after the Step() that carries this out.
  copy1->SetActive(false);
  copy1->Destroy();
  copy2->SetActive(false);
  world().Find("Copy3")->SetActive(false);
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), copy2);  // a pending destruction already counts as gone
  Step();
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), copy2);
  // Freed last but made first: the search goes by creation order, not by the order in which copies
  // were freed.
  copy0->SetActive(false);
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), copy0);
}

TEST_F(GameObjectPoolTest, FreeObjectComesBackUnchangedAndStillOff) {
  auto* first = pool->Create(EKind::Shot, Template(), nullptr, true);
  first->SetActive(false);
  // The pool does not put a reused object back in its first state, so whoever takes it must place
  // it and switch it on.
  first->SetLocalPosition({9, 9, 9});
  auto* again = pool->Create(EKind::Shot, Template(), nullptr, true);
  EXPECT_EQ(again, first);
  EXPECT_FALSE(again->ActiveSelf());
  EXPECT_EQ(again->LocalPosition().x, 9);
  EXPECT_EQ(made, 1);
}

TEST_F(GameObjectPoolTest, WithoutFindFreeAlwaysMakesANewCopy) {
  auto* first = pool->Create(EKind::Shot, Template(), nullptr, false);
  first->SetActive(false);
  auto* second = pool->Create(EKind::Shot, Template(), nullptr, false);
  EXPECT_NE(second, first);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), first);  // both are in the list, in creation order
}

TEST_F(GameObjectPoolTest, CopyGoesUnderTheParentKeepingItsLocalPlacement) {
  auto& parent = world().CreateObject("Parent");
  // The copy keeps its local x of 1 under a parent at 100, so its world x becomes 101.
  parent.SetLocalPosition({100, 0, 0});
  auto* copy = pool->Create(EKind::Spark, Template(), &parent, false);
  EXPECT_EQ(copy->Parent(), &parent);
  EXPECT_EQ(copy->LocalPosition().x, 1);
  EXPECT_EQ(copy->Position().x, 101);

  EXPECT_EQ(pool->Create(EKind::Spark, Template(), nullptr, false)->Parent(), &world().Root());
}

TEST_F(GameObjectPoolTest, MissingTemplateOrFailedCopyGivesNone) {
  EXPECT_EQ(pool->Create(EKind::Shot, gamelib::ObjectTemplate{}, nullptr, true), nullptr);
  pool->CreatePool(gamelib::ObjectTemplate{}, EKind::Shot, 3, nullptr);
  gamelib::ObjectTemplate failing = [](engine::GameObject&) -> engine::GameObject* { return nullptr; };
  EXPECT_EQ(pool->Create(EKind::Shot, failing, nullptr, false), nullptr);
  // The empty template, the empty pool of three and the failed copy have left nothing in the list
  // that the search would hand out.
  EXPECT_EQ(pool->FindFreeObj(EKind::Shot), nullptr);
}

TEST_F(GameObjectPoolTest, TypedCreateGivesTheCopysComponent) {
  auto* marker = pool->Create<Marker>(EKind::Shot, Template(), nullptr, false);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(&marker->gameObject(), world().Find("Copy0"));
  EXPECT_EQ(pool->Create<Marker>(EKind::Shot, gamelib::ObjectTemplate{}, nullptr, false), nullptr);
  // Copies of this template carry a Marker but no Graphic, so the typed call has no component to
  // give.
  EXPECT_EQ(pool->Create<engine::Graphic>(EKind::Shot, Template(), nullptr, false), nullptr);
}

TEST_F(GameObjectPoolTest, KeysKeepSeparateLists) {
  gamelib::GameObjectPool<int>& byId = world().CreateObject("Ids").AddComponent<gamelib::GameObjectPool<int>>();
  auto* a = byId.Create(7, Template(), nullptr, false);
  a->SetActive(false);
  EXPECT_EQ(byId.FindFreeObj(8), nullptr);
  EXPECT_EQ(byId.FindFreeObj(7), a);
}

}  // namespace
