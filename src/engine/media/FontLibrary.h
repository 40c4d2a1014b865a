#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The Japanese-capable system font, opened once per pixel size and weight that is drawn.
class FontLibrary {
 public:
  // Where the font the game asks for (and, last, one that covers at least Latin text) lies when installed
  // from Debian's packages; tried one by one when fontconfig finds no font at all.
  static const std::vector<std::string>& KnownFiles();

  // `pattern` is a fontconfig pattern. The default prefers the proportional IPA P Gothic (its monospaced
  // sibling spaces Latin text too widely) and otherwise takes any font that covers Japanese.
  explicit FontLibrary(const std::string& pattern = "IPAPGothic:lang=ja",
                       const std::vector<std::string>& fallbacks = KnownFiles());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when no font could be found or opened (logged once).
  TTF_Font* Get(int pixelSize, bool bold);
  const std::string& File() const { return file_; }

 private:
  static std::string FindFile(const std::string& pattern);
  static bool Opens(const std::string& file);

  bool ready_ = false;
  std::string file_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
