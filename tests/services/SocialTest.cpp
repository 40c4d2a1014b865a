#include <gtest/gtest.h>

#include "platform/games/GamesService.h"
#include "services/GameSocial.h"
#include "services/SocialGooglePlayGameService.h"
#include "services/SocialManager.h"
#include "support/EngineFixture.h"

namespace {

using concent::eGameDifficulty;
using concent::eGameModeSelect;
using game::GameSocial;
using gamelib::eLoginState;
using gamelib::eSocialType;

class SocialTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& o = world().CreateObject("Social");
    service = &o.AddComponent<platform::GamesService>();
    service->databasePath = (dir / "scores.db").string();
    manager = &o.AddComponent<gamelib::SocialManager>();
    Step();
  }
  void SignInAndWait() {
    GameSocial::Login({});
    Step(60);
  }

  platform::GamesService* service = nullptr;
  gamelib::SocialManager* manager = nullptr;
};

TEST_F(SocialTest, NothingHappensBeforeAServiceIsCurrent) {
  GameSocial::ShowLB();
  GameSocial::SendScore(eGameModeSelect::NORMAL, eGameDifficulty::EASY, 5);
  Step(60);
  EXPECT_FALSE(service->LeaderboardShown());
  EXPECT_FALSE(service->Authenticated());
  EXPECT_EQ(GameSocial::Login({}), eLoginState::INVALID);
}

TEST_F(SocialTest, TheFirstShowSignsInAndOpensTheBoardWithoutASecondTap) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  GameSocial::ShowLB();
  EXPECT_FALSE(service->LeaderboardShown()) << "signing in takes a moment";
  Step(60);
  EXPECT_TRUE(service->LeaderboardShown());
  EXPECT_EQ(manager->LoginState(eSocialType::GOOGLEPLAYGAMES), eLoginState::LOGIN);
  service->CloseLeaderboardUI();
  GameSocial::ShowLB();
  EXPECT_TRUE(service->LeaderboardShown()) << "signed in: at once";
}

TEST_F(SocialTest, AFailedSignInOpensNothingAndTheNextShowTriesAgain) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  service->failSignIn = true;
  GameSocial::ShowLB();
  Step(60);
  EXPECT_FALSE(service->LeaderboardShown());
  EXPECT_EQ(manager->LoginState(eSocialType::GOOGLEPLAYGAMES), eLoginState::INVALID);
  service->failSignIn = false;
  GameSocial::ShowLB();
  Step(60);
  EXPECT_TRUE(service->LeaderboardShown());
}

TEST_F(SocialTest, SignInFailsWhileTheNetworkIsDown) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  eng->services().SetNetworkReachable(false);
  std::optional<eLoginState> reported;
  EXPECT_EQ(GameSocial::Login([&](eLoginState s) { reported = s; }), eLoginState::INVALID);
  Step(60);
  EXPECT_EQ(reported, eLoginState::INVALID);
  EXPECT_TRUE(Logged("games service sign-in failed: the network is unreachable"));
}

TEST_F(SocialTest, RankingIds) {
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, eGameModeSelect::MIN_3, eGameDifficulty::RANDOM),
            "concentration_random_3min");
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, eGameModeSelect::NORMAL, eGameDifficulty::EASY),
            "concentration_16p_onetime");
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, eGameModeSelect::MIN_5, eGameDifficulty::HARD),
            "concentration_36p_5min");
  for (auto mode : {eGameModeSelect::NORMAL, eGameModeSelect::MIN_1, eGameModeSelect::MIN_5})
    for (auto difficulty : {eGameDifficulty::EASY, eGameDifficulty::RANDOM})
      EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GOOGLEPLAYGAMES, mode, difficulty), "numbrook_ranking");
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::NONE, eGameModeSelect::MIN_1, eGameDifficulty::EASY), std::nullopt);
}

TEST_F(SocialTest, AKindWithNoSystemDoesNothing) {
  bool called = false;
  EXPECT_EQ(manager->Login(eSocialType::GAMECENTER, [&](eLoginState) { called = true; }), eLoginState::INVALID);
  manager->ShowLB(eSocialType::GAMECENTER, "");
  Step(60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(service->LeaderboardShown());
  EXPECT_NE(gamelib::InstanceHolder<gamelib::SocialGooglePlayGameService>::Instance(), nullptr);
}

TEST_F(SocialTest, AScoreSentSignedOutSignsInFirstAndIsKept) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  service->failSignIn = true;
  GameSocial::SendScore(eGameModeSelect::MIN_1, eGameDifficulty::HARD, 7);
  Step(60);
  EXPECT_TRUE(service->BestScores().empty()) << "no sign-in, no score";
  service->failSignIn = false;
  GameSocial::SendScore(eGameModeSelect::MIN_1, eGameDifficulty::HARD, 9);
  EXPECT_TRUE(service->BestScores().empty()) << "signing in takes a moment";
  Step(60);
  ASSERT_EQ(service->BestScores().size(), 1u);
  EXPECT_EQ(service->BestScores()[0].score, 9);
}

TEST_F(SocialTest, SignedInScoresReachTheBoardAtOnce) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  SignInAndWait();
  GameSocial::SendScore(eGameModeSelect::MIN_1, eGameDifficulty::HARD, 12);
  GameSocial::SendScore(eGameModeSelect::NORMAL, eGameDifficulty::EASY, 30);
  auto best = service->BestScores();
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].board, "numbrook_ranking");
  EXPECT_EQ(best[0].score, 30);
  EXPECT_EQ(best[1].score, 12);
  EXPECT_EQ(best[0].sentAt.size(), std::string("2026-12-23 10:15").size());
}

}  // namespace
