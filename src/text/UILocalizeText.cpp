/*
 * Copies the database's text for a key into a label on enable, on start and at each update the
 * database raises.
 */
#include "text/UILocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "text/TextDatabase.h"

namespace concent {

void UILocalizeText::OnEnable() { UpdateText(); }

void UILocalizeText::Start() {
  if (auto* database = gamelib::InstanceHolder<TextDatabase>::Instance())
    joined_ = database->UpdateText().Subscribe([this](const engine::Unit&) { UpdateText(); });
  UpdateText();
}

// The subscribed lambda captures this, so the subscription has to end with the component.
void UILocalizeText::OnDestroy() { joined_.Dispose(); }

void UILocalizeText::UpdateText() {
  if (!targetText) targetText = gameObject().GetComponent<engine::Text>();
  auto* database = gamelib::InstanceHolder<TextDatabase>::Instance();
  if (!targetText || key.empty() || !database) return;
  targetText->text = database->GetText(key);
}

}  // namespace concent
