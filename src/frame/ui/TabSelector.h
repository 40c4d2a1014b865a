#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/streams/SubscriptionCollection.h"

namespace game {

class ToggleButton;

// A group of tabs of which one is selected. The selection survives TermUI/InitUI, so a screen shows the tab
// chosen on its last visit.
class TabSelector {
 public:
  using OnClick = std::function<void(ToggleButton&)>;

  // In display order; filled by the screen's layout.
  std::vector<engine::Ref<ToggleButton>> m_buttons;
  std::int32_t LastSelectId = 0;

  const std::vector<engine::Ref<ToggleButton>>& Buttons() const { return m_buttons; }

  // Numbers the tabs, selects `firstSelectIndex` and listens to clicks. `onClick` restyles a tab whenever
  // its state is applied.
  void InitUI(std::int32_t firstSelectIndex, OnClick onClick);
  void TermUI();

 private:
  void Select(std::int32_t id, const OnClick& onClick);

  std::unique_ptr<engine::SubscriptionCollection> disposer;
};

}  // namespace game
