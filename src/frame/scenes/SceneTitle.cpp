/*
 * Runs the title screen, from waiting for the ads to the tap that starts the game. Begin shows the
 * banners, starts the slow blink of the label and only then subscribes the buttons. The tap locks
 * the controls, plays a short fast blink and asks the scene manager for the GAME screen.
 * m_canTitleTransition is shared between that path and the back key: once the start is under way,
 * the quit question no longer opens. m_titleAnimCo holds the running blink so that it can be
 * stopped.
 */
#include "frame/scenes/SceneTitle.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/OverlayUI.h"
#include "library/InstanceHolder.h"
#include "services/AdsController.h"
#include "services/GameLibUtil.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"
#include "sound/SoundUtil.h"
#include "text/TextDatabase.h"

namespace game {

using gamelib::InstanceHolder;

namespace {
constexpr double kSlowBlinkSeconds = 0.4;
constexpr double kFastBlinkSeconds = 0.2;
constexpr int kPrivacyThrottleFrames = 20;
}  // namespace

void SceneTitle::Awake() {
  // A new run (a test's fresh engine) starts with the first login still to come.
  static bool tracked = (gamelib::InstanceRegistry::Track([] { m_firstLogin = true; }), true);
  (void)tracked;
}

engine::Routine SceneTitle::Begin() {
  // Undoes what the last tap on start left behind, as the same screen object can be entered again.
  m_canTitleTransition = true;
  SetControlsLive(true);
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) {
    overlay->BackButtonAction = nullptr;
    overlay->SetBackButtonVisible(false);
    overlay->BackKeyAction = [this] { AskToQuit(); };
  }
  auto adsReady = [] {
    auto* ads = InstanceHolder<concent::AdsController>::Instance();
    return ads && ads->IsInitialized();
  };
  // The start and privacy buttons are subscribed further down, so they do nothing until the ads
  // are initialised. The condition also requires the controller to exist, which is why the pointer
  // below is used without a check.
  co_await engine::Until(adsReady);
  auto* ads = InstanceHolder<concent::AdsController>::Instance();
  ads->ShowFotterBanner();
  ads->ShowHeaderBanner();
  if (m_firstLogin) {
    GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
    m_firstLogin = false;
  }
  // Ends any earlier blink first, so that two loops never drive the label at once.
  StopTitleAnim();
  m_titleAnimCo = StartRoutine(DoTapToStart());
  ShowLabel(true);
  if (engine::Button* start = m_tapToStart.Get()) start->gameObject().SetActive(true);
  SubscribeButtons();
  co_return;
}

void SceneTitle::SubscribeButtons() {
  if (engine::Button* start = m_tapToStart.Get()) {
    start->OnClickAsObservable()
        .Take(1)
        .Subscribe([this](const engine::Unit&) {
          m_canTitleTransition = false;
          SetControlsLive(false);
          SoundUtil::PlaySe(gamelib::SE::decision);
          StartRoutine(StartGame());
        })
        .AddTo(Disposer());
  }
  if (engine::Button* privacy = m_privacyPolicyButton.Get()) {
    privacy->OnClickAsObservable()
        .ThrottleFirstFrames(engine(), kPrivacyThrottleFrames)
        .Subscribe([this](const engine::Unit&) {
          auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
          if (info) gamelib::GameLibUtil::OpenPrivacyPolicyPage(engine().services(), info->Lang());
        })
        .AddTo(Disposer());
  }
}

// On its way into the game the title takes no more taps, keys or focus presses on any of its controls (the
// privacy policy, the statistics): what they open would cover the round that is starting.
void SceneTitle::SetControlsLive(bool live) {
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  // Added on first use, so the layout need not supply the group; later calls find the same one.
  if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
  group->interactable = live;
}

engine::Routine SceneTitle::StartGame() {
  // The change is requested only after the fast blink has finished.
  co_await DoTransition();
  if (auto* manager = InstanceHolder<SceneManager>::Required()) manager->ChangeScene(eSceneType::GAME);
}

engine::Routine SceneTitle::End() {
  StopTitleAnim();
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) overlay->BackKeyAction = nullptr;
  co_return;
}

// YES quits as closing the window does: the run ends after this frame and everything is saved on the way out.
void SceneTitle::AskToQuit() {
  if (!m_canTitleTransition) return;  // already on its way into the game
  auto* dialog = InstanceHolder<Dialog>::Required();
  if (!dialog) return;
  auto* texts = InstanceHolder<concent::TextDatabase>::Instance();
  // With no text database the question opens with an empty text, and YES and NO still work.
  dialog->Open(Dialog::Type::YESNO, texts ? texts->GetText("GAME_EXIT") : std::string());
  dialog->ActionYES = [this] { engine().services().Quit(); };
  dialog->ActionNO = nullptr;
}

void SceneTitle::StopTitleAnim() {
  if (!m_titleAnimCo) return;
  StopRoutine(m_titleAnimCo);
  // Clearing the handle makes a repeated call harmless: both DoTransition and End stop the blink
  // on the way into the game.
  m_titleAnimCo = {};
}

engine::Routine SceneTitle::DoTapToStart() {
  // Never finishes by itself; it runs until StopTitleAnim stops it. One cycle takes 0.8 s, half
  // hidden and half shown.
  for (;;) {
    ShowLabel(false);
    co_await engine::Seconds(kSlowBlinkSeconds);
    ShowLabel(true);
    co_await engine::Seconds(kSlowBlinkSeconds);
  }
}

engine::Routine SceneTitle::DoTransition() {
  // The slow blink has to stop first, or it would switch the same label in between.
  StopTitleAnim();
  co_await engine::NextFrame();
  // Two rounds of 0.2 s hidden and 0.2 s shown take about 0.8 s and leave the label visible.
  for (int i = 0; i < 2; ++i) {
    ShowLabel(false);
    co_await engine::Seconds(kFastBlinkSeconds);
    ShowLabel(true);
    co_await engine::Seconds(kFastBlinkSeconds);
  }
}

void SceneTitle::ShowLabel(bool shown) {
  if (engine::GameObject* label = m_tapToStartLabel.Get()) label->SetActive(shown);
}

}  // namespace game
