#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// Stands in for the in-app web view: a panel inside its margins that shows the page's address and a button
// that opens the page in the system browser.
class WebViewObject : public engine::Component {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  void Awake() override;
  void Start() override;

  void Init(MessageHandler cb, bool transparent, const std::string& ua, MessageHandler err, MessageHandler ld,
            bool enableWKWebView);
  void LoadURL(const std::string& url);
  // Pixels from the left, top, right and bottom edges of the screen.
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  bool GetVisibility() const;
  const std::string& Url() const { return url_; }

 private:
  void OpenInBrowser();

  std::string url_;
  MessageHandler onMessage_;
  MessageHandler onLoaded_;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Text> address_;
  engine::Ref<engine::Button> open_;
};

}  // namespace platform
