/*
 * Shows the play history as pages, one per game and mode, with a summary, details, a score chart
 * and operator bars. Read asks the history manager for the statistics; the answer, in a later
 * frame, rebuilds pages_ through Pages and draws again. Open, Move and that answer all end in
 * Show, which draws the page page_ points at. shown_ says whether the screen is open and reading_
 * whether an answer is still due. Close leaves the object active until LateUpdate, while Leave
 * hides it at once.
 */
#include "results/SceneStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/InputEvents.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/PressAsTap.h"
#include "library/InstanceHolder.h"
#include "results/HistoryManager.h"
#include "shared/PracticeSetup.h"
#include "sound/GameSound.h"
#include "text/PracticeSummary.h"
#include "text/TextDatabase.h"

namespace concent {

using gamelib::InstanceHolder;
using platform::ModeStats;

namespace {

constexpr std::size_t kMissedLines = 3;
constexpr std::size_t kStageLines = 6;

std::string OneDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

// m:ss, or h:mm:ss from an hour on.
std::string Duration(double seconds) {
  // The clamp keeps the cast in range and turns negative times into 0; the fraction is dropped.
  // 3725.9 becomes 3725, which splits into 1, 2 and 5 and reads 1:02:05, while 65 reads 1:05.
  const auto total = static_cast<long long>(std::clamp(seconds, 0.0, 1e15));
  const long long hours = total / 3600, minutes = total / 60 % 60, rest = total % 60;
  char buffer[48];
  if (hours > 0)
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", hours, minutes, rest);
  else
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld", minutes, rest);
  return buffer;
}

const char* Symbol(char op) {
  switch (op) {
    case '-':
      return "\u2212";
    case '*':
      return "\u00d7";
    case '/':
      return "\u00f7";
    default:
      return "+";
  }
}

std::string Line(const TextDatabase& text, const char* key, const std::string& value) {
  return engine::Format(text.GetText(key), value) + "\n";
}

std::string QuizDetails(const ModeStats& stats, const TextDatabase& text) {
  if (stats.missedMost.empty()) return {};
  std::string lines = text.GetText("STATS_MISSED") + "\n";
  for (std::size_t i = 0; i < std::min(kMissedLines, stats.missedMost.size()); ++i) {
    const ModeStats::Missed& m = stats.missedMost[i];
    const std::string question = engine::Format("{0} {1} {2} = {3}", m.left, Symbol(m.op), m.right, m.shown);
    lines += engine::Format(text.GetText("STATS_MISSED_LINE"), question, m.misses) + "\n";
  }
  return lines;
}

std::string ShooterDetails(const ModeStats& stats, const TextDatabase& text) {
  std::string lines;
  for (std::size_t i = 0; i < std::min(kStageLines, stats.stages.size()); ++i) {
    const ModeStats::Stage& s = stats.stages[i];
    const std::string best = s.bestSeconds ? OneDecimal(*s.bestSeconds) : "-";
    lines += engine::Format(text.GetText("STATS_STAGE"), s.stage, s.cleared, s.played, best) + "\n";
  }
  return lines;
}

}  // namespace

void SceneStats::Listen() {
  auto click = [this](engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get())
      b->OnClick().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }).AddTo(Owned());
  };
  click(openButton, [this] { Open(); });
  click(closeButton, [this] { Close(); });
  click(resetButton, [this] { AskToReset(); });
  click(previousButton, [this] { Move(-1); });
  click(nextButton, [this] { Move(1); });
  click(watchButton, [this] { Watch(); });
  // This runs while the screen is hidden too, as S has to open it from there, so each key checks
  // shown_ itself.
  engine()
      .input()
      .KeyPressed()
      .Subscribe([this](const engine::Key& key) {
        // Escape closes it like its button while nothing (the reset question) stands over it.
        if (key == engine::Key::Escape && shown_ && OnTop()) Close();
        // S opens it from wherever its button can be tapped now.
        if (key == engine::Key::S && !shown_ && openButton) game::PressAsTap(*openButton.Get());
        // W watches the page's best where its button is offered.
        if (key == engine::Key::W && shown_ && watchButton && watchButton->gameObject().ActiveInHierarchy())
          game::PressAsTap(*watchButton.Get());
      })
      .AddTo(Owned());
}

// Hidden at the end of the frame, so that the key that closed it reaches no screen below as well.
void SceneStats::LateUpdate() {
  if (!shown_) gameObject().SetActive(false);
}

void SceneStats::Open() {
  if (shown_) return;
  game::GameSound::PlayOK();
  shown_ = true;
  gameObject().SetActive(true);
  // Until the answer comes, Show draws the pages of the last read, or a blank page the first time.
  Read();
  Show();
}

void SceneStats::Close() {
  if (!shown_) return;
  game::GameSound::PlayNG();
  shown_ = false;
}

