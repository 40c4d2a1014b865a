#include "platform/server/PgConnection.h"

#include <libpq-fe.h>

#include <algorithm>

namespace platform {

namespace {

// Without these a server that stops answering (a cable pulled) could hold a send for many minutes: the
// kernel gives up on unacknowledged data after 10 s, and an idle link is probed every few seconds.
const char* const kKeywords[] = {"connect_timeout",  "tcp_user_timeout", "keepalives_idle", "keepalives_interval",
                                 "keepalives_count", "application_name", "dbname",          nullptr};

}  // namespace

PgResult::PgResult(pg_result* result) : result_(result) {
  const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  ok_ = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

void PgResult::Clear::operator()(pg_result* result) const { PQclear(result); }

int PgResult::Rows() const { return result_ ? PQntuples(result_.get()) : 0; }

std::string PgResult::Text(int row, int column) const {
  const char* text = result_ ? PQgetvalue(result_.get(), row, column) : nullptr;
  return text ? text : "";
}

std::string PgResult::SqlState() const {
  const char* state = result_ ? PQresultErrorField(result_.get(), PG_DIAG_SQLSTATE) : nullptr;
  return state ? state : "";
}

PgConnection::PgConnection(const std::string& conninfo) {
  const std::string seconds = std::to_string(kConnectSeconds);
  // The string comes last, so that what it sets wins over these defaults.
  const char* values[] = {seconds.c_str(), "10000", "5", "2", "3", "numbrook", conninfo.c_str(), nullptr};
  conn_ = PQconnectdbParams(kKeywords, values, 1);
}

PgConnection::~PgConnection() { PQfinish(conn_); }

bool PgConnection::Ok() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

std::string PgConnection::Error() const {
  std::string error = conn_ ? PQerrorMessage(conn_) : "out of memory";
  std::replace(error.begin(), error.end(), '\n', ' ');
  while (!error.empty() && error.back() == ' ') error.pop_back();
  return error;
}

PgResult PgConnection::Exec(const char* sql, const std::vector<std::string>& values) {
  std::vector<const char*> params;
  for (const std::string& value : values) params.push_back(value.c_str());
  return PgResult(
      PQexecParams(conn_, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr, nullptr, 0));
}

}  // namespace platform
