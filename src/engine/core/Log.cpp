#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;  // the ad stand-in writes from its own thread
  std::map<Log::ListenerId, Log::Listener> listeners;
  Log::ListenerId next = 1;
  bool toStderr = true;
  bool verbose = false;
  std::FILE* file = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text, LogAudience audience) {
  LogState& s = State();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    std::string line = std::string("[") + LogLevelName(level) + "] " + std::string(text) + "\n";
    if (s.toStderr && (s.verbose || audience == LogAudience::Player)) std::fputs(line.c_str(), stderr);
    if (s.file) {
      std::fputs(line.c_str(), s.file);
      std::fflush(s.file);
    }
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  // Called outside the lock so a listener may log or remove itself.
  std::string copy(text);
  for (auto& l : listeners) l(level, copy);
}

Log::ListenerId Log::AddListener(Listener listener) {
  std::lock_guard lock(State().mutex);
  ListenerId id = State().next++;
  State().listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(ListenerId id) {
  std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
}

void Log::SetStderr(bool on) {
  std::lock_guard lock(State().mutex);
  State().toStderr = on;
}

void Log::SetVerbose(bool on) {
  std::lock_guard lock(State().mutex);
  State().verbose = on;
}

bool Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  if (State().file) std::fclose(State().file);
  State().file = std::fopen(path.c_str(), "a");
  return State().file != nullptr;
}

void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().listeners.clear();
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
  State().toStderr = true;
  State().verbose = false;
}

}  // namespace engine
