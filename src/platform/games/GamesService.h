#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/games/ModeStats.h"
#include "platform/games/PlayRound.h"
#include "platform/games/ReplayShelf.h"
#include "platform/games/ScoreStore.h"
#include "platform/games/StoreWorker.h"
#include "platform/server/ServerLink.h"

namespace platform {

// The games service's client configuration; the game asks for no options.
struct PlayGamesClientConfiguration {
  class Builder {
   public:
    PlayGamesClientConfiguration Build() const { return {}; }
  };
};

// Stands in for the online games service: sign-in after a short delay, a leaderboard screen, score reports
// kept in its own database. The database is only touched on the store's own thread (StoreWorker); what it
// answers arrives in a later frame's update. With a shared server (`scoresUrl`), every score and round also
// goes into the database's outbox, which the server link sends on (ServerLink), and the leaderboard shows
// the server's boards, every player's.
class GamesService : public engine::Component {
 public:
  static constexpr double kSignInSeconds = 0.5;
  static constexpr int kScoresPerBoard = 5;
  // How long the exit waits for another copy's lock when scores still wait to be stored.
  static constexpr std::chrono::milliseconds kExitWait{2000};

  bool failSignIn = false;
  std::string databasePath;  // empty: ScoreStore::DefaultPath()
  int busyMilliseconds = ScoreStore::kBusyMilliseconds;
  // Headless runs wait each frame for the store's work that needs no lock, so each step gives the same results.
  bool settleEachFrame = false;
  // A PostgreSQL connection string; empty: the local file alone.
  std::string scoresUrl;
  // The name the shared leaderboard shows with this machine's scores, read as each is reported: at most 16
  // characters; none or empty: "Player".
  std::function<std::string()> playerName;
  // Shows a notice (a text key) to the player: the server lost, back, or of another schema version.
  std::function<void(const std::string&)> notify;

  void Awake() override;
  void Start() override;
  void Update() override;
  // The last chance for scores that could not be stored yet; any still waiting after it make the program's
  // exit code 1.
  void OnDestroy() override;

  void InitializeInstance(const PlayGamesClientConfiguration& configuration);
  void Activate();
  // Signs the local user in; `done` gets success and a message after the delay.
  void Authenticate(std::function<void(bool, const std::string&)> done);
  bool Authenticated() const { return authenticated_; }

  // Opens the leaderboard screen on `board` (empty: the first that has scores) and reads the scores afresh.
  void ShowLeaderboardUI(const std::string& board = "");
  void CloseLeaderboardUI() { leaderboardShown_ = false; }
  bool LeaderboardShown() const { return leaderboardShown_; }
  const std::string& ShownBoard() const { return shownBoard_; }
  void SetShownBoard(std::string board) { shownBoard_ = std::move(board); }

  // Keeps the score with the moment it was sent; `done` gets false when signed out or it could not be stored
  // yet, true once it is. A score that could not be stored (store locked, disk full) waits in memory and is
  // tried again, in the order sent, with the next report, the next look at the leaderboard and at exit.
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done);
  std::size_t PendingScores() const { return pending_.size(); }

  // Keeps a finished round in the play history, with the moment it ended; signed out too, as the history is
  // the player's own. `done` hears once, from the first attempt, what it found (RoundOutcome). A round that
  // cannot be stored at once waits in memory like a score and is stored with the next; it is told whether it
  // beat the best this run has heard of, when it has heard of one (a stored round of its game and mode).
  void RecordRound(PlayRound round, std::function<void(const RoundOutcome&)> done = nullptr);
  std::size_t PendingRounds() const { return pendingRounds_.size(); }
  // Reads the statistics of every game and mode; `done` gets none when the history could not be read now.
  void ReadHistory(std::function<void(const std::optional<std::vector<ModeStats>>&)> done);
  // Forgets the play history, rounds still waiting too, and the replays of its bests; the scores stay. `done`
  // gets whether it was cleared.
  void ClearHistory(std::function<void(bool)> done = nullptr);

