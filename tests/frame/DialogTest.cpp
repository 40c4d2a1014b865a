/*
 * Opens, presses and closes the dialog frame by frame and checks its visibility, fade, button
 * colours, sounds and answers. The dialog's callbacks append to two strings, so a test sees how
 * often and in which order they ran. The timing checks rest on two counts: a fade takes 12 to 13
 * frames, and Press itself steps one frame, which counts towards the wait after it.
 */
#include <gtest/gtest.h>

#include "app/layout/DialogLayout.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/Dialog.h"
#include "support/EngineFixture.h"

namespace {

using game::Dialog;

// The dialog with its real layout over a screen that has a button of its own.
class DialogTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& screen = world().CreateObject("Screen");
    screen.AddComponent<engine::Image>();
    below = &screen.AddComponent<engine::Button>();
    below->OnClick().Subscribe([this](const engine::Unit&) { ++belowClicks; }).AddTo(*below);
    app::layout::BuildDialog(world().Root());
    // Fetched only after BuildDialog, which puts the dialog into the world.
    dialog = gamelib::InstanceHolder<Dialog>::Instance();
    dialog->PlayYesSE = [this] { sounds += "yes "; };
    dialog->PlayNoSE = [this] { sounds += "no "; };
    dialog->ActionOK = [this] { actions += "ok "; };
    dialog->ActionYES = [this] { actions += "yes "; };
    dialog->ActionNO = [this] { actions += "no "; };
    Step();
  }

  // `name` must be a child in the layout, as the found pointer is dereferenced without a test.
  engine::GameObject& Child(const char* name) { return *world().Find(std::string("Dialog/") + name); }
  bool Shown(const char* name) { return Child(name).ActiveInHierarchy(); }
  float BgAlpha() { return dialog->bg->color.a; }
  float WindowAlpha() { return Child("Window").GetComponent<engine::CanvasGroup>()->alpha; }
  engine::Color ImageColor(const char* name) { return Child(name).GetComponent<engine::Image>()->color; }
  void Press(const char* name) {
    Tap(Child(name));
    Step();
  }
  // Opens and waits until fully shown.
  void OpenShown(Dialog::Type type) {
    dialog->Open(type, "Do you want to exit a game?");
    // One frame more than the longest fade the fade test accepts.
    Step(14);
  }

  Dialog* dialog = nullptr;
  engine::Button* below = nullptr;
  int belowClicks = 0;
  std::string sounds, actions;
};

TEST_F(DialogTest, StartsHiddenAndOpensWithTheButtonsOfItsType) {
  EXPECT_FALSE(Shown("Bg"));
  EXPECT_FALSE(Shown("Window"));
  struct Case {
    Dialog::Type type;
    bool ok, yesNo;
  };
  // The second type opens over the first without a close between them, so opening must also hide
  // the buttons of the other type.
  for (Case c : {Case{Dialog::Type::OK, true, false}, Case{Dialog::Type::YESNO, false, true}}) {
    OpenShown(c.type);
    EXPECT_TRUE(Shown("Bg"));
    EXPECT_TRUE(Shown("Window"));
    EXPECT_EQ(Shown("ButtonOK"), c.ok);
    EXPECT_EQ(Shown("ButtonYES"), c.yesNo);
    EXPECT_EQ(Shown("ButtonNO"), c.yesNo);
    EXPECT_EQ(Child("Message").GetComponent<engine::Text>()->text, "Do you want to exit a game?");
  }
}

TEST_F(DialogTest, FadesInOverAFifthOfASecondAndCallsBackOnlyOnceFullyShown) {
  int opened = 0;
  dialog->Open(Dialog::Type::YESNO, "?", [&] { ++opened; });
  EXPECT_EQ(opened, 0);
  EXPECT_FLOAT_EQ(BgAlpha(), 0);
  float last = 0;
  int frames = 0;
  while (opened == 0 && frames < 30) {
    Step();
    ++frames;
    // The alpha may already have reached 1 before the frame that calls back, so that frame is not
    // held to a further rise.
    if (opened) break;
    EXPECT_GT(BgAlpha(), last);
    EXPECT_FLOAT_EQ(WindowAlpha(), BgAlpha());
    last = BgAlpha();
  }
  EXPECT_EQ(opened, 1);
  // A fifth of a second is 12 frames at 60 a second; one more is allowed.
  EXPECT_GE(frames, 12);
  EXPECT_LE(frames, 13);
  EXPECT_FLOAT_EQ(BgAlpha(), 1);
  EXPECT_FLOAT_EQ(WindowAlpha(), 1);
}

