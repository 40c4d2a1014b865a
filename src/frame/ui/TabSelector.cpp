/*
 * Keeps the ToggleOn flags of a tab group in step with one selected id. InitUI numbers the tabs
 * and subscribes to their clicks, each click goes through Select, and TermUI ends the
 * subscriptions while LastSelectId stays.
 */
#include "frame/ui/TabSelector.h"

#include "frame/ui/ToggleButton.h"
#include "frame/ui/ToggleButtonExtention.h"

namespace game {

void TabSelector::InitUI(std::int32_t firstSelectIndex, OnClick onClick) {
  disposer = std::make_unique<engine::SubscriptionCollection>();
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    ToggleButton* tab = m_buttons[i].Get();
    if (!tab) continue;
    // The id is the position in m_buttons, so an empty slot leaves a gap: with slot 1 empty the
    // ids are 0 and 2.
    tab->ButtonId = static_cast<std::int32_t>(i);
    tab->ToggleOn = tab->ButtonId == firstSelectIndex;
    ToggleButtonExtention::OnClickAsObservable(*tab)
        .Subscribe([this, onClick](const std::int32_t& id) { Select(id, onClick); })
        .AddTo(*disposer);
    if (tab->ToggleOn) onClick(*tab);
  }
  Select(firstSelectIndex, onClick);
}

void TabSelector::TermUI() {
  if (disposer) disposer->Dispose();
  disposer.reset();
}

// Also re-applies a tab that was already selected, overriding the inversion the click stream made.
void TabSelector::Select(std::int32_t id, const OnClick& onClick) {
  for (auto& ref : m_buttons) {
    ToggleButton* tab = ref.Get();
    if (!tab) continue;
    // An id that matches no tab switches them all off.
    tab->ToggleOn = tab->ButtonId == id;
    onClick(*tab);
  }
  LastSelectId = id;
}

}  // namespace game
