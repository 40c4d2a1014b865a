/*
 * Fills the settings controls from stored values on Begin and writes each change back through the
 * handlers. m_initialized is false while Begin sets the controls up, so handlers that run then may
 * colour a button but play no sound and store no language. The toggle and name subscriptions go
 * into the scene manager's collection and end with the screen, while the language tabs are
 * released by End. Leaving by the back key goes through GoBack.
 */
#include "frame/scenes/SceneConfig.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "frame/SceneManager.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/ToggleButton.h"
#include "library/InstanceHolder.h"
#include "shared/GameEnums.h"
#include "shared/GameSharedInfo.h"
#include "shared/PlayerName.h"
#include "shared/PrefKeys.h"
#include "sound/Sound.h"
#include "sound/SoundUtil.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {
constexpr std::int32_t kJapaneseButton = 0;
constexpr std::int32_t kEnglishButton = 1;
}  // namespace

void SceneConfig::Awake() { InstanceHolder<SceneConfig>::SetInstance(this); }

engine::Routine SceneConfig::Begin() {
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) {
    overlay->SetBackButtonVisible(false);
    // The visible back button is hidden, so the key gets its own action; GoBack is static and the
    // callback holds no pointer to the screen.
    overlay->BackKeyAction = [] { GoBack(); };
  }
  auto* info = InstanceHolder<GameSharedInfo>::Instance();
  // Without the shared info the English button is preselected.
  bool japanese = info && info->Lang() == Language::Japanese;
  m_language.InitUI(japanese ? kJapaneseButton : kEnglishButton,
                    [this](game::ToggleButton& button) { OnLanguageButton(button); });
  SetUpToggle(m_bgm.Get(), PrefKeys::BGM_ON, &SceneConfig::OnBgmChanged);
  SetUpToggle(m_se.Get(), PrefKeys::SE_ON, &SceneConfig::OnSeChanged);
  SetUpPlayerName();
  m_initialized = true;
  co_return;
}

engine::Routine SceneConfig::End() {
  // The Kept subscription is still alive here, because the manager disposes it only after End has
  // completed; a name kept at this point therefore still reaches OnPlayerNameKept.
  if (auto* field = m_playerName.Get()) field->Finish();  // leaving the screen keeps what was typed
  m_initialized = false;
  m_language.TermUI();
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->BackKeyAction = nullptr;
  co_return;
}

// Back to the menu screen the player came from; after a game (or with none before) the title, since going
// "back" into a game would start a new round.
void SceneConfig::GoBack() {
  auto* manager = InstanceHolder<game::SceneManager>::Instance();
  if (!manager) return;
  const game::eSceneType prev = manager->PrevScene;
  // Coming from SELECT returns to SELECT; coming from GAME, or with PrevScene still NONE, leads to
  // TITLE.
  const bool menu = prev == game::eSceneType::TITLE || prev == game::eSceneType::SELECT;
  manager->ChangeScene(menu ? prev : game::eSceneType::TITLE);
}

void SceneConfig::SetUpToggle(engine::Toggle* toggle, const char* key, void (SceneConfig::*handler)(bool)) {
  if (!toggle) return;
  // The value is set without notifying and before subscribing, so showing the stored state neither
  // clicks nor saves. A switch that was never stored counts as on.
  toggle->SetIsOnWithoutNotify(engine().settings().GetBool(key, true));
  toggle->OnValueChangedAsObservable()
      .Subscribe([this, handler](const bool& on) { (this->*handler)(on); })
      .AddTo(Disposer());
}

void SceneConfig::SetUpPlayerName() {
  engine::TextField* field = m_playerName.Get();
  if (!field) return;
  field->maxLength = PlayerName::kMaxLength;
  // Set before the subscription below, so filling the field does not store the name again.
  field->SetValue(PlayerName::Current(engine().settings()));
  field->Kept().Subscribe([this](const std::string& typed) { OnPlayerNameKept(typed); }).AddTo(Disposer());
}

// The field shows the name as it is kept: cleaned, or the default when nothing is left of it.
void SceneConfig::OnPlayerNameKept(const std::string& typed) {
  auto& settings = engine().settings();
  // Store returns the name as kept, which can differ from what was typed, so the field is set from
  // the result.
  const std::string name = PlayerName::Store(settings, typed);
  settings.Save();
  if (auto* field = m_playerName.Get()) field->SetValue(name);
}

void SceneConfig::OnLanguageButton(game::ToggleButton& button) {
  // The callback also serves the button being turned off, which only needs its colour put back to
  // white.
  bool chosen = button.ToggleOn;
  if (chosen && m_initialized) game::SoundUtil::PlaySe(gamelib::SE::card);
  if (auto* image = button.gameObject().GetComponent<engine::Image>())
    image->color = chosen ? kChosenColor : engine::Color::White();
  if (!m_initialized || !chosen) return;
  if (auto* info = InstanceHolder<GameSharedInfo>::Instance())
    info->SetLang(button.ButtonId != kJapaneseButton ? Language::English : Language::Japanese);
}

void SceneConfig::OnBgmChanged(bool on) {
  // The lambda captures nothing, which lets it convert to the plain function pointer OnSwitch
  // takes.
  OnSwitch(on, PrefKeys::BGM_ON, [](gamelib::Sound& sound, bool v) { sound.VolBgm(v); });
}

void SceneConfig::OnSeChanged(bool on) {
  OnSwitch(on, PrefKeys::SE_ON, [](gamelib::Sound& sound, bool v) { sound.VolSe(v); });
}

// The click comes before the switch applies, so turning effects off still clicks and turning them on does not.
void SceneConfig::OnSwitch(bool on, const char* key, void (*apply)(gamelib::Sound&, bool)) {
  if (m_initialized) game::SoundUtil::PlaySe(gamelib::SE::card);
  // Without a sound object the switch is still saved below.
  if (auto* sound = gamelib::Sound::GetInstance()) apply(*sound, on);
  auto& settings = engine().settings();
  settings.SetBool(key, on);
  settings.Save();
}

}  // namespace concent
