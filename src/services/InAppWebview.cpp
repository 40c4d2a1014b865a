/*
 * Shows and hides a web view on a child object, which Start finds or creates. onOpen and onClose
 * switch the whole panel and the open flag, and onClose then tells the listener given to onOpen.
 * Start must run before opening, since it clears both listener and flag.
 */
#include "services/InAppWebview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "platform/web/WebViewObject.h"

void InAppWebview::Start() {
  callback = nullptr;
  isOpenFlg = false;
  // The canvas is the screen the game draws on.
  _margin_top = static_cast<int>(engine::World::kCanvasHeight * kTopMarginShare);
  // Escape closes an open panel as the desktop's back key, telling the listener as any closing does.
  engine()
      .input()
      .KeyPressed()
      .Subscribe([this](const engine::Key& key) {
        if (key == engine::Key::Escape && isOpen()) onClose();
      })
      .AddTo(Owned());
  engine::GameObject* existing = gameObject().FindDescendant("WebViewObject");
  if (existing) {
    // An existing view is used as it is: _url is not loaded into it here.
    webViewObject = existing->GetComponent<platform::WebViewObject>();
    return;
  }
  auto& view = gameObject().AddChild("WebViewObject").AddComponent<platform::WebViewObject>();
  webViewObject = &view;
  view.Init([](const std::string& message) { engine::Log::Info(message); }, false, "", {}, {}, true);
  setUrl(_url);
}

void InAppWebview::setUrl(const std::string& url) {
  _url = url;
  // Before Start there is no view; the address is kept and loaded if Start creates one.
  if (!webViewObject) return;
  webViewObject->LoadURL(url);
  webViewObject->SetMargins(_margin_left, _margin_top, _margin_right, _margin_down);
  webViewObject->SetVisibility(false);
}

void InAppWebview::SetVisibility(bool sw) {
  gameObject().SetActive(sw);
  if (webViewObject) webViewObject->SetVisibility(sw);
}

void InAppWebview::onOpen(Callback* listener) {
  callback = listener;
  isOpenFlg = true;
  SetVisibility(true);
}

void InAppWebview::onClose() {
  SetVisibility(false);
  // Cleared before the listener is told, so the listener sees a closed panel and may open it
  // again.
  isOpenFlg = false;
  if (callback) callback->InAppWebview_onClose();
}
