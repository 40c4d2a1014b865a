#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/games/ScoreStore.h"

namespace platform {

// The games service's client configuration; the game asks for no options.
struct PlayGamesClientConfiguration {
  class Builder {
   public:
    PlayGamesClientConfiguration Build() const { return {}; }
  };
};

// Stands in for the online games service: sign-in after a short delay, a leaderboard screen, score reports
// kept in its own database.
class GamesService : public engine::Component {
 public:
  static constexpr double kSignInSeconds = 0.5;
  static constexpr int kScoresPerBoard = 5;

  bool failSignIn = false;
  std::string databasePath;  // empty: ScoreStore::DefaultPath()

  void Awake() override;
  // The last chance for scores that could not be stored yet.
  void OnDestroy() override;

  void InitializeInstance(const PlayGamesClientConfiguration& configuration);
  void Activate();
  // Signs the local user in; `done` gets success and a message after the delay.
  void Authenticate(std::function<void(bool, const std::string&)> done);
  bool Authenticated() const { return authenticated_; }

  void ShowLeaderboardUI() { leaderboardShown_ = true; }
  void CloseLeaderboardUI() { leaderboardShown_ = false; }
  bool LeaderboardShown() const { return leaderboardShown_; }

  // Keeps the score with the moment it was sent; `done` gets false when signed out or it could not be stored
  // yet. A score that could not be stored (store locked, disk full) waits in memory and is tried again, in
  // the order sent, with the next report, the next look at the leaderboard and at exit.
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done);
  std::vector<ScoreStore::Entry> BestScores();
  std::size_t PendingScores() const { return pending_.size(); }

 private:
  engine::Routine SignIn(std::function<void(bool, const std::string&)> done);
  ScoreStore& Store();
  // Stores the waiting scores in order, stopping at the first that fails; true when none is left.
  bool StorePending();

  bool configured_ = false;
  bool activated_ = false;
  bool authenticated_ = false;
  bool leaderboardShown_ = false;
  std::unique_ptr<ScoreStore> store_;
  std::deque<ScoreStore::Entry> pending_;
};

}  // namespace platform
