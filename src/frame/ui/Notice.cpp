/*
 * Puts a text in the panel and starts a routine that hides it after kShownSeconds. It also listens
 * for pages that failed to open and reports them itself.
 */
#include "frame/ui/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "text/TextDatabase.h"

namespace game {

void Notice::Awake() {
  gamelib::InstanceHolder<Notice>::SetInstance(this);
  SetShown(panel_, false);
}

void Notice::Start() {
  engine().services().OpenFailed().Subscribe([this](const std::string&) { Show("NOTICE_NO_BROWSER"); }).AddTo(Owned());
}

void Notice::Show(const std::string& key) {
  auto* table = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  if (auto* label = label_.Get(); label && table) label->text = table->GetText(key);
  SetShown(panel_, true);
  // The earlier timer must stop first: a notice at 0 s followed by one at 2 s would otherwise
  // vanish at 2.5 s instead of 4.5 s.
  if (hiding_) StopRoutine(hiding_);
  hiding_ = StartRoutine(HideLater());
}

bool Notice::Shown() const {
  auto* panel = panel_.Get();
  return panel && panel->ActiveSelf();
}

engine::Routine Notice::HideLater() {
  // Real seconds: a notice over the paused quiz still goes away.
  co_await engine::RealSeconds(kShownSeconds);
  SetShown(panel_, false);
}

}  // namespace game
