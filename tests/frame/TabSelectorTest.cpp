/*
 * Checks that a group of tabs keeps one of them on, by recording the restyling calls the selector
 * makes and comparing their order. The tabs are clicked directly and no frame is stepped, so the
 * effects must happen within Click() itself. InitUI() starts the listening and TermUI() ends it;
 * the last test leaves the selector out and watches one button's click stream.
 */
#include <string>
#include <vector>

#include "frame/ui/TabSelector.h"
#include "frame/ui/ToggleButton.h"
#include "frame/ui/ToggleButtonExtention.h"
#include "support/EngineFixture.h"

namespace {

using game::TabSelector;
using game::ToggleButton;

// Three tabs and a record of every restyling call as "id:on".
class TabSelectorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (int i = 0; i < 3; ++i) {
      auto& tab = world().CreateObject("Tab" + std::to_string(i)).AddComponent<ToggleButton>();
      tab.ButtonId = 99;  // InitUI renumbers
      tabs.m_buttons.push_back(&tab);
    }
  }
  void Init(int first) {
    tabs.InitUI(first, [this](ToggleButton& b) {
      // Reads the tab's state during the call, so the record also shows that the state is set
      // before the restyling.
      calls.push_back(std::to_string(b.ButtonId) + (b.ToggleOn ? ":on" : ":off"));
    });
  }
  std::vector<bool> States() const {
    std::vector<bool> on;
    for (auto& b : tabs.Buttons()) on.push_back(b->ToggleOn);
    return on;
  }
  ToggleButton& Tab(int i) { return *tabs.m_buttons[i].Get(); }

  TabSelector tabs;
  std::vector<std::string> calls;
};

TEST_F(TabSelectorTest, InitUINumbersTheTabsAndRestylesTheSelectedOneTwice) {
  Init(1);
  // The first call is for the chosen tab alone; then a pass over tabs 0, 1 and 2 restyles tab 1
  // again.
  EXPECT_EQ(calls, (std::vector<std::string>{"1:on", "0:off", "1:on", "2:off"}));
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(tabs.LastSelectId, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tab(i).ButtonId, i);
}

TEST_F(TabSelectorTest, ClicksMoveTheSelectionAndReselectingKeepsIt) {
  Init(0);
  calls.clear();
  Tab(2).Click();
  // A click restyles the whole group in order, including tab 1, whose state did not change.
  EXPECT_EQ(calls, (std::vector<std::string>{"0:off", "1:off", "2:on"}));
  EXPECT_EQ(tabs.LastSelectId, 2);
  calls.clear();
  Tab(2).Click();  // the click stream flips it off first; the selection puts it back on
  EXPECT_EQ(calls, (std::vector<std::string>{"0:off", "1:off", "2:on"}));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(TabSelectorTest, ClicksAfterTermUIDoNothingAndInitUIListensAgainOnce) {
  Init(0);
  tabs.TermUI();
  calls.clear();
  Tab(1).Click();
  EXPECT_TRUE(calls.empty());
  // The selection outlives TermUI(), which lets the next InitUI() pick up where the group left
  // off.
  EXPECT_EQ(tabs.LastSelectId, 0);
  Init(tabs.LastSelectId);
  calls.clear();
  Tab(1).Click();
  // One pass over three tabs makes three calls; a handler left from the first InitUI() would make
  // it six.
  EXPECT_EQ(calls.size(), 3u) << "one handler per tab after a second InitUI";
  tabs.TermUI();
  tabs.TermUI();  // twice is harmless
}

TEST_F(TabSelectorTest, ClickStreamInvertsThenDeliversTheId) {
  // Differs from the tab's position, so the stream is seen to deliver the id and not the index.
  Tab(1).ButtonId = 7;
  std::vector<std::pair<int, bool>> seen;
  auto sub = game::ToggleButtonExtention::OnClickAsObservable(Tab(1)).Subscribe(
      [&](const std::int32_t& id) { seen.emplace_back(id, Tab(1).ToggleOn); });
  Tab(1).Click();
  Tab(1).Click();
  // The tab starts off, and the subscriber already reads the flipped state: on after the first
  // click, off after the second.
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
}

}  // namespace
