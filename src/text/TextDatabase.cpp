/*
 * Holds the game's texts in English and Japanese under string keys and returns the one for the
 * player's current language. Awake publishes the instance and fills the table; Start then passes
 * each language change on through updateText_, so that labels can ask for their text again. Texts
 * for a mode, a difficulty or the share message go through the same key lookup. A key that is not
 * in the table gives an empty string, so a mistyped key shows up as a blank label and not as an
 * error.
 */
#include "text/TextDatabase.h"

#include "engine/core/Format.h"
#include "library/InstanceHolder.h"
#include "shared/DifficultyFacts.h"
#include "shared/GameSharedInfo.h"
#include "shared/ModeFacts.h"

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

// The same credits for a reader of English, in the same three sections.
constexpr const char* kCreditEnglish =
    "\n"
    "■ Icons\n"
    "・The Numbrook team\n"
    "　drawn by the game's own code (no outside art)\n"
    "\n"
    "■ Font\n"
    "・IPA Fonts\n"
    "　https://moji.or.jp/ipafont/license/\n"
    "\n"
    "■ Sound\n"
    "・The Numbrook team\n"
    "　made by the game's own tools (no outside recordings)\n";

}  // namespace

// Lookups answer from the table alone and return empty strings until Init has run.
void TextDatabase::Awake() {
  gamelib::InstanceHolder<TextDatabase>::SetInstance(this);
  Init();
}

// If there is no GameSharedInfo instance at this moment, nothing is subscribed and updateText_
// does not report later language changes. GetText does not depend on this, as it looks the
// instance up itself. The subscription goes to Owned() because its lambda holds `this` and must
// not outlive it.
void TextDatabase::Start() {
  // The shared settings store the language; a write there relabels every bound label.
  if (auto* info = gamelib::InstanceHolder<GameSharedInfo>::Instance())
    info->LanguageChanged().Subscribe([this](const engine::Unit&) { updateText_.OnNext({}); }).AddTo(Owned());
}

// English goes into slot 0 and Japanese into slot 1; GetText uses the eLangType value as the
// index, so the order of the pair must match that enum. A repeated key silently replaces the
// earlier pair, so the last Add wins.
void TextDatabase::Add(std::string key, std::string english, std::string japanese) {
  textDatabase_.insert_or_assign(std::move(key), std::array{std::move(english), std::move(japanese)});
}

void TextDatabase::Init() {
  // Links the language number kept in the settings to a column of the table. Another language
  // would need an entry here, an eLangType value and a third text in every Add.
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
  Add("SELECT_GAME_TITLE", "Game", "ゲーム");
  Add("SELECT_GAME_QUIZ", "Quiz", "計算");
  Add("SELECT_GAME_CARDS", "Cards", "カード");
  Add("SELECT_GAME_PUZZLE", "Puzzle", "パズル");
  Add("SELECT_GAME_SHOOTER", "Shooter", "射撃");
  // These notes state rules that are kept elsewhere, such as the 60-second round, so a change to a
  // game's choices or length must be made here too.
  Add("SELECT_GAME_NOTE_QUIZ", "The quiz ignores these choices: a round is 60 seconds.",
      "計算クイズは難易度とモードを使いません。1回60秒です。");
  Add("SELECT_GAME_NOTE_CARDS", "The card game uses both difficulty and mode.",
      "カードゲームは難易度とモードの両方を使います。");
  Add("SELECT_GAME_NOTE_PUZZLE", "The puzzle takes its own choices: the board's size and what its pieces show.",
      "パズルは難易度とモードのかわりに、盤の大きさと絵柄を選びます。");
  Add("SELECT_GAME_NOTE_SHOOTER", "The shooter ignores difficulty and mode.",
      "射撃ゲームは難易度とモードを使いません。");
  Add("GAME_EXIT", "Do you want to exit a game?", "ゲームを終了しますか？");
  Add("RESULT_BASIC", "Basic Score", "基本スコア");
  Add("RESULT_CHAIN", "Chain Bonus", "チェインボーナス");
  Add("RESULT_PANEL", "Panel Clear Bonus", "パネルクリア");
  Add("RESULT_TOTAL", "Total Score", "トータルスコア");
  Add("RESULT_RETRY", "Retry", "リトライ");
  Add("CONFIG_LANG_TITLE", "Language", "言語");
  Add("CONFIG_CREDIT_TITLE", "Credit", "クレジット");
  Add("CONFIG_SOUND_TITLE", "Sound", "サウンド");
  // Both columns hold the Japanese credits here; CONFIG_CREDIT_TEXT is the entry with an English
  // column.
  Add("CONFIG_CREDIT", kCredit, kCredit);
  // The language itself as a short code, so it can be read through GetText like any other text.
  Add("STORE_LANG", "en", "jp");
  // GetTextTwitter puts the score in {0} and the address in {1}. Both columns need both marks:
  // with a score of 12 the English text opens "12 questions corrected!!".
  Add("TWEET_MSG", "{0} questions corrected!!\nLet's challenge together!!\n#Numbrook Ostrane\n{1}",
      "{0} 問正解!!\nみんなも挑戦してみてね。\n#Numbrook Ostrane\n{1}");
  // The groups share one table, so a key used again in one of them would replace an entry made
  // above.
  AddScreenTexts();
  AddStatsTexts();
  AddPracticeTexts();
}

