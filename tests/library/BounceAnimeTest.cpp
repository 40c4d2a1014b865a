/*
 * Runs a BounceAnime frame by frame on a child of the root and reads the result off that object's
 * local scale. The fixture puts an Animator beside it, which the bounce holds off and gives back
 * when it ends, so the tests take Enabled() as the end signal. Scene values are set before the
 * first Step(), since that step applies the start scale.
 */
#include <algorithm>

#include "library/BounceAnime.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::BounceAnime;

class BounceAnimeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    element = &world().Root().AddChild("Element");
    animator = &element->AddComponent<engine::Animator>();
    bounce = &element->AddComponent<BounceAnime>();
  }
  float Scale() const { return element->LocalScale().x; }

  engine::GameObject* element = nullptr;
  engine::Animator* animator = nullptr;
  BounceAnime* bounce = nullptr;
};

TEST_F(BounceAnimeTest, StartSetsTheStartScaleAndHoldsTheAnimatorOff) {
  bounce->startScale = 0.5f;
  Step();
  EXPECT_EQ(element->LocalScale(), (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_FALSE(animator->Enabled());
}

TEST_F(BounceAnimeTest, GrowsToMaxShrinksToMinAndSettlesInThreeTenthsOfASecond) {
  Step();
  bounce->Anim();
  float highest = Scale(), lowest = Scale();
  int frames = 0;
  // The cap of 100 frames keeps a bounce that does not end from hanging the test; the frame count
  // below then fails instead.
  while (animator->Enabled() == false && frames < 100) {
    Step();
    ++frames;
    highest = std::max(highest, Scale());
    lowest = std::min(lowest, Scale());
  }
  EXPECT_FLOAT_EQ(highest, 1.4f);
  EXPECT_FLOAT_EQ(lowest, 0.9f);
  EXPECT_EQ(element->LocalScale(), (engine::Vec3{1, 1, 1}));
  // One frame's wait, then three 0.1 s tweens of six frames each; the next begins in the frame the last ends.
  EXPECT_EQ(frames, 1 + 3 * 6);
  EXPECT_TRUE(animator->Enabled()) << "given back once the bounce is over";
}

TEST_F(BounceAnimeTest, SceneValuesShapeTheBounce) {
  bounce->maxScale = 2;
  bounce->minScale = 0.5f;
  bounce->defScale = 1.2f;
  bounce->animTime = {0, 0, 0};
  Step();
  bounce->Anim();
  Step();
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(BounceAnimeTest, WithoutAnAnimatorItStillBounces) {
  auto& plain = world().Root().AddChild("Plain").AddComponent<BounceAnime>();
  Step();
  plain.Anim();
  Step(10);
  // Ten frames are one of waiting, six of growing and three of the six that shrink from 1.4 to
  // 0.9, so the scale is still above 1.
  EXPECT_GT(plain.gameObject().LocalScale().x, 1.0f);
  Step(30);
  EXPECT_EQ(plain.gameObject().LocalScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