void SceneStats::Leave() {
  shown_ = false;
  gameObject().SetActive(false);
}

void SceneStats::Watch() {
  const ModeStats* page = Page();
  if (!page || !page->replayKept || !watch) return;
  game::GameSound::PlayOK();
  watch(*page);
}

bool SceneStats::OnTop() const {
  const engine::World& world = gameObject().world();
  // Whatever stands on top at the canvas centre belongs to this screen if walking up its parents
  // leads here; a dialog under another parent ends the walk at the root and counts as covering it.
  for (const engine::GameObject* o = world.TopmostAt(engine::World::Canvas().Center()); o; o = o->Parent())
    if (o == &gameObject()) return true;
  return false;
}

const ModeStats* SceneStats::Page() const { return pages_ && page_ < pages_->size() ? &(*pages_)[page_] : nullptr; }

void SceneStats::Read() {
  auto* history = InstanceHolder<HistoryManager>::Instance();
  // One read at a time: the flag is cleared in the answer, so a call made meanwhile is dropped.
  if (!history || reading_) return;
  reading_ = true;
  engine::Ref<SceneStats> self = this;
  history->ReadStats([self](const std::optional<std::vector<ModeStats>>& read) {
    SceneStats* stats = self.Get();
    if (!stats) return;
    stats->reading_ = false;
    // A failed read shows the busy note and leaves older pages as they are; with none yet, blank
    // pages for the known games take their place.
    if (stats->busyNote) stats->busyNote->SetActive(!read);
    if (read) stats->pages_ = Pages(*read, stats->games);
    if (!stats->pages_) stats->pages_ = Pages({}, stats->games);
    // The new list may be shorter: index 6 in a list now 4 long becomes 3. For an empty list the
    // subtraction wraps to the largest value, page_ stays, and Page gives null.
    stats->page_ = std::min(stats->page_, stats->pages_->size() - 1);
    stats->Show();
  });
}