  // The kept replay of the best round of a game and mode, read on the store's thread: `done` gets its bytes,
  // or none when there is none or it is damaged (one line says so).
  void LoadReplay(const std::string& game, const std::string& mode,
                  std::function<void(const std::optional<std::string>&)> done);
  // Where the replays are kept: beside the score database.
  std::string ReplayFolder() const;
  // While a replay is watched its round is no round of the player's: nothing it reports is stored.
  void SetWatching(bool watching) { watching_ = watching; }
  bool Watching() const { return watching_; }

  // Stores the waiting scores and reads the best ones again.
  void Refresh();
  // The best scores of each board as last read (ScoreStore::Best).
  const std::vector<ScoreStore::Entry>& Scores() const { return scores_; }
  // Counts the reads that succeeded, so a screen knows when Scores changed.
  int ScoresRead() const { return scoresRead_; }
  // Whether the last read failed (another copy holds the database, …): Scores are then the ones read before.
  bool StoreBusy() const { return storeBusy_; }

 private:
  struct Waiting {
    ScoreStore::Entry entry;
    std::function<void(bool)> done;  // called once, with the first attempt's outcome
    std::optional<Outgoing> out;     // with a shared server
  };
  struct WaitingRound {
    PlayRound round;
    std::function<void(const RoundOutcome&)> done;  // called once, with the first attempt's outcome
    std::optional<Outgoing> out;                    // with a shared server
  };
  struct Synced {
    std::size_t stored = 0;
    std::vector<RoundOutcome> rounds;                    // of those stored, in order
    bool read = false;                                   // the best were asked for
    std::optional<std::vector<ScoreStore::Entry>> best;  // when asked for and read
    std::vector<std::string> problems;                   // replays of bests that could not be kept
  };

  engine::Routine SignIn(std::function<void(bool, const std::string&)> done);
  StoreWorker& Worker();
  // Hands the waiting scores and rounds to the store, then (with `read`) reads the best again; one at a time.
  void Sync(bool read);
  void OnSynced(std::size_t sent, std::size_t roundsSent, const Synced& synced);
  std::optional<Outgoing> NewOutgoing() const;
  // Picks up what the server link found: its lines, a leaderboard, a change of its state.
  void PollServer();
  void ServerChanged(ServerLink::State state, const std::string& problem);

  bool configured_ = false;
  bool activated_ = false;
  bool authenticated_ = false;
  bool leaderboardShown_ = false;
  std::string shownBoard_;
  std::deque<Waiting> pending_;
  std::deque<WaitingRound> pendingRounds_;
  int historyGeneration_ = 0;  // counts the resets
  // The best of each game and mode as this run last heard it from the store, and of the rounds that wait since:
  // a round that cannot be stored at once still hears whether it beat them (another copy's newer rounds aside).
  std::map<std::pair<std::string, std::string>, std::optional<std::int64_t>> knownBests_;
  RoundOutcome OutcomeWaiting(const PlayRound& round);
  void Heard(const PlayRound& round, const RoundOutcome& outcome);
  // The replays of a game and mode's best that are kept, and the files there that are none (said once each).
  static bool KeptReplay(const ReplayShelf& shelf, const std::string& game, const std::string& mode,
                         std::optional<std::string>* bytes, std::string& problem);
  void SayOnce(const std::string& problem);
  std::set<std::string> said_;
  bool watching_ = false;
  bool syncing_ = false;
  bool syncAgain_ = false;
  bool closing_ = false;
  bool HasWaiting() const { return !pending_.empty() || !pendingRounds_.empty(); }
  std::vector<ScoreStore::Entry> scores_;
  int scoresRead_ = 0;
  bool storeBusy_ = false;
  std::unique_ptr<StoreWorker> worker_;
  std::unique_ptr<ServerLink> link_;
  ServerLink::Report report_;
  bool serverBoardRead_ = false;  // the leaderboard on screen is the server's
  bool serverLost_ = false;       // the player heard that the server is not there
};

}  // namespace platform
