/*
 * Edits the practice set-up held in GameSharedInfo. Open copies the stored values into the
 * controls, and from then on a change to a control leads to Store, which reads all the controls
 * back, saves them and refreshes the row's note. The listening_ flag separates the two directions:
 * it is off while values flow into the controls and on while the player edits. Close only marks
 * the panel as closed, and LateUpdate hides it.
 */
#include "frame/scenes/PracticePanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/ToggleButton.h"
#include "frame/ui/ToggleButtonExtention.h"
#include "library/InstanceHolder.h"
#include "shared/GameKind.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"
#include "text/PracticeSummary.h"
#include "text/TextDatabase.h"

namespace game {

using concent::PracticeSetup;
using gamelib::InstanceHolder;

namespace {

// Tab 0 of the round group is the standard round.
constexpr std::int32_t kPracticeTab = 1;
// The tab just past the last entry of kLargest; it has no number of its own and is stored as 0.
constexpr std::int32_t kStandardNumbersTab = static_cast<std::int32_t>(PracticeSetup::kLargest.size());

// The tab of `value` in a row of `values`; a value outside them (the standard numbers) the tab after them.
template <std::size_t N>
std::int32_t TabOf(std::int32_t value, const std::array<std::int32_t, N>& values) {
  // For the values 10, 20, 100, the value 20 gives tab 1 and a value not listed gives tab 3.
  return static_cast<std::int32_t>(std::find(values.begin(), values.end(), value) - values.begin());
}

// The tab turned on: the group's own record of it comes only after its tabs have been restyled.
std::int32_t SelectedTab(const TabSelector& group) {
  // Store runs from inside a tab's style callback, when LastSelectId may still name the previous
  // tab, so the ToggleOn flags are read first.
  for (const auto& tab : group.Buttons())
    if (tab && tab->ToggleOn) return tab->ButtonId;
  return group.LastSelectId;
}

}  // namespace

void PracticePanel::Listen() {
  if (auto* button = openButton.Get())
    button->OnClick().Subscribe([this](const engine::Unit&) { Open(); }).AddTo(Owned());
  if (auto* button = doneButton.Get())
    button->OnClick().Subscribe([this](const engine::Unit&) { Close(); }).AddTo(Owned());
  for (std::size_t op = 0; op < operators.size(); ++op) {
    ToggleButton* button = operators[op].Get();
    if (!button) continue;
    // The id is the operator's index, which is also its bit position in PracticeSetup::operators.
    button->ButtonId = static_cast<std::int32_t>(op);
    ToggleButtonExtention::OnClickAsObservable(*button)
        .Subscribe([this, button](const std::int32_t&) { OnOperator(*button); })
        .AddTo(Owned());
  }
  if (auto* toggle = whole.Get())
    toggle->OnValueChangedAsObservable().Subscribe([this](const bool&) { Store(); }).AddTo(Owned());
}

// Hidden at the end of the frame, so that the key that closed it reaches no control below as well.
void PracticePanel::LateUpdate() {
  if (!shown_ && panel && panel->ActiveSelf()) panel->SetActive(false);
}

void PracticePanel::Open() {
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  // A second Open while the panel is shown would initialise the tab groups again without a TermUI
  // between.
  if (shown_ || !info || !panel) return;
  GameSound::PlayOK();
  shown_ = true;
  panel->SetActive(true);
  SetUpControls(*info);
  // Escape closes the panel rather than leaving the screen: the back button waits behind it.
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) {
    overlay->SetBackButtonVisible(false);
    overlay->BackKeyAction = [this] { Close(); };
  }
}

void PracticePanel::Close() {
  if (!shown_) return;
  GameSound::PlayNG();
  shown_ = false;
  // The whole-divisions toggle and the operator buttons stay subscribed for the component's life,
  // so this flag is what keeps them from storing while the panel is closed.
  listening_ = false;
  round.TermUI();
  largest.TermUI();
  time.TermUI();
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) {
    overlay->BackKeyAction = nullptr;
    overlay->SetBackButtonVisible(true);
  }
  Refresh();
}

