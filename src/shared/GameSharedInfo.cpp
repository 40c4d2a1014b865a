#include "shared/GameSharedInfo.h"

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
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
  languageChanged_.OnNext({});
}

float GameSharedInfo::GameTimeLimitSec() const {
  if (GameMode != eGameMode::TIME_LIMIT) return 0.0f;
  switch (GameTime) {
    case eGameTime::MIN_1:
      return 60.0f;
    case eGameTime::MIN_3:
      return 180.0f;
    case eGameTime::MIN_5:
      return 300.0f;
    default:
      return 0.0f;
  }
}

}  // namespace concent
