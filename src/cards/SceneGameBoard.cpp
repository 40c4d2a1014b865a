/*
 * Runs one matching board from deal to clearing. Begin settles the difficulty, sizes the grid and
 * awaits the deal, which fills the card list slot by slot. Each card turned up joins a held list
 * and starts its own check; the check that finds two held cards scores them, waits for them to
 * settle, then erases them or turns them back. A shared count of running checks lets End wait
 * until none still uses a card, and a board serial stops a deal whose board has been removed. When
 * the last pair is erased, one of two callbacks tells the host to finish or to deal again.
 */
#include "cards/SceneGameBoard.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

#include "cards/Card.h"
#include "cards/SceneGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "results/ScoreManager.h"
#include "shared/DifficultyFacts.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

using engine::Replay;
using engine::SetShown;
using engine::SetText;

// Each type serves at most one pair per board, so a board can hold at most 40 cards.
constexpr std::int32_t kCardTypes = 20;
// How long a judged pair stays on the table before it is erased or turned back.
constexpr double kSettleSeconds = 0.5;

// Sorts on a fresh random 62-bit key per entry.
void ShuffleByKey(std::vector<std::int32_t>& table, engine::Random& random) {
  std::vector<std::pair<std::uint64_t, std::int32_t>> keyed;
  auto key = [&random] {
    // Each draw is non-negative and fits in 31 bits, so the first, shifted up by 31, shares no bit
    // with the second.
    constexpr int kTop = std::numeric_limits<int>::max();
    return (static_cast<std::uint64_t>(random.Range(0, kTop)) << 31) |
           static_cast<std::uint64_t>(random.Range(0, kTop));
  };
  for (auto type : table) keyed.emplace_back(key(), type);
  // Only the keys are compared; entries with equal keys keep their current order.
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < table.size(); ++i) table[i] = keyed[i].second;
}

}  // namespace

void SceneGameBoard::Awake() { InstanceHolder<SceneGameBoard>::SetInstance(this); }
void SceneGameBoard::OnDestroy() { InstanceHolder<SceneGameBoard>::ClearInstance(this); }

engine::Routine SceneGameBoard::Begin() {
  auto* info = InstanceHolder<GameSharedInfo>::Instance();
  eGameDifficulty d = info ? info->Difficulty : eGameDifficulty::EASY;
  if (d == eGameDifficulty::RANDOM) d = static_cast<eGameDifficulty>(engine().random().Range(0, 3));
  // The drawn difficulty is stored apart from the chosen one, which stays RANDOM, so the next
  // Begin draws again.
  if (info) info->CurrentBoardDifficulty = d;

  // A game left from its pause (the exit question) left the grid hidden; a new board is always shown.
  SetShown(m_boardGrid.Get(), true);
  if (auto* anim = m_chainAnim.Get()) anim->gameObject().SetActive(false);
  SetShown(m_chainMissEffectObj.Get(), false);
  SetText(m_chainText, "");
  const DifficultyFacts& facts = DifficultyFacts::Of(d);
  CopyEffects(m_collectEffectList, m_collectEffectObj, m_collectEffectTemplate, facts.correctEffectScale);
  CopyEffects(m_incollectEffectList, m_incollectEffectObj, m_incollectEffectTemplate, 1.0f);
  for (auto& copy : m_incollectEffectList) SetShown(copy.Get(), false);

  m_boardCellH = m_boardCellV = facts.side;
  m_boardCellMax = facts.cards;
  if (auto* grid = m_gridLayout.Get()) {
    grid->cellSize = {facts.cellSize, facts.cellSize};
    grid->columns = m_boardCellH;
  }
  // One empty slot per card up front, because the deal stores by index. A slot still without a
  // card counts as cleared in BoardIsEmpty.
  m_cards.assign(static_cast<size_t>(m_boardCellMax), {});
  co_await InitCards();
}

// Copies keep the template's own active state; the template itself is then hidden.
void SceneGameBoard::CopyEffects(std::array<engine::Ref<engine::GameObject>, 2>& list,
                                 const engine::Ref<engine::GameObject>& source, const gamelib::ObjectTemplate& make,
                                 float scale) {
  auto* templ = source.Get();
  if (!templ || !templ->Parent() || !make) return;
  for (auto& slot : list) {
    engine::GameObject* copy = make(*templ->Parent());
    if (!copy) continue;
    copy->SetActive(templ->ActiveSelf());
    copy->SetLocalScale({scale, scale, scale});
    slot = copy;
  }
  templ->SetActive(false);
}

