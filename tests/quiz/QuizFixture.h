#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "quiz/SceneGameNumbrook.h"
#include "sound/Sound.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The whole program's layout on the headless engine, started straight on the quiz screen.
class QuizFixture : public EngineFixture {
 protected:
  static constexpr std::array<const char*, 4> kButtons{"ButtonPlus", "ButtonMinus", "ButtonMul", "ButtonDiv"};
  static constexpr double kDt = 1.0 / 60;

  struct Question {
    int left = 0, op = -1, right = 0, answer = 0;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    app::layout::BuildApp(world(), {});
    manager = gamelib::InstanceHolder<game::SceneManager>::Instance();
    manager->m_firstScene = game::eSceneType::GAME;
    scene = gamelib::InstanceHolder<numbrook::SceneGameNumbrook>::Instance();
    gamelib::Sound::GetInstance()->Journal().Enable();
    gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath = (dir / "scores.db").string();
    Step(2);  // start-up waits one frame, then the round begins
  }

  // The question of the last "exp:" line of the log.
  Question LastQuestion() const {
    for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) {
      Question q;
      char op = 0;
      if (std::sscanf(it->text.c_str(), "exp:%d %c %d ans:%d", &q.left, &op, &q.right, &q.answer) == 4) {
        q.op = std::string("+-*/").find(op);
        return q;
      }
    }
    return {};
  }
  int QuestionLines() const {
    int n = 0;
    for (auto& l : logLines) n += l.text.rfind("exp:", 0) == 0;
    return n;
  }
  // The effects and music started since the last call, by key.
  std::vector<std::string> Sounds() {
    std::vector<std::string> keys;
    for (auto& e : gamelib::Sound::GetInstance()->Journal().Take()) keys.push_back(e.key);
    return keys;
  }
  void TapOperator(int op) { Tap(Find(kButtons[static_cast<size_t>(op)])); }
  // The shown result of the last question's numbers joined by operator `op`.
  static int ResultWith(const Question& q, int op) {
    const int values[] = {q.left + q.right, q.left - q.right, q.left * q.right, q.left / q.right};
    return values[op];
  }
  // An operator that does not give the shown result (for 7 * 1 = 7 not the divide either).
  int WrongOperator() const {
    Question q = LastQuestion();
    int op = (q.op + 1) % 4;
    while (ResultWith(q, op) == q.answer) op = (op + 1) % 4;
    return op;
  }
  // Steps until the condition holds; false if it did not within `maxFrames`.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // Steps while the coming frame's clock update would still leave the round running.
  void StepToLastFrameOfRound() {
    while (scene->PlayTime() + static_cast<float>(kDt) < numbrook::SceneGameNumbrook::TIME_LIMIT) Step();
  }

  game::SceneManager* manager = nullptr;
  numbrook::SceneGameNumbrook* scene = nullptr;
};

}  // namespace testing_support
