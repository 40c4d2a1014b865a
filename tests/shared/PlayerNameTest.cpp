/*
 * Checks how a typed or stored player name is cleaned, which name is used when there is none, and
 * how both work with the settings. Cleaning happens when a name is stored and again when it is
 * read, so a settings file edited by hand is covered too. An empty result leads to the default,
 * taken from the first usable login name or else "Player".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/SettingsStore.h"
#include "shared/PlayerName.h"
#include "shared/PrefKeys.h"
#include "support/ScratchDir.h"

namespace {

using concent::PlayerName;

TEST(PlayerNameClean, KeepsAnyScriptAndDropsWhatWouldBreakALine) {
  struct Case {
    const char* raw;
    const char* kept;
  };
  // The limit is 16 characters, not bytes, so three-byte and four-byte letters are never split.
  // Ends are trimmed again after the cut: "fifteen chars.. x" is cut to 16 with a space last,
  // leaving 15. Only the escape byte of a colour code goes, so "[31m" stays. Invalid bytes become
  // U+FFFD one by one, two for \xc0\xaf, but a sequence cut short, such as \xe3\x81, becomes a
  // single one.
  const Case cases[] = {
      {"Ann", "Ann"},
      {"  Ann Lee \t", "Ann Lee"},
      {"\u3000山田\u3000", "山田"},  // ideographic spaces an input method types
      {"\u00a0Zoë\u2003", "Zoë"},
      {"A\nB\rC\tD\x1b[31mE\x7f", "ABCD[31mE"},
      {"one\u2028two\u0085three", "onetwothree"},
      {"1234567890abcdefXYZ", "1234567890abcdef"},
      {"あいうえおかきくけこさしすせそたちつ", "あいうえおかきくけこさしすせそた"},  // 16 characters, 48 bytes
      {"🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂",
       "🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂"},
      {"fifteen chars.. x", "fifteen chars.."},  // the cut leaves a space at the end: trimmed too
      {"bad\xff"
       "byte",
       "bad\uFFFDbyte"},
      {"cut \xe3\x81", "cut \uFFFD"},
      {"overlong \xc0\xaf", "overlong \uFFFD\uFFFD"},
      {"surrogate \xed\xa0\x80", "surrogate \uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"", ""},
      {" \t\n\u3000 ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerName::Clean(c.raw), c.kept) << c.raw;
    // Names are cleaned both when stored and when read. If a second pass changed anything, a
    // player would get back another name than the one saved.
    EXPECT_EQ(PlayerName::Clean(PlayerName::Clean(c.raw)), c.kept) << "cleaning twice changes nothing: " << c.raw;
  }
}

TEST(PlayerNameDefault, IsTheFirstLoginThatCleansToANameElsePlayer) {
  EXPECT_EQ(PlayerName::DefaultFrom({"ann", "bob", "cy"}), "ann");
  // Null and empty candidates are skipped, and the chosen one is cleaned, so " bob " gives "bob".
  EXPECT_EQ(PlayerName::DefaultFrom({nullptr, "", " bob ", "cy"}), "bob");
  EXPECT_EQ(PlayerName::DefaultFrom({"\t", nullptr, "cy"}), "cy");
  EXPECT_EQ(PlayerName::DefaultFrom({"a-very-long-login-name"}), "a-very-long-logi");
  EXPECT_EQ(PlayerName::DefaultFrom({nullptr, "", "\n"}), "Player");
  // The real default depends on the machine, so only its not being empty can be checked.
  EXPECT_FALSE(PlayerName::Default().empty());
}

TEST(PlayerNameStore, KeepsTheCleanedNameAndFallsBackToTheDefaultWhenEmpty) {
  // Declared before the settings, so the folder outlives the store that keeps its file there.
  testing_support::ScratchDir scratch("player-name");
  engine::SettingsStore settings((scratch.path() / "settings").string());
  EXPECT_EQ(PlayerName::Current(settings), PlayerName::Default());
  EXPECT_EQ(PlayerName::Store(settings, "  Ann\n "), "Ann");
  EXPECT_EQ(settings.GetString(concent::PrefKeys::PLAYER_NAME, ""), "Ann");
  EXPECT_EQ(PlayerName::Current(settings), "Ann");
  EXPECT_EQ(PlayerName::Store(settings, " \t "), PlayerName::Default());
  // The empty text itself is stored, not the default name, so the default is worked out anew at
  // each read.
  EXPECT_EQ(settings.GetString(concent::PrefKeys::PLAYER_NAME, "absent"), "");
  // Writes past Store to imitate an edited file. Reading drops the tab and cuts at 16 characters,
  // which ends at the "f" of "far".
  settings.SetString(concent::PrefKeys::PLAYER_NAME, "edited\tby hand, far too long");
  EXPECT_EQ(PlayerName::Current(settings), "editedby hand, f") << "a stored name is cleaned when read";
}

}  // namespace
