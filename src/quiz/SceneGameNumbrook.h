#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "frame/GameScene.h"
#include "platform/games/PlayRound.h"
#include "quiz/QuestionDrawer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace concent {
class SceneResult;
}

namespace numbrook {

class NumbrookOperator;

using EGameState = game::eRoundState;
enum class EMainLogicState : std::int32_t { Start = 0, Question = 1, Answer = 2, Finish = 3 };

// The arithmetic quiz: 60 seconds of questions "L ? R = A" answered by tapping the operator they were made with;
// or a practice round within the set-up the player chose, of 60 s, 3 min or until the player ends it.
class SceneGameNumbrook : public game::GameScene {
 public:
  static constexpr float TIME_LIMIT = 60.0f;  // the standard round's

  // Set by the layout.
  engine::Ref<concent::SceneResult> m_resultView;
  engine::Ref<engine::GameObject> m_startObj;
  engine::Ref<engine::GameObject> m_finishObj;
  engine::Ref<engine::GameObject> m_correctEffectObj;
  engine::Ref<engine::GameObject> m_incorrectEffectObj;
  engine::Ref<engine::Text> m_timeLabel;
  engine::Ref<engine::Text> m_timeCount;
  engine::Ref<engine::Text> m_scoreCount;
  engine::Ref<engine::GameObject> m_effectStartObj;
  engine::Ref<engine::GameObject> m_effectFinishObj;
  engine::Ref<NumbrookOperator> m_operatorDrawer;
  engine::Ref<engine::GameObject> m_questionRootObj;
  engine::Ref<engine::Text> m_numberDrawerL;
  engine::Ref<engine::Text> m_numberDrawerR;
  engine::Ref<engine::Text> m_numberDrawerA;
  engine::Ref<engine::Button> m_buttonPlus;
  engine::Ref<engine::Button> m_buttonMinus;
  engine::Ref<engine::Button> m_buttonMul;
  engine::Ref<engine::Button> m_buttonDiv;
  engine::Ref<engine::Text> m_practiceLabel;  // the set-up of a practice round

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void LateUpdate() override;

  engine::Routine Begin() override;
  engine::Routine End() override;

  static bool IsPlaying();
  // The round's length in seconds; 0 for an untimed practice round.
  float TimeLimit() const;
  bool IsTimeup() const { return TimeLimit() > 0 ? PlayTime() >= TimeLimit() : m_endedByPlayer; }
  // The set-up of the practice round in play; none in a standard round.
  const std::optional<concent::PracticeSetup>& Practice() const { return m_drawer.Practice(); }
  void CheckAnswer(int opIndex);
  void UpdateScore();
  // The clock of the fresh round BeginRound started: white, at the full minute.
  void ResetPlayTime();
  void UpdatePlayTime();
  void SendScore();
  // Keeps the round in the play history, with every question answered.
  void RecordHistory(bool abandoned);

  // Read by tests and the automation checks.
  EMainLogicState MainLogicState() const { return m_mainLogicState; }
  std::int32_t QuestionCount() const { return m_questionCount; }
  std::int32_t CorrectCount() const { return m_correctCount; }

 private:
  engine::Routine DoGameMainLogic();
  engine::Routine DoGameFinish();
  // Draws the next question and shows it; returns the index of the operator it was made with.
  int MakeQuestion();
  // The current numbers joined by operator `opIndex`, as the evaluator reads them ("37 / 5").
  std::string ExpressionWith(int opIndex) const;
  // The shown result of the current numbers joined by operator `opIndex`, by the same rule as the question's;
  // none for a division by zero.
  std::optional<std::int32_t> ResultWith(int opIndex) const;
  // Judges the tapped operator: right when it gives the shown result, whichever operator made the question.
  bool JudgeAnswer(int generator);
  std::array<engine::Ref<engine::Button>, 4> OperatorButtons() const;
  void SubscribeOperatorButtons();
  // Takes the start's practice choice: the questions, the clock, the buttons the set-up uses and its label.
  void SetUpRound();
  void SetClockColor(bool warning);
  void OnRoundAbandoned() override { RecordHistory(true); }
  // An untimed round has no end but the player's.
  bool EndsAtExitQuestion() const override { return Practice() && Practice()->Untimed(); }
  void OnRoundEndedAtExitQuestion() override { m_endedByPlayer = true; }

  // Frame hooks: where the round meets the overlay, the score manager and the result view.
  void OnRoundBegins();
  void OnBackButtonShown();
  void OnCountsChanged();
  void OnRoundFinishing();
  void OnFooterBack();
  engine::Routine OnResult();
  engine::Routine OnLeaving();

  engine::RoutineHandle m_coMainLogic;
  QuestionDrawer m_drawer;
  bool m_endedByPlayer = false;
  EMainLogicState m_mainLogicState = EMainLogicState::Start;
  std::int32_t m_questionCount = 0;
  std::int32_t m_correctCount = 0;
  std::int32_t m_calcValueL = 0;
  std::int32_t m_calcValueR = 0;
  std::int32_t m_calcValueAnswer = 0;
  const std::array<std::string, 4> m_operatorSign{"+", "-", "*", "/"};
  float m_questionShownAt = 0;  // play time
  std::vector<platform::QuizAnswer> m_answers;
};

}  // namespace numbrook
