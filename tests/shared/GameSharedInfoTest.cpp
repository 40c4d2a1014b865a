/*
 * Checks the state that screens share through GameSharedInfo: the language, with its stored
 * setting and change event, and the time limit that follows from mode and time. The component is
 * reached through its InstanceHolder slot, which is empty until the component is created. Some
 * tests replace the engine midway to start with another device language or to prove that a setting
 * reached the disk, so they ask Info() again instead of keeping a reference.
 */
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "shared/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {

using concent::eGameMode;
using concent::eGameTime;
using concent::GameSharedInfo;
using concent::PrefKeys;

class GameSharedInfoTest : public testing_support::EngineFixture {
 protected:
  GameSharedInfo& Info() {
    // Creates the component only when the slot is empty, as it is at the start of a test. Adding
    // it fills the slot, so the dereference below is valid.
    if (!gamelib::InstanceHolder<GameSharedInfo>::Instance())
      world().CreateObject("Services").AddComponent<GameSharedInfo>();
    return *gamelib::InstanceHolder<GameSharedInfo>::Instance();
  }
};

TEST_F(GameSharedInfoTest, LangFollowsTheStoreThenTheDevice) {
  struct Case {
    int device;
    int stored;  // -2: nothing stored
    int expected;
  } cases[] = {{14, -2, 14}, {42, -2, 10}, {22, -1, 22}, {22, 42, 22}, {42, 42, 10}, {10, 22, 22}, {10, 14, 14}};
  for (auto& c : cases) {
    // The cases marked -2 need nothing on disk, so the file is removed before the case's engine is
    // made.
    std::filesystem::remove(SettingsPath());
    MakeEngine(c.device);
    if (c.stored != -2) eng->settings().SetInt(PrefKeys::LANG, c.stored);
    EXPECT_EQ(Info().Lang(), c.expected) << "device " << c.device << " stored " << c.stored;
  }
}

TEST_F(GameSharedInfoTest, WritingLangStoresSavesAndNotifies) {
  int notified = 0;
  auto sub = Info().LanguageChanged().Subscribe([&](const engine::Unit&) { ++notified; });
  Info().SetLang(22);
  EXPECT_EQ(notified, 1);
  Info().SetLang(42);
  EXPECT_EQ(eng->settings().GetInt(PrefKeys::LANG, 0), -1) << "Unknown is stored as follow-the-device";
  Info().SetLang(22);
  // A new engine has only the settings file to go by, so finding 22 proves that SetLang wrote it
  // without a separate save.
  MakeEngine(14);
  EXPECT_EQ(eng->settings().GetInt(PrefKeys::LANG, 0), 22) << "saved at once";
  EXPECT_EQ(Info().Lang(), 22);
}

TEST_F(GameSharedInfoTest, GameTimeLimitSecFollowsModeAndTime) {
  struct Case {
    eGameMode mode;
    eGameTime time;
    float seconds;
  } cases[] = {{eGameMode::TIME_LIMIT, eGameTime::MIN_1, 60},  {eGameMode::TIME_LIMIT, eGameTime::MIN_3, 180},
               {eGameMode::TIME_LIMIT, eGameTime::MIN_5, 300}, {eGameMode::TIME_LIMIT, eGameTime::NONE, 0},
               {eGameMode::ONE_MATCH, eGameTime::MIN_3, 0},    {eGameMode::NONE, eGameTime::MIN_1, 0}};
  // The time counts only in TIME_LIMIT mode: MIN_3 gives 3 x 60 = 180 there but 0 in ONE_MATCH,
  // where 0 means no limit.
  for (auto& c : cases) {
    Info().GameMode = c.mode;
    Info().GameTime = c.time;
    EXPECT_EQ(Info().GameTimeLimitSec(), c.seconds);
  }
}

TEST_F(GameSharedInfoTest, ASlotReadsNullUntilItsOwnerIsCreated) {
  // Code that dereferences the slot must therefore run after its owner exists.
  EXPECT_EQ(gamelib::InstanceHolder<GameSharedInfo>::Instance(), nullptr);
  GameSharedInfo& info = Info();
  EXPECT_EQ(gamelib::InstanceHolder<GameSharedInfo>::Instance(), &info);
}

}  // namespace
