/*
 * Opens the settings screen, taps its switches and language buttons, and checks where a choice
 * must show: in the objects on screen, in the engine's stored settings and in the sounds played.
 * The helpers find objects by path, so the tests depend on the layout's object names. Leaving and
 * re-entering the screen shows whether its handlers pile up, while Restart() shows which values
 * were really saved.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/AppFixture.h"
#include "frame/scenes/SceneConfig.h"
#include "shared/PrefKeys.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundUtil.h"

namespace {

using concent::PrefKeys;
using game::eSceneType;
using Strings = std::vector<std::string>;

class SceneConfigTest : public testing_support::AppFixture {
 protected:
  engine::Toggle& Switch(const std::string& name) { return *Obj("SceneConfig/" + name).GetComponent<engine::Toggle>(); }
  std::string Label(const std::string& query) { return Obj(query).GetComponent<engine::Text>()->text; }
  // The expectation fails the test on a third colour, so a false result means the button is plain
  // white and not in some unexpected tint.
  bool Chosen(int button) {
    engine::Color c = Obj("SceneConfig/Language/Buttons" + std::to_string(button)).GetComponent<engine::Image>()->color;
    EXPECT_TRUE(c == concent::SceneConfig::kChosenColor || c == engine::Color::White());
    return c == concent::SceneConfig::kChosenColor;
  }
};

TEST_F(SceneConfigTest, EnteringShowsTheStoredSwitchesAndWritesNothing) {
  // Only the music switch is stored before the restart. The effects and language keys stay absent,
  // so the HasKey() checks further down can tell whether entering the screen writes defaults back.
  eng->settings().SetBool(PrefKeys::BGM_ON, false);
  eng->settings().Save();
  Restart();
  GoTo(eSceneType::CONFIG);
  EXPECT_FALSE(Switch("Bgm").IsOn());
  EXPECT_FALSE(Obj("SceneConfig/Bgm/On").ActiveSelf());
  EXPECT_TRUE(Switch("Se").IsOn());
  EXPECT_FALSE(eng->settings().HasKey(PrefKeys::SE_ON));
  EXPECT_FALSE(eng->settings().HasKey(PrefKeys::LANG));
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SceneConfigTest, SwitchingMusicOffSilencesAPlayingTrackAtOnce) {
  GoTo(eSceneType::CONFIG);
  gamelib::SoundPlayer* player = game::SoundUtil::PlayBgm(gamelib::BGM::bgm_00, true);
  ASSERT_NE(player, nullptr);
  auto* channel = player->owner->GetComponent<engine::AudioSource>();
  // The volume is read from the playing audio source, not from the stored setting, so the test
  // shows that the switch reaches a track already under way. One step after each tap is all the
  // time it gets.
  EXPECT_GT(channel->Volume(), 0);
  TapAndStep("SceneConfig/Bgm", 1);
  EXPECT_EQ(channel->Volume(), 0);
  TapAndStep("SceneConfig/Bgm", 1);
  EXPECT_GT(channel->Volume(), 0);
}

TEST_F(SceneConfigTest, SwitchesAreStoredAndSavedAsTheyChange) {
  // A handler left over from the first entry would answer the tap below a second time, and the
  // journal would then hold two clicks instead of one.
  GoTo(eSceneType::CONFIG);
  GoTo(eSceneType::TITLE);
  GoTo(eSceneType::CONFIG);
  TakeSounds();
  auto& journal = gamelib::Sound::GetInstance()->Journal();
  TapAndStep("SceneConfig/Se", 1);  // off: the click still sounds, as it comes first
  auto clicks = journal.Take();
  ASSERT_EQ(clicks.size(), 1u) << "one handler after re-entering";
  EXPECT_EQ(clicks[0].key, "card");
  EXPECT_GT(clicks[0].volume, 0);
  TapAndStep("SceneConfig/Se", 1);  // on: the click was started while effects were still off
  clicks = journal.Take();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].volume, 0);
  // This third tap leaves effects off (off, on, off), while music goes off and on again. Each
  // fallback passed to GetBool() is the opposite of the expected value, so a missing key fails the
  // check too.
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
  // The select screen was not showing when the language was tapped, so its labels prove that the
  // choice reaches other screens as well.
  GoTo(eSceneType::SELECT);
  EXPECT_EQ(Label("SceneSelect/GameStartButton/Label"), "ゲーム開始");
  EXPECT_EQ(Label("SceneSelect/GameMode/Buttons1/Label"), "１分");
  GoTo(eSceneType::CONFIG);
  TapAndStep("SceneConfig/Language/Buttons1", 1);
  EXPECT_EQ(eng->settings().GetInt(PrefKeys::LANG, -1), concent::Language::English);
}

}  // namespace
