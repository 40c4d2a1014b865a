#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform {

// The answer to one statement; `Ok` is false when it failed, and Error and SqlState say why.
class PgResult {
 public:
  explicit PgResult(pg_result* result);
  bool Ok() const { return ok_; }
  int Rows() const;
  std::string Text(int row, int column) const;
  // The SQLSTATE code ("23505"); empty when the connection itself failed.
  std::string SqlState() const;

 private:
  struct Clear {
    void operator()(pg_result* result) const;
  };
  std::unique_ptr<pg_result, Clear> result_;
  bool ok_ = false;
};

// One connection to a PostgreSQL server through libpq, opened at construction: it blocks until the server
// answers, the connect timeout passes, or `stopping` says to give up (asked a few times a second, so that a
// program quitting while a server does not answer need not wait out the timeout). Every statement is sent
// with its values as parameters, never spliced into the text.
class PgConnection {
 public:
  // How long a connection attempt may take unless the string says otherwise.
  static constexpr int kConnectSeconds = 5;

  explicit PgConnection(const std::string& conninfo, const std::function<bool()>& stopping = {});
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Whether the connection is up (it may have broken since the last statement).
  bool Ok() const;
  // The server's or libpq's last error, on one line.
  std::string Error() const;
  PgResult Exec(const char* sql, const std::vector<std::string>& values = {});

 private:
  // Drives the connection's start to its end; false when `stopping` or the timeout cut it short.
  bool Finish(const std::function<bool()>& stopping);
  int TimeoutSeconds() const;

  pg_conn* conn_ = nullptr;
  std::string cutShort_;  // why the start was given up, when it was
};

}  // namespace platform