void PracticePanel::SetUpControls(concent::GameSharedInfo& info) {
  listening_ = false;
  const PracticeSetup& setup = info.Practice;
  // The flag is read at each call: the same callback is silent and stores nothing during InitUI,
  // then plays the sound and stores once the player picks a tab. Only the tab that is on stores,
  // so the one being turned off adds no second save.
  auto style = [this](ToggleButton& tab) {
    SceneSelect::StyleTab(tab, listening_);
    if (listening_ && tab.ToggleOn) Store();
  };
  round.InitUI(info.PracticeOn ? kPracticeTab : 0, style);
  largest.InitUI(setup.largest == 0 ? kStandardNumbersTab : TabOf(setup.largest, PracticeSetup::kLargest), style);
  time.InitUI(TabOf(setup.seconds, PracticeSetup::kSeconds), style);
  for (std::size_t op = 0; op < operators.size(); ++op)
    if (ToggleButton* button = operators[op].Get()) {
      button->ToggleOn = setup.Uses(static_cast<int>(op));
      SceneSelect::StyleTab(*button, false);
    }
  if (auto* toggle = whole.Get()) toggle->SetIsOnWithoutNotify(setup.wholeDivisions);
  listening_ = true;
}

// An operator turns on and off by itself; the last one on stays on, as a round needs one.
void PracticePanel::OnOperator(ToggleButton& button) {
  if (!listening_) return;
  const bool anyOn = std::any_of(operators.begin(), operators.end(),
                                 [](const engine::Ref<ToggleButton>& b) { return b && b->ToggleOn; });
  // Runs before Store, so the button just turned off counts as on again and the saved set never
  // becomes empty.
  if (!anyOn) button.ToggleOn = true;
  SceneSelect::StyleTab(button, true);
  Store();
}

void PracticePanel::Store() {
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  if (!info || !listening_) return;
  info->PracticeOn = SelectedTab(round) == kPracticeTab;
  PracticeSetup& setup = info->Practice;
  std::uint8_t bits = 0;
  // One bit for each operator that is on: with operators 0 and 2 on, bits is 1 | 4 = 5.
  for (std::size_t op = 0; op < operators.size(); ++op)
    if (operators[op] && operators[op]->ToggleOn) bits = static_cast<std::uint8_t>(bits | 1u << op);
  // With no operator button present bits stays 0, and the stored operators are kept.
  if (bits != 0) setup.operators = bits;
  const auto largestTab = static_cast<std::size_t>(SelectedTab(largest));
  setup.largest = largestTab < PracticeSetup::kLargest.size() ? PracticeSetup::kLargest[largestTab] : 0;
  const auto timeTab = static_cast<std::size_t>(SelectedTab(time));
  // Unlike the largest number, a tab outside the list has no meaning here, so the stored length is
  // kept.
  if (timeTab < PracticeSetup::kSeconds.size()) setup.seconds = PracticeSetup::kSeconds[timeTab];
  if (auto* toggle = whole.Get()) setup.wholeDivisions = toggle->IsOn();
  info->StorePractice();
  Refresh();
}

void PracticePanel::ShowFor(const concent::GameKind* game) {
  const bool practises = game && game->practice;
  if (auto* r = row.Get()) r->SetActive(practises);
  // The note key stays that of the last game that practises; the row is hidden meanwhile.
  if (!practises) return;
  standardNoteKey_ = std::string(game->noteKey);
  Refresh();
}

void PracticePanel::Refresh() {
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  auto* text = InstanceHolder<concent::TextDatabase>::Instance();
  auto* note = rowNote.Get();
  if (!info || !text || !note) return;
  note->text = info->PracticeOn ? concent::PracticeSummary(info->Practice, *text) : text->GetText(standardNoteKey_);
}

}  // namespace game
