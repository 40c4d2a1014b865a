/*
 * Checks the component that keeps a label's text in the current language. Each label reads its
 * text when it starts and from then on follows the database's update event, which a language write
 * fires at once. The tests control when labels start by stepping the world and by hiding or
 * showing their parent.
 */
#include <string>

#include "TextFixture.h"
#include "engine/ui/Text.h"
#include "text/UILocalizeText.h"

namespace text_test {
namespace {

class UILocalizeTextTest : public TextFixture {
 protected:
  // The key is set after the component is added, which works because the label reads it only when
  // it starts. The parent should therefore not have started its labels before this returns.
  engine::Text& Label(engine::GameObject& parent, const std::string& key, const std::string& initial = "placeholder") {
    engine::GameObject& o = parent.AddChild(key.empty() ? "Unbound" : key);
    auto& text = o.AddComponent<engine::Text>();
    text.text = initial;
    o.AddComponent<concent::UILocalizeText>().key = key;
    return text;
  }
};

TEST_F(UILocalizeTextTest, ALanguageWriteRelabelsEveryLiveLabelAtOnce) {
  engine::GameObject& screen = world().CreateObject("SceneConfig");
  engine::Text& title = Label(screen, "CONFIG_LANG_TITLE");
  engine::Text& sound = Label(screen, "CONFIG_SOUND_TITLE");
  EXPECT_EQ(title.text, "placeholder") << "a label takes its text when it starts";
  Step();
  EXPECT_EQ(title.text, "Language");
  EXPECT_EQ(sound.text, "Sound");

  // A screen hidden after its labels started still follows the language, so it is right when shown again.
  screen.SetActive(false);
  info->SetLang(22);
  EXPECT_EQ(title.text, "言語") << "in the same frame, without a step";
  EXPECT_EQ(sound.text, "サウンド");
  info->SetLang(10);
  EXPECT_EQ(title.text, "Language");
}

TEST_F(UILocalizeTextTest, ALabelStartingLaterShowsTheCurrentLanguage) {
  info->SetLang(22);
  Step();
  engine::GameObject& screen = world().CreateObject("Dialog");
  // Hidden before the label is added, so the step below can't start it.
  screen.SetActive(false);
  engine::Text& yes = Label(screen, "SYSTEM_YES");
  Step();
  EXPECT_EQ(yes.text, "placeholder") << "not started while hidden";
  screen.SetActive(true);
  EXPECT_EQ(yes.text, "はい") << "as it is shown, before a frame draws it";
}

TEST_F(UILocalizeTextTest, ADestroyedLabelLeavesTheEvent) {
  engine::GameObject& screen = world().CreateObject("SceneResult");
  Label(screen, "RESULT_RETRY");
  Step();
  // Shows that the label did join the event; without this the check after its destruction would
  // prove nothing.
  EXPECT_TRUE(database->UpdateText().HasObservers());
  screen.Destroy();
  Step();
  EXPECT_FALSE(database->UpdateText().HasObservers());
  info->SetLang(22);  // nobody left to relabel: nothing happens
}

TEST_F(UILocalizeTextTest, WithoutAKeyOrALabelNothingChanges) {
  engine::GameObject& screen = world().CreateObject("Screen");
  engine::Text& unbound = Label(screen, "", "kept");
  engine::Text& unknown = Label(screen, "NO_SUCH_KEY", "kept");
  // This object has a key but no Text beside it, so neither the start nor the language write has
  // anything to fill.
  auto& bare = screen.AddChild("Bare").AddComponent<concent::UILocalizeText>();
  bare.key = "SYSTEM_OK";
  Step();
  info->SetLang(22);
  EXPECT_EQ(unbound.text, "kept");
  EXPECT_EQ(unknown.text, "") << "a key the table lacks shows the empty text it gives";
  EXPECT_FALSE(bare.targetText);
}

}  // namespace
}  // namespace text_test
