/*
 * Carries the choices of a round between GameSharedInfo and a line of text. ToString writes eight
 * numbered items and, for a practice round, a ninth; Parse takes only that form, each item in its
 * place. kItems fixes the names, order and ranges, so its rows, the values in ToString and the
 * indices in Parse must change together. firstStepCounted travels in the text but is neither read
 * from GameSharedInfo nor applied to it.
 */
#include "shared/RoundChoices.h"

#include <array>
#include <charconv>
#include <variant>

#include "shared/GameSharedInfo.h"

namespace concent {

namespace {

constexpr std::string_view kPractice = "practice=";

// The whole numbers of the items before the practice one, in ToString's order, each within its range.
struct Item {
  std::string_view name;
  std::int32_t least;
  std::int32_t most;
};
// The ranges of the first five follow the enums, so that the casts in Parse give only named
// values; a new enum value needs its range raised here.
constexpr std::array<Item, 8> kItems{{{"difficulty", 0, 3},
                                      {"mode", 0, 2},
                                      {"time", 0, 3},
                                      {"select", 0, 3},
                                      {"board", 0, 3},
                                      {"side", 3, 5},
                                      {"face", 0, 2},
                                      {"first", 0, 1}}};

std::optional<std::int32_t> ReadItem(std::string_view text, const Item& item) {
  // substr gives an empty view when the text ends with the name, where indexing would read past
  // the end.
  if (!text.starts_with(item.name) || text.substr(item.name.size(), 1) != "=") return std::nullopt;
  text.remove_prefix(item.name.size() + 1);
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the item and lie in range: "side=4x" and "side=6" both fail.
  if (ec != std::errc() || end != text.data() + text.size() || value < item.least || value > item.most)
    return std::nullopt;
  return value;
}

template <typename E>
std::int32_t Number(E value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace

RoundChoices RoundChoices::Of(const GameSharedInfo& info) {
  RoundChoices choices;
  choices.difficulty = info.Difficulty;
  choices.gameMode = info.GameMode;
  choices.gameTime = info.GameTime;
  choices.modeSelect = info.GameModeSelect;
  choices.boardDifficulty = info.CurrentBoardDifficulty;
  choices.puzzleSide = info.PuzzleSide;
  choices.puzzleFace = info.PuzzleFace;
  // A set-up that is switched off is left out, so the text of a standard round has no practice
  // item.
  if (info.PracticeOn) choices.practice = info.Practice;
  return choices;
}

void RoundChoices::ApplyTo(GameSharedInfo& info) const {
  info.Difficulty = difficulty;
  info.GameMode = gameMode;
  info.GameTime = gameTime;
  info.GameModeSelect = modeSelect;
  info.CurrentBoardDifficulty = boardDifficulty;
  info.PuzzleSide = puzzleSide;
  info.PuzzleFace = puzzleFace;
  info.PracticeOn = practice.has_value();
  // A round without practice only switches it off; the set-up already in `info` stays.
  if (practice) info.Practice = *practice;
}

std::string RoundChoices::ToString() const {
  const std::array<std::int32_t, kItems.size()> values{Number(difficulty), Number(gameMode),        Number(gameTime),
                                                       Number(modeSelect), Number(boardDifficulty), puzzleSide,
                                                       puzzleFace,         firstStepCounted ? 1 : 0};
  std::string text;
  for (std::size_t i = 0; i < kItems.size(); ++i)
    text += (i ? ";" : "") + std::string(kItems[i].name) + "=" + std::to_string(values[i]);
  if (practice) text += ";" + std::string(kPractice) + practice->ToString();
  return text;
}

std::optional<RoundChoices> RoundChoices::Parse(std::string_view text) {
  std::array<std::int32_t, kItems.size()> values{};
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // npos when no ';' is left; substr then takes all of the remaining text.
    const std::size_t end = text.find(';');
    const auto value = ReadItem(text.substr(0, end), kItems[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
    // The text may end only after the eighth item.
    if (end == std::string_view::npos && i + 1 < kItems.size()) return std::nullopt;
    // A ';' says that another item follows.
    if (end != std::string_view::npos && end + 1 == text.size()) return std::nullopt;
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  RoundChoices choices;
  choices.difficulty = static_cast<eGameDifficulty>(values[0]);
  choices.gameMode = static_cast<eGameMode>(values[1]);
  choices.gameTime = static_cast<eGameTime>(values[2]);
  choices.modeSelect = static_cast<eGameModeSelect>(values[3]);
  choices.boardDifficulty = static_cast<eGameDifficulty>(values[4]);
  choices.puzzleSide = values[5];
  choices.puzzleFace = values[6];
  choices.firstStepCounted = values[7] == 1;
  // After eight items the rest is either nothing or the practice item.
  if (text.empty()) return choices;
  if (!text.starts_with(kPractice)) return std::nullopt;
  // The whole rest goes to the practice reader, so a further item is refused there: in "ops=+;x"
  // the ';' is no operator.
  auto practice = PracticeSetup::Parse(text.substr(kPractice.size()));
  if (!std::holds_alternative<PracticeSetup>(practice)) return std::nullopt;
  choices.practice = std::get<PracticeSetup>(practice);
  return choices;
}

}  // namespace concent
