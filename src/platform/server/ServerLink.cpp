/*
 * Runs a worker thread that moves outbox rows to the score server and fetches the leaderboard,
 * while callers only set flags or collect the report. Run repeats Turn, which connects if needed,
 * sends one batch, and reads the board once no full batch is left. The mutex guards the flags and
 * the report, changed_ wakes the worker, and the store and the connection live on the worker
 * alone. A failure leaves no connection, and its absence tells Run to back off rather than sit
 * idle.
 */
#include "platform/server/ServerLink.h"

#include <memory>

#include "platform/server/ConnectionString.h"
#include "platform/server/PgConnection.h"
#include "platform/server/ScoreServer.h"

namespace platform {

ServerLink::ServerLink(Options options)
    : options_(std::move(options)),
      shown_(ConnectionString::Describe(options_.conninfo)),
      backoff_(options_.firstRetry, options_.mostRetry, options_.seed),
      thread_([this] { Run(); }) {}

ServerLink::~ServerLink() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ServerLink::Wake() {
  {
    std::lock_guard lock(mutex_);
    // The flag stays set until Pause clears it, so a wake that comes in the middle of a turn is
    // not lost.
    woken_ = true;
  }
  changed_.notify_all();
}

void ServerLink::ReadBoard() {
  {
    std::lock_guard lock(mutex_);
    boardWanted_ = woken_ = true;
  }
  changed_.notify_all();
}

void ServerLink::Poll(Report& into) {
  std::lock_guard lock(mutex_);
  into.state = report_.state;
  into.stateChanged = std::exchange(report_.stateChanged, false);
  if (into.stateChanged) into.problem = report_.problem;
  into.boardFailed = std::exchange(report_.boardFailed, false);
  into.best = std::exchange(report_.best, std::nullopt);
  into.lines.clear();
  // Swapping with the list just cleared leaves report_ empty and lets the two buffers be reused.
  if (!report_.lines.empty()) into.lines.swap(report_.lines);
}

void ServerLink::Line(engine::LogLevel level, const std::string& line) {
  std::lock_guard lock(mutex_);
  report_.lines.emplace_back(level, ConnectionString::Scrub(options_.conninfo, line));
}

void ServerLink::SetState(State state, const std::string& problem) {
  std::lock_guard lock(mutex_);
  // A repeat of the same state is dropped along with its problem, so retries against a dead server
  // report Down once, with the first reason.
  if (report_.state == state) return;
  report_.state = state;
  report_.stateChanged = true;
  report_.problem = ConnectionString::Scrub(options_.conninfo, problem);
}

bool ServerLink::Pause(Backoff::Duration wait) {
  std::unique_lock lock(mutex_);
  // Only the idle wait ends on woken_; during a backoff wait new rows do not bring the next
  // attempt forward.
  if (wait.count() == 0)
    changed_.wait(lock, [this] { return stopping_ || woken_; });
  else
    changed_.wait_for(lock, wait, [this] { return stopping_; });
  woken_ = false;
  return !stopping_;
}

void ServerLink::Run() {
  ScoreStore::Options storeOptions;
  storeOptions.busyMilliseconds = options_.busyMilliseconds;
  storeOptions.log = [this](engine::LogLevel level, const std::string& line) { Line(level, line); };
  ScoreStore store(options_.databasePath, std::move(storeOptions));
  std::unique_ptr<PgConnection> connection;
  std::string machine;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    if (Turn(store, connection, machine)) continue;
    if (!Pause(connection ? Backoff::Duration(0) : backoff_.Next())) return;
  }
}

bool ServerLink::Turn(ScoreStore& store, std::unique_ptr<PgConnection>& connection, std::string& machine) {
  if (machine.empty()) machine = store.MachineId();
  if (machine.empty()) return false;
  if (!connection && !Connect(connection, machine)) return false;
  bool more = false;
  if (!SendWaiting(store, *connection, machine, more)) {
    connection.reset();
    return false;
  }
  if (more) return true;
  bool wanted = false;
  {
    std::lock_guard lock(mutex_);
    wanted = std::exchange(boardWanted_, false);
  }
  if (wanted && !ReadBest(*connection)) {
    connection.reset();
    return false;
  }
  SetState(State::Up, "");
  // Idle until woken: the connection stays for the next rows.
  return false;
}

bool ServerLink::ReadBest(PgConnection& connection) {
  ScoreServer server(connection);
  auto best = server.Best(options_.perBoard);
  const bool read = best.has_value();
  {
    std::lock_guard lock(mutex_);
    report_.boardFailed = !read;
    // Asked again, so that the board comes once the server is back.
    boardWanted_ = boardWanted_ || !read;
    if (read) report_.best = std::move(best);
  }
  // SetState locks mutex_ itself, so it is called after the block above has released it.
  if (!read) SetState(State::Down, server.Problem());
  return read;
}

bool ServerLink::Connect(std::unique_ptr<PgConnection>& connection, const std::string& machine) {
  // The callback takes mutex_ on this thread, so the lock must not be held while the connection is
  // made.
  auto made = std::make_unique<PgConnection>(options_.conninfo, [this] {
    std::lock_guard lock(mutex_);
    return stopping_;
  });
  if (!made->Ok()) {
    SetState(State::Down, made->Error());
    return false;
  }
  bool wrongSchema = false;
  ScoreServer server(*made);
  if (std::string problem = server.Prepare(machine, wrongSchema); !problem.empty()) {
    SetState(wrongSchema ? State::WrongSchema : State::Down, problem);
    return false;
  }
  connection = std::move(made);
  // Reset only after Prepare succeeds, so a server that answers with the wrong schema is still
  // retried with backoff.
  backoff_.Reset();
  return true;
}

bool ServerLink::SendWaiting(ScoreStore& store, PgConnection& connection, const std::string& machine, bool& more) {
  auto batch = store.TakeOutbox(kBatch);
  if (!batch) return false;
  more = false;
  if (batch->Empty()) return true;
  ScoreServer server(connection);
  std::vector<std::string> refused;
  if (server.Send(*batch, machine, refused) != ScoreServer::Sent::All) {
    SetState(State::Down, server.Problem());
    return false;
  }
  for (const std::string& id : refused)
    Line(engine::LogLevel::Error,
         "the score server " + shown_ + " refused the row " + id + " (" + server.Problem() + "); it is not sent again");
  // Removed after the server has them: a removal lost here only sends them again, which the server ignores.
  store.RemoveFromOutbox(*batch);
  SetState(State::Up, "");
  // A full list may have left rows behind: 450 waiting scores go as 200, 200 and 50, and the last
  // of these ends the run.
  more = batch->scores.size() == kBatch || batch->rounds.size() == kBatch;
  return true;
}

}  // namespace platform
