#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/Json.h"
#include "engine/core/Log.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// Drives the game from text commands, one per line, each answered by one line of JSON. The game only
// advances on `step`.
class Automation {
 public:
  struct SoundStart {
    std::string key;
    float volume;
  };
  struct SoundReport {
    std::vector<SoundStart> starts;
    std::size_t dropped = 0;  // starts forgotten since the last report to keep the record bounded
  };
  using SoundSource = std::function<SoundReport()>;

  explicit Automation(engine::Engine& engine);
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  // Where `sounds` reads the effects and music started since it last asked.
  void SetSoundSource(SoundSource source) { sounds_ = std::move(source); }
  // Answers one command line.
  std::string Execute(const std::string& line);
  // The `quit` command, or the program itself asked to end (its window closed, the exit question's YES).
  bool QuitRequested() const;

 private:
  using Args = std::vector<std::string>;
  using Handler = Json (Automation::*)(const Args&);

  Json Step(const Args& a);
  Json Tap(const Args& a);
  Json Key(const Args& a);
  Json Type(const Args& a);
  Json Focus(const Args& a);
  Json Pad(const Args& a);
  Json TapXY(const Args& a);
  Json Press(const Args& a);
  Json Move(const Args& a);
  Json Release(const Args& a);
  Json Text(const Args& a);
  Json Active(const Args& a);
  Json Info(const Args& a);
  Json Tree(const Args& a);
  Json Log(const Args& a);
  Json Prefs(const Args& a);
  Json Sounds(const Args& a);
  Json Urls(const Args& a);
  Json Background(const Args& a);
  Json Network(const Args& a);
  Json Screenshot(const Args& a);
  Json Quit(const Args& a);

  engine::GameObject& Find(const Args& a) const;
  Json Pointer(const Args& a, int phase);

  engine::Engine& engine_;
  std::map<std::string, Handler> handlers_;
  std::string rest_;     // the command line after its first word and the blank after that, as it came
  std::mutex logMutex_;  // the ads stand-in logs from its own thread
  std::vector<std::pair<engine::LogLevel, std::string>> log_;
  engine::Log::ListenerId listener_;
  SoundSource sounds_;
  bool quit_ = false;
};

}  // namespace app
