#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/streams/Subject.h"
#include "shared/GameEnums.h"

namespace concent {

// Every text the player sees, in English and Japanese, handed out in the current display language.
class TextDatabase : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  void Init();
  // The text column for a platform language number: Japanese for Japanese, English for everything else.
  eLangType GetType(int lang) const;
  // The empty string for a key the table does not hold.
  std::string GetText(std::string_view key) const;
  std::string GetText(eGameModeSelect mode) const;
  std::string GetText(eGameDifficulty difficulty) const;
  // The share message with the number of correct answers and the store address filled in.
  std::string GetTextTwitter(int score, std::string_view url) const;

  // Raised after the language changes; every bound label re-reads its text from it.
  engine::Subject<engine::Unit>& UpdateText() { return updateText_; }

 private:
  void Add(std::string key, std::string english, std::string japanese);
  // The words of the screens themselves (captions, banners, buttons), after the shared rows.
  void AddScreenTexts();
  void AddStatsTexts();
  void AddPracticeTexts();

  std::map<int, eLangType> textTypeTable_;
  std::map<std::string, std::array<std::string, static_cast<int>(eLangType::MAX)>, std::less<>> textDatabase_;
  engine::Subject<engine::Unit> updateText_;
};

}  // namespace concent
