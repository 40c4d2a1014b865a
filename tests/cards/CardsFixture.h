#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "cards/Card.h"
#include "cards/SceneGame.h"
#include "cards/SceneGameBoard.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "results/ScoreManager.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"
#include "sound/Sound.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The whole program's layout with the card game in the game slot, started straight on the game screen.
class CardsFixture : public EngineFixture {
 protected:
  static constexpr double kDt = 1.0 / 60;

  void SetUp() override {
    EngineFixture::SetUp();
    app::layout::BuildApp(world(), {"cards", ""});
    manager = gamelib::InstanceHolder<game::SceneManager>::Instance();
    manager->m_firstScene = game::eSceneType::GAME;
    scene = gamelib::InstanceHolder<concent::SceneGame>::Instance();
    board = gamelib::InstanceHolder<concent::SceneGameBoard>::Instance();
    info = gamelib::InstanceHolder<concent::GameSharedInfo>::Instance();
    gamelib::Sound::GetInstance()->Journal().Enable();
    gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath = (dir / "scores.db").string();
  }

  // Starts the game in the given mode, or a new one when a game is on; the cards are still being dealt.
  void BeginGame(concent::eGameMode mode, concent::eGameDifficulty difficulty = concent::eGameDifficulty::EASY,
                 concent::eGameTime time = concent::eGameTime::NONE) {
    info->GameMode = mode;
    info->Difficulty = difficulty;
    info->GameTime = time;
    if (manager->CurrentScene == game::eSceneType::GAME) {
      manager->ChangeScene(game::eSceneType::GAME);
      ASSERT_TRUE(StepUntil([&] { return !Dealt(); }, 200));
      return;
    }
    Step(2);  // start-up waits one frame, then the game begins
  }
  // Starts the game and waits until every card is dealt.
  void StartGame(concent::eGameMode mode, concent::eGameDifficulty difficulty = concent::eGameDifficulty::EASY,
                 concent::eGameTime time = concent::eGameTime::NONE) {
    BeginGame(mode, difficulty, time);
    ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
  }
  bool Dealt() {
    auto& cards = board->Cards();
    return !cards.empty() && cards.back().Get() != nullptr;
  }

  std::vector<std::string> Sounds() {
    std::vector<std::string> keys;
    for (auto& e : gamelib::Sound::GetInstance()->Journal().Take()) keys.push_back(e.key);
    return keys;
  }
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 5000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  concent::Card& CardAt(size_t i) { return *board->Cards().at(i).Get(); }
  // The index of the other card of card i's pair, or of a card of another type.
  size_t Partner(size_t i, bool same) {
    for (size_t j = 0; j < board->Cards().size(); ++j)
      if (j != i && !CardAt(j).IsCorrected() && (CardAt(j).CardType == CardAt(i).CardType) == same) return j;
    throw std::runtime_error("no card to pair with");
  }
  void TapCard(size_t i) { Tap(CardAt(i).gameObject()); }
  // Turns cards i and j in one frame each.
  void TurnPair(size_t i, size_t j) {
    TapCard(i);
    Step();
    TapCard(j);
    Step();
  }
  // Turns the first pair still on the board.
  void HitNextPair() {
    size_t i = 0;
    while (CardAt(i).IsCorrected()) ++i;
    TurnPair(i, Partner(i, true));
  }
  // Clears the board pair by pair, waiting out each hit, up to the last `keep` pairs.
  void ClearBoard(size_t keep = 0) {
    const size_t pairs = board->Cards().size() / 2;
    for (size_t p = 0; p + keep < pairs; ++p) {
      HitNextPair();
      Step(40);
    }
  }
  // Signs in to the games service so finished games send their scores.
  void SignIn() {
    game::GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
    game::GameSocial::Login({});
    ASSERT_TRUE(StepUntil([&] { return Games().Authenticated(); }, 60));
  }
  platform::GamesService& Games() { return *gamelib::InstanceHolder<platform::GamesService>::Instance(); }
  int Count(const std::vector<std::string>& sounds, const std::string& key) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), key));
  }
  concent::ScoreManager& Score() { return *gamelib::InstanceHolder<concent::ScoreManager>::Instance(); }

  game::SceneManager* manager = nullptr;
  concent::SceneGame* scene = nullptr;
  concent::SceneGameBoard* board = nullptr;
  concent::GameSharedInfo* info = nullptr;
};

}  // namespace testing_support
