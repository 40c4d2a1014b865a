#pragma once

#include <libpq-fe.h>

#include <string>

namespace platform {

// libpq, opened with dlopen only once a score server is named: linked in, it and the TLS, Kerberos and LDAP
// libraries it needs would load at every start. Each member points to libpq's function of that name.
class LibPq {
 public:
  // The system's libpq, opened on the first call from any thread; a failure is logged once.
  static const LibPq& Get();

  // Opens `soname` and resolves every function below; a library that is missing or lacks one is not Ok.
  // The library is never closed: its TLS libraries keep handlers for the exit.
  explicit LibPq(const char* soname);
  bool Ok() const { return error_.empty(); }
  // Why the library is not usable, naming it; empty when it is.
  const std::string& Error() const { return error_; }

  decltype(&::PQconninfoParse) conninfoParse = nullptr;
  decltype(&::PQconninfoFree) conninfoFree = nullptr;
  decltype(&::PQfreemem) freemem = nullptr;
  decltype(&::PQconnectStartParams) connectStartParams = nullptr;
  decltype(&::PQconnectPoll) connectPoll = nullptr;
  decltype(&::PQconninfo) conninfo = nullptr;
  decltype(&::PQstatus) status = nullptr;
  decltype(&::PQsocket) socket = nullptr;
  decltype(&::PQerrorMessage) errorMessage = nullptr;
  decltype(&::PQfinish) finish = nullptr;
  decltype(&::PQexecParams) execParams = nullptr;
  decltype(&::PQresultStatus) resultStatus = nullptr;
  decltype(&::PQresultErrorField) resultErrorField = nullptr;
  decltype(&::PQntuples) ntuples = nullptr;
  decltype(&::PQgetvalue) getvalue = nullptr;
  decltype(&::PQclear) clear = nullptr;

 private:
  template <typename Function>
  void Resolve(Function& slot, const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
