/*
 * Feeds gamepad events into the engine's queue and checks what the input system makes of them: key
 * presses, held keys, the pad's own button presses, the stick's value and whether the pad counts
 * as in use. SetUp subscribes to the key and the pad press streams, which fill two vectors that
 * the tests compare. The Button and Axis helpers queue one change and then step, so each call is a
 * frame of its own. Pad state carries over from call to call within a test, so the order of the
 * calls matters.
 */
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/streams/SubscriptionCollection.h"
#include "support/EngineFixture.h"

namespace {

using engine::Key;
using engine::PadAxis;
using engine::PadButton;

// Does nothing itself; a claim on the face buttons needs a component as its owner.
class Claimer : public engine::Component {};

class GamepadTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng->input().KeyPressed().Subscribe([this](const Key& key) { keys.push_back(key); }).AddTo(subscriptions);
    Pad().Pressed().Subscribe([this](const PadButton& b) { presses.push_back(b); }).AddTo(subscriptions);
  }
  void TearDown() override {
    // Ends the subscriptions while the engine whose streams they listen to is still set up, before
    // the base fixture is taken down.
    subscriptions.Dispose();
    EngineFixture::TearDown();
  }
  engine::Gamepad& Pad() { return eng->input().pad(); }
  void Button(PadButton b, bool down) {
    eng->QueuePad(engine::PadButtonEvent{b, down});
    Step();
  }
  void Axis(PadAxis axis, float value) {
    eng->QueuePad(engine::PadAxisEvent{axis, value});
    Step();
  }
  // The keys pressed since the last look.
  std::vector<Key> TakeKeys() { return std::exchange(keys, {}); }

  engine::SubscriptionCollection subscriptions;
  std::vector<Key> keys;
  std::vector<PadButton> presses;
};

TEST_F(GamepadTest, ButtonsStandForTheKeysEveryScreenPlaysWithHeldWhileHeld) {
  const struct {
    PadButton button;
    // Empty for a button that stands for no key. Such a button must still show up as held and in
    // the press stream.
    std::optional<Key> key;
  } cases[] = {{PadButton::DpadUp, Key::Up},       {PadButton::DpadDown, Key::Down}, {PadButton::DpadLeft, Key::Left},
               {PadButton::DpadRight, Key::Right}, {PadButton::A, Key::Return},      {PadButton::B, Key::Escape},
               {PadButton::Back, Key::Escape},     {PadButton::Start, Key::P},       {PadButton::X, Key::X},
               {PadButton::Y, std::nullopt}};
  for (const auto& c : cases) {
    Button(c.button, true);
    EXPECT_EQ(TakeKeys(), c.key ? std::vector<Key>{*c.key} : std::vector<Key>{}) << static_cast<int>(c.button);
    if (c.key) {
      EXPECT_TRUE(eng->input().GetKey(*c.key));
    }
    EXPECT_TRUE(Pad().Held(c.button));
    // Released before the next case, because B and Back share Escape and a button left down would
    // keep that key held.
    Button(c.button, false);
    if (c.key) {
      EXPECT_FALSE(eng->input().GetKey(*c.key));
    }
    EXPECT_FALSE(Pad().Held(c.button));
    EXPECT_EQ(presses.back(), c.button);
  }
  // One entry for each case: a release adds nothing to the press stream.
  EXPECT_EQ(presses.size(), std::size(cases));
}

TEST_F(GamepadTest, ClaimedFaceButtonsStandForNoKeyAndAHeldButtonLetsGoOfTheKeyItPressed) {
  engine::GameObject& quiz = world().CreateObject("Quiz");
  engine::Component& owner = quiz.AddComponent<Claimer>();
  Button(PadButton::A, true);  // pressed before the claim: Enter until it is let go
  Pad().ClaimFaceButtons(owner, true);
  for (PadButton b : {PadButton::B, PadButton::X, PadButton::Y}) {
    Button(b, true);
    Button(b, false);
  }
  // Return is from before the claim. B, X and Y gave no key, yet the next check finds them in the
  // press stream: a claim silences the keys, not the buttons.
  EXPECT_EQ(TakeKeys(), std::vector<Key>{Key::Return});
  EXPECT_EQ(presses, (std::vector<PadButton>{PadButton::A, PadButton::B, PadButton::X, PadButton::Y}));
  // The release comes while the claim is on and must still free Return, or the key would stay held
  // for good.
  Button(PadButton::A, false);
  EXPECT_FALSE(eng->input().GetKey(Key::Return));
  Button(PadButton::DpadLeft, true);
  EXPECT_EQ(TakeKeys(), std::vector<Key>{Key::Left}) << "the D-pad is never claimed";

  quiz.SetActive(false);  // a screen that goes lets go of its claim
  Button(PadButton::B, true);
  EXPECT_EQ(TakeKeys(), std::vector<Key>{Key::Escape});
  quiz.SetActive(true);
  // The claim was only suspended while its owner was inactive. It is back without a second call to
  // ClaimFaceButtons.
  EXPECT_TRUE(Pad().FaceButtonsClaimed());
  Pad().ClaimFaceButtons(owner, false);
  EXPECT_FALSE(Pad().FaceButtonsClaimed());
}