void TextDatabase::AddScreenTexts() {
  Add("CONFIG_CREDIT_TEXT", kCreditEnglish, kCredit);
  Add("CONFIG_BGM", "BGM", "BGM");
  Add("CONFIG_SE", "SE", "効果音");
  Add("CONFIG_PLAYER_TITLE", "Player name", "プレイヤー名");
  Add("TITLE_TAP_TO_START", "TAP TO START", "タップしてスタート");
  Add("TITLE_PRIVACY_POLICY", "Privacy Policy", "プライバシーポリシー");
  Add("FOOTER_TITLE", "TITLE", "タイトル");
  Add("FOOTER_MODE", "MODE", "モード");
  Add("FOOTER_RANK", "RANK", "ランキング");
  Add("FOOTER_CONFIG", "CONFIG", "設定");
  Add("GAME_TIME", "TIME", "タイム");
  Add("GAME_SCORE", "SCORE", "スコア");
  Add("GAME_READY", "READY?", "準備はいい？");
  Add("GAME_START", "START!", "スタート！");
  Add("GAME_FINISH", "FINISH!", "終了！");
  Add("GAME_PAUSE", "PAUSE", "一時停止");
  // The triangle is part of the text, not a picture, so the font that draws the label must contain
  // it.
  Add("GAME_RESUME", "\u25b6  RESUME", "\u25b6  再開");
  Add("CARDS_CHAIN_BREAK", "CHAIN BREAK", "チェイン終了");
  Add("RESULT_CORRECT", "CORRECT", "正解数");
  Add("RESULT_REVIEW", "\u2605 Review", "\u2605 レビュー");
  Add("PUZZLE_TITLE", "SLIDE PUZZLE", "スライドパズル");
  Add("PUZZLE_MOVES", "MOVES", "手数");
  Add("PUZZLE_HINT", "SLIDE A PIECE INTO THE GAP", "ピースを空いたマスへ動かそう");
  Add("PUZZLE_CLEAR", "CLEAR!", "クリア！");
  Add("PUZZLE_RETRY", "RETRY", "リトライ");
  Add("PUZZLE_UNDO", "UNDO", "一手戻す");
  Add("PUZZLE_PEEK", "PEEK", "見本");
  Add("PUZZLE_SIZE_TITLE", "Board", "盤の大きさ");
  // The sizes read the same in both languages, yet both columns are filled: GetText does not fall
  // back to English when the Japanese text is empty.
  Add("PUZZLE_SIZE_3", "3 × 3", "3 × 3");
  Add("PUZZLE_SIZE_4", "4 × 4", "4 × 4");
  Add("PUZZLE_SIZE_5", "5 × 5", "5 × 5");
  Add("PUZZLE_FACE_TITLE", "Pieces", "絵柄");
  Add("PUZZLE_FACE_LAKE", "Lake", "湖");
  Add("PUZZLE_FACE_NIGHT", "Night", "夜の町");
  Add("PUZZLE_FACE_NUMBERS", "1 2 3", "数字");
  // The results of every game: the New best mark and the card and puzzle rounds' lines.
  Add("RESULT_NEW_BEST", "New best!", "ベスト更新！");
  Add("RESULT_PREVIOUS_BEST", "Previous best", "前のベスト");
  Add("RESULT_PAIRS", "Pairs", "ペア");
  Add("RESULT_MAX_CHAIN", "Best chain", "最大チェイン");
  Add("RESULT_MISSES", "Misses", "ミス");
  Add("RESULT_TIME", "Time", "タイム");
  Add("RESULT_BOARD_CLEAR", "BOARD CLEAR!", "ボードクリア！");
  Add("LEADERBOARD_TITLE", "Leaderboard", "ランキング");
  Add("SYSTEM_CLOSE", "Close", "閉じる");
  Add("LEADERBOARD_EMPTY", "No scores yet", "まだスコアがありません");
  Add("LEADERBOARD_BUSY", "Busy elsewhere: showing the scores read last",
      "使用中のため、前回読み込んだスコアを表示しています");
  Add("LEADERBOARD_SHARED", "Earlier scores of every game", "以前の全ゲームのスコア");
  Add("SHOOTER_CASTLE", "CASTLE", "城");
  Add("SHOOTER_SHOT", "SHOT", "弾");
  Add("SHOOTER_NORMA", "NORMA", "ノルマ");
  Add("SHOOTER_RANGE", "RANGE", "範囲");
  Add("SHOOTER_HITS", "HITS", "ヒット数");
  Add("SHOOTER_DESTROYED", "ENEMIES DESTROYED", "撃墜数");
  Add("SHOOTER_CLEAR", "STAGE CLEAR", "ステージクリア");
  Add("SHOOTER_LOST", "CASTLE LOST", "城が落ちた");
  Add("SHOOTER_SCRIPT_FAILED", "The stage script did not load:", "ステージのスクリプトを読み込めませんでした:");
  Add("SHOOTER_ALL_CLEAR", "ALL STAGES CLEARED", "全ステージクリア");
  Add("SHOOTER_NEXT", "NEXT", "つぎへ");
  Add("SHOOTER_STAGE", "STAGE", "ステージ");
  Add("SHOOTER_PICK", "SELECT STAGE", "ステージをえらぶ");
  Add("HELP_TITLE", "How to play", "遊び方");
  // The examples are joined by no-break spaces: an expression split across two lines no longer reads as one.
  Add("HELP_QUIZ",
      "Tap the operator that makes the equation true: 37\u00a0?\u00a05\u00a0=\u00a07 is 37\u00a0/\u00a05 (a "
      "division drops its remainder). Any operator that gives the shown result counts.\n\nEach right answer scores "
      "one; the round lasts 60 seconds.\n\nKeys: + - * / answer, P pauses, Escape leaves, Tab and the arrows move, "
      "Enter presses.",
      "式が正しくなる演算子をタップしよう。37\u00a0?\u00a05\u00a0=\u00a07 は 37\u00a0/\u00a05"
      "（割り算は余りを切り捨て）。表示の答えになる演算子ならどれでも正解。\n\n正解1つで1点、1ラウンドは60秒。\n\n"
      "キー: + - * / で回答、P で一時停止、Escape で終了、Tab と矢印で移動、Enter で決定。");
  // Neighbouring string pieces are joined with nothing between them, so a space at a cut has to be
  // written inside one of the pieces. The double line break sets the keys apart from the rules.
  Add("HELP_CARDS",
      "Turn two cards: a matching pair leaves the board and scores, and pairs in a row build a chain bonus. Clear "
      "the board for a bonus; the mode decides one board or a timed run.\n\nKeys: the arrows choose a card, Enter "
      "or Space turns it, Escape leaves.",
      "カードを2枚めくろう。同じ絵がそろうと盤面から消えて得点、続けてそろえるとチェインボーナス。"
      "盤面を消すとボーナス。モードで1回勝負か時間制かが決まる。\n\nキー: 矢印でカードを選び、Enter か Space "
      "でめくる、Escape で終了。");
  // UNDO and PEEK, and their quoted Japanese names, are the labels of PUZZLE_UNDO and PUZZLE_PEEK;
  // renaming a button means changing this text as well.
  Add("HELP_PUZZLE",
      "Slide the pieces into the gap until the picture is whole; fewer moves are better. UNDO takes your last "
      "move back, and the whole picture shows while PEEK is held.\n\nKeys: the arrows slide the piece next to "
      "the gap, U undoes, hold V to peek, Escape leaves.",
      "ピースを空いたマスへ動かして絵を完成させよう。少ない手数ほど良い。「一手戻す」で最後の一手を取り消し、"
      "「見本」を押している間は完成した絵が見える。\n\n"
      "キー: 矢印で空きマスの隣のピースを動かす、U で一手戻す、V を押している間は見本、Escape で終了。");
  // NORMA, CASTLE, SHOT and RANGE repeat the SHOOTER_ labels in both languages, so that a player
  // can match each line to the screen. The figures, 20 hits to destroy an enemy and 10 off the
  // castle, have to follow the game's own values.
  Add("HELP_SHOOTER",
      "Drag to steer your ship; it fires by itself. Shots burst on enemies or at the end of their flight, and every "
      "enemy in a burst takes a hit: 20 hits destroy it.\n\n"
      "NORMA: hits still to land; at 0 the stage is cleared.\n"
      "CASTLE: each enemy that reaches it takes 10; at 0 the stage is lost.\n"
      "SHOT: the shot gauge, refilled with time and hits.\n"
      "RANGE or X: the burst's shape: circle, wide bar, tall bar.\n"
      "Keys: arrows or WASD steer, P pauses, R retries, Escape leaves.",
      "画面をドラッグして自機を動かそう。弾は自動で撃つ。弾は敵に当たるか一定の距離を飛ぶと爆発し、"
      "爆風の中の敵それぞれに1ヒット。20ヒットで撃墜。\n\n"
      "ノルマ: 残りのヒット数。0でステージクリア。\n"
      "城: 城の耐久力。敵がたどり着くたびに10減り、0でステージ失敗。\n"
      "弾: 弾ゲージ。時間とヒットで回復する。\n"
      "範囲 / X: 爆風の形。円、横長、縦長の順に切り替わる。\n"
      "キー: 矢印か WASD で移動、P で一時停止、R でやり直し、Escape で終了。");
  Add("NOTICE_NO_BROWSER", "No web browser found", "Webブラウザが見つかりません");
  Add("NOTICE_SCORES_OFFLINE", "No score server: scores wait on this machine",
      "スコアサーバーにつながりません。スコアはこの端末で待ちます");
  Add("NOTICE_SCORES_BACK", "Score server back: the waiting scores are sent",
      "スコアサーバーに再接続。待っていたスコアを送ります");
  Add("NOTICE_SCORES_SCHEMA", "The score server runs another version: scores stay here",
      "スコアサーバーのバージョンが違います。スコアはこの端末に残ります");
  Add("NOTICE_NO_INSTAGRAM", "Sharing to Instagram is not available here", "ここではInstagramに共有できません");
}

