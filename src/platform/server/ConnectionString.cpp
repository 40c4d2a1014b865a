/*
 * Checks, describes and scrubs connection strings by letting libpq split them into options. The
 * three public functions share Parse, which gives null both when libpq is not loaded and when it
 * rejects the string, so callers ask Ok() to tell the two apart.
 */
#include "platform/server/ConnectionString.h"

#include <memory>

#include "platform/server/LibPq.h"

namespace platform {

namespace {

struct FreeOptions {
  // unique_ptr skips its deleter for null, so this runs only after libpq has parsed something.
  void operator()(PQconninfoOption* options) const { LibPq::Get().conninfoFree(options); }
};
using Options = std::unique_ptr<PQconninfoOption, FreeOptions>;

Options Parse(const std::string& conninfo) {
  if (!LibPq::Get().Ok()) return nullptr;
  char* error = nullptr;
  Options options(LibPq::Get().conninfoParse(conninfo.c_str(), &error));
  // libpq's message may quote a piece of the string, which may be the password.
  LibPq::Get().freemem(error);
  return options;
}

}  // namespace

std::string ConnectionString::Problem(const std::string& conninfo) {
  if (conninfo.empty()) return "an empty connection string";
  // Without libpq the string cannot be read, nor any server reached: the link says so, and scores wait.
  if (!LibPq::Get().Ok()) return "";
  if (!Parse(conninfo)) return "not a PostgreSQL connection string (a postgresql:// URI or key=value pairs)";
  return "";
}

std::string ConnectionString::Describe(const std::string& conninfo) {
  Options options = Parse(conninfo);
  if (!options) return LibPq::Get().Ok() ? "(an unreadable connection string)" : "(unread: no libpq)";
  std::string shown;
  // The outer loop fixes the order shown, whatever order the string uses, and an option not listed
  // here, such as the password, is left out.
  for (const char* key : {"host", "hostaddr", "port", "dbname", "user"})
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
      if (o->val && *o->val && std::string(o->keyword) == key)
        shown.append(shown.empty() ? "" : " ").append(key).append("=").append(o->val);
  return shown.empty() ? "(libpq's defaults)" : shown;
}

std::string ConnectionString::Scrub(const std::string& conninfo, std::string text) {
  Options options = Parse(conninfo);
  for (const PQconninfoOption* o = options ? options.get() : nullptr; o && o->keyword; ++o) {
    if (std::string(o->keyword) != "password" || !o->val || !*o->val) continue;
    const std::string secret = o->val;
    // The search resumes after the three asterisks just written; otherwise a password of "*" would
    // match its own replacement for ever.
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  }
  return text;
}

}  // namespace platform
