#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/AppFixture.h"
#include "frame/PrefKeys.h"
#include "frame/scenes/SceneConfig.h"

namespace {

using concent::PrefKeys;
using game::eSceneType;

class SceneConfigTest : public testing_support::AppFixture {
 protected:
  engine::Toggle& Switch(const std::string& name) { return *Obj("SceneConfig/" + name).GetComponent<engine::Toggle>(); }
  std::string Label(const std::string& query) { return Obj(query).GetComponent<engine::Text>()->text; }
  bool Chosen(int button) {
    engine::Color c = Obj("SceneConfig/Language/Buttons" + std::to_string(button)).GetComponent<engine::Image>()->color;
    EXPECT_TRUE(c == concent::SceneConfig::kChosenColor || c == engine::Color::White());
    return c == concent::SceneConfig::kChosenColor;
  }
};

TEST_F(SceneConfigTest, EnteringShowsTheStoredSwitchesAndWritesNothing) {
  eng->settings().SetBool(PrefKeys::BGM_ON, false);
  eng->settings().Save();
  Restart();
  GoTo(eSceneType::CONFIG);
  EXPECT_FALSE(Switch("Bgm").IsOn());
  EXPECT_FALSE(Obj("SceneConfig/Bgm/On").ActiveSelf());
  EXPECT_TRUE(Switch("Se").IsOn());
  EXPECT_FALSE(eng->settings().HasKey(PrefKeys::SE_ON));
  EXPECT_FALSE(eng->settings().HasKey(PrefKeys::LANG));
}

TEST_F(SceneConfigTest, SwitchesAreStoredAndSavedAsTheyChange) {
  GoTo(eSceneType::CONFIG);
  GoTo(eSceneType::TITLE);
  GoTo(eSceneType::CONFIG);
  TapAndStep("SceneConfig/Se", 1);
  TapAndStep("SceneConfig/Bgm", 1);
  EXPECT_FALSE(eng->settings().GetBool(PrefKeys::SE_ON, true));
  TapAndStep("SceneConfig/Bgm", 1);
  Restart();  // what was saved, read back
  EXPECT_FALSE(eng->settings().GetBool(PrefKeys::SE_ON, true));
  EXPECT_TRUE(eng->settings().GetBool(PrefKeys::BGM_ON, false));
  GoTo(eSceneType::CONFIG);
  EXPECT_FALSE(Switch("Se").IsOn());
}

TEST_F(SceneConfigTest, AFrenchDeviceShowsEnglishAndTappingJapaneseStoresIt) {
  Restart(14);
  GoTo(eSceneType::CONFIG);
  EXPECT_FALSE(Chosen(0));
  EXPECT_TRUE(Chosen(1));
  EXPECT_FALSE(eng->settings().HasKey(PrefKeys::LANG)) << "setting up chooses nothing";
  EXPECT_EQ(Label("SceneConfig/LangTitle"), "Language");
  TapAndStep("SceneConfig/Language/Buttons0", 1);
  EXPECT_TRUE(Chosen(0));
  EXPECT_FALSE(Chosen(1));
  EXPECT_EQ(eng->settings().GetInt(PrefKeys::LANG, -1), concent::Language::Japanese);
  EXPECT_EQ(Label("SceneConfig/LangTitle"), "言語");
  EXPECT_EQ(Label("SceneConfig/SoundTitle"), "サウンド");
  EXPECT_EQ(Label("SceneConfig/CreditTitle"), "クレジット");
  GoTo(eSceneType::SELECT);
  EXPECT_EQ(Label("SceneSelect/GameStartButton/Label"), "ゲーム開始");
  EXPECT_EQ(Label("SceneSelect/GameMode/Buttons1/Label"), "１分");
  GoTo(eSceneType::CONFIG);
  TapAndStep("SceneConfig/Language/Buttons1", 1);
  EXPECT_EQ(eng->settings().GetInt(PrefKeys::LANG, -1), concent::Language::English);
}

}  // namespace
