/*
 * Checks the table's texts against the font that the engine's library picks. One test decodes each
 * listed text into code points and asks the font for a glyph of each. The other wraps the quiz
 * help at many panel widths and looks for its example expressions whole on one line. Both go
 * through English and Japanese by writing the language to the shared settings before reading.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/LineBreaker.h"

namespace text_test {
namespace {

// The code points of a UTF-8 string; an ill-formed byte gives U+FFFD.
std::vector<char32_t> CodePoints(const std::string& s) {
  // For example, the bytes E3 81 82 have a three-byte lead: E3 & 0F gives 3, adding 81 gives C1,
  // and adding 82 gives U+3042.
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte tell the length: 110 for two bytes, 1110 for three, 11110 for
    // four. A continuation byte can't start a character and gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A character cut off by the end of the string is caught here too, so the loop below can't
    // read past it. Moving on by one byte lets decoding resume at the next lead byte.
    if (n == 0 || i + n > s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? b : b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The glyph test sees only the keys listed here, so a key added to the table needs a line here as
// well.
const char* const kKeys[] = {"SYSTEM_OK",
                             "SYSTEM_YES",
                             "SYSTEM_NO",
                             "GAME_TITLE",
                             "SELECT_DIFFICULTY_p16",
                             "SELECT_DIFFICULTY_p26",
                             "SELECT_DIFFICULTY_p36",
                             "SELECT_DIFFICULTY_RANDOM",
                             "SELECT_MODE_NORMAL",
                             "SELECT_MODE_1MIN",
                             "SELECT_MODE_3MIN",
                             "SELECT_MODE_5MIN",
                             "SELECT_MODE_TITLE",
                             "SELECT_GAME_START",
                             "SELECT_DIFFICULTY_TITLE",
                             "GAME_EXIT",
                             "RESULT_BASIC",
                             "RESULT_CHAIN",
                             "RESULT_PANEL",
                             "RESULT_TOTAL",
                             "RESULT_RETRY",
                             "CONFIG_LANG_TITLE",
                             "CONFIG_CREDIT_TITLE",
                             "CONFIG_SOUND_TITLE",
                             "CONFIG_CREDIT",
                             "STORE_LANG",
                             "TWEET_MSG",
                             "HELP_QUIZ",
                             "HELP_CARDS",
                             "HELP_PUZZLE",
                             "HELP_SHOOTER",
                             "SHOOTER_CASTLE",
                             "SHOOTER_SHOT",
                             "SHOOTER_NORMA",
                             "SHOOTER_RANGE",
                             "SHOOTER_HITS",
                             "SHOOTER_DESTROYED",
                             "SHOOTER_CLEAR",
                             "SHOOTER_LOST"};

using TextGlyphTest = TextFixture;

// A missing glyph would draw as an empty box, so every character of the table must be in the font.
TEST_F(TextGlyphTest, TheProgramsFontDrawsEveryCharacterOfTheTable) {
  engine::FontLibrary fonts;
  EXPECT_NE(fonts.File().find("ipagp"), std::string::npos)
      << "the proportional IPA font is preferred: " << fonts.File();
  TTF_Font* font = fonts.Get(48, false);
  // Stops the test, since the glyph calls below need a font.
  ASSERT_NE(font, nullptr);
  for (int lang : {10, 22}) {
    info->SetLang(lang);
    for (const char* key : kKeys) {
      std::string text = database->GetText(key);
      // An empty text would pass the glyph loop without checking anything, so a key that the table
      // lacks has to fail here.
      EXPECT_FALSE(text.empty()) << key << " in language " << lang;
      for (char32_t cp : CodePoints(text)) {
        // A line feed breaks the line and is never drawn, so the font needs no glyph for it.
        if (cp == U'\n') continue;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << key << ": U+" << std::hex << static_cast<unsigned>(cp);
      }
    }
  }
}

// Spaces of either kind read the same to a player.
std::string PlainSpaces(std::string s) {
  // The no-break space is two bytes in UTF-8, hence the 2. Each pass removes one, so the search
  // ends.
  for (size_t at; (at = s.find("\u00a0")) != std::string::npos;) s.replace(at, 2, " ");
  return s;
}

// The quiz's how-to-play shows its examples as the round does: an expression cut over two lines reads as two
// halves, so wherever the panel wraps, each example stays whole on one line.
TEST_F(TextGlyphTest, TheQuizHelpKeepsEachExampleExpressionOnOneLine) {
  engine::FontLibrary fonts;
  TTF_Font* font = fonts.Get(48, false);
  ASSERT_NE(font, nullptr);
  for (int lang : {10, 22}) {
    info->SetLang(lang);
    const std::string help = database->GetText("HELP_QUIZ");
    for (const std::string example : {"37 ? 5 = 7", "37 / 5"}) {
      // Makes sure the example is in the help at all; otherwise a reworded help would be reported
      // as a split at each width.
      ASSERT_NE(PlainSpaces(help).find(example), std::string::npos) << example << " in language " << lang;
      // Steps of 10 from 400 to 1000 try 61 widths for each example and language, so a break that
      // falls badly at only a few widths still shows up.
      for (int width = 400; width <= 1000; width += 10) {
        // The help is broken with its own spaces, and they are evened out only for the comparison.
        // Replacing them first would wrap a different text from the one players see.
        const auto lines = engine::LineBreaker::Break(font, help, width);
        const bool whole = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
          return PlainSpaces(line).find(example) != std::string::npos;
        });
        EXPECT_TRUE(whole) << example << " split at width " << width << " in language " << lang;
      }
    }
  }
}

}  // namespace
}  // namespace text_test