// The statistics screen.
void TextDatabase::AddStatsTexts() {
  Add("STATS_TITLE", "Statistics", "成績");
  Add("STATS_RESET", "Reset", "リセット");
  // Tells the player that a reset leaves the leaderboard alone, so the reset must keep to that.
  Add("STATS_RESET_ASK", "Forget every recorded round?\nThe leaderboard keeps its scores.",
      "記録したすべてのプレイを消しますか？\nランキングのスコアは残ります。");
  Add("STATS_EMPTY", "No rounds yet", "まだプレイがありません");
  Add("STATS_BUSY", "Busy elsewhere: showing what was read last", "使用中のため、前回読み込んだ成績を表示しています");
  Add("STATS_LAST_SCORES", "Last 50 scores", "直近50回のスコア");
  // GetText returns texts like this one with the marks still in them; the caller fills them by
  // number, so the order of its arguments belongs to the key's meaning.
  Add("STATS_ROUNDS", "Rounds played: {0}  (left early: {1})", "プレイ回数: {0}（途中終了: {1}）");
  Add("STATS_BEST", "Best: {0}", "ベスト: {0}");
  Add("STATS_FEWEST", "Fewest moves: {0}", "最少手数: {0}");
  Add("STATS_AVERAGE", "Average of the last 10: {0}", "直近10回の平均: {0}");
  Add("STATS_TIME", "Time played: {0}", "プレイ時間: {0}");
  Add("STATS_BEST_TIME", "Best time: {0} s", "ベストタイム: {0} 秒");
  Add("STATS_CHAIN", "Best chain: {0}", "最大チェイン: {0}");
  Add("STATS_MISSES", "Misses per round: {0}", "1回あたりのミス: {0}");
  Add("STATS_MISSED", "Missed most:", "よく間違える問題:");
  Add("STATS_MISSED_LINE", "{0}    missed {1}", "{0}    {1}回ミス");
  Add("STATS_WATCH", "Watch best", "ベストを見る");
  Add("REPLAY_MARK", "REPLAY", "リプレイ");
  Add("REPLAY_PAUSE", "Pause", "一時停止");
  Add("REPLAY_RESUME", "Resume", "再開");
  Add("REPLAY_LEAVE", "Leave", "戻る");
  Add("REPLAY_PAUSED", "Paused", "一時停止中");
  Add("REPLAY_STOPPED", "This replay no longer matches the game:\nit stopped at step {0}.",
      "このリプレイは今のゲームと合わないため、\nステップ {0} で止めました。");
  // The marks go by number, not by position, which lets the languages order them differently. With
  // {1} as 3 and {2} as 5, English reads "cleared 3 of 5" while Japanese puts the 5 first:
  // "5回中3回クリア".
  Add("STATS_STAGE", "{0}:  cleared {1} of {2},  best {3} s", "{0}:  {2}回中{1}回クリア、ベスト {3} 秒");
}

