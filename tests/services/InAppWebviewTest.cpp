/*
 * Drives an InAppWebview through opening, closing and a change of address, and checks its panel,
 * its web view and the listener it reports to. SetUp fills in the address and margins and then
 * runs one frame, after which the web view exists and has its page. Being open and being visible
 * are separate states, and the tests check both. Key presses and taps take effect in the next
 * Step, while direct calls are checked without one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "platform/web/WebViewObject.h"
#include "services/InAppWebview.h"
#include "support/EngineFixture.h"

namespace {

class InAppWebviewTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    web = &world().CreateObject("InAppWebview").AddComponent<InAppWebview>();
    // The address and margins have to be in place before the Step below, because the web view is
    // set up from them by the time that frame is over.
    web->_url = "https://maker.example.org/policy";
    web->_margin_left = 40;
    web->_margin_right = 60;
    web->_margin_down = 100;
    Step();
  }
  engine::GameObject& Panel() { return *world().Find("InAppWebview/WebViewObject/WebPanel"); }

  struct Listener : InAppWebview::Callback {
    int closes = 0;
    void InAppWebview_onClose() override { ++closes; }
  };
  InAppWebview* web = nullptr;
};

TEST_F(InAppWebviewTest, StartsHiddenWithThePageLoadedBelowTheTopMargin) {
  EXPECT_EQ(web->TopMargin(), 188);
  ASSERT_NE(web->WebView(), nullptr);
  EXPECT_EQ(web->WebView()->Url(), "https://maker.example.org/policy");
  EXPECT_FALSE(web->WebView()->GetVisibility());
  EXPECT_FALSE(web->isOpen());
  web->onOpen(nullptr);
  Step();
  EXPECT_TRUE(Panel().ActiveInHierarchy());
  // The rectangle is left, top, width, height. The side margins take 40 + 60 = 100 from the width,
  // and the top and bottom ones 188 + 100 = 288 from the height.
  EXPECT_EQ(Panel().WorldRect(), (engine::RectF{40, 188, 1080 - 100, 1920 - 288}));
  EXPECT_EQ(world().Find("WebPanel/Address")->GetComponent<engine::Text>()->text, "https://maker.example.org/policy");
}

TEST_F(InAppWebviewTest, ClosingHidesThePanelAndTellsTheListener) {
  Listener listener;
  web->onOpen(&listener);
  web->onClose();
  EXPECT_FALSE(web->isOpen());
  EXPECT_FALSE(Panel().ActiveInHierarchy());
  EXPECT_EQ(listener.closes, 1);
  // Opening with null replaces the earlier listener. If the old one were kept, the close below
  // would raise its count to 2.
  web->onOpen(nullptr);
  web->onClose();  // without a listener it only hides
  EXPECT_EQ(listener.closes, 1);
  EXPECT_FALSE(Panel().ActiveInHierarchy());
  web->onOpen(&listener);
  // The key is only queued here; the Step delivers it. The second Escape finds the panel closed
  // and must not call the listener again.
  eng->QueueKey({engine::Key::Escape, true});
  Step();
  EXPECT_FALSE(web->isOpen()) << "Escape closes an open panel";
  EXPECT_EQ(listener.closes, 2);
  eng->QueueKey({engine::Key::Escape, true});
  Step();
  EXPECT_EQ(listener.closes, 2) << "and nothing when it is closed";
}

TEST_F(InAppWebviewTest, SettingTheUrlWhileOpenHidesThePanelButStaysOpen) {
  web->onOpen(nullptr);
  // Changing the address hides the panel but leaves isOpen() true, so isOpen() alone does not tell
  // whether the page can be seen.
  web->setUrl("https://maker.example.org/other");
  EXPECT_TRUE(web->isOpen());
  EXPECT_FALSE(Panel().ActiveInHierarchy());
  EXPECT_EQ(web->WebView()->Url(), "https://maker.example.org/other");
}

TEST_F(InAppWebviewTest, ThePanelButtonOpensThePageInTheBrowser) {
  web->onOpen(nullptr);
  Step();
  Tap(*world().Find("WebPanel/OpenInBrowser"));
  Step();
  EXPECT_EQ(eng->services().TakeOpenedUrls(), std::vector<std::string>{"https://maker.example.org/policy"});
  EXPECT_TRUE(Logged("opened in the browser: https://maker.example.org/policy")) << "the message handler logs";
}

TEST_F(InAppWebviewTest, AWebViewAlreadyBelowIsUsedAsItIs) {
  auto& host = world().CreateObject("Host");
  // The existing web view must be a child with this name before the first Step. It is then adopted
  // with its empty address and its visibility untouched, although _url is set.
  auto& existing = host.AddChild("WebViewObject").AddComponent<platform::WebViewObject>();
  existing.SetVisibility(true);
  auto& other = host.AddComponent<InAppWebview>();
  other._url = "https://maker.example.org/policy";
  Step();
  EXPECT_EQ(other.WebView(), &existing);
  EXPECT_EQ(existing.Url(), "") << "nothing is loaded";
  EXPECT_TRUE(existing.GetVisibility()) << "the visibility is left alone";
}

}  // namespace
