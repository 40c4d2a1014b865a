#pragma once

#include <string>

namespace platform {

// A PostgreSQL connection string in libpq's forms (a postgresql:// URI or key=value pairs), checked and
// described without its secrets: what the log or the screen may show of it is its host, port, database
// and user, never its password.
class ConnectionString {
 public:
  // Why libpq would not read `conninfo`, or empty. The reason never quotes the string.
  static std::string Problem(const std::string& conninfo);
  // "host=… port=… dbname=… user=…", with only the parts the string gives (libpq's defaults fill the rest).
  static std::string Describe(const std::string& conninfo);
  // `text` with the string's password, wherever it appears, replaced by "***".
  static std::string Scrub(const std::string& conninfo, std::string text);
};

}  // namespace platform
