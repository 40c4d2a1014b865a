/*
 * Checks that dumped JSON strings and object keys come out as valid UTF-8 for the malformed inputs
 * listed, with each bad byte replaced by its own U+FFFD (EF BF BD).
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Json.h"

namespace {

std::string Quoted(const std::string& text) { return app::Json(text).Dump(); }

TEST(Json, StringsAreAlwaysValidUtf8) {
  struct Case {
    const char* name;
    std::string in, out;
  };
  const Case cases[] = {
      {"ascii and escapes", "a\"b\\\n\x01", "\"a\\\"b\\\\\\n\\u0001\""},
      {"two, three and four byte forms kept", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
       "\"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\""},
      {"stray continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
      {"lead byte cut off at the end", "a\xE6\x97", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"overlong three byte form", "\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"surrogate half", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"0xFF", "\xFF", "\"\xEF\xBF\xBD\""},
  };
  // A cut-off E6 97 gives two replacements and F4 90 80 80 gives four, since the count follows the
  // bad bytes, not the character they were meant to form.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Quoted(c.in), c.out);
  }
}

TEST(Json, ObjectKeysAreCleanedToo) {
  EXPECT_EQ(app::Json::MakeObject().Set("k\xFE", 1).Dump(), "{\"k\xEF\xBF\xBD\":1}");
}

}  // namespace