void SceneStats::Move(int step) {
  if (!pages_ || pages_->empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(pages_->size());
  // The remainder keeps the sign of a negative sum, so count is added and the remainder taken
  // again: of 5 pages, -1 from page 0 gives (-1 + 5) % 5 = 4, and +1 from page 4 gives 0.
  page_ = static_cast<std::size_t>(((static_cast<std::ptrdiff_t>(page_) + step) % count + count) % count);
  Show();
}

void SceneStats::AskToReset() {
  auto* dialog = InstanceHolder<game::Dialog>::Instance();
  auto* text = InstanceHolder<TextDatabase>::Instance();
  if (!dialog || !text) return;
  dialog->Open(game::Dialog::Type::YESNO, text->GetText("STATS_RESET_ASK"));
  engine::Ref<SceneStats> self = this;
  dialog->ActionYES = [self] {
    if (auto* history = InstanceHolder<HistoryManager>::Instance())
      history->ResetHistory([self](bool) {
        // Reads again whether or not the reset worked, so the pages show what the history now
        // holds.
        if (SceneStats* stats = self.Get()) stats->Read();
      });
  };
  dialog->ActionNO = nullptr;
}

void SceneStats::Show() {
  // Used when there is no page, so the lines below can read a ModeStats without testing for null.
  static const ModeStats kNone;
  const ModeStats* page = Page();
  const ModeStats& stats = page ? *page : kNone;
  const auto* text = InstanceHolder<TextDatabase>::Instance();
  const bool any = stats.rounds + stats.abandoned > 0;
  // Claims an empty history just when that is known: not before a page exists, nor while the busy
  // note tells of a failed read. Read therefore sets that note before it calls Show.
  if (emptyNote) emptyNote->SetActive(page && !any && !(busyNote && busyNote->ActiveSelf()));
  for (engine::Button* arrow : {previousButton.Get(), nextButton.Get()})
    if (arrow) arrow->gameObject().SetActive(pages_ && pages_->size() > 1);
  if (pageTitle) pageTitle->text = page && titleOf ? titleOf(stats) : "";
  if (watchButton) watchButton->gameObject().SetActive(stats.replayKept && watch);
  if (stats.replayKept && prepare) prepare(stats);
  if (summary) summary->text = any && text ? Summary(stats, *text) : "";
  if (details) details->text = any && text ? Details(stats, *text) : "";
  const std::vector<std::int64_t>& scores = stats.lastScores;
  if (chart) chart->values.assign(scores.begin(), scores.end());
  if (scoresPart) scoresPart->SetActive(any);
  if (chartTop) chartTop->text = scores.empty() ? "" : std::to_string(*std::max_element(scores.begin(), scores.end()));
  if (operatorPart) operatorPart->SetActive(any && !stats.operators.empty());
  if (any) ShowOperators(stats);
}

// The four operators always in the same slots, so a bar stays where the player saw it last.
void SceneStats::ShowOperators(const ModeStats& stats) {
  if (!bars) return;
  constexpr std::array<char, kOperators> kOrder{'+', '-', '*', '/'};
  bars->shares.assign(kOperators, 0);
  for (std::size_t i = 0; i < kOperators; ++i) {
    auto it = std::find_if(stats.operators.begin(), stats.operators.end(),
                           [&](const ModeStats::Operator& op) { return op.op == kOrder[i]; });
    // An operator without an entry gets one with just its sign, which yields an empty bar and a
    // dash.
    const ModeStats::Operator op = it != stats.operators.end() ? *it : ModeStats::Operator{kOrder[i]};
    // The cast keeps the fraction: 3 correct of 4 asked is 0.75, where whole numbers would give 0.
    bars->shares[i] = op.asked > 0 ? static_cast<float>(static_cast<double>(op.correct) / op.asked) : 0;
    if (operatorLabels[i]) operatorLabels[i]->text = OperatorLabel(op);
  }
}

// Orders pages by `games`, not by the read. Games A, B and C with the read A big, B NORMAL, A
// NORMAL give A NORMAL, A big, B NORMAL and a blank C.
std::vector<ModeStats> SceneStats::Pages(const std::vector<ModeStats>& read, GameKinds games) {
  std::vector<ModeStats> pages;
  // Marks what has a page already, so no entry is shown twice and the leftovers can be found at
  // the end.
  std::vector<bool> taken(read.size(), false);
  for (const GameKind* game : games) {
    const std::size_t before = pages.size();
    // Its NORMAL page first, then its other modes (the puzzle's bigger boards) in the order read.
    for (bool normal : {true, false})
      for (std::size_t i = 0; i < read.size(); ++i)
        if (!taken[i] && read[i].game == game->name && (read[i].mode == "NORMAL") == normal) {
          pages.push_back(read[i]);
          taken[i] = true;
        }
    if (pages.size() == before) {
      ModeStats empty;
      empty.game = std::string(game->name);
      empty.mode = "NORMAL";
      empty.fewerIsBetter = game->fewerIsBetter;
      pages.push_back(std::move(empty));
    }
  }
  // Entries of games outside the list still get a page, after the others.
  for (std::size_t i = 0; i < read.size(); ++i)
    if (!taken[i]) pages.push_back(read[i]);
  return pages;
}

std::string SceneStats::Summary(const ModeStats& stats, const TextDatabase& text) {
  std::string lines;
  // A practice page's title names its operators; the rest of its set-up heads its lines.
  if (auto practice = PracticeSetup::OfHistoryMode(stats.mode)) lines = PracticeTerms(*practice, text) + "\n";
  lines += engine::Format(text.GetText("STATS_ROUNDS"), stats.rounds, stats.abandoned) + "\n";
  const std::string best = stats.best ? std::to_string(*stats.best) : "-";
  lines += Line(text, stats.fewerIsBetter ? "STATS_FEWEST" : "STATS_BEST", best);
  lines += Line(text, "STATS_AVERAGE", stats.averageLast10 ? OneDecimal(*stats.averageLast10) : "-");
  lines += Line(text, "STATS_TIME", Duration(stats.secondsPlayed));
  return lines;
}

// What each game keeps beyond the common lines, told apart by what its rounds carry.
std::string SceneStats::Details(const ModeStats& stats, const TextDatabase& text) {
  // The first test that fits decides, so the order matters: an entry with operators counts as a
  // quiz even when no question was missed, and then has no details.
  if (!stats.operators.empty() || !stats.missedMost.empty()) return QuizDetails(stats, text);
  if (!stats.stages.empty()) return ShooterDetails(stats, text);
  // A game whose score is a count of moves is timed too.
  if (stats.fewerIsBetter)
    return Line(text, "STATS_BEST_TIME", stats.bestSeconds ? OneDecimal(*stats.bestSeconds) : "-");
  if (stats.bestChain > 0 || stats.missesPerRound > 0)
    return Line(text, "STATS_CHAIN", std::to_string(stats.bestChain)) +
           Line(text, "STATS_MISSES", OneDecimal(stats.missesPerRound));
  return {};
}

std::string SceneStats::OperatorLabel(const ModeStats::Operator& op) {
  if (op.asked <= 0) return std::string(Symbol(op.op)) + "\n-";
  // Rounds to the nearest whole, halves up: 5 of 8 is 62.5 and shows 63%. The return above keeps
  // asked = 0 away from the division.
  const long long percent = std::llround(100.0 * static_cast<double>(op.correct) / static_cast<double>(op.asked));
  return engine::Format("{0}  {1}%\n{2} s", Symbol(op.op), percent, OneDecimal(op.meanSeconds));
}

}  // namespace concent
