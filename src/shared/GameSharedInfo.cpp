/*
 * Works out the display language from the stored value and the device's, moves the practice choice
 * between the settings and the fields, and gives the time limit of the chosen mode.
 */
#include "shared/GameSharedInfo.h"

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shared/ModeFacts.h"
#include "shared/PrefKeys.h"

namespace concent {

void GameSharedInfo::Awake() { gamelib::InstanceHolder<GameSharedInfo>::SetInstance(this); }

int GameSharedInfo::Lang() const {
  int stored = engine().settings().GetInt(PrefKeys::LANG, -1);
  if (stored != -1 && stored != Language::Unknown) return stored;
  int device = engine().services().SystemLanguage();
  return device == Language::Unknown ? Language::English : device;
}

void GameSharedInfo::SetLang(int language) {
  auto& settings = engine().settings();
  settings.SetInt(PrefKeys::LANG, language == Language::Unknown ? -1 : language);
  settings.Save();
  // Raised after the write, so that a subscriber calling Lang() already gets the new language.
  languageChanged_.OnNext({});
}

void GameSharedInfo::LoadPractice() {
  const auto& settings = engine().settings();
  Practice = PracticeSetup::Load(settings);
  PracticeOn = settings.GetBool(PrefKeys::PRACTICE_ON, false);
}

void GameSharedInfo::StorePractice() {
  auto& settings = engine().settings();
  Practice.Store(settings);
  settings.SetBool(PrefKeys::PRACTICE_ON, PracticeOn);
  settings.Save();
}

float GameSharedInfo::GameTimeLimitSec() const {
  // GameTime counts only under TIME_LIMIT: ONE_MATCH with MIN_3 gives 0, not 180.
  return GameMode == eGameMode::TIME_LIMIT ? ModeFacts::LimitSeconds(GameTime) : 0.0f;
}

}  // namespace concent
