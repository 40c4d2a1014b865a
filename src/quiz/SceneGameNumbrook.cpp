/*
 * Runs a quiz round as a routine that works with the operator buttons through m_mainLogicState.
 * Begin clears what the last round left and starts DoGameMainLogic, which draws a question, waits
 * for the state to leave Question, judges the chosen operator and pauses on the mark. A tap only
 * stores the operator in the drawer and changes the state; the routine does the judging.
 * LateUpdate moves the clock and sets Finish once the round is over. DoGameFinish then plays the
 * banner, reports and records the round, and opens the result panel.
 */
#include "quiz/SceneGameNumbrook.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "expr/Expression.h"
#include "frame/ui/OverlayUI.h"
#include "library/InstanceHolder.h"
#include "quiz/NumbrookOperator.h"
#include "results/HistoryManager.h"
#include "results/SceneResult.h"
#include "results/ScoreManager.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"
#include "text/PracticeSummary.h"
#include "text/TextDatabase.h"

namespace numbrook {

using gamelib::InstanceHolder;

namespace {

using engine::Replay;
using engine::SetShown;
using engine::SetText;

constexpr engine::Color kClockWarning = engine::Color::Rgb(255, 164, 0, 1);
// The pause on the right or wrong mark before the next question; LateUpdate goes on updating the
// clock meanwhile.
constexpr double kFeedbackSeconds = 1.0;
constexpr double kFinishBannerSeconds = 1.5;

}  // namespace

void SceneGameNumbrook::Awake() { InstanceHolder<SceneGameNumbrook>::SetInstance(this); }
void SceneGameNumbrook::OnDestroy() { InstanceHolder<SceneGameNumbrook>::ClearInstance(this); }

void SceneGameNumbrook::Start() {
  GameScene::Start();
  SetShown(m_finishObj, false);
}

bool SceneGameNumbrook::IsPlaying() {
  auto* scene = InstanceHolder<SceneGameNumbrook>::Instance();
  return scene && scene->GameState() == EGameState::PLAY;
}

engine::Routine SceneGameNumbrook::Begin() {
  BeginRound();
  SetShown(m_questionRootObj, false);
  // A round left during an answer's one-second mark never hid it; nothing of that round may show in this one.
  SetShown(m_correctEffectObj, false);
  SetShown(m_incorrectEffectObj, false);
  SetShown(m_finishObj, false);
  // Undoes the 180-unit lift DoGameFinish gave the banner in the previous round.
  if (auto* banner = m_finishObj.Get()) banner->SetLocalPosition({0, 0, 0});
  m_mainLogicState = EMainLogicState::Start;
  m_questionCount = m_correctCount = 0;
  m_answers.clear();
  m_calcValueL = m_calcValueR = m_calcValueAnswer = 0;
  // Comes before ResetPlayTime, whose clock text depends on TimeLimit(), which reads the practice
  // set-up held by the drawer built here.
  SetUpRound();
  ResetPlayTime();
  OnRoundBegins();
  SubscribeOperatorButtons();
  SetShown(m_startObj, false);
  Replay(m_effectStartObj);
  OnBackButtonShown();
  m_coMainLogic = StartRoutine(DoGameMainLogic());
  co_return;
}

void SceneGameNumbrook::SetUpRound() {
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  m_drawer = QuestionDrawer(info && info->PracticeOn ? std::optional(info->Practice) : std::nullopt);
  m_endedByPlayer = false;
  const auto& practice = Practice();
  // A practice round shows only the operators it asks for, each where the standard round has it.
  const auto buttons = OperatorButtons();
  for (std::size_t op = 0; op < buttons.size(); ++op)
    if (auto* button = buttons[op].Get())
      button->gameObject().SetActive(!practice || practice->Uses(static_cast<int>(op)));
  auto* texts = InstanceHolder<concent::TextDatabase>::Instance();
  if (auto* label = m_practiceLabel.Get()) {
    label->gameObject().SetActive(practice.has_value());
    if (practice && texts) label->text = concent::PracticeSummary(*practice, *texts);
  }
}

float SceneGameNumbrook::TimeLimit() const { return Practice() ? static_cast<float>(Practice()->seconds) : TIME_LIMIT; }

std::array<engine::Ref<engine::Button>, 4> SceneGameNumbrook::OperatorButtons() const {
  return {m_buttonPlus, m_buttonMinus, m_buttonMul, m_buttonDiv};
}

void SceneGameNumbrook::SubscribeOperatorButtons() {
  const auto buttons = OperatorButtons();
  for (int index = 0; index < 4; ++index) {
    auto* button = buttons[static_cast<size_t>(index)].Get();
    if (!button) continue;
    // The filter keeps taps outside Question from playing the OK sound; CheckAnswer repeats the
    // test because it is public and can be called directly.
    button->OnClickAsObservable()
        .Where([this](const engine::Unit&) { return m_mainLogicState == EMainLogicState::Question; })
        .Subscribe([this, index](const engine::Unit&) {
          game::GameSound::PlayOK();
          CheckAnswer(index);
        })
        .AddTo(*m_disposer);
  }
}

// Only the first choice for a question counts: it moves the state to Answer, so later calls return
// at once until MakeQuestion sets Question again. The main routine sees the change when it next
// resumes.
void SceneGameNumbrook::CheckAnswer(int opIndex) {
  if (m_mainLogicState != EMainLogicState::Question) return;
  if (auto* op = m_operatorDrawer.Get()) op->SetOperatorByIndex(opIndex);
  m_mainLogicState = EMainLogicState::Answer;
}

engine::Routine SceneGameNumbrook::DoGameMainLogic() {
  StartPlay();
  m_questionCount = 0;
  while (!IsTimeup()) {
    const int generator = MakeQuestion();
    while (m_mainLogicState == EMainLogicState::Question && !IsTimeup()) co_await engine::NextFrame();
    // A question still open, or answered but not yet judged, when the round ends is dropped: it
    // stays in m_questionCount but is not added to m_answers.
    if (IsTimeup()) break;
    const bool correct = JudgeAnswer(generator);
    SetShown(correct ? m_correctEffectObj : m_incorrectEffectObj, true);
    if (correct) m_correctCount += 1;
    m_mainLogicState = EMainLogicState::Answer;
    UpdateScore();
    co_await engine::Seconds(kFeedbackSeconds);
    SetShown(m_correctEffectObj, false);
    SetShown(m_incorrectEffectObj, false);
  }
  StartRoutine(DoGameFinish());
}

int SceneGameNumbrook::MakeQuestion() {
  const QuizQuestion question = m_drawer.Draw(engine().random());
  m_calcValueL = question.left;
  m_calcValueR = question.right;
  const int generator = question.op;
  const std::string exp = ExpressionWith(generator);
  // The shown answer comes from the same evaluator and integer conversion that ResultWith uses, so
  // a quotient that is not whole becomes the same integer here and in the judging.
  m_calcValueAnswer = Rpn::App::Expression::Calculate(exp).ToInt32();
  engine::Log::InfoFormat("exp:{0} ans:{1}", exp, m_calcValueAnswer);
  if (auto* op = m_operatorDrawer.Get()) op->SetEmpty();
  SetText(m_numberDrawerL, std::to_string(m_calcValueL));
  SetText(m_numberDrawerR, std::to_string(m_calcValueR));
  SetText(m_numberDrawerA, std::to_string(m_calcValueAnswer));
  SetShown(m_questionRootObj, true);
  m_questionShownAt = PlayTime();
  m_questionCount += 1;
  UpdateScore();
  m_mainLogicState = EMainLogicState::Question;
  return generator;
}

std::string SceneGameNumbrook::ExpressionWith(int opIndex) const {
  return engine::Format("{0} {1} {2}", m_calcValueL, m_operatorSign[static_cast<size_t>(opIndex)], m_calcValueR);
}

std::optional<std::int32_t> SceneGameNumbrook::ResultWith(int opIndex) const {
  if (opIndex == 3 && m_calcValueR == 0) return std::nullopt;  // a practice question may show a zero
  return Rpn::App::Expression::Calculate(ExpressionWith(opIndex)).ToInt32();
}

// Take "6 ? 0 = 6" made with plus: minus also counts, since 6 - 0 is 6, while times gives 0 and
// divide gives no result, which equals no integer, so both are wrong. Without an operator drawer
// the answer is wrong and is not recorded.
bool SceneGameNumbrook::JudgeAnswer(int generator) {
  auto* op = m_operatorDrawer.Get();
  if (!op) return false;
  // Copied first, because a wrong answer overwrites the drawer's operator with the generator
  // below.
  const int tapped = op->OperatorIndex;
  // 2 ? 2 = 4 is as true with x as with +: a player who knows the arithmetic is never marked wrong.
  const bool correct = tapped == generator || ResultWith(tapped) == m_calcValueAnswer;
  m_answers.push_back({m_calcValueL, m_calcValueR, m_calcValueAnswer, m_operatorSign[generator][0],
                       m_operatorSign[tapped][0], correct, PlayTime() - m_questionShownAt});
  if (!correct) op->SetOperatorByIndex(generator);  // the feedback second teaches the right operator
  return correct;
}

engine::Routine SceneGameNumbrook::DoGameFinish() {
  SetShown(m_questionRootObj, false);
  OnRoundFinishing();
  Replay(m_finishObj);
  game::GameSound::PlayFinish();
  co_await engine::Seconds(kFinishBannerSeconds);
  OnFooterBack();
  if (auto* banner = m_finishObj.Get()) banner->SetLocalPosition({0, 180, 0});
  SendScore();
  // Recorded before OnResult, so ExpectBest() is called on the result view ahead of its Begin().
  RecordHistory(false);
  co_await OnResult();
}

void SceneGameNumbrook::LateUpdate() {
  // Tested before the clock moves, so a limit reached in this frame's update turns the state to
  // Finish in the next one. The main routine tests IsTimeup() itself and does not wait for this;
  // CheckAnswer ignores taps from here on.
  if (IsTimeup()) m_mainLogicState = EMainLogicState::Finish;
  UpdatePlayTime();
}

void SceneGameNumbrook::ResetPlayTime() {
  SetClockColor(false);
  UpdatePlayTime();
}

void SceneGameNumbrook::UpdatePlayTime() {
  AddPlayTime();
  // An untimed round's clock counts the time played, with no countdown.
  if (TimeLimit() == 0) {
    SetText(m_timeCount, FormatClock(PlayTime()));
    return;
  }
  // Clamped so that a frame overshooting the limit shows zero: 60.02 s played of 60 gives 0, not
  // -0.02.
  const double remaining = std::max(0.0, static_cast<double>(TimeLimit()) - static_cast<double>(PlayTime()));
  // The warning colour is only switched on here; it lasts until ResetPlayTime turns the clock
  // white for the next round.
  if (CountDown(remaining)) SetClockColor(true);
  SetText(m_timeCount, FormatClock(remaining));
}

void SceneGameNumbrook::SetClockColor(bool warning) {
  const engine::Color color = warning ? kClockWarning : engine::Color::White();
  for (auto* label : {m_timeLabel.Get(), m_timeCount.Get()})
    if (label) label->color = color;
}

void SceneGameNumbrook::UpdateScore() {
  char text[32];
  // Pads to two digits, so 7 right of 12 reads "07/12"; larger counts widen the text, and 32 bytes
  // hold any two 32-bit values.
  std::snprintf(text, sizeof text, "%02d/%02d", m_correctCount, m_questionCount);
  SetText(m_scoreCount, text);
  OnCountsChanged();
}

engine::Routine SceneGameNumbrook::End() {
  LeaveRound();
  SetShown(m_pauseObj, false);
  SetShown(m_effectStartObj, false);
  SetShown(m_effectFinishObj, false);
  SetShown(m_finishObj, false);
  co_await OnLeaving();
}

// ---- frame hooks ----

void SceneGameNumbrook::OnRoundBegins() { InstallExitQuestion(game::eSceneType::TITLE); }

void SceneGameNumbrook::OnBackButtonShown() { SetBackButtonShown(true); }

void SceneGameNumbrook::OnCountsChanged() {
  auto* score = InstanceHolder<concent::ScoreManager>::Required();
  if (!score) return;
  score->CorrectCount = m_correctCount;
  score->QuestionCount = m_questionCount;
}

void SceneGameNumbrook::OnRoundFinishing() { FinishRound(); }

// Runs after the finish banner and again on leaving, so a round left before its end brings the
// footer back too.
void SceneGameNumbrook::OnFooterBack() {
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

engine::Routine SceneGameNumbrook::OnResult() {
  auto* result = m_resultView.Get();
  if (!result) co_return;
  result->gameObject().SetActive(true);
  co_await result->Begin();
}

engine::Routine SceneGameNumbrook::OnLeaving() {
  if (auto* result = m_resultView.Get()) {
    co_await result->End();
    result->gameObject().SetActive(false);
  }
  OnFooterBack();
}

// A practice round is the player's own: it goes to the play history only.
void SceneGameNumbrook::SendScore() {
  if (!Practice()) ReportScore(m_correctCount);
}

void SceneGameNumbrook::RecordHistory(bool abandoned) {
  concent::History data;
  data.eraseCount = m_correctCount;
  // Misses are counted from the answers given, not the questions shown: 12 shown, 11 answered and
  // 9 right gives 2 misses, leaving out the question that time cut off.
  data.missCount = static_cast<std::int32_t>(m_answers.size()) - m_correctCount;
  data.clearTimeSec = static_cast<std::int32_t>(PlayTime());
  data.score = m_correctCount;
  auto* result = m_resultView.Get();
  // An abandoned round passes no callback, so the result view is not told to expect a best. A
  // standard round's empty mode leaves the mode's name to HistoryManager.
  concent::HistoryManager::Record(concent::eHistoryType::NORMAL, data,
                                  {.game = m_gameKind,
                                   .seconds = PlayTime(),
                                   .abandoned = abandoned,
                                   .mode = Practice() ? Practice()->HistoryMode() : std::string(),
                                   .answers = m_answers,
                                   .done = result && !abandoned ? result->ExpectBest() : nullptr});
}

}  // namespace numbrook
