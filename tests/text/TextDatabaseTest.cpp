/*
 * Checks the text table by writing a language into the shared settings, or by rebuilding the
 * engine with another device language, and reading texts back through the fixture's database. Some
 * tests compare single texts by key or by enum value. The others cut long texts into lines and
 * check the layout that a player sees. No step is run between a language write and the read after
 * it, so the table has to look up the language on each call.
 */
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TextFixture.h"

namespace text_test {
namespace {

using concent::eGameDifficulty;
using concent::eGameModeSelect;
using concent::eLangType;

// Language codes in the form both the device and the stored setting use. As a stored value,
// kUnknown means that no choice was made and the device decides, while kFrench is a choice that
// leads to English.
constexpr int kEnglish = 10, kFrench = 14, kJapanese = 22, kUnknown = 42;

// getline drops the line feeds, and one at the very end adds no empty line: "a\nb\n" gives two
// lines and "a\n\nb" gives three.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using TextDatabaseTest = TextFixture;

// The loop covers a real language without a translation as well as numbers outside the range,
// negative ones included; all must fall back to English.
TEST_F(TextDatabaseTest, GetTypeMapsOnlyEnglishAndJapanese) {
  EXPECT_EQ(database->GetType(kEnglish), eLangType::EN);
  EXPECT_EQ(database->GetType(kJapanese), eLangType::JP);
  for (int other : {0, kFrench, kUnknown, -1, 99}) EXPECT_EQ(database->GetType(other), eLangType::EN) << other;
}

// A stored language wins over the device, and only then is it mapped to a table: a Japanese device
// with French stored reads English, not Japanese.
TEST_F(TextDatabaseTest, GetTextFollowsTheLanguageInForce) {
  struct Case {
    int device;
    std::optional<int> stored;
    const char* key;
    const char* expected;
  } cases[] = {
      {kFrench, std::nullopt, "SYSTEM_YES", "YES"},
      {kUnknown, std::nullopt, "SYSTEM_NO", "NO"},
      {kJapanese, std::nullopt, "SYSTEM_NO", "いいえ"},
      {kEnglish, kJapanese, "SELECT_MODE_1MIN", "\uFF11分"},
      {kEnglish, kJapanese, "SELECT_MODE_5MIN", "\uFF15分"},
      {kEnglish, kJapanese, "SELECT_MODE_NORMAL", "1回"},
      {kEnglish, kJapanese, "SELECT_DIFFICULTY_p16", "16枚"},
      {kEnglish, kJapanese, "GAME_EXIT", "ゲームを終了しますか\uFF1F"},
      {kJapanese, kEnglish, "GAME_EXIT", "Do you want to exit a game?"},
      {kJapanese, kFrench, "RESULT_PANEL", "Panel Clear Bonus"},
      {kEnglish, std::nullopt, "STORE_LANG", "en"},
      {kJapanese, std::nullopt, "STORE_LANG", "jp"},
      {kEnglish, std::nullopt, "NO_SUCH_KEY", ""},
      {kJapanese, std::nullopt, "", ""},
  };
  for (const Case& c : cases) {
    // Restart deletes the settings file, so a language stored for one row can't reach the next. It
    // also replaces info and database, so neither pointer may be kept across rows.
    Restart(c.device, c.stored);
    EXPECT_EQ(database->GetText(c.key), c.expected) << c.key << " device " << c.device;
  }
  EXPECT_TRUE(logLines.empty()) << "an unknown key is not logged";
}

// The same database object answers all three calls, so a language remembered from the first call
// would fail here.
TEST_F(TextDatabaseTest, ALanguageWriteShowsInTheNextCall) {
  EXPECT_EQ(database->GetText("RESULT_RETRY"), "Retry");
  info->SetLang(kJapanese);
  EXPECT_EQ(database->GetText("RESULT_RETRY"), "リトライ");
  info->SetLang(kUnknown);
  EXPECT_EQ(database->GetText("RESULT_RETRY"), "Retry") << "back to the English device";
}

TEST_F(TextDatabaseTest, ModeAndDifficultyOverloadsNameTheirTabs) {
  info->SetLang(kJapanese);
  EXPECT_EQ(database->GetText(eGameModeSelect::NORMAL), "1回");
  EXPECT_EQ(database->GetText(eGameModeSelect::MIN_1), "\uFF11分");
  EXPECT_EQ(database->GetText(eGameModeSelect::MIN_3), "\uFF13分");
  EXPECT_EQ(database->GetText(eGameModeSelect::MIN_5), "\uFF15分");
  EXPECT_EQ(database->GetText(eGameDifficulty::EASY), "16枚");
  EXPECT_EQ(database->GetText(eGameDifficulty::NORMAL), "26枚");
  EXPECT_EQ(database->GetText(eGameDifficulty::HARD), "36枚");
  EXPECT_EQ(database->GetText(eGameDifficulty::RANDOM), "ランダム");
  // Values without a tab must give the empty text, as an unknown key does, and not read past the
  // known ones.
  EXPECT_EQ(database->GetText(static_cast<eGameModeSelect>(4)), "");
  EXPECT_EQ(database->GetText(static_cast<eGameDifficulty>(-1)), "");
  info->SetLang(kEnglish);
  EXPECT_EQ(database->GetText(eGameModeSelect::MIN_3), "3MIN");
  EXPECT_EQ(database->GetText(eGameDifficulty::HARD), "36P");
}

TEST_F(TextDatabaseTest, TweetMessageFillsScoreAndAddress) {
  // The address itself holds {0} and {1}. If the filling went over text it had already inserted,
  // x={0} would turn into x=12.
  const std::string url = "https://example.test/store?id={1}&x={0}";
  EXPECT_EQ(
      Lines(database->GetTextTwitter(12, url)),
      (std::vector<std::string>{"12 questions corrected!!", "Let's challenge together!!", "#Numbrook Ostrane", url}))
      << "the address is copied as it is, braces and all";
  info->SetLang(kJapanese);
  EXPECT_EQ(database->GetTextTwitter(-3, "u"), "-3 問正解!!\nみんなも挑戦してみてね。\n#Numbrook Ostrane\nu");
  // Eight characters are the seven digits and the space after them; with grouping they would read
  // "1,234,56".
  EXPECT_EQ(database->GetTextTwitter(1234567, "u").substr(0, 8), "1234567 ") << "plain decimal, no grouping";
}

// Headed sections of two-line entries, a blank line after each entry but the last, a line feed at each end.
TEST_F(TextDatabaseTest, CreditKeepsItsSectionsAndEntries) {
  const std::string credit = database->GetText("CONFIG_CREDIT");
  info->SetLang(kJapanese);
  EXPECT_EQ(database->GetText("CONFIG_CREDIT"), credit) << "the same in both languages";
  // front, back and substr(1) below need a text that isn't empty, and two characters make the
  // first and last line feeds separate ones.
  ASSERT_GE(credit.size(), 2u);
  EXPECT_EQ(credit.front(), '\n');
  EXPECT_EQ(credit.back(), '\n');

  // Without the leading line feed dropped, the first line would be empty and be taken for an
  // entry.
  std::vector<std::string> lines = Lines(credit.substr(1));
  std::vector<std::string> headings;
  size_t entries = 0;
  // The index moves by one line for a heading, and by two for an entry plus one for the blank line
  // after it.
  for (size_t i = 0; i < lines.size();) {
    if (lines[i].starts_with("■")) {
      headings.push_back(lines[i++]);
      continue;
    }
    // This has to stop the test, since lines[i + 1] is read next.
    ASSERT_LT(i + 1, lines.size()) << "an entry has two lines";
    EXPECT_TRUE(lines[i].starts_with("・") && lines[i].ends_with("様")) << lines[i];
    // The wide space takes three bytes in UTF-8, so a size above 3 means that some text follows
    // it.
    EXPECT_TRUE(lines[i + 1].starts_with("\u3000") && lines[i + 1].size() > 3) << lines[i + 1];
    ++entries;
    i += 2;
    // The last entry ends the list here, because Lines gives no empty line for the closing line
    // feed.
    if (i < lines.size()) {
      EXPECT_EQ(lines[i], "") << "a blank line follows entry " << entries;
      ++i;
    }
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"■アイコン", "■フォント", "■サウンド"}));
  EXPECT_EQ(entries, 3u);
  EXPECT_NE(credit.find("・「IPAフォント」様"), std::string::npos) << "the font that draws every text";
}

// A new player reads the shooter's counters by their captions: its how-to-play gives each one a line of its own,
// starting with the caption as the screen shows it, in either language.
TEST_F(TextDatabaseTest, TheShootersHelpExplainsEachCounterByItsCaption) {
  for (int lang : {kEnglish, kJapanese}) {
    info->SetLang(lang);
    const std::vector<std::string> help = Lines(database->GetText("HELP_SHOOTER"));
    for (const char* caption : {"SHOOTER_NORMA", "SHOOTER_CASTLE", "SHOOTER_SHOT", "SHOOTER_RANGE"}) {
      const std::string shown = database->GetText(caption);
      const bool explained = std::any_of(help.begin(), help.end(), [&](const std::string& line) {
        // rfind from position 0 matches at the start of the line only. The colon or space after
        // the caption keeps a longer word that merely begins with it from counting.
        return line.rfind(shown + ":", 0) == 0 || line.rfind(shown + " ", 0) == 0;
      });
      EXPECT_TRUE(explained) << caption << " (" << shown << ") in language " << lang;
    }
  }
}

}  // namespace
}  // namespace text_test
