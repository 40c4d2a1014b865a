/*
 * Wires up a bar of buttons and cycles one shared tint over its images. Awake publishes the
 * instance; Start subscribes to the clicks and starts the colour timer. From then on a click runs
 * through OnFooterButton to a scene change or the leaderboard, and a timer tick runs through
 * StepColor to ApplyColor.
 */
#include "frame/ui/UIFotter.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/streams/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "services/AdsController.h"
#include "services/GameSocial.h"
#include "sound/GameSound.h"

namespace game {

namespace {

// From 0 to 1 takes 255 steps of 16 frames, 4080 frames or about 68 seconds at 60 frames a second.
constexpr float kHueStep = 0.003921569f;  // 1/255
constexpr int kFramesPerHueStep = 16;

// The scene a footer button leads to; NONE for the leaderboard and for buttons without a meaning.
eSceneType TargetOf(int index) {
  switch (index) {
    case 0:
      return eSceneType::TITLE;
    case 1:
      return eSceneType::SELECT;
    case 3:
      return eSceneType::CONFIG;
    default:
      return eSceneType::NONE;
  }
}

}  // namespace

void UIFotter::Awake() { gamelib::InstanceHolder<UIFotter>::SetInstance(this); }

void UIFotter::Start() {
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    auto* button = m_buttons[i].Get();
    // A missing button is skipped but keeps its index, so the buttons after it still lead to their
    // own scenes.
    if (!button) continue;
    int index = static_cast<int>(i);
    button->OnClickAsObservable()
        .Subscribe([this, index](const engine::Unit&) {
          GameSound::PlayOK();
          OnFooterButton(index);
        })
        .AddTo(Owned());
  }
  SetupUpdateColor();
}

void UIFotter::Open() { gameObject().SetActive(true); }

void UIFotter::Close() { gameObject().SetActive(false); }

void UIFotter::OnFooterButton(int index) {
  if (index == 2) {
    GameSocial::ShowLB();
    return;
  }
  eSceneType target = TargetOf(index);
  auto* manager = gamelib::InstanceHolder<SceneManager>::Instance();
  // A press on the current scene's own button changes no scene, yet the banners below are still
  // requested.
  if (target != eSceneType::NONE && manager && manager->CurrentScene != target) manager->ChangeScene(target);
  if (auto* ads = gamelib::InstanceHolder<concent::AdsController>::Instance()) {
    ads->ShowHeaderBanner();
    ads->ShowFotterBanner();
  }
}

void UIFotter::SetupUpdateColor() {
  // Each call adds another timer, and Start has already made one; a second would step the hue
  // twice per interval.
  colorH = m_colorSt;
  ApplyColor();
  engine::streams::IntervalFrames(engine(), kFramesPerHueStep)
      .Subscribe([this](const long&) { StepColor(); })
      .AddTo(Owned());
}

void UIFotter::StepColor() {
  colorH += kHueStep;
  if (colorH > m_colorEd) colorH = m_colorSt;
  ApplyColor();
}

void UIFotter::ApplyColor() {
  engine::Color color = engine::Color::FromHsv(colorH, 1, 1, 1);
  if (auto* base = m_baseImage.Get()) base->color = color;
  for (auto& g : graphics)
    if (auto* graphic = g.Get()) graphic->color = color;
}

}  // namespace game
