/*
 * Checks a component that types a text into a label one character at a time. SetUp puts the label
 * and the talker on the same object, counts the runs of the callback and steps one frame so that
 * the talker has started. The tests then start a talk, step frames of 1/60 s and compare the
 * label, the state and the count.
 */
#include "engine/core/GameObject.h"
#include "library/TalkText.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::TalkText;

class TalkTextTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& object = world().Root().AddChild("Talk");
    label = &object.AddComponent<engine::Text>();
    talk = &object.AddComponent<TalkText>();
    talk->onTextUpdate = [this] { ++updates; };
    Step();  // started
  }
  const std::string& Shown() const { return label->text; }

  engine::Text* label = nullptr;
  TalkText* talk = nullptr;
  int updates = 0;
};

TEST_F(TalkTextTest, ShowsOneMoreCharacterEachIntervalAndGoesIdleOneIntervalAfterTheLast) {
  label->text = "old";
  talk->StartTalk("abc", 0.1);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(talk->State(), TalkText::EState::Show);
  Step();
  EXPECT_EQ(Shown(), "a") << "the first character comes in the next frame";
  // An interval of 0.1 s is six frames: "a" comes in frame 1, "ab" in frame 7, "abc" in frame 13,
  // and the talk goes idle in frame 19.
  for (const char* expected : {"ab", "abc"}) {
    Step(5);
    EXPECT_NE(Shown(), expected);
    Step();
    EXPECT_EQ(Shown(), expected);
  }
  EXPECT_EQ(talk->State(), TalkText::EState::Show);
  Step(6);
  EXPECT_EQ(talk->State(), TalkText::EState::Idle);
  EXPECT_EQ(Shown(), "abc");
  EXPECT_EQ(updates, 4);
  Step(30);
  EXPECT_EQ(updates, 4);
}

TEST_F(TalkTextTest, SkipShowsTheWholeTextAtOnceWithoutRunningTheCallback) {
  talk->StartTalk("hello", 0.1);
  Step(7);
  ASSERT_EQ(Shown(), "he");
  int before = updates;
  talk->Skip();
  EXPECT_EQ(Shown(), "hello");
  EXPECT_EQ(talk->State(), TalkText::EState::Idle);
  Step(60);
  EXPECT_EQ(Shown(), "hello");
  EXPECT_EQ(updates, before);
}

TEST_F(TalkTextTest, MultiByteCharactersAppearWholeOneAtATime) {
  talk->StartTalk("正しい", 0);
  Step();
  EXPECT_EQ(Shown(), "正");
  Step();
  EXPECT_EQ(Shown(), "正し");
}

TEST_F(TalkTextTest, AnEmptyTextClearsTheLabelAndStaysIdle) {
  talk->StartTalk("abc", 0);
  Step();
  // The talk of "abc" has shown one character when the empty text replaces it, so the steps below
  // would reveal a rest of it still being typed.
  talk->StartTalk("", 0.1);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(talk->State(), TalkText::EState::Idle);
  Step(10);
  EXPECT_EQ(Shown(), "");
}

TEST_F(TalkTextTest, WithoutACallbackATalkStillRuns) {
  talk->onTextUpdate = nullptr;
  talk->StartTalk("ab", 0);
  // With no interval a character comes each frame: two frames for the text and a third to go idle.
  Step(3);
  EXPECT_EQ(Shown(), "ab");
  EXPECT_EQ(talk->State(), TalkText::EState::Idle);
}

TEST_F(TalkTextTest, WithoutALabelItDoesNothingAndALabelElsewhereCanBeGiven) {
  auto& bare = world().Root().AddChild("Bare").AddComponent<TalkText>();
  Step();
  bare.StartTalk("ab", 0);
  Step(3);
  bare.Skip();
  EXPECT_EQ(bare.State(), TalkText::EState::Idle);
  EXPECT_EQ(Shown(), "");

  // The label sits on another object, so the talker gets it by hand.
  bare.m_dispText = label;
  bare.StartTalk("ab", 0);
  Step();
  EXPECT_EQ(Shown(), "a");
}

}  // namespace