// Draws a random type for each two neighbouring entries, then shuffles the table so that partners
// are spread over the board. The card count must be even: an odd last entry would get no drawn
// type.
std::vector<std::int32_t> SceneGameBoard::DealTypes() {
  engine::Random& random = engine().random();
  std::vector<std::int32_t> pool(kCardTypes);
  std::iota(pool.begin(), pool.end(), 0);
  std::vector<std::int32_t> table(static_cast<size_t>(m_boardCellMax));
  for (size_t i = 0; i + 1 < table.size(); i += 2) {
    const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
    table[i] = table[i + 1] = pool[at];
    // A drawn type leaves the pool, so no four cards match: 16 cards use 8 different types.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  ShuffleByKey(table, random);
  ShuffleByKey(table, random);
  return table;
}

engine::Routine SceneGameBoard::InitCards() {
  const std::vector<std::int32_t> table = DealTypes();
  std::string dealt = "deal:";
  for (auto type : table) (dealt += ' ') += std::to_string(type);  // not " " + …: GCC 12's -Wrestrict misfires
  engine::Log::Info(dealt);
  // Remembered before the first wait, so that a change made by End during any wait shows up in the
  // comparison below.
  const std::int32_t board = m_boardSerial;
  for (std::int32_t i = 0; i < m_boardCellMax; ++i) {
    auto* grid = m_boardGrid.Get();
    // Held by handle across the wait: End may destroy the new card meanwhile.
    const engine::Ref<engine::GameObject> made = grid && m_cardTemplate ? m_cardTemplate(*grid) : nullptr;
    // Out of play until it has its type, its place and its picture.
    if (auto* object = made.Get()) object->SetActive(false);
    // Each row starts after a longer beat, so the board visibly fills row by row.
    co_await engine::Seconds(i % (m_boardCellH + 1) == 0 ? 0.1 : 0.02);
    engine::GameObject* object = made.Get();
    // This must come before the card list is touched: End has emptied it, and a later Begin may
    // have refilled it for another board.
    if (board != m_boardSerial) {  // the board was removed while it was being dealt
      if (object) object->Destroy();
      co_return;
    }
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (!card) continue;
    card->Init(table[static_cast<size_t>(i)]);
    object->SetName("Cards" + std::to_string(i));
    object->SetLocalScale({1, 1, 1});
    object->SetActive(true);
    m_cards[static_cast<size_t>(i)] = card;
  }
}

engine::Routine SceneGameBoard::End() {
  // A running check keeps plain card pointers across its wait, so no card may be destroyed until
  // all checks are done.
  co_await WaitForFlipProcess();
  m_boardSerial += 1;
  // Every child of the grid is a card, also one made by a deal that stopped before recording it.
  if (auto* grid = m_boardGrid.Get())
    for (auto& child : grid->Children()) child->Destroy();
  m_cards.clear();
  m_flipedCards.clear();
  for (auto* list : {&m_collectEffectList, &m_incollectEffectList})
    for (auto& slot : *list) {
      if (auto* copy = slot.Get()) copy->Destroy();
      slot = {};
    }
  SetShown(m_chainMissEffectObj.Get(), false);
}

void SceneGameBoard::PauseOn() { HideCards(); }
void SceneGameBoard::HideCards() { SetShown(m_boardGrid.Get(), false); }
void SceneGameBoard::PauseOff() { SetShown(m_boardGrid.Get(), true); }

// A missed pair stays held until it turns back, which blocks a third card; a matched pair is
// released at once.
bool SceneGameBoard::CanFlipCard() const { return SceneGame::IsPlaying() && m_flipedCards.size() < 2; }

void SceneGameBoard::OnFrontFlipCard(Card* card) {
  if (!card || !SceneGame::IsPlaying() || !CanFlipCard()) return;
  m_flipedCards.emplace_back(card);
  // Counted before the routine starts, since the check for a first card may end, and lower the
  // count, straight away.
  m_flipEffectCout += 1;
  StartRoutine(DoCheckCorrectSeq());
}

// Takes back a single held card. Once two are held this does nothing, and the running check alone
// releases them.
void SceneGameBoard::OnBackFlipCard(Card* card) {
  if (!card || !CanFlipCard()) return;
  std::erase_if(m_flipedCards, [card](const engine::Ref<Card>& c) { return c.Get() == card; });
}

bool SceneGameBoard::AllCardsCorrect() const {
  return std::all_of(m_cards.begin(), m_cards.end(), [](const engine::Ref<Card>& c) {
    const Card* card = c.Get();
    return !card || card->IsCorrected();
  });
}

// Stricter than AllCardsCorrect: a matched card still waiting out its settle time is not yet
// erased, so the board is not yet empty.
bool SceneGameBoard::BoardIsEmpty() const {
  return std::all_of(m_cards.begin(), m_cards.end(), [](const engine::Ref<Card>& c) {
    const Card* card = c.Get();
    return !card || card->State() == Card::eState::ERASE;
  });
}

// Waits on the count of checks rather than the held list, because a hit empties that list well
// before its check ends.
engine::Routine SceneGameBoard::WaitForFlipProcess() {
  while (m_flipEffectCout > 0) co_await engine::NextFrame();
}

void SceneGameBoard::GameFinish() {
  if (OnGameFinish) OnGameFinish();
}

void SceneGameBoard::NextGame() {
  if (OnNextGame) OnNextGame();
}

// Runs once per turned card. For a pair, the first card's check ends at once and the second's
// judges both. Checks of several hits can overlap: if a second pair is matched within the half
// second, only the check that erases the last card finds the board empty.
engine::Routine SceneGameBoard::DoCheckCorrectSeq() {
  game::GameSound::PlayOpen();
  Card* first = m_flipedCards.size() == 2 ? m_flipedCards[0].Get() : nullptr;
  Card* second = m_flipedCards.size() == 2 ? m_flipedCards[1].Get() : nullptr;
  if (!first || !second) {  // the first card of a pair: nothing to judge yet
    m_flipEffectCout -= 1;
    co_return;
  }
  const bool hit = first->CardType == second->CardType;
  if (hit) {
    OnPairHit(*first, *second);
    m_flipedCards.clear();  // the next pair may be turned while this one plays out
  } else {
    OnPairMiss(*first, *second);
  }
  co_await engine::Seconds(kSettleSeconds);
  if (hit) {
    first->OnErase();
    second->OnErase();
    // A game finished or left meanwhile takes no bonus and no next step.
    if (BoardIsEmpty() && !SceneGame::IsFinished()) OnBoardCleared();
  } else {
    first->OnBackFlip();
    second->OnBackFlip();
    // Released only after both were told to turn back; from here CanFlipCard allows new cards
    // again.
    m_flipedCards.clear();
  }
  // Lowered last, so WaitForFlipProcess also covers the settle time and the board-clear callbacks.
  m_flipEffectCout -= 1;
}

// The clear bonus is taken before the host is called, so a finish started from the callback comes
// after it.
void SceneGameBoard::OnBoardCleared() {
  if (auto* score = InstanceHolder<ScoreManager>::Instance()) {
    SetText(m_boardClearBonus, "+" + std::to_string(score->PanelClear()));
    Replay(m_boardClearEffectObj.Get());
  }
  if (SceneGame::GameMode() == eGameMode::ONE_MATCH)
    GameFinish();
  else
    NextGame();
}

void SceneGameBoard::OnPairHit(Card& first, Card& second) {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  const auto& a = first.Trn().anchoredPosition;
  const auto& b = second.Trn().anchoredPosition;
  // The score is placed midway between the cards: for (0, 0) and (100, -40) that is (50, -20).
  if (score) score->Correct({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  game::GameSound::PlayCorrect();
  // Read after Correct, so the text shows the chain as this pair left it.
  if (score && score->Chain() > 0) {
    SetText(m_chainText, std::to_string(score->Chain()) + "Chain");
    if (auto* anim = m_chainAnim.Get()) Replay(&anim->gameObject());
  }
  PlaceEffects(m_collectEffectList, first, second);
  first.OnCollect();
  second.OnCollect();
}

void SceneGameBoard::OnPairMiss(Card& first, Card& second) {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  // Read before Incorrect is called, so the break effect depends on the chain as it stood before
  // this miss.
  if (score && score->Chain() > 0) {
    SetText(m_chainText, "");
    Replay(m_chainMissEffectObj.Get());
    game::GameSound::PlayChainBreak();
  }
  PlaceEffects(m_incollectEffectList, first, second);
  if (score) score->Incorrect();
  game::GameSound::PlayIncorrect();
  first.OnIncollect();
  second.OnIncollect();
}

// Moves one effect copy onto each card and restarts it. The same two copies serve every pair, so a
// quick second hit takes them from the first.
void SceneGameBoard::PlaceEffects(const std::array<engine::Ref<engine::GameObject>, 2>& list, const Card& first,
                                  const Card& second) {
  const std::array<const Card*, 2> cards{&first, &second};
  for (size_t k = 0; k < 2; ++k)
    if (auto* effect = list[k].Get()) {
      effect->rect.anchoredPosition = cards[k]->Trn().anchoredPosition;
      Replay(effect);
    }
}

}  // namespace concent
