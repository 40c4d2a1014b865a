#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "app/GameTable.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"
#include "frame/Scene.h"
#include "text/TextDatabase.h"
#include "text/UILocalizeText.h"

namespace {

// A run of three Latin letters or more: an English word rather than a number, a symbol or a unit.
bool HasLatinWord(const std::string& text) {
  int run = 0;
  for (unsigned char c : text) {
    run = std::isalpha(c) ? run + 1 : 0;
    if (run >= 3) return true;
  }
  return false;
}

// Every screen of the program built in Japanese, with each game in the game slot: no caption, banner or button a
// player reads stays English.
class ScreenLanguageTest : public testing_support::AppFixture, public testing::WithParamInterface<std::string> {
 protected:
  ScreenLanguageTest() {
    startGame = GetParam();
    startLanguage = 22;
  }
  void Walk(const engine::GameObject& o, const std::string& path,
            const std::function<void(const engine::GameObject&, const std::string&)>& visit) {
    visit(o, path);
    for (auto& child : o.Children()) Walk(*child, path + "/" + child->Name(), visit);
  }
  concent::TextDatabase& Table() { return *gamelib::InstanceHolder<concent::TextDatabase>::Instance(); }
  std::string English(const std::string& key) {
    Info().SetLang(10);
    std::string text = Table().GetText(key);
    Info().SetLang(22);
    return text;
  }
};

TEST_P(ScreenLanguageTest, EveryBoundLabelHasItsOwnJapaneseText) {
  // Names and units that read the same in both languages.
  const std::set<std::string> same = {"GAME_TITLE",    "SYSTEM_OK",     "CONFIG_BGM",
                                      "PUZZLE_SIZE_3", "PUZZLE_SIZE_4", "PUZZLE_SIZE_5"};
  int bound = 0;
  Walk(world().Root(), "", [&](const engine::GameObject& o, const std::string& path) {
    auto* localized = o.GetComponent<concent::UILocalizeText>();
    if (!localized) return;
    ++bound;
    const std::string japanese = Table().GetText(localized->key);
    EXPECT_FALSE(japanese.empty()) << path << ": " << localized->key;
    if (!same.count(localized->key)) {
      EXPECT_NE(japanese, English(localized->key)) << path << ": " << localized->key;
    }
  });
  EXPECT_GT(bound, 30);
}

TEST_P(ScreenLanguageTest, NoUnboundLabelCarriesEnglishWords) {
  // Brand and language names are not translated; the ads and web view stand-ins draw their own chrome, as the
  // outside components they stand in for would.
  const std::set<std::string> names = {"Twitter", "Facebook", "LINE", "Instagram", "English", "Numbrook"};
  Walk(world().Root(), "", [&](const engine::GameObject& o, const std::string& path) {
    auto* text = o.GetComponent<engine::Text>();
    if (!text || o.GetComponent<concent::UILocalizeText>()) return;
    for (const char* chrome : {"/AdBanner", "/AdFullScreen", "/InAppWebview"})
      if (path.find(chrome) != std::string::npos) return;
    if (!HasLatinWord(text->text) || names.count(text->text)) return;
    ADD_FAILURE() << path << " shows \"" << text->text << "\" in Japanese";
  });
}

// The frame that first shows a screen draws its labels in the player's language already, not the layout's
// English placeholders that a label's start would replace a frame later.
TEST_P(ScreenLanguageTest, TheFirstFrameOfEachScreenIsDrawnInJapanese) {
  for (game::eSceneType type :
       {game::eSceneType::SELECT, game::eSceneType::GAME, game::eSceneType::CONFIG, game::eSceneType::TITLE}) {
    const engine::GameObject& screen = Manager().GetScene(type)->gameObject();
    Manager().ChangeScene(type);
    for (int i = 0; i < 60 && !screen.ActiveInHierarchy(); ++i) Step();
    ASSERT_TRUE(screen.ActiveInHierarchy()) << screen.Name();
    int checked = 0;
    Walk(screen, screen.Name(), [&](const engine::GameObject& o, const std::string& path) {
      auto* localized = o.GetComponent<concent::UILocalizeText>();
      auto* text = o.GetComponent<engine::Text>();
      if (!localized || !text || !o.ActiveInHierarchy()) return;
      ++checked;
      EXPECT_EQ(text->text, Table().GetText(localized->key)) << path;
    });
    EXPECT_GT(checked, 0) << screen.Name();
  }
}

// What the table names for the game but no screen binds before the game is picked: its note and its help.
TEST_P(ScreenLanguageTest, TheGamesOwnTextsHaveTheirOwnJapanese) {
  const app::GameEntry* game = app::GameTable::Find(GetParam());
  ASSERT_NE(game, nullptr);
  for (std::string_view key : {game->kind.labelKey, game->kind.noteKey, game->kind.helpKey}) {
    SCOPED_TRACE(std::string(key));
    const std::string japanese = Table().GetText(key);
    EXPECT_FALSE(japanese.empty());
    EXPECT_NE(japanese, English(std::string(key)));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ScreenLanguageTest, testing::ValuesIn(app::GameTable::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
