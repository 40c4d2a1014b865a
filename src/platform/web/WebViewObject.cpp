/*
 * Builds a panel with an address bar and one button, and answers web view calls without rendering
 * a page. Awake creates the objects that the other methods reach through panel_, address_ and
 * open_, so it has to run first; Start then connects the button. LoadURL only stores and shows the
 * address, and the button hands it to the system browser. The panel stays hidden until
 * SetVisibility shows it.
 */
#include "platform/web/WebViewObject.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

constexpr engine::Color kPage = engine::Color::Rgb(250, 250, 250);
constexpr engine::Color kBar = engine::Color::Rgb(222, 226, 232);
constexpr engine::Color kInk = engine::Color::Rgb(40, 40, 48);
constexpr engine::Color kLink = engine::Color::Rgb(26, 115, 232);
constexpr float kBarHeight = 120;

engine::Text& AddText(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                      float size, engine::Color color) {
  engine::GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& text = o.AddComponent<engine::Text>();
  text.style.size = size;
  text.color = color;
  return text;
}

}  // namespace

void WebViewObject::Awake() {
  using engine::RectTransform;
  engine::GameObject& panel = gameObject().AddChild("WebPanel");
  panel.AddComponent<engine::Image>().color = kPage;
  engine::GameObject& bar = panel.AddChild("AddressBar");
  bar.rect = {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight}};
  bar.AddComponent<engine::Image>().color = kBar;
  address_ = &AddText(bar, "Address", RectTransform::Stretch(16), 36, kInk);
  address_->style.align = engine::TextAlign::Left;

  engine::GameObject& open = panel.AddChild("OpenInBrowser");
  open.rect = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {640, 140});
  auto& look = open.AddComponent<engine::Image>();
  look.color = kLink;
  look.shape = engine::Image::Shape::Rounded;
  open_ = &open.AddComponent<engine::Button>();
  AddText(open, "Label", RectTransform::Stretch(), 48, engine::Color::White()).text = "Open in browser";
  panel.SetActive(false);
  panel_ = &panel;
}

void WebViewObject::Start() {
  open_->OnClick().Subscribe([this](const engine::Unit&) { OpenInBrowser(); }).AddTo(Owned());
}

// The unnamed parameters are ignored. A transparent view only lowers the panel's own background to
// 85% opacity; the bar and the button keep their colours.
void WebViewObject::Init(MessageHandler cb, bool transparent, const std::string&, MessageHandler, MessageHandler ld,
                         bool) {
  onMessage_ = std::move(cb);
  onLoaded_ = std::move(ld);
  panel_->GetComponent<engine::Image>()->color = transparent ? kPage.WithAlpha(0.85f) : kPage;
}

void WebViewObject::LoadURL(const std::string& url) {
  url_ = url;
  address_->text = url.empty() ? "(no page)" : url;
  // Runs before LoadURL returns, and for an empty address too, so the handler must not count on a
  // page having been fetched.
  if (onLoaded_) onLoaded_(url);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  // The anchors span the parent, so the size is what the margins take away and the offset moves
  // the centre: top 100 and bottom 200 give a height of -300 and a shift of -50, which in a parent
  // 1000 high covers 100 to 800.
  panel_->rect = {{0, 0},
                  {1, 1},
                  {0.5f, 0.5f},
                  {(left - right) / 2.0f, (top - bottom) / 2.0f},
                  {-static_cast<float>(left + right), -static_cast<float>(top + bottom)}};
}

void WebViewObject::SetVisibility(bool visible) { panel_->SetActive(visible); }

bool WebViewObject::GetVisibility() const { return panel_->ActiveSelf(); }

void WebViewObject::OpenInBrowser() {
  if (url_.empty()) return;
  engine().services().OpenUrl(url_);
  if (onMessage_) onMessage_("opened in the browser: " + url_);
}

}  // namespace platform
