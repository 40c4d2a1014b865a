/*
 * Runs the result of a card or puzzle round: Show fills the labels and reveals it, ExpectBest
 * hands the round's record a callback for the mark, and the retry button asks the scene manager
 * for the game scene.
 */
#include "results/RoundResult.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/ui/PressAsTap.h"
#include "library/InstanceHolder.h"
#include "results/NewBestMark.h"
#include "sound/GameSound.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

constexpr int kButtonThrottleFrames = 20;

}  // namespace

void RoundResult::Start() {
  if (auto* retry = m_retryButton.Get())
    retry->OnClickAsObservable()
        .ThrottleFirstFrames(engine(), kButtonThrottleFrames)
        .Subscribe([](const engine::Unit&) {
          game::GameSound::PlayOK();
          if (auto* manager = InstanceHolder<game::SceneManager>::Instance())
            manager->ChangeScene(game::eSceneType::GAME);
        })
        .AddTo(Owned());
  // Only a shown result takes the key: a hidden or covered button is not pressed.
  game::PressOnKey(*this, m_retryButton, engine::Key::R);
}

void RoundResult::Show(const std::vector<std::string>& values) {
  // The shorter of the two lengths bounds the loop, so a count that differs from the layout's
  // reads past neither list.
  const size_t lines = std::min(values.size(), m_values.size());
  for (size_t i = 0; i < lines; ++i) engine::SetText(m_values[i], values[i]);
  gameObject().SetActive(true);
}

void RoundResult::Hide() {
  // The mark has its own active flag; left on, it could come back with the next result before that
  // round's outcome is known.
  if (auto* mark = m_newBest.Get()) mark->Hide();
  gameObject().SetActive(false);
}

std::function<void(const platform::RoundOutcome&)> RoundResult::ExpectBest() {
  if (auto* mark = m_newBest.Get()) return mark->Expect();
  return {};
}

}  // namespace concent
