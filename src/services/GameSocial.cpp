#include "services/GameSocial.h"

#include "library/InstanceHolder.h"
#include "services/DeploymentConfig.h"
#include "services/SocialManager.h"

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
};

GameSocial::State& GameSocial::S() {
  static State state;
  static bool tracked = (gamelib::InstanceRegistry::Track([] { state = {}; }), true);
  (void)tracked;
  return state;
}

eSocialType GameSocial::CurrentSocial() { return S().currentSocial; }
void GameSocial::SetCurrentSocial(eSocialType type) { S().currentSocial = type; }

std::optional<std::string> GameSocial::GetRankingId(eSocialType type, concent::eGameModeSelect mode,
                                                    concent::eGameDifficulty difficulty) {
  switch (type) {
    case eSocialType::GAMECENTER:
      return GetRankingIdGameCenter(mode, difficulty);
    case eSocialType::GOOGLEPLAYGAMES:
      return GetRankingIdGpg(mode, difficulty);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> GameSocial::GetRankingIdGpg(concent::eGameModeSelect, concent::eGameDifficulty) {
  auto& ids = S().gpgRankingIds;
  if (!ids) ids = std::map<std::string, std::string>{{"0", gamelib::DeploymentConfig::Current().leaderboardId}};
  return Lookup(*ids, "0");
}

std::optional<std::string> GameSocial::GetRankingIdGameCenter(concent::eGameModeSelect mode,
                                                              concent::eGameDifficulty difficulty) {
  auto& ids = S().gamecenterRankingIds;
  if (!ids) ids = GameCenterIds();
  return Lookup(*ids, std::string(DifficultyName(difficulty)) + ModeName(mode));
}

eLoginState GameSocial::Login(std::function<void(eLoginState)> callback) {
  auto* manager = Manager();
  return manager ? manager->Login(CurrentSocial(), std::move(callback)) : eLoginState::INVALID;
}

void GameSocial::ShowLB() {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  if (manager->LoginState(type) == eLoginState::LOGIN) {
    manager->ShowLB(type, "");
    return;
  }
  manager->Login(type, [type](eLoginState state) {
    if (state != eLoginState::LOGIN) return;
    if (auto* m = Manager()) m->ShowLB(type, "");
  });
}

void GameSocial::SendScore(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty, std::int32_t score) {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  std::string rankingId = GetRankingId(type, mode, difficulty).value_or("");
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
