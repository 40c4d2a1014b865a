#include "services/GameSocial.h"

#include "library/InstanceHolder.h"
#include "services/DeploymentConfig.h"
#include "services/SocialManager.h"
#include "shared/GameSharedInfo.h"

namespace game {

using gamelib::eLoginState;
using gamelib::eSocialType;

namespace {

const char* DifficultyName(concent::eGameDifficulty d) {
  switch (d) {
    case concent::eGameDifficulty::EASY:
      return "EASY";
    case concent::eGameDifficulty::NORMAL:
      return "NORMAL";
    case concent::eGameDifficulty::HARD:
      return "HARD";
    case concent::eGameDifficulty::RANDOM:
      return "RANDOM";
  }
  return "";
}

const char* ModeName(concent::eGameModeSelect m) {
  switch (m) {
    case concent::eGameModeSelect::NORMAL:
      return "NORMAL";
    case concent::eGameModeSelect::MIN_1:
      return "MIN_1";
    case concent::eGameModeSelect::MIN_3:
      return "MIN_3";
    case concent::eGameModeSelect::MIN_5:
      return "MIN_5";
  }
  return "";
}

constexpr concent::eGameDifficulty kDifficulties[] = {concent::eGameDifficulty::EASY, concent::eGameDifficulty::NORMAL,
                                                      concent::eGameDifficulty::HARD, concent::eGameDifficulty::RANDOM};
constexpr concent::eGameModeSelect kModes[] = {concent::eGameModeSelect::NORMAL, concent::eGameModeSelect::MIN_1,
                                               concent::eGameModeSelect::MIN_3, concent::eGameModeSelect::MIN_5};

// The games that report scores, the name in their boards' ids, and whether they have a board per difficulty
// and mode (a game that ignores those choices has one board).
struct ScoredGame {
  concent::eGameKind game;
  const char* name;
  bool byChoice;
};
constexpr ScoredGame kScoredGames[] = {{concent::eGameKind::QUIZ, "quiz", false},
                                       {concent::eGameKind::CARDS, "cards", true}};

std::string BoardId(const std::string& base, const ScoredGame& scored, concent::eGameModeSelect mode,
                    concent::eGameDifficulty difficulty) {
  std::string id = base + "." + scored.name;
  if (scored.byChoice) id += "." + GameSocial::ChoicesName(mode, difficulty);
  return id;
}

// Every board of the games below `base`, in order, with what each holds.
std::vector<std::pair<std::string, GameSocial::Board>> AllBoards(const std::string& base) {
  std::vector<std::pair<std::string, GameSocial::Board>> boards;
  for (const ScoredGame& scored : kScoredGames) {
    if (!scored.byChoice) {
      boards.push_back({BoardId(base, scored, {}, {}), {scored.game, std::nullopt, std::nullopt}});
      continue;
    }
    for (auto difficulty : kDifficulties)
      for (auto mode : kModes)
        boards.push_back({BoardId(base, scored, mode, difficulty), {scored.game, mode, difficulty}});
  }
  return boards;
}

std::map<std::string, std::string> GameCenterIds() {
  const std::pair<const char*, const char*> boards[] = {
      {"EASY", "16p"}, {"NORMAL", "26p"}, {"HARD", "36p"}, {"RANDOM", "random"}};
  const std::pair<const char*, const char*> times[] = {
      {"NORMAL", "onetime"}, {"MIN_1", "1min"}, {"MIN_3", "3min"}, {"MIN_5", "5min"}};
  std::map<std::string, std::string> ids;
  for (auto& [difficulty, board] : boards)
    for (auto& [mode, time] : times)
      ids[std::string(difficulty) + mode] = std::string("concentration_") + board + "_" + time;
  return ids;
}

std::optional<std::string> Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
}

gamelib::SocialManager* Manager() { return gamelib::InstanceHolder<gamelib::SocialManager>::Instance(); }

}  // namespace

struct GameSocial::State {
  eSocialType currentSocial = eSocialType::NONE;
  // Built the first time they are needed, then fixed for the run.
  std::optional<std::map<std::string, std::string>> gpgRankingIds;
  std::optional<std::map<std::string, std::string>> gamecenterRankingIds;
  std::string lastBoard;  // of the last score sent
};

GameSocial::State& GameSocial::S() {
  static State state;
  static bool tracked = (gamelib::InstanceRegistry::Track([] { state = {}; }), true);
  (void)tracked;
  return state;
}

