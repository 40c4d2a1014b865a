#include "text/TextDatabase.h"

#include "engine/core/Format.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"

namespace concent {

namespace {

// The same in both languages: the font the program draws with, and the project's own tools for the pictures
// and sounds. Each entry is a name line and an address line; a blank line separates entries.
constexpr const char* kCredit =
    "\n"
    "■アイコン\n"
    "・『Numbrook開発チーム』様\n"
    "　本作のコードで描画（外部素材なし）\n"
    "\n"
    "■フォント\n"
    "・「IPAフォント」様\n"
    "　https://moji.or.jp/ipafont/license/\n"
    "\n"
    "■サウンド\n"
    "・「Numbrook開発チーム」様\n"
    "　本作のツールで合成（外部素材なし）\n";

}  // namespace

void TextDatabase::Awake() {
  gamelib::InstanceHolder<TextDatabase>::SetInstance(this);
  Init();
}

void TextDatabase::Start() {
  // The shared settings store the language; a write there relabels every bound label.
  if (auto* info = gamelib::InstanceHolder<GameSharedInfo>::Instance())
    info->LanguageChanged().Subscribe([this](const engine::Unit&) { updateText_.OnNext({}); }).AddTo(Owned());
}

void TextDatabase::Add(std::string key, std::string english, std::string japanese) {
  textDatabase_.insert_or_assign(std::move(key), std::array{std::move(english), std::move(japanese)});
}

void TextDatabase::Init() {
  textTypeTable_ = {{Language::English, eLangType::EN}, {Language::Japanese, eLangType::JP}};

  Add("SYSTEM_OK", "OK", "OK");
  Add("SYSTEM_YES", "YES", "はい");
  Add("SYSTEM_NO", "NO", "いいえ");
  Add("GAME_TITLE", "Numbrook", "Numbrook");
  Add("SELECT_DIFFICULTY_p16", "16P", "16枚");
  Add("SELECT_DIFFICULTY_p26", "26P", "26枚");
  Add("SELECT_DIFFICULTY_p36", "36P", "36枚");
  Add("SELECT_DIFFICULTY_RANDOM", "Random", "ランダム");
  Add("SELECT_MODE_NORMAL", "1TIME", "1回");
  Add("SELECT_MODE_1MIN", "1MIN", "１分");
  Add("SELECT_MODE_3MIN", "3MIN", "３分");
  Add("SELECT_MODE_5MIN", "5MIN", "５分");
  Add("SELECT_MODE_TITLE", "GameMode", "ゲームモード");
  Add("SELECT_GAME_START", "Game Start", "ゲーム開始");
  Add("SELECT_DIFFICULTY_TITLE", "Difficulty", "難易度");
  Add("GAME_EXIT", "Do you want to exit a game?", "ゲームを終了しますか？");
  Add("RESULT_BASIC", "Basic Score", "基本スコア");
  Add("RESULT_CHAIN", "Chain Bonus", "チェインボーナス");
  Add("RESULT_PANEL", "Panel Clear Bonus", "パネルクリア");
  Add("RESULT_TOTAL", "Total Score", "トータルスコア");
  Add("RESULT_RETRY", "Retry", "リトライ");
  Add("CONFIG_LANG_TITLE", "Language", "言語");
  Add("CONFIG_CREDIT_TITLE", "Credit", "クレジット");
  Add("CONFIG_SOUND_TITLE", "Sound", "サウンド");
  Add("CONFIG_CREDIT", kCredit, kCredit);
  Add("STORE_LANG", "en", "jp");
  Add("TWEET_MSG", "{0} questions corrected!!\nLet's challenge together!!\n#Numbrook Ostrane\n{1}",
      "{0} 問正解!!\nみんなも挑戦してみてね。\n#Numbrook Ostrane\n{1}");
}

eLangType TextDatabase::GetType(int lang) const {
  auto it = textTypeTable_.find(lang);
  return it == textTypeTable_.end() ? eLangType::EN : it->second;
}

std::string TextDatabase::GetText(std::string_view key) const {
  auto it = textDatabase_.find(key);
  if (it == textDatabase_.end()) return {};
  // Read on every call, so a new language shows in the very next text asked for.
  auto* info = gamelib::InstanceHolder<GameSharedInfo>::Instance();
  eLangType column = info ? GetType(info->Lang()) : eLangType::EN;
  return it->second[static_cast<size_t>(column)];
}

std::string TextDatabase::GetText(eGameModeSelect mode) const {
  switch (mode) {
    case eGameModeSelect::NORMAL: return GetText("SELECT_MODE_NORMAL");
    case eGameModeSelect::MIN_1: return GetText("SELECT_MODE_1MIN");
    case eGameModeSelect::MIN_3: return GetText("SELECT_MODE_3MIN");
    case eGameModeSelect::MIN_5: return GetText("SELECT_MODE_5MIN");
  }
  return {};
}

std::string TextDatabase::GetText(eGameDifficulty difficulty) const {
  switch (difficulty) {
    case eGameDifficulty::EASY: return GetText("SELECT_DIFFICULTY_p16");
    case eGameDifficulty::NORMAL: return GetText("SELECT_DIFFICULTY_p26");
    case eGameDifficulty::HARD: return GetText("SELECT_DIFFICULTY_p36");
    case eGameDifficulty::RANDOM: return GetText("SELECT_DIFFICULTY_RANDOM");
  }
  return {};
}

std::string TextDatabase::GetTextTwitter(int score, std::string_view url) const {
  // One pass over the message, so braces inside the address stay as they are.
  return engine::Format(GetText("TWEET_MSG"), std::to_string(score), url);
}

}  // namespace concent
