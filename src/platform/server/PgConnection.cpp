/*
 * Opens a PostgreSQL connection through LibPq's function pointers and wraps each statement's
 * answer in a result that frees itself. The constructor starts a non-blocking connect and Finish
 * polls it to an end, so both the deadline and the caller's stop request are honoured. An attempt
 * cut short leaves no connection but a reason in cutShort_, while one that libpq itself failed
 * keeps its handle, since Error reads the message from it.
 */
#include "platform/server/PgConnection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "platform/server/LibPq.h"

namespace platform {

namespace {

// Without these a server that stops answering (a cable pulled) could hold a send for many minutes: the
// kernel gives up on unacknowledged data after 10 s, and an idle link is probed every few seconds.
const char* const kKeywords[] = {"connect_timeout",  "tcp_user_timeout", "keepalives_idle", "keepalives_interval",
                                 "keepalives_count", "application_name", "dbname",          nullptr};

const LibPq& Pq() { return LibPq::Get(); }

}  // namespace

PgResult::PgResult(pg_result* result) : result_(result) {
  // A null result counts as a fatal error, so a statement that never ran still gives a PgResult
  // whose Ok is false, with zero rows and empty text.
  const ExecStatusType status = result ? Pq().resultStatus(result) : PGRES_FATAL_ERROR;
  ok_ = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

void PgResult::Clear::operator()(pg_result* result) const { Pq().clear(result); }

int PgResult::Rows() const { return result_ ? Pq().ntuples(result_.get()) : 0; }

std::string PgResult::Text(int row, int column) const {
  const char* text = result_ ? Pq().getvalue(result_.get(), row, column) : nullptr;
  return text ? text : "";
}

std::string PgResult::SqlState() const {
  const char* state = result_ ? Pq().resultErrorField(result_.get(), PG_DIAG_SQLSTATE) : nullptr;
  return state ? state : "";
}

PgConnection::PgConnection(const std::string& conninfo, const std::function<bool()>& stopping) {
  if (!Pq().Ok()) {
    cutShort_ = Pq().Error();
    return;
  }
  const std::string seconds = std::to_string(kConnectSeconds);
  // The string comes last, so that what it sets wins over these defaults.
  const char* values[] = {seconds.c_str(), "10000", "5", "2", "3", "numbrook", conninfo.c_str(), nullptr};
  // The final 1 lets libpq expand dbname, so the whole connection string can be passed as that one
  // value.
  conn_ = Pq().connectStartParams(kKeywords, values, 1);
  if (conn_ && Pq().status(conn_) != CONNECTION_BAD && !Finish(stopping)) {
    Pq().finish(conn_);
    conn_ = nullptr;
  }
}

// The timeout the connection string settled on (libpq applies it only to a connection made in one call).
int PgConnection::TimeoutSeconds() const {
  int seconds = kConnectSeconds;
  PQconninfoOption* options = Pq().conninfo(conn_);
  for (PQconninfoOption* o = options; o && o->keyword; ++o)
    if (std::string(o->keyword) == "connect_timeout" && o->val) seconds = std::atoi(o->val);
  Pq().conninfoFree(options);
  // Zero, a negative number or text that is not a number falls back to 5 seconds, so the attempt
  // still has a limit.
  return seconds > 0 ? seconds : kConnectSeconds;
}

bool PgConnection::Finish(const std::function<bool()>& stopping) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(TimeoutSeconds());
  // libpq asks that a new attempt be treated as waiting to write. The socket is fetched again each
  // round because it may change between polls.
  for (PostgresPollingStatusType state = PGRES_POLLING_WRITING;;) {
    if (state == PGRES_POLLING_OK || state == PGRES_POLLING_FAILED) return true;
    pollfd socket{Pq().socket(conn_), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
    int ready = 0;
    while (ready == 0) {
      if (stopping && stopping()) {
        cutShort_ = "gave up connecting: the program is ending";
        return false;
      }
      if (Clock::now() >= deadline) {
        cutShort_ = "timeout expired";
        return false;
      }
      // Slices of 100 ms bring the stop request and the deadline back into view; an error other
      // than EINTR leaves the loop for connectPoll to judge.
      ready = ::poll(&socket, 1, 100);
      if (ready < 0 && errno == EINTR) ready = 0;
    }
    state = Pq().connectPoll(conn_);
  }
}

PgConnection::~PgConnection() {
  if (conn_) Pq().finish(conn_);
}

bool PgConnection::Ok() const { return conn_ && Pq().status(conn_) == CONNECTION_OK; }

std::string PgConnection::Error() const {
  std::string error = conn_ ? Pq().errorMessage(conn_) : cutShort_.empty() ? "out of memory" : cutShort_;
  std::replace(error.begin(), error.end(), '\n', ' ');
  while (!error.empty() && error.back() == ' ') error.pop_back();
  return error;
}

PgResult PgConnection::Exec(const char* sql, const std::vector<std::string>& values) {
  if (!conn_) return PgResult(nullptr);
  std::vector<const char*> params;
  for (const std::string& value : values) params.push_back(value.c_str());
  return PgResult(
      Pq().execParams(conn_, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr, nullptr, 0));
}

}  // namespace platform
