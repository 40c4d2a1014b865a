#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/MobileAds.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// Shows what the ads stand-in has up: a strip for each visible banner and the full-screen ad with its close
// button. The objects are built by the layout; this keeps them in step every frame.
class AdDisplay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> topBanner;
  engine::Ref<engine::Text> topLabel;
  engine::Ref<engine::GameObject> bottomBanner;
  engine::Ref<engine::Text> bottomLabel;
  engine::Ref<engine::GameObject> fullScreen;
  engine::Ref<engine::Text> fullScreenLabel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> adBody;

  void Start() override;
  void LateUpdate() override;

 private:
  void ShowBanner(engine::GameObject* strip, engine::Text* label, const std::optional<MobileAds::BannerLook>& look);
  void ShowLabelText(engine::Text& label);

  std::string labelText_;  // reused, so that composing a label allocates nothing
  // The service and its count of changes when the display was last brought up to date.
  const MobileAds* shownFor_ = nullptr;
  std::optional<std::uint64_t> shownChanges_;
};

}  // namespace platform
