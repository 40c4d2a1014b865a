/*
 * Runs the replay of a best round through a sequence of phases. Prepare or Watch fetches the
 * recording, Play swaps in its choices and installs the Hold hook and the recorder's callback
 * before changing to the game scene, and RoundBegins creates the Replayer. From then on Hold picks
 * out the player's commands while Update looks for the end, a mismatch or a request to leave.
 * Leave changes to the title scene, and Back undoes what Play set up.
 */
#include "app/ReplayWatch.h"

#include <string>
#include <utility>

#include "app/GameTable.h"
#include "app/layout/GameSlot.h"
#include "engine/backend/InputEvents.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/replay/Replayer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/RoundRecorder.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "platform/games/ModeStats.h"
#include "results/SceneStats.h"
#include "shared/GameSharedInfo.h"
#include "text/TextDatabase.h"

namespace app {

using engine::Key;
using engine::PadButton;
using gamelib::InstanceHolder;

namespace {

std::string Text(const char* key) {
  const auto* text = InstanceHolder<concent::TextDatabase>::Instance();
  return text ? text->GetText(key) : std::string();
}

bool KeyDown(const engine::BackendEvents& input, std::initializer_list<Key> keys) {
  for (const engine::KeyEvent& event : input.keys)
    for (Key key : keys)
      if (event.down && event.key == key) return true;
  return false;
}

bool PadDown(const engine::BackendEvents& input, std::initializer_list<PadButton> buttons) {
  for (const engine::PadButtonEvent& event : input.padButtons)
    for (PadButton button : buttons)
      if (event.down && event.button == button) return true;
  return false;
}

}  // namespace

// Defaulted here because the header only declares engine::Replayer, and unique_ptr needs the
// complete type to destroy it.
ReplayWatch::ReplayWatch() = default;
ReplayWatch::~ReplayWatch() = default;

void ReplayWatch::OnDestroy() {
  if (phase_ == Phase::None) return;
  replayer_.reset();
  // The hook captures a bare this, so it must not outlive the component.
  engine().SetHold(nullptr);
  if (auto* recorder = InstanceHolder<game::RoundRecorder>::Instance()) recorder->replayBegins = nullptr;
}

namespace {

std::optional<engine::Recording> Decoded(const std::optional<std::string>& bytes) {
  // The store's thread checked the file, and said why when it is none to play.
  auto decoded = bytes ? engine::RecordingCodec::Decode(*bytes) : engine::RecordingCodec::Decoded{};
  // Play reads header.round unchecked, so a recording without one has to be turned away here.
  if (!decoded.recording || !decoded.recording->header.round) return std::nullopt;
  return std::move(decoded.recording);
}

}  // namespace

void ReplayWatch::Prepare(const platform::ModeStats& page) {
  auto* games = InstanceHolder<platform::GamesService>::Instance();
  std::pair<std::string, std::string> key{page.game, page.mode};
  // One read ahead runs at a time. A page asked for meanwhile is dropped, and Watch then loads it
  // itself.
  if (!games || preparing_ || (prepared_ && preparedFor_ == key)) return;
  preparing_ = true;
  games->LoadReplay(page.game, page.mode, [self = engine::Ref<ReplayWatch>(this), key](const auto& bytes) {
    ReplayWatch* watch = self.Get();
    if (!watch) return;
    watch->preparing_ = false;
    watch->prepared_ = Decoded(bytes);
    watch->preparedFor_ = key;
  });
}

void ReplayWatch::Watch(const platform::ModeStats& page) {
  auto* games = InstanceHolder<platform::GamesService>::Instance();
  if (phase_ != Phase::None || !games) return;
  if (prepared_ && preparedFor_ == std::pair{page.game, page.mode}) {
    // Moved out and cleared, so one read serves one watch and the next Prepare reads the page
    // again.
    engine::Recording recording = std::move(*prepared_);
    prepared_.reset();
    Play(std::move(recording));
    return;
  }
  // Blocks a second Watch until the answer comes; a failed read returns to None.
  phase_ = Phase::Loading;
  games->LoadReplay(page.game, page.mode, [self = engine::Ref<ReplayWatch>(this)](const auto& bytes) {
    ReplayWatch* watch = self.Get();
    if (!watch) return;
    if (auto recording = Decoded(bytes))
      watch->Play(std::move(*recording));
    else
      watch->phase_ = Phase::None;
  });
}

void ReplayWatch::Play(engine::Recording recording) {
  // Refers into recording, so it must not be used after the move into recording_ below.
  const engine::RoundStart& round = *recording.header.round;
  const GameEntry* entry = GameTable::Find(round.game);
  const auto choices = concent::RoundChoices::Parse(round.setup);
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  auto* manager = InstanceHolder<game::SceneManager>::Instance();
  auto* recorder = InstanceHolder<game::RoundRecorder>::Instance();
  auto* games = InstanceHolder<platform::GamesService>::Instance();
  // Everything is checked before any shared state changes, so a refusal has only the phase to put
  // back.
  if (!entry || !choices || !info || !manager || !recorder || !games || !slot) {
    engine::Log::Warning("cannot play the replay of the best " + round.game + " " + round.mode +
                         " round: its game or set-up is none this program plays");
    phase_ = Phase::None;
    return;
  }
  // Saved before ApplyTo overwrites them; Back restores both.
  ownChoices_ = concent::RoundChoices::Of(*info);
  ownGame_ = info->PickedGame;
  choices->ApplyTo(*info);
  info->PickedGame = &entry->kind;
  games->SetWatching(true);
  recording_ = std::move(recording);
  recorder->replayFirstStep = choices->firstStepCounted;
  recorder->replayBegins = [self = engine::Ref<ReplayWatch>(this)] {
    if (ReplayWatch* watch = self.Get()) watch->RoundBegins();
  };
  // Installed before the scene changes, so that presses made on the way in do not reach the round
  // either.
  engine().SetHold([this](engine::BackendEvents& input) { return Hold(input); });
  slot->Play(entry);
  if (auto* screen = stats.Get()) screen->Leave();
  SetPaused(false);
  engine::SetShown(notice, false);
  engine::SetShown(bar, true);
  phase_ = Phase::Entering;
  manager->ChangeScene(game::eSceneType::GAME);
}

// The round starts as the recorded one did: from its generator, with its input from the next step on.
void ReplayWatch::RoundBegins() {
  // The callback stays installed until Back, but recording_ is filled for the first beginning
  // only, so a later one does not start the replay over.
  if (!recording_) return;
  engine().random().SetState(recording_->header.round->random);
  replayer_ = std::make_unique<engine::Replayer>(engine(), std::move(*recording_));
  recording_.reset();
  phase_ = Phase::Playing;
}

void ReplayWatch::Update() {
  // A request made while Entering is kept and acted on once RoundBegins has set Playing.
  if (leaveAsked_ && (phase_ == Phase::Playing || phase_ == Phase::Ended || phase_ == Phase::Stopped)) {
    Leave();
    return;
  }
  // Counts unscaled time, so the game's time scale does not stretch the wait: at 60 updates a
  // second, 3.0 lasts about 180 of them. Leave changes the phase, so the next line then returns.
  if (phase_ == Phase::Ended && (endLeft_ -= engine().time().unscaledDeltaTime) <= 0) Leave();
  if (phase_ != Phase::Playing || !replayer_ || !replayer_->Done()) return;
  // Taken before the reset, which destroys the replayer.
  const auto mismatch = replayer_->MismatchStep();
  replayer_.reset();
  if (!mismatch) {
    phase_ = Phase::Ended;
    endLeft_ = kEndSeconds;
    return;
  }
  engine::Log::WarningFormat("the replay stopped matching the game at step {0}; it is stopped there", *mismatch);
  ShowNotice(engine::Format(Text("REPLAY_STOPPED"), *mismatch));
  phase_ = Phase::Stopped;
}

// Reads the watch's own controls from the input, then empties it. The result holds the game while
// paused or stopped; a request to leave lifts the hold, because it is Update that acts on it.
bool ReplayWatch::Hold(engine::BackendEvents& input) {
  const bool stopped = phase_ == Phase::Stopped;
  const bool anything = !input.keys.empty() || !input.pointers.empty() || !input.padButtons.empty();
  // Once stopped, an event of any kind leaves, a key's release as well as its press.
  if (KeyDown(input, {Key::Escape}) || PadDown(input, {PadButton::B, PadButton::Back}) || Pressed(leaveButton, input) ||
      (stopped && anything))
    leaveAsked_ = true;
  const bool pause =
      KeyDown(input, {Key::P, Key::Space}) || PadDown(input, {PadButton::Start}) || Pressed(pauseButton, input);
  if (pause && !leaveAsked_ && (phase_ == Phase::Playing || phase_ == Phase::Ended)) SetPaused(!paused_);
  // The round plays the replay's input alone; only the window's close goes through.
  const bool quit = input.quit;
  input = {};
  input.quit = quit;
  return (paused_ || stopped) && !leaveAsked_;
}

bool ReplayWatch::Pressed(const engine::Ref<engine::Button>& button, const engine::BackendEvents& input) const {
  const engine::Button* b = button.Get();
  // The hit test is done by hand because Hold empties the input before the round's step; a button
  // hidden with its bar does not count.
  if (!b || !b->gameObject().ActiveInHierarchy()) return false;
  for (const engine::PointerEvent& event : input.pointers)
    if (event.phase == engine::PointerPhase::Down && b->gameObject().WorldRect().Contains(event.pos)) return true;
  return false;
}

void ReplayWatch::SetPaused(bool paused) {
  paused_ = paused;
  engine::SetText(pauseLabel, Text(paused ? "REPLAY_RESUME" : "REPLAY_PAUSE"));
  // The notice is shared with the mismatch message, which this cannot hide, since Hold does not
  // toggle the pause once Stopped.
  if (paused)
    ShowNotice(Text("REPLAY_PAUSED"));
  else
    engine::SetShown(notice, false);
}

void ReplayWatch::ShowNotice(const std::string& text) {
  engine::SetText(noticeText, text);
  engine::SetShown(notice, true);
}

void ReplayWatch::Leave() {
  auto* manager = InstanceHolder<game::SceneManager>::Instance();
  // Keeps Update from leaving a second time while the scene changes; the hook stays until Back, so
  // input is still swallowed.
  phase_ = Phase::Leaving;
  paused_ = false;
  leaveAsked_ = false;
  replayer_.reset();
  engine::SetShown(notice, false);
  if (manager)
    manager->ChangeScene(game::eSceneType::TITLE, [self = engine::Ref<ReplayWatch>(this)] {
      if (ReplayWatch* watch = self.Get()) watch->Back();
    });
  else
    Back();
}

// The player's own run again, with the statistics on the page the replay was watched from.
void ReplayWatch::Back() {
  if (auto* info = InstanceHolder<concent::GameSharedInfo>::Instance()) {
    ownChoices_.ApplyTo(*info);
    info->PickedGame = ownGame_;
  }
  if (slot) slot->Play(nullptr);
  if (auto* games = InstanceHolder<platform::GamesService>::Instance()) games->SetWatching(false);
  if (auto* recorder = InstanceHolder<game::RoundRecorder>::Instance()) recorder->replayBegins = nullptr;
  engine().SetHold(nullptr);
  engine::SetShown(bar, false);
  // Reset before Open, so that the statistics screen finds Watch ready to take another replay.
  phase_ = Phase::None;
  if (auto* screen = stats.Get()) screen->Open();
}

}  // namespace app
