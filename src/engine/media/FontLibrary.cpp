/*
 * Finds one font file in the background and opens it per size and weight on demand. The
 * constructor starts the search; the first Get or File waits for its answer, tests it and
 * otherwise goes through the fallbacks in order. The chosen path and the opened fonts then stay
 * until the destructor, which closes what Get handed out.
 */
#include "engine/media/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& FontLibrary::KnownFiles() {
  static const std::vector<std::string> files = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return files;
}

FontLibrary::FontLibrary(std::string pattern, std::vector<std::string> fallbacks)
    : pattern_(std::move(pattern)), fallbacks_(std::move(fallbacks)) {
  if (TTF_Init() != 0) {
    Log::ErrorFormat("text: SDL_ttf could not start: {0}", TTF_GetError());
    return;
  }
  ready_ = true;
  // FindFile is static and gets its own copy of the pattern, so the search thread shares nothing
  // with this object.
  search_ = std::async(std::launch::async, &FontLibrary::FindFile, pattern_);
}

// Without a font the screen stays blank, so its absence is said once, with everything that was tried. The
// fonts are opened here, on the caller's thread: FreeType opens faces one thread at a time.
void FontLibrary::Choose() {
  // get() leaves the future invalid, so the choice is made once; when SDL_ttf did not start there
  // is no search to take.
  if (!search_.valid()) return;
  std::string matched = search_.get();
  if (Opens(matched)) {
    file_ = matched;
    return;
  }
  std::string tried = "fontconfig '" + pattern_ + "'" + (matched.empty() ? "" : " (" + matched + ")");
  for (const std::string& file : fallbacks_) {
    if (Opens(file)) {
      file_ = file;
      Log::WarningFormat("text: no font found (tried {0}); drawing text with {1}", tried, file_);
      return;
    }
    tried += ", " + file;
  }
  Log::ErrorFormat("text: no font found (tried {0}); text will not be drawn", tried);
}

const std::string& FontLibrary::File() {
  Choose();
  return file_;
}

FontLibrary::~FontLibrary() {
  if (search_.valid()) search_.wait();
  // Fonts must be closed before TTF_Quit, which is called only to match a TTF_Init that worked.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  if (!ready_ || File().empty()) return nullptr;
  // The null goes in first and stays if opening fails, so a failed size and weight is neither
  // tried nor logged again.
  auto [it, added] = fonts_.try_emplace({pixelSize, bold}, nullptr);
  if (!added) return it->second;
  it->second = TTF_OpenFont(file_.c_str(), pixelSize);
  if (!it->second) {
    Log::ErrorFormat("text: cannot open font {0} at {1} px: {2}", file_, pixelSize, TTF_GetError());
  } else if (bold) {
    TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
  }
  return it->second;
}

// A trial opening, since fontconfig may name a file that SDL_ttf can't read.
bool FontLibrary::Opens(const std::string& file) {
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), 12);
  if (font) TTF_CloseFont(font);
  return font != nullptr;
}

std::string FontLibrary::FindFile(const std::string& pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
      FcChar8* path = nullptr;
      // path belongs to match, so it is copied into file before match is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return file;
}

}  // namespace engine
