#pragma once

#include <SDL_ttf.h>

#include <future>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The Japanese-capable system font, opened once per pixel size and weight that is drawn. Fontconfig's search
// for it runs on a thread of its own from construction on, so that a program can open its window meanwhile;
// the first Get or File takes its answer (and says then, once, when there is no font).
class FontLibrary {
 public:
  // Where the font the game asks for (and, last, one that covers at least Latin text) lies when installed
  // from Debian's packages; tried one by one when fontconfig finds no font at all.
  static const std::vector<std::string>& KnownFiles();

  // `pattern` is a fontconfig pattern. The default prefers the proportional IPA P Gothic (its monospaced
  // sibling spaces Latin text too widely) and otherwise takes any font that covers Japanese.
  explicit FontLibrary(std::string pattern = "IPAPGothic:lang=ja", std::vector<std::string> fallbacks = KnownFiles());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when no font could be found or opened (logged once).
  TTF_Font* Get(int pixelSize, bool bold);
  const std::string& File();

 private:
  static std::string FindFile(const std::string& pattern);
  static bool Opens(const std::string& file);
  // Takes the search's answer, or the first fallback that opens.
  void Choose();

  bool ready_ = false;
  std::string pattern_;
  std::vector<std::string> fallbacks_;
  std::future<std::string> search_;  // valid until Choose
  std::string file_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
