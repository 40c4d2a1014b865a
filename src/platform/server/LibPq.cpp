/*
 * Loads libpq at run time and looks up its functions by name, so the program can start without the
 * library. Get does this once for the whole process and logs a failure once; error_ gathers what
 * went wrong.
 */
#include "platform/server/LibPq.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace platform {

namespace {

// The soname of every libpq since PostgreSQL 8.
constexpr const char* kSoname = "libpq.so.5";

}  // namespace

const LibPq& LibPq::Get() {
  // A function-local static is initialised once even when several threads call together, and a
  // failed load is not tried again.
  static const LibPq loaded = [] {
    LibPq lib(kSoname);
    if (!lib.Ok()) engine::Log::Error(lib.Error() + ": no score server can be reached; scores wait in the outbox");
    return lib;
  }();
  return loaded;
}

LibPq::LibPq(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    const char* why = dlerror();
    error_ = std::string("cannot load ") + soname + ": " + (why ? why : "unknown error");
    // Resolve must not run without a handle: dlsym on Linux takes null as RTLD_DEFAULT and would
    // search the whole program.
    return;
  }
  Resolve(conninfoParse, "PQconninfoParse");
  Resolve(conninfoFree, "PQconninfoFree");
  Resolve(freemem, "PQfreemem");
  Resolve(connectStartParams, "PQconnectStartParams");
  Resolve(connectPoll, "PQconnectPoll");
  Resolve(conninfo, "PQconninfo");
  Resolve(status, "PQstatus");
  Resolve(socket, "PQsocket");
  Resolve(errorMessage, "PQerrorMessage");
  Resolve(finish, "PQfinish");
  Resolve(execParams, "PQexecParams");
  Resolve(resultStatus, "PQresultStatus");
  Resolve(resultErrorField, "PQresultErrorField");
  Resolve(ntuples, "PQntuples");
  Resolve(getvalue, "PQgetvalue");
  Resolve(clear, "PQclear");
  if (!error_.empty()) error_ = std::string("cannot use ") + soname + ": it lacks" + error_;
}

template <typename Function>
void LibPq::Resolve(Function& slot, const char* name) {
  slot = reinterpret_cast<Function>(dlsym(handle_, name));
  // Names add up over the calls, so one message lists every missing function.
  if (!slot) error_ += std::string(" ") + name;
}

}  // namespace platform
