#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// Starts numbrook with --headless --automation and talks to it line by line; its stderr goes to `errorsTo`.
class AutomationClient {
 public:
  explicit AutomationClient(std::vector<std::string> extraArgs, const std::string& errorsTo = "/dev/null") {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorsTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> args = {NUMBROOK_BINARY, "--headless", "--automation"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, NUMBROOK_BINARY, &actions, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("could not start numbrook");
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  ~AutomationClient() {
    if (to_) fclose(to_);
    if (from_) fclose(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Sends one command and returns its one-line answer.
  std::string Send(const std::string& command) {
    Write(command);
    return ReadAnswer();
  }
  // The next answer line.
  std::string ReadAnswer() {
    std::string line;
    for (int c; (c = fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
  }
  // Sends one command without waiting for its answer.
  void Write(const std::string& command) {
    fprintf(to_, "%s\n", command.c_str());
    fflush(to_);
  }
  pid_t Pid() const { return pid_; }
  // Stops reading the answers, as a reader that went away does.
  void CloseAnswers() {
    fclose(from_);
    from_ = nullptr;
  }
  // Waits up to `seconds` for it to end, input still open; its wait status, or nullopt (and it is killed)
  // when it did not end in time.
  std::optional<int> WaitForExit(double seconds) {
    int status = 0;
    for (int tick = 0; tick < seconds * 100; ++tick) {  // 10 ms each
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status;
      }
      usleep(10000);
    }
    kill(pid_, SIGKILL);
    return std::nullopt;
  }
  // Closes the input and waits for the exit code.
  int Finish() {
    fclose(to_);
    to_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

// The text of a string field in a one-line JSON answer (no escapes inside).
inline std::string Field(const std::string& json, const std::string& key) {
  std::string marker = "\"" + key + "\":";
  size_t at = json.find(marker);
  if (at == std::string::npos) return {};
  at += marker.size();
  if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
  return json.substr(at, json.find_first_of(",}]", at) - at);
}

// Whether the object the query names is active in the scene, by the `active` answer.
inline bool Active(AutomationClient& app, const std::string& query) {
  return Field(app.Send("active " + query), "active") == "true";
}

// Steps `framesPerTry` frames at a time, at most `tries` times, until the object the query names is active;
// whether it is.
inline bool WaitFor(AutomationClient& app, const std::string& query, int tries = 20, int framesPerTry = 10) {
  for (int i = 0; i < tries && !Active(app, query); ++i) app.Send("step " + std::to_string(framesPerTry));
  return Active(app, query);
}

}  // namespace testing_support
