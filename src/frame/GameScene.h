#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/streams/SubscriptionCollection.h"
#include "frame/Scene.h"
#include "frame/SceneType.h"
#include "frame/ui/PauseButton.h"

namespace engine {
class GameObject;
}
namespace concent {
struct GameKind;
}

namespace game {

// Where a round stands; each game names this type after its own conventions.
enum class eRoundState : std::int32_t { INIT = 0, PLAY = 1, PAUSE = 2, FINISH = 3 };

// The round scaffolding every game screen shares: the round's state and play clock, pause by its button, by the
// app going to the background and by a game controller plugged in or pulled out, and the exit question on the
// overlay's back button.
// Use: derive from it and set m_pauseObj and m_pauseButton in the layout; in Begin call BeginRound and
// InstallExitQuestion, then StartPlay once play runs; add time only with AddPlayTime; end play with FinishRound and
// the screen (End) with LeaveRound. The round's state and clock change only through these. Override OnPauseChanged
// for what a pause must hide, and call GameScene::Start from a Start of your own.
class GameScene : public Scene {
 public:
  // Set by the layout.
  engine::Ref<engine::GameObject> m_pauseObj;
  PauseButton m_pauseButton;
  // The game this screen plays; set by the program's table of games when it builds the screen.
  const concent::GameKind* m_gameKind = nullptr;

  void Start() override;

  // Going to the background pauses a round in play; a round without a pause button, which would have no way
  // back, resumes when the program comes back.
  void OnApplicationPause(bool pause);
  // A pad came or went, as a phone's controller drops: the round in play pauses.
  void OnPadPlugged();
  // Pause and resume act only on a round in play: a finished round never leaves FINISH this way.
  void OnPauseButton() { SwitchPause(); }
  void SwitchPause();
  // A pause key: switches as a tap on the pause button (or, paused, the cover's resume button) would, so the
  // help panel or a dialog over the round stops the key as it stops the tap.
  void SwitchPauseByKey();
  void PauseOn();
  void PauseOff();
  void UpdatePauseButtonView();

  // Read by tests and the automation checks.
  eRoundState GameState() const { return m_gameState; }
  // Whether the step the round began in added to its play time, which a replay of it repeats.
  bool FirstStepCounted() const { return m_firstStepCounted; }
  float PlayTime() const { return m_playTime; }

 protected:
  // A fresh round: INIT with no play time, new subscriptions, the pause overlay and button reset and hidden, and
  // the round-start cue.
  void BeginRound();
  // Play runs: the clock counts and the round may pause.
  void StartPlay();
  // Play stands still without the round ending (between two boards): no clock, no pause; StartPlay goes on.
  void HoldPlay();
  // Closes the footer and makes the back button (hidden for now) ask whether to leave for `exitTo`.
  void InstallExitQuestion(eSceneType exitTo);
  // The pause button passes one click per 20 frames; each plays `decision` and toggles the pause.
  void SubscribePauseButton();
  // P (a pad's Start) taps the pause button in play and the pause cover's button while paused, where a tap reaches.
  void SubscribePauseKey();
  void SetPauseButtonShown(bool shown);
  static void SetBackButtonShown(bool shown);
  // The round's play is over: no pause, no way back but the footer, no exit question left open.
  void FinishRound();
  // The screen is being left: the round's state and subscriptions end with it.
  void LeaveRound();

  // Waits out a pause; the caller then looks whether the round is still in play.
  engine::Routine WaitWhilePaused();

  // Adds this frame's time while in play, except on the frames m_timeSkipFrame holds back.
  void AddPlayTime();
  // The last ten seconds of a countdown: true from then on, with the countdown cue at each new whole second.
  bool CountDown(double remaining);
  // "mm:ss:fff", rounded to the millisecond.
  static std::string FormatClock(double seconds);
  // Sends the round's score to this game's board for the mode-select choices in force.
  void ReportScore(std::int32_t score) const;

  // What a pause hides besides the overlay's cover.
  virtual void OnPauseChanged(bool /*paused*/) {}
  // The round in play is being left by YES at the exit question.
  virtual void OnRoundAbandoned() {}
  // A round with no end of its own (an untimed one) ends at the exit question instead: it asks whether to end
  // the round, and YES resumes it and calls OnRoundEndedAtExitQuestion, so that the round finishes and shows
  // its result as one that ran out of time does.
  virtual bool EndsAtExitQuestion() const { return false; }
  virtual void OnRoundEndedAtExitQuestion() {}

  std::unique_ptr<engine::SubscriptionCollection> m_disposer;

 private:
  void ExitQuestion(eSceneType exitTo);

  std::int32_t m_timeSkipFrame = 0;
  std::int64_t m_beganFrame = -1;         // the step the round began in
  bool m_firstStepCounted = false;        // that step added to the play time
  std::optional<bool> m_firstStepCounts;  // a replay's word on it
  bool m_pausedByBackground = false;      // the pause that the foreground takes back
  eRoundState m_gameState = eRoundState::INIT;
  float m_playTime = 0.0f;
  // Not reset between rounds: the whole second the countdown cue last sounded for.
  std::int32_t m_prevTime = 0;
};

}  // namespace game
