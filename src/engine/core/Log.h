#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Who a line is for. Listeners and the log file get every line; stderr, a player's terminal, only the
// player's unless verbose. Info lines are the developer's; so are warnings about a deployment or the game's
// own bookkeeping, which a player can do nothing about.
enum class LogAudience { Player, Developer };

const char* LogLevelName(LogLevel level);

// The debug log. Lines go to every listener and to the sinks (stderr unless muted, and a file if set).
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;
  using ListenerId = int;

  static void Write(LogLevel level, std::string_view text, LogAudience audience);
  static void Write(LogLevel level, std::string_view text) {
    Write(level, text, level == LogLevel::Info ? LogAudience::Developer : LogAudience::Player);
  }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  template <class... Args>
  static void InfoFormat(std::string_view pattern, const Args&... args) {
    Info(Format(pattern, args...));
  }
  template <class... Args>
  static void WarningFormat(std::string_view pattern, const Args&... args) {
    Warning(Format(pattern, args...));
  }
  // A warning line that stays off a player's terminal.
  static void DeveloperWarning(std::string_view text) { Write(LogLevel::Warning, text, LogAudience::Developer); }
  template <class... Args>
  static void DeveloperWarningFormat(std::string_view pattern, const Args&... args) {
    DeveloperWarning(Format(pattern, args...));
  }
  template <class... Args>
  static void ErrorFormat(std::string_view pattern, const Args&... args) {
    Error(Format(pattern, args...));
  }

  static ListenerId AddListener(Listener listener);
  static void RemoveListener(ListenerId id);
  static void SetStderr(bool on);
  // Whether stderr also shows the developer's lines.
  static void SetVerbose(bool on);
  // Appends lines to the file; what kept it from being opened (not a regular file, …), or empty.
  static std::string SetFile(const std::string& path);
  // Whether a line could not be written to the file (full disk, …); the first failure is reported on stderr.
  static bool FileFailed();
  // Drops listeners and sinks (tests).
  static void Reset();
};

}  // namespace engine
