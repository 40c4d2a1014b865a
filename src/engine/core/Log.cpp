#include "engine/core/Log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/RegularFile.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;  // the ad stand-in writes from its own thread
  std::map<Log::ListenerId, Log::Listener> listeners;
  Log::ListenerId next = 1;
  bool toStderr = true;
  bool verbose = false;
  std::FILE* file = nullptr;
  std::string filePath;
  bool fileFailed = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// Reports only the first failed write: a full disk would otherwise repeat it for every line.
void FileFailed(LogState& s) {
  if (!s.fileFailed)
    std::fprintf(stderr, "numbrook: could not write the log file %s: %s\n", s.filePath.c_str(), std::strerror(errno));
  s.fileFailed = true;
}

void WriteToFile(LogState& s, const std::string& line) {
  if (std::fputs(line.c_str(), s.file) >= 0 && std::fflush(s.file) == 0) return;
  FileFailed(s);
  std::clearerr(s.file);
}

// A sink's line for one entry: "[level] text" on one line. Line breaks and the other control characters in
// the text (a damage report, a script's print, a traceback) are escaped, so that no part of an entry can
// look like an entry of its own or move a terminal's cursor.
std::string SinkLine(LogLevel level, std::string_view text) {
  std::string line = std::string("[") + LogLevelName(level) + "] ";
  line.reserve(line.size() + text.size() + 1);
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if ((code < 0x20 && c != '\t') || code == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      line += "\\x";
      line += kHex[code >> 4];
      line += kHex[code & 0xF];
    } else {
      line += c;
    }
  }
  line += '\n';
  return line;
}

void CloseFile(LogState& s) {
  if (s.file && std::fclose(s.file) != 0) FileFailed(s);
  s.file = nullptr;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text, LogAudience audience) {
  LogState& s = State();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    const std::string line = SinkLine(level, text);
    if (s.toStderr && (s.verbose || audience == LogAudience::Player)) std::fputs(line.c_str(), stderr);
    if (s.file) WriteToFile(s, line);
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

std::string Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  LogState& s = State();
  CloseFile(s);
  std::string problem;
  int fd = RegularFile::OpenForAppend(path, problem);
  if (fd < 0) return problem;
  s.file = ::fdopen(fd, "a");
  if (!s.file) {
    problem = std::strerror(errno);
    ::close(fd);
  }
  s.filePath = path;
  return problem;
}

bool Log::FileFailed() {
  std::lock_guard lock(State().mutex);
  return State().fileFailed;
}

void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().listeners.clear();
  CloseFile(State());
  State().fileFailed = false;
  State().toStderr = true;
  State().verbose = false;
}

}  // namespace engine