TEST_F(DialogTest, YesAndNoAnswerInThePressFrameWithTheirSoundAndColour) {
  struct Case {
    const char* button;
    const char* sound;
    const char* action;
  };
  for (Case c : {Case{"ButtonYES", "yes ", "yes "}, Case{"ButtonNO", "no ", "no "}}) {
    SCOPED_TRACE(c.button);
    sounds.clear();
    actions.clear();
    OpenShown(Dialog::Type::YESNO);
    EXPECT_EQ(ImageColor(c.button), Dialog::kRestColor);
    Press(c.button);
    EXPECT_EQ(sounds, c.sound);
    EXPECT_EQ(actions, c.action);
    EXPECT_EQ(ImageColor(c.button), Dialog::kPressedColor);
    // With the frame stepped in Press this makes 14, enough for the fade out.
    Step(13);
    EXPECT_FALSE(Shown("Window"));
    EXPECT_FALSE(Shown("Bg"));
  }
}

TEST_F(DialogTest, ClicksWithinTenFramesOfAnAcceptedOneAreIgnored) {
  OpenShown(Dialog::Type::YESNO);
  Press("ButtonYES");  // frame F
  Step(8);
  Press("ButtonYES");  // F + 9: ignored
  EXPECT_EQ(actions, "yes ");
  Press("ButtonYES");  // F + 10: the window is still fading out and takes it
  EXPECT_EQ(actions, "yes yes ");
}

TEST_F(DialogTest, OkAnswersTwentyFramesAfterThePress) {
  OpenShown(Dialog::Type::OK);
  Press("ButtonOK");
  EXPECT_EQ(sounds, "yes ");
  EXPECT_EQ(ImageColor("ButtonOK"), Dialog::kPressedColor);
  // The press was handled in frame F, so this ends at F + 19, the last frame without an answer;
  // the window stays open meanwhile.
  Step(19);
  EXPECT_EQ(actions, "");
  EXPECT_TRUE(Shown("Window"));
  Step();
  EXPECT_EQ(actions, "ok ");
  Step(13);
  EXPECT_FALSE(Shown("Window"));
}

TEST_F(DialogTest, WithoutSoundsOrActionsAPressStillCloses) {
  // Calling an empty std::function throws, so the dialog has to test these before it calls them.
  dialog->PlayYesSE = {};
  dialog->ActionYES = {};
  OpenShown(Dialog::Type::YESNO);
  Press("ButtonYES");
  EXPECT_EQ(ImageColor("ButtonYES"), Dialog::kPressedColor);
  Step(13);
  EXPECT_FALSE(Shown("Window"));
  OpenShown(Dialog::Type::YESNO);
  EXPECT_EQ(ImageColor("ButtonYES"), Dialog::kRestColor) << "opening paints the buttons white again";
}

TEST_F(DialogTest, ClosingAHiddenDialogLeavesItHiddenAndAnswersNothing) {
  int closed = 0;
  // A close on a hidden dialog still runs its course and calls back, but must not show the window
  // on the way.
  dialog->Close([&] { ++closed; });
  EXPECT_FALSE(Shown("Window"));
  Step(14);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown("Window"));
  EXPECT_FALSE(Shown("Bg"));
  EXPECT_FLOAT_EQ(BgAlpha(), 0);
  EXPECT_EQ(actions, "");
}

TEST_F(DialogTest, AnOpenAndACloseRunSideBySideAndTheLastToFinishDecides) {
  int opened = 0;
  dialog->Open(Dialog::Type::YESNO, "?", [&] { ++opened; });
  Step(5);
  dialog->Close();
  // Now at frame 14: the open was done by frame 13, while the close begun after frame 5 needs
  // until 17 or 18.
  Step(9);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Shown("Window")) << "the close is still fading";
  // Frame 19 is past the end of the close, which hides the window although the open had completed.
  Step(5);
  EXPECT_FALSE(Shown("Window"));
}

TEST_F(DialogTest, WhileShownTheBackgroundSwallowsTapsMeantForTheScreen) {
  OpenShown(Dialog::Type::YESNO);
  // The tap lands where the screen's button is, but the dialog's background lies on top there and
  // takes it.
  Tap(*world().Find("Screen"));
  Step();
  EXPECT_EQ(belowClicks, 0);
  dialog->Close();
  Step(14);
  Tap(*world().Find("Screen"));
  Step();
  EXPECT_EQ(belowClicks, 1);
}

}  // namespace
