/*
 * Stores scores and played rounds through a worker and reports the results to their callers.
 * ReportScore and RecordRound append to waiting lists; Sync copies the lists into one store job,
 * and OnSynced removes what was stored and answers the callbacks, leaving the rest for a later
 * attempt. With a score server configured, entries also carry an identity for the outbox, and the
 * link is polled every frame and woken after a store. Jobs work on copies and return a closure
 * that updates the members.
 */
#include "platform/games/GamesService.h"

#include <cerrno>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "platform/server/ConnectionString.h"

namespace platform {

namespace {

std::string LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The format gives 16 characters for a four-digit year, so the buffer has room for the
  // terminator as well.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::int64_t MillisecondsNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void GamesService::Awake() { gamelib::InstanceHolder<GamesService>::SetInstance(this); }

void GamesService::Start() {
  // With no server address `link_` stays null and the leaderboard is read from the local store.
  if (scoresUrl.empty()) return;
  ServerLink::Options options;
  options.conninfo = scoresUrl;
  // Must follow the same rule as Worker() and ReplayFolder(), so that the link finds its outbox in
  // the database the store writes.
  options.databasePath = databasePath.empty() ? ScoreStore::DefaultPath() : databasePath;
  options.busyMilliseconds = busyMilliseconds;
  options.seed = static_cast<std::uint64_t>(MillisecondsNow());
  options.perBoard = kScoresPerBoard;
  engine::Log::Info("scores and rounds go to the server " + ConnectionString::Describe(scoresUrl) +
                    " through the outbox in " + options.databasePath);
  link_ = std::make_unique<ServerLink>(std::move(options));
}

void GamesService::PollServer() {
  link_->Poll(report_);
  for (const auto& [level, line] : report_.lines) engine::Log::Write(level, line);
  if (report_.stateChanged) ServerChanged(report_.state, report_.problem);
  if (report_.best) {
    // Stays set from here on: Sync stops asking for local reads, and OnSynced ignores one that was
    // already under way.
    serverBoardRead_ = true;
    scores_ = std::move(*report_.best);
    // A moved-from optional still holds a value, so without the reset it would look like another
    // board.
    report_.best.reset();
    ++scoresRead_;
    storeBusy_ = false;
  } else if (report_.boardFailed) {
    // The scores read earlier stay in place; only the busy flag tells that they may be old.
    storeBusy_ = true;
  }
}

// Logs each change of state but notifies the player once per outage, with `serverLost_` as the
// memory. Going from unreachable to a wrong schema and then up gives one offline notice and one
// notice that scores are back. A first connection with no loss before it is only logged.
void GamesService::ServerChanged(ServerLink::State state, const std::string& problem) {
  const std::string server = ConnectionString::Describe(scoresUrl);
  if (state == ServerLink::State::Up) {
    engine::Log::Info("the score server " + server + " is reached: what waits in the outbox goes to it");
    if (std::exchange(serverLost_, false) && notify) notify("NOTICE_SCORES_BACK");
    return;
  }
  const bool wrongSchema = state == ServerLink::State::WrongSchema;
  engine::Log::Warning("the score server " + server + (wrongSchema ? " is not written to: " : " cannot be reached: ") +
                       problem + "; scores and rounds wait in the outbox");
  if (!serverLost_ && notify) notify(wrongSchema ? "NOTICE_SCORES_SCHEMA" : "NOTICE_SCORES_OFFLINE");
  serverLost_ = true;
}

void GamesService::Update() {
  if (link_) PollServer();
  if (!worker_) return;
  // Settled again after each delivery, as a result may post the next job (a score sent meanwhile).
  while (settleEachFrame && worker_->Settle()) worker_->Deliver();
  worker_->Deliver();
}

void GamesService::OnDestroy() {
  // Every append to a waiting list leads to Sync, which creates the worker, so without a worker
  // nothing can be waiting.
  if (!worker_) return;
  // Keeps OnSynced from following up with another job while the service shuts down.
  closing_ = true;
  // What runs now finishes first, so the last attempt below stores each waiting score once; with nothing
  // to store, no lock is waited for.
  worker_->Finish(HasWaiting() ? kExitWait : std::chrono::milliseconds(0));
  if (HasWaiting()) {
    Sync(false);
    worker_->Finish(kExitWait);
  }
  worker_.reset();
  link_.reset();
  if (!pending_.empty())
    engine::Log::Error("the games service could not store " + std::to_string(pending_.size()) +
                       " score(s) before exit; they are lost");
  if (!pendingRounds_.empty())
    engine::Log::Error("the games service could not store " + std::to_string(pendingRounds_.size()) +
                       " round(s) of the play history before exit; they are lost");
  if (HasWaiting()) engine().services().FailExit();
}

void GamesService::InitializeInstance(const PlayGamesClientConfiguration&) { configured_ = true; }

// Has an effect only after InitializeInstance; called earlier it leaves the service inactive, and
// sign-in then fails.
void GamesService::Activate() { activated_ = configured_; }

void GamesService::Authenticate(std::function<void(bool, const std::string&)> done) {
  StartRoutine(SignIn(std::move(done)));
}

engine::Routine GamesService::SignIn(std::function<void(bool, const std::string&)> done) {
  co_await engine::Seconds(kSignInSeconds);
  // Checked after the delay, so activation or a network change during the wait still counts. The
  // first reason that applies is the one reported.
  std::string failure = !activated_                               ? "the games service is not activated"
                        : failSignIn                              ? "sign-in refused by the deployment configuration"
                        : !engine().services().NetworkReachable() ? "the network is unreachable"
                                                                  : "";
  // A failed later attempt does not sign the player out, although its callback still hears the
  // failure.
  authenticated_ = authenticated_ || failure.empty();
  if (!failure.empty()) engine::Log::Warning("games service sign-in failed: " + failure);
  if (done) done(failure.empty(), failure.empty() ? "signed in" : failure);
}

void GamesService::ShowLeaderboardUI(const std::string& board) {
  // Set before Refresh, which asks the server for its board only while this flag is on.
  leaderboardShown_ = true;
  shownBoard_ = board;
  Refresh();
}

void GamesService::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
  if (watching_) {
    if (done) done(false);
    return;
  }
  if (!authenticated_) {
    engine::Log::DeveloperWarning("a score was reported while signed out of the games service");
    if (done) done(false);
    return;
  }
  // `done` is answered once, after the first attempt to store. False at that point means not
  // stored yet: the score stays in the list and goes along with later jobs.
  pending_.push_back({{board, score, LocalTimeNow(), {}}, std::move(done), NewOutgoing()});
  Refresh();
}

void GamesService::RecordRound(PlayRound round, std::function<void(const RoundOutcome&)> done) {
  if (watching_) {
    if (done) done(RoundOutcome{});
    return;
  }
  // Overwrites whatever time the caller put in the round.
  round.playedAtMs = MillisecondsNow();
  pendingRounds_.push_back({std::move(round), std::move(done), NewOutgoing()});
  // A round does not alter the scores on screen, so no board read is asked for.
  Sync(false);
}

// The callback gets an empty optional when the history cannot be opened or read. Replay problems
// are collected in the job and logged from the returned closure, because SayOnce changes a member
// that has no lock here.
void GamesService::ReadHistory(std::function<void(const std::optional<std::vector<ModeStats>>&)> done) {
  Worker().Post([this, done = std::move(done), shelf = ReplayShelf(ReplayFolder())](ScoreStore& store) {
    auto history = store.History();
    auto stats = history ? history->Stats() : std::nullopt;
    std::vector<std::string> problems;
    if (stats)
      for (ModeStats& mode : *stats) {
        std::string problem;
        // Passing null for the bytes only asks whether a valid replay exists; the file is still
        // read and decoded in full.
        mode.replayKept = KeptReplay(shelf, mode.game, mode.mode, nullptr, problem);
        if (!problem.empty()) problems.push_back(problem);
      }
    return StoreWorker::Result([this, done, stats = std::move(stats), problems = std::move(problems)] {
      for (const std::string& problem : problems) SayOnce(problem);
      if (done) done(stats);
    });
  });
}

void GamesService::LoadReplay(const std::string& game, const std::string& mode,
                              std::function<void(const std::optional<std::string>&)> done) {
  Worker().Post([this, game, mode, done = std::move(done), shelf = ReplayShelf(ReplayFolder())](ScoreStore&) {
    std::optional<std::string> bytes;
    std::string problem;
    KeptReplay(shelf, game, mode, &bytes, problem);
    return StoreWorker::Result([this, done, bytes = std::move(bytes), problem] {
      if (!problem.empty()) SayOnce(problem);
      if (done) done(bytes);
    });
  });
}

std::string GamesService::ReplayFolder() const {
  return ReplayShelf::FolderBeside(databasePath.empty() ? ScoreStore::DefaultPath() : databasePath);
}

// A file that is not a whole recording of a round of this game and mode (cut short, another program's, one
// moved there by hand) is no replay to offer.
bool GamesService::KeptReplay(const ReplayShelf& shelf, const std::string& game, const std::string& mode,
                              std::optional<std::string>* bytes, std::string& problem) {
  engine::RegularFile::Read read = shelf.Load(game, mode);
  if (!read.ok) {
    // A missing file just means no replay was kept, so it returns false without a problem to log.
    if (read.error != ENOENT) problem = "cannot read the replay " + shelf.PathOf(game, mode) + ": " + read.problem;
    return false;
  }
  const engine::RecordingCodec::Decoded decoded = engine::RecordingCodec::Decode(read.text);
  const auto& round = decoded.recording ? decoded.recording->header.round : std::nullopt;
  // The recording's own header decides, not the file's place on the shelf.
  if (!round || round->game != game || round->mode != mode) {
    const std::string why = decoded.recording ? "not a round of " + game + " " + mode : decoded.problem;
    problem = "ignored the replay " + shelf.PathOf(game, mode) + ": " + why;
    return false;
  }
  if (bytes) *bytes = std::move(read.text);
  return true;
}

void GamesService::SayOnce(const std::string& problem) {
  // Keyed by the whole text, so a different error on the same file is still logged.
  if (said_.insert(problem).second) engine::Log::Warning(problem);
}

void GamesService::ClearHistory(std::function<void(bool)> done) {
  // Rounds still waiting would come back with the next store; one under way is cleared by the job below,
  // which runs after it. Those that have not heard from a first attempt hear that they were not kept.
  ++historyGeneration_;
  // Otherwise a round that could not be stored would be compared with a best that has been erased.
  knownBests_.clear();
  // Moved out of the member first, since a callback may record a new round and so change the list
  // during the loop.
  auto dropped = std::exchange(pendingRounds_, {});
  for (WaitingRound& waiting : dropped)
    if (waiting.done) waiting.done(RoundOutcome{});
  Worker().Post(
      [done = std::move(done), shelf = ReplayShelf(ReplayFolder())](ScoreStore& store) -> StoreWorker::Result {
        auto history = store.History();
        const bool cleared = history && history->Clear();
        // If the history could not be cleared, its best rounds remain and so do their replays.
        if (cleared) shelf.Clear();
        return [done, cleared] {
          if (done) done(cleared);
        };
      });
}

void GamesService::Refresh() {
  // The server's board is read for a leaderboard on screen only: every copy reading it after each score
  // would load the server with reads nobody looks at.
  if (link_ && leaderboardShown_) link_->ReadBoard();
  Sync(true);
}

// Called once when an entry is queued. The result is copied into each attempt, so a retry carries
// the same id and the player name of that moment. Empty when no server is configured.
std::optional<Outgoing> GamesService::NewOutgoing() const {
  if (scoresUrl.empty()) return std::nullopt;
  std::string player = playerName ? playerName() : "";
  return Outgoing{Outbox::NewId(), player.empty() ? "Player" : std::move(player)};
}

// Remembers the best after a stored round: a new best of 120 over 100 leaves 120, while an 80 that
// is no best leaves 100.
void GamesService::Heard(const PlayRound& round, const RoundOutcome& outcome) {
  knownBests_[{round.game, round.mode}] = outcome.newBest ? round.score : outcome.previousBest;
}

// Judges a round that could not be stored against the best last heard of, and updates that best as
// it goes. With 100 known and rounds of 120 and 110 waiting, once 120 counts as a new best the 110
// is compared with 120. With no best known, the outcome goes back with its defaults.
RoundOutcome GamesService::OutcomeWaiting(const PlayRound& round) {
  RoundOutcome outcome;
  const auto known = knownBests_.find({round.game, round.mode});
  if (known == knownBests_.end()) return outcome;
  outcome.bestKnown = true;
  outcome.previousBest = known->second;
  outcome.newBest = IsNewBest(round, outcome.previousBest);
  if (outcome.newBest) known->second = round.score;
  return outcome;
}

StoreWorker& GamesService::Worker() {
  if (!worker_)
    worker_ = std::make_unique<StoreWorker>(databasePath.empty() ? ScoreStore::DefaultPath() : databasePath,
                                            busyMilliseconds);
  return *worker_;
}

// Allows one store job at a time, because OnSynced matches results to the waiting lists by
// position. A call made meanwhile is only noted, and OnSynced then starts one follow-up for all
// such calls, with a read whatever `read` was here.
void GamesService::Sync(bool read) {
  if (syncing_) {
    syncAgain_ = true;
    return;
  }
  syncing_ = true;
  std::vector<Waiting> batch;
  // The copies go without callbacks, which stay in the member lists for OnSynced to answer.
  for (const Waiting& waiting : pending_) batch.push_back({waiting.entry, nullptr, waiting.out});
  std::vector<WaitingRound> rounds;
  for (const WaitingRound& waiting : pendingRounds_) rounds.push_back({waiting.round, nullptr, waiting.out});
  // With a server the leaderboard comes from it, once it has been read there.
  read = read && !serverBoardRead_;
  Worker().Post([this, batch = std::move(batch), rounds = std::move(rounds), read, generation = historyGeneration_,
                 shelf = ReplayShelf(ReplayFolder())](ScoreStore& store) {
    Synced synced;
    synced.read = read;
    // Stops at the first failure, so `stored` is the length of a stored prefix. If the second of
    // three scores fails, `stored` is 1 and the other two stay waiting in their order.
    while (synced.stored < batch.size()) {
      const Waiting& next = batch[synced.stored];
      if (!store.Add(next.entry.board, next.entry.score, next.entry.sentAt, next.out)) break;
      ++synced.stored;
    }
    // The rounds go on their own: a scores table that does not fit keeps no round from the history.
    auto history = rounds.empty() ? std::nullopt : store.History();
    while (history && synced.rounds.size() < rounds.size()) {
      const WaitingRound& next = rounds[synced.rounds.size()];
      const PlayRound& round = next.round;
      auto outcome = history->Add(round, next.out);
      if (!outcome) break;
      // Counted as stored before its replay is kept: a replay that cannot be written becomes a
      // logged problem, not a reason to store the round again.
      synced.rounds.push_back(*outcome);
      // Replaced only by a better round: an equal or lower score keeps the replay of the best.
      if (outcome->newBest && !round.replay.empty())
        if (auto kept = shelf.Keep(round.game, round.mode, round.replay); !kept)
          synced.problems.push_back("could not keep the replay of the best " + round.game + " round: " + kept.problem);
    }
    // After a failed write the read would only wait for the same lock again.
    if (read && synced.stored == batch.size()) synced.best = store.Best(kScoresPerBoard);
    return StoreWorker::Result(
        [this, sent = batch.size(), roundsSent = rounds.size(), generation, synced = std::move(synced)] {
          // After a reset the rounds sent are no longer the ones waiting.
          OnSynced(sent, generation == historyGeneration_ ? roundsSent : 0, synced);
        });
  });
}

void GamesService::OnSynced(std::size_t sent, std::size_t roundsSent, const Synced& synced) {
  for (const std::string& problem : synced.problems) engine::Log::Warning(problem);
  // Taken out first: a callback may report the next score at once.
  std::vector<std::pair<std::function<void(bool)>, bool>> outcomes;
  // Scores added while the job ran lie beyond `sent` and are left for the next one.
  for (std::size_t i = 0; i < sent; ++i) {
    Waiting& waiting = pending_[i];
    // Emptying the callback makes later attempts silent, so a caller is answered once even if its
    // score takes several jobs to store.
    if (waiting.done) outcomes.emplace_back(std::exchange(waiting.done, nullptr), i < synced.stored);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(synced.stored));
  if (synced.stored < sent)
    engine::Log::Warning("the games service keeps " + std::to_string(pending_.size()) + " score(s) to store later");
  std::vector<std::pair<std::function<void(const RoundOutcome&)>, RoundOutcome>> roundOutcomes;
  for (std::size_t i = 0; i < roundsSent; ++i) {
    WaitingRound& waiting = pendingRounds_[i];
    const bool stored = i < synced.rounds.size();
    // Must come before the unstored rounds later in this loop, which OutcomeWaiting compares with
    // the best recorded here.
    if (stored) Heard(waiting.round, synced.rounds[i]);
    if (waiting.done)
      roundOutcomes.emplace_back(std::exchange(waiting.done, nullptr),
                                 stored ? synced.rounds[i] : OutcomeWaiting(waiting.round));
  }
  // After a reset `roundsSent` is 0 while the job may still report stored rounds; the smaller
  // number keeps the erase away from rounds recorded since.
  const std::size_t roundsStored = std::min(synced.rounds.size(), roundsSent);
  pendingRounds_.erase(pendingRounds_.begin(), pendingRounds_.begin() + static_cast<std::ptrdiff_t>(roundsStored));
  if (roundsStored < roundsSent)
    engine::Log::Warning("the games service keeps " + std::to_string(pendingRounds_.size()) +
                         " round(s) of the play history to store later");
  // A store without a read (a round recorded) says nothing of the scores on screen, and once the server's
  // board has come, a local read that was under way says nothing either.
  const bool local = synced.read && !serverBoardRead_;
  // Also busy when the read was skipped because a score failed to store. The scores shown before
  // are kept.
  if (local) storeBusy_ = !synced.best;
  if (local && synced.best) {
    scores_ = *synced.best;
    ++scoresRead_;
  }
  // Cleared before the follow-up below, which would otherwise only be noted again and never
  // posted.
  syncing_ = false;
  if (link_ && (synced.stored > 0 || !synced.rounds.empty())) link_->Wake();
  if (std::exchange(syncAgain_, false) && !closing_) Sync(true);
  // Callbacks run last, when the lists and flags are settled; one that reports a new score while
  // the follow-up is under way simply asks for another.
  for (auto& [done, stored] : outcomes) done(stored);
  for (auto& [done, outcome] : roundOutcomes) done(outcome);
}

}  // namespace platform