// A language number that is not in the table counts as English.
eLangType TextDatabase::GetType(int lang) const {
  auto it = textTypeTable_.find(lang);
  return it == textTypeTable_.end() ? eLangType::EN : it->second;
}

// Returns a copy, so a text already fetched stays in its old language; a label has to ask again
// after a change.
std::string TextDatabase::GetText(std::string_view key) const {
  auto it = textDatabase_.find(key);
  if (it == textDatabase_.end()) return {};
  // Read on every call, so a new language shows in the very next text asked for.
  auto* info = gamelib::InstanceHolder<GameSharedInfo>::Instance();
  // Without the shared settings the text is English.
  eLangType column = info ? GetType(info->Lang()) : eLangType::EN;
  return it->second[static_cast<size_t>(column)];
}

// The key comes from ModeFacts, so a mode's key renamed in this table must be renamed there too,
// or its label turns blank.
std::string TextDatabase::GetText(eGameModeSelect mode) const { return GetText(ModeFacts::Of(mode).labelKey); }

// Works as for a mode, with the key taken from DifficultyFacts.
std::string TextDatabase::GetText(eGameDifficulty difficulty) const {
  return GetText(DifficultyFacts::Of(difficulty).labelKey);
}

std::string TextDatabase::GetTextTwitter(int score, std::string_view url) const {
  // One pass over the message, so braces inside the address stay as they are.
  return engine::Format(GetText("TWEET_MSG"), std::to_string(score), url);
}

