#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {
class WebViewObject;
}

// One web page inside the app, in a panel below a top margin; tells a listener when the panel closes.
class InAppWebview : public engine::Component {
 public:
  class Callback {
   public:
    virtual ~Callback() = default;
    virtual void InAppWebview_onClose() = 0;
  };

  static constexpr double kTopMarginShare = 0.098;

  // Scene configuration.
  std::string _url;
  int _margin_left = 0;
  int _margin_right = 0;
  int _margin_down = 0;

  void Start() override;

  void setUrl(const std::string& url);
  void SetVisibility(bool sw);
  void onOpen(Callback* listener);
  void onClose();
  bool isOpen() const { return isOpenFlg; }
  int TopMargin() const { return _margin_top; }
  platform::WebViewObject* WebView() const { return webViewObject.Get(); }

 private:
  int _margin_top = 0;
  engine::Ref<platform::WebViewObject> webViewObject;
  Callback* callback = nullptr;
  bool isOpenFlg = false;
};