TEST_F(GamepadTest, TheStickPressesAnArrowOncePerPushAndSteersWithItsValue) {
  // Each step starts from the stick position the last one left. The values bracket two limits:
  // 0.45 is no push and 0.6 is one; 0.35 does not count as back in the middle and 0.1 does. So 0.7
  // presses nothing after 0.35 but presses Right after 0.1. Going straight from 0.7 to -0.7
  // presses Left without a stop in the middle. Negative Y is up.
  const struct {
    PadAxis axis;
    float value;
    std::vector<Key> pressed;
  } steps[] = {{PadAxis::LeftX, 0.45f, {}},          {PadAxis::LeftX, 0.6f, {Key::Right}},
               {PadAxis::LeftX, 1.0f, {}},           {PadAxis::LeftX, 0.35f, {}},  // not back near the middle
               {PadAxis::LeftX, 0.7f, {}},           {PadAxis::LeftX, 0.1f, {}},
               {PadAxis::LeftX, 0.7f, {Key::Right}}, {PadAxis::LeftX, -0.7f, {Key::Left}},
               {PadAxis::LeftY, -0.8f, {Key::Up}},   {PadAxis::LeftY, 0.8f, {Key::Down}}};
  for (const auto& s : steps) {
    Axis(s.axis, s.value);
    EXPECT_EQ(TakeKeys(), s.pressed) << static_cast<int>(s.axis) << " at " << s.value;
  }
  // The stick is still at 0.8 here.
  EXPECT_FALSE(eng->input().GetKey(Key::Down)) << "a push is a press, not a held arrow";

  // A tiny deflection on both axes reads as zero, and a moderate one comes through unscaled. A
  // length above 1 is cut to 1: (1, 1) has length 1.414, so each part becomes 1 / 1.414 = 0.7071.
  const struct {
    float x, y;
    engine::Vec2 stick;
  } sticks[] = {
      {0.1f, -0.1f, {0, 0}}, {0.5f, 0, {0.5f, 0}}, {-0.3f, 0.4f, {-0.3f, 0.4f}}, {1, 1, {0.70710678f, 0.70710678f}}};
  for (const auto& s : sticks) {
    Axis(PadAxis::LeftX, s.x);
    Axis(PadAxis::LeftY, s.y);
    EXPECT_NEAR(Pad().Stick().x, s.stick.x, 1e-6) << s.x << "," << s.y;
    EXPECT_NEAR(Pad().Stick().y, s.stick.y, 1e-6) << s.x << "," << s.y;
  }
}

TEST_F(GamepadTest, InUseFromAPadPressUntilTheKeyboardOrTheFinger) {
  EXPECT_FALSE(Pad().InUse());
  Axis(PadAxis::LeftX, 0.1f);
  EXPECT_FALSE(Pad().InUse()) << "a stick at rest is not a player";
  Button(PadButton::A, true);
  EXPECT_TRUE(Pad().InUse());
  // The third field keeps these events from counting as a finger. The same press without it,
  // further down, ends the pad's use.
  eng->QueuePointer({engine::PointerPhase::Down, {10, 10}, true});  // the focus ring's press for that A
  eng->QueuePointer({engine::PointerPhase::Up, {10, 10}, true});
  Step();
  EXPECT_TRUE(Pad().InUse());
  eng->QueueKey({Key::Tab, true});
  Step();
  EXPECT_FALSE(Pad().InUse());
  // A push of 0.3 is too weak to press an arrow but is enough to count as playing with the pad.
  Axis(PadAxis::LeftY, 0.3f);
  EXPECT_TRUE(Pad().InUse());
  eng->QueuePointer({engine::PointerPhase::Down, {10, 10}});
  Step();
  EXPECT_FALSE(Pad().InUse());
}

TEST_F(GamepadTest, APadPulledOutTellsAndLetsGoOfWhatItHeld) {
  std::vector<bool> plugs;
  Pad().Plugged().Subscribe([&](const bool& in) { plugs.push_back(in); }).AddTo(subscriptions);
  // Not stepped by itself: the step inside the next Button call takes the plug event first, then
  // the press.
  eng->QueuePadPlug(true);
  Button(PadButton::DpadLeft, true);
  Axis(PadAxis::LeftX, -0.9f);
  ASSERT_TRUE(eng->input().GetKey(Key::Left));
  // No release and no return of the stick is queued, so the unplugging alone has to clear the key,
  // the button and the stick.
  eng->QueuePadPlug(false);
  Step();
  EXPECT_FALSE(eng->input().GetKey(Key::Left));
  EXPECT_FALSE(Pad().Held(PadButton::DpadLeft));
  EXPECT_EQ(Pad().Stick(), engine::Vec2{});
  EXPECT_EQ(plugs, (std::vector<bool>{true, false}));
  Axis(PadAxis::LeftX, -0.9f);
  EXPECT_EQ(TakeKeys().back(), Key::Left) << "the next pad's push is a press again";
}

}  // namespace