// The quiz's practice: its set-up on the mode-select screen, its line on the quiz and its end.
void TextDatabase::AddPracticeTexts() {
  // PracticeTitle and PracticeSummary both open with this word.
  Add("PRACTICE_TITLE", "Practice", "練習");
  Add("PRACTICE_BUTTON", "Practice \u25b6", "練習 \u25b6");
  Add("PRACTICE_ROUND", "Round", "ラウンド");
  Add("PRACTICE_STANDARD", "Standard", "通常");
  Add("PRACTICE_OPERATORS", "Operators", "演算");
  Add("PRACTICE_LARGEST", "Largest number", "いちばん大きい数");
  Add("PRACTICE_TIME", "Time", "時間");
  // TimeKey chooses between this text and the next two for the end of a practice summary.
  Add("PRACTICE_60S", "60 s", "60秒");
  Add("PRACTICE_3MIN", "3 min", "3分");
  Add("PRACTICE_UNTIMED", "Untimed", "時間なし");
  Add("PRACTICE_WHOLE_ONLY", "Whole divisions only", "割り切れる割り算だけ");
  // PracticeTerms fills in the largest number: 20 gives "up to 20" or "20まで".
  Add("PRACTICE_UP_TO", "up to {0}", "{0}まで");
  // The division sign is the same character as the last entry of kSymbols, so the summary and its
  // operators match.
  Add("PRACTICE_WHOLE", "whole \u00f7", "割り切れる\u00f7");
  // Where practice rounds are kept is decided outside this table, and this sentence has to agree
  // with it.
  Add("PRACTICE_NOTE", "Practice rounds are kept in your statistics, not on the leaderboard.",
      "練習の記録は成績に残り、ランキングには載りません。");
  Add("GAME_END_ROUND", "End this round and see the result?", "このラウンドを終えて結果を見ますか？");
}

}  // namespace concent
