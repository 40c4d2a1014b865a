/*
 * Types into a text field through the engine's input queue and checks what its label shows, what
 * it publishes as kept and which keys get past it to the game. SetUp leaves the field tapped and
 * editing with "Ann", so each test begins in mid-edit; queued input takes effect at the next Step.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/EngineFixture.h"

namespace {

using engine::Key;

// A field with its button and label, and a record of the keys that reach the rest of the game.
class TextFieldTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& o = world().CreateObject("Field");
    o.rect = engine::RectTransform::Box({0.5f, 0.5f}, {0, 0}, {600, 120});
    o.AddComponent<engine::Image>();
    o.AddComponent<engine::Button>();
    field = &o.AddComponent<engine::TextField>();
    field->label = &o.AddChild("Label").AddComponent<engine::Text>();
    field->maxLength = 5;
    field->SetValue("Ann");
    field->Kept().Subscribe([this](const std::string& text) { kept.push_back(text); }).AddTo(field->Owned());
    eng->input().KeyPressed().Subscribe([this](const Key& key) { gameKeys.push_back(key); }).AddTo(field->Owned());
    Step();
    Tap(o);
    Step();
  }
  // Down and up are queued together, so one Step handles the whole key press.
  void Press(Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
  }
  std::string Shown() const { return field->label->text; }

  engine::TextField* field = nullptr;
  std::vector<std::string> kept;
  std::vector<Key> gameKeys;
};

TEST_F(TextFieldTest, EditingHoldsTheKeyboardAndTakesEditsInTheirOrder) {
  ASSERT_TRUE(field->Editing());
  EXPECT_EQ(Shown(), "Ann|");
  Press(Key::Backspace);
  // Backspace leaves "An", these two make four characters, and of "xyz" only the x fits the limit
  // of five. The limit counts characters, since é and 山 alone take five bytes in UTF-8.
  eng->QueueText("é山");
  Press(Key::Space);  // a game key while editing
  Press(Key::P);
  eng->QueueText("xyz");  // past the five characters
  Step();
  EXPECT_EQ(Shown(), "Ané山x|");
  EXPECT_TRUE(gameKeys.empty()) << "no key reached the game";
  Press(Key::Backspace);
  Press(Key::Return);
  Step();
  EXPECT_FALSE(field->Editing());
  EXPECT_EQ(kept, std::vector<std::string>{"Ané山"});
  EXPECT_EQ(Shown(), "Ané山");
  Press(Key::P);
  Step();
  EXPECT_EQ(gameKeys, std::vector<Key>{Key::P}) << "the keyboard is the game's again";
}

TEST_F(TextFieldTest, AnInputMethodKeepsItsKeysWhileItComposesAndEscapePutsBackTheText) {
  // Composed text shows after the value but is not part of it yet.
  backend->QueueComposition("やま");
  Step();
  EXPECT_EQ(Shown(), "Annやま|");
  Press(Key::Return);  // the input method's: it commits the composition
  Step();
  EXPECT_TRUE(field->Editing());
  backend->QueueComposition("");
  eng->QueueText("山");
  Step();
  EXPECT_EQ(Shown(), "Ann山|");
  Press(Key::Escape);
  Step();
  EXPECT_FALSE(field->Editing());
  EXPECT_EQ(Shown(), "Ann");
  EXPECT_TRUE(kept.empty());
  EXPECT_TRUE(gameKeys.empty()) << "Escape ended the editing, not the screen";
}

TEST_F(TextFieldTest, TabMovesOnAndKeepsAsDoesTheFieldGoingOutOfPlay) {
  eng->QueueText("a");
  Press(Key::Tab);
  Step();
  EXPECT_EQ(kept, std::vector<std::string>{"Anna"});
  EXPECT_EQ(gameKeys, std::vector<Key>{Key::Tab}) << "Tab still moves the focus";
  // Tab ended the editing, so the field has to be tapped again.
  Tap(field->gameObject());
  Step();
  eng->QueueText("!");
  Step();
  // No Step follows: deactivating the object must publish the text and release the keyboard within
  // the call itself.
  field->gameObject().SetActive(false);
  EXPECT_EQ(kept, (std::vector<std::string>{"Anna", "Anna!"}));
  EXPECT_FALSE(eng->input().TextClaimed());
}

}  // namespace