eSocialType GameSocial::CurrentSocial() { return S().currentSocial; }
void GameSocial::SetCurrentSocial(eSocialType type) { S().currentSocial = type; }

std::optional<std::string> GameSocial::GetRankingId(eSocialType type, concent::eGameKind game,
                                                    concent::eGameModeSelect mode,
                                                    concent::eGameDifficulty difficulty) {
  switch (type) {
    case eSocialType::GAMECENTER:
      return game == concent::eGameKind::CARDS ? GetRankingIdGameCenter(mode, difficulty) : std::nullopt;
    case eSocialType::GOOGLEPLAYGAMES:
      return GetRankingIdGpg(game, mode, difficulty);
    default:
      return std::nullopt;
  }
}

namespace {

std::optional<std::string> GpgBase(std::optional<std::map<std::string, std::string>>& ids) {
  if (!ids) ids = std::map<std::string, std::string>{{"0", gamelib::DeploymentConfig::Current().leaderboardId}};
  return Lookup(*ids, "0");
}

}  // namespace

std::optional<std::string> GameSocial::GetRankingIdGpg(concent::eGameKind game, concent::eGameModeSelect mode,
                                                       concent::eGameDifficulty difficulty) {
  auto base = GpgBase(S().gpgRankingIds);
  if (!base) return std::nullopt;
  for (const ScoredGame& scored : kScoredGames)
    if (scored.game == game) return BoardId(*base, scored, mode, difficulty);
  return std::nullopt;
}

std::vector<std::string> GameSocial::BoardsGpg() {
  std::vector<std::string> ids;
  if (auto base = GpgBase(S().gpgRankingIds))
    for (auto& [id, board] : AllBoards(*base)) ids.push_back(id);
  return ids;
}

std::optional<GameSocial::Board> GameSocial::BoardOfGpg(const std::string& rankingId) {
  auto base = GpgBase(S().gpgRankingIds);
  if (!base) return std::nullopt;
  if (rankingId == *base) return Board{};
  for (auto& [id, board] : AllBoards(*base))
    if (id == rankingId) return board;
  return std::nullopt;
}

std::optional<std::string> GameSocial::GetRankingIdGameCenter(concent::eGameModeSelect mode,
                                                              concent::eGameDifficulty difficulty) {
  auto& ids = S().gamecenterRankingIds;
  if (!ids) ids = GameCenterIds();
  return Lookup(*ids, std::string(DifficultyName(difficulty)) + ModeName(mode));
}

std::string GameSocial::ChoicesName(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty) {
  return std::string(DifficultyName(difficulty)) + "." + ModeName(mode);
}

eLoginState GameSocial::Login(std::function<void(eLoginState)> callback) {
  auto* manager = Manager();
  return manager ? manager->Login(CurrentSocial(), std::move(callback)) : eLoginState::INVALID;
}

void GameSocial::ShowLB() {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  std::string board = S().lastBoard;
  if (auto* info = gamelib::InstanceHolder<concent::GameSharedInfo>::Instance(); board.empty() && info)
    board = GetRankingId(type, info->PickedGame, info->GameModeSelect, info->Difficulty).value_or("");
  if (manager->LoginState(type) == eLoginState::LOGIN) {
    manager->ShowLB(type, board);
    return;
  }
  manager->Login(type, [type, board](eLoginState state) {
    if (state != eLoginState::LOGIN) return;
    if (auto* m = Manager()) m->ShowLB(type, board);
  });
}

void GameSocial::SendScore(concent::eGameKind game, concent::eGameModeSelect mode, concent::eGameDifficulty difficulty,
                           std::int32_t score) {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  std::string rankingId = GetRankingId(type, game, mode, difficulty).value_or("");
  if (!rankingId.empty()) S().lastBoard = rankingId;
  if (manager->LoginState(type) == eLoginState::LOGIN) {
    manager->SendScore(type, rankingId, score, [](bool) {});
    return;
  }
  // The service drops scores from a player who is not signed in: sign in first so the round is kept.
  manager->Login(type, [type, rankingId, score](eLoginState state) {
    if (state != eLoginState::LOGIN) return;
    if (auto* m = Manager()) m->SendScore(type, rankingId, score, [](bool) {});
  });
}

}  // namespace game
