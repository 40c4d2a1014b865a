#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/QuitSignals.h"
#include "engine/streams/Subject.h"

namespace engine {

// What the game asks of the device: its language, whether it is in the background, the network, links.
class AppServices {
 public:
  static constexpr int kLanguageUnknown = 42;

  // Hands a checked link to the machine (the backend); false when nothing could be started to open it.
  using UrlOpener = std::function<bool(const std::string& url)>;

  explicit AppServices(UrlOpener opener) : opener_(std::move(opener)) {}

  int SystemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(int language) { systemLanguage_ = language; }
  // The language number of a locale name such as "fr_FR.UTF-8"; Unknown when it names none.
  static int LanguageFromLocale(const std::string& locale);
  // From LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the first that is set).
  static int LanguageFromEnvironment();

  bool InBackground() const { return background_; }
  void SetBackground(bool background);
  // Raised with true when the app goes to the background, false when it comes back.
  Subject<bool>& BackgroundChanged() { return backgroundChanged_; }

  bool NetworkReachable() const { return reachable_; }
  void SetNetworkReachable(bool reachable) { reachable_ = reachable; }

  // Opens a link in the browser or its app through the opener. Only http, https and the share apps' schemes
  // are let through, and each one let through is recorded, whether it opened or not.
  void OpenUrl(const std::string& url);
  std::vector<std::string> TakeOpenedUrls();
  // Raised with the address when no program could be started to open it (no browser on this desktop).
  Subject<std::string>& OpenFailed() { return openFailed_; }
  static bool AllowedUrl(const std::string& url);

  void Quit() { quit_ = true; }
  // Asked for by the game, the window's close or a quit signal (QuitSignals).
  bool QuitRequested() const { return quit_ || QuitSignals::Caught() != 0; }
  // Something the player should know was lost on the way out (scores not stored): the exit code is 1.
  void FailExit() { exitFailed_ = true; }
  bool ExitFailed() const { return exitFailed_; }

 private:
  UrlOpener opener_;
  int systemLanguage_ = kLanguageUnknown;
  bool background_ = false;
  bool reachable_ = true;
  bool quit_ = false;
  bool exitFailed_ = false;
  std::vector<std::string> opened_;
  Subject<bool> backgroundChanged_;
  Subject<std::string> openFailed_;
};

}  // namespace engine
