/*
 * Each call opens its own superuser connection, runs the SQL and closes it again, so no session
 * state carries over between calls.
 */
#include "support/PgServer.h"

#include <libpq-fe.h>

namespace testing_support {

std::string PgServer::Admin(const std::string& sql) const {
  const std::string conninfo =
      "host=" + dir_.path().string() + " port=" + std::to_string(port_) + " user=numbrook_admin dbname=postgres";
  PGconn* conn = PQconnectdb(conninfo.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    std::string error = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the test server: " + error);
  }
  PGresult* result = PQexec(conn, sql.c_str());
  const ExecStatusType status = PQresultStatus(result);
  // PQexec hands back only the last statement's result, so a script ending in CREATE ROLE yields
  // an empty string.
  std::string value = status == PGRES_TUPLES_OK && PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
  // Copied before PQfinish, which frees the message's storage.
  std::string error = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(sql + ": " + error);
  return value;
}

}  // namespace testing_support
