#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/streams/Subscription.h"

namespace engine {
class Text;
}

namespace concent {

// Shows one text of the table on the label of its object, and shows it anew whenever the language changes.
class UILocalizeText : public engine::Component {
 public:
  std::string key;
  engine::Ref<engine::Text> targetText;

  // Also on every showing, so the first frame drawn of a screen already reads in the player's language.
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void UpdateText();

 private:
  engine::Subscription joined_;
};

}  // namespace concent
