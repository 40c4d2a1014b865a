/*
 * Follows sign-in, score and leaderboard requests from the static GameSocial functions through
 * SocialManager to the GamesService and its database. SetCurrentSocial has to come first, since
 * without a current service requests are dropped. Sign-in then takes several frames, and a score
 * or a leaderboard asked for meanwhile waits for its outcome. Board ids tie the layers together:
 * they are built from the game and the player's choices, stored with the scores, and read back
 * into a game, mode and difficulty.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/games/GamesService.h"
#include "services/GameSocial.h"
#include "services/SocialGooglePlayGameService.h"
#include "services/SocialManager.h"
#include "shared/GameSharedInfo.h"
#include "support/EngineFixture.h"
#include "support/StoredScores.h"

namespace {

using concent::eGameDifficulty;
using concent::eGameModeSelect;
using concent::eScoreBoards;
using game::GameSocial;
using gamelib::eLoginState;
using gamelib::eSocialType;

// A game of each kind of boards, named as the program's games are, so the ids are the stored ones.
constexpr concent::GameKind kQuiz{"quiz", "", "", "", eScoreBoards::ONE};
// One board for each pair of difficulty and mode, 4 x 4 = 16, against a single board for the quiz
// and none for the puzzle.
constexpr concent::GameKind kCards{"cards", "", "", "", eScoreBoards::PER_CHOICE};
constexpr concent::GameKind kPuzzle{"puzzle", "", "", "", eScoreBoards::NONE};
constexpr const concent::GameKind* kGames[] = {&kQuiz, &kCards, &kPuzzle};

class SocialTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& o = world().CreateObject("Social");
    service = &o.AddComponent<platform::GamesService>();
    // Set before the first Step, so that no frame runs with a database outside the test's folder.
    service->databasePath = (dir / "scores.db").string();
    // With this on, a score sent while signed in can be read back after a single Step, which the
    // storage tests below rely on.
    service->settleEachFrame = true;
    manager = &o.AddComponent<gamelib::SocialManager>();
    Step();
  }
  // Reads the database file itself, not the service's own list, so it shows what was really saved.
  std::vector<platform::ScoreStore::Entry> Stored() { return testing_support::StoredScores(service->databasePath); }
  void SignInAndWait() {
    GameSocial::Login({});
    // Sign-in is not done within one frame; the tests count on 60 being enough.
    Step(60);
  }

  platform::GamesService* service = nullptr;
  gamelib::SocialManager* manager = nullptr;
};

TEST_F(SocialTest, NothingHappensBeforeAServiceIsCurrent) {
  // SetCurrentSocial has not been called in this test, so both requests must be dropped without
  // starting a sign-in.
  GameSocial::ShowLB();
  GameSocial::SendScore(kQuiz, eGameModeSelect::NORMAL, eGameDifficulty::EASY, 5);
  Step(60);
  EXPECT_FALSE(service->LeaderboardShown());
  EXPECT_FALSE(service->Authenticated());
  EXPECT_EQ(GameSocial::Login({}), eLoginState::INVALID);
}

TEST_F(SocialTest, TheFirstShowSignsInAndOpensTheBoardWithoutASecondTap) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  // The request is remembered while the sign-in runs and carried out when it succeeds.
  GameSocial::ShowLB();
  EXPECT_FALSE(service->LeaderboardShown()) << "signing in takes a moment";
  Step(60);
  EXPECT_TRUE(service->LeaderboardShown());
  EXPECT_EQ(manager->LoginState(eSocialType::GOOGLEPLAYGAMES), eLoginState::LOGIN);
  // Closed first, or the next check would pass on the leaderboard that is still open.
  service->CloseLeaderboardUI();
  GameSocial::ShowLB();
  EXPECT_TRUE(service->LeaderboardShown()) << "signed in: at once";
}

TEST_F(SocialTest, AFailedSignInOpensNothingAndTheNextShowTriesAgain) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  // A failure must put the state back to INVALID and drop the waiting request. A state left in
  // progress would keep the next ShowLB from signing in again.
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
  // Login returns INVALID and the callback reports INVALID too. The optional starts empty, so a
  // match below proves that the callback really ran.
  std::optional<eLoginState> reported;
  EXPECT_EQ(GameSocial::Login([&](eLoginState s) { reported = s; }), eLoginState::INVALID);
  Step(60);
  EXPECT_EQ(reported, eLoginState::INVALID);
  EXPECT_TRUE(Logged("games service sign-in failed: the network is unreachable"));
}

TEST_F(SocialTest, RankingIds) {
  // Game Center ids put the difficulty before the mode. EASY appears as 16p and the NORMAL mode as
  // onetime.
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, kCards, eGameModeSelect::MIN_3, eGameDifficulty::RANDOM),
            "concentration_random_3min");
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, kCards, eGameModeSelect::NORMAL, eGameDifficulty::EASY),
            "concentration_16p_onetime");
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GAMECENTER, kQuiz, eGameModeSelect::NORMAL, eGameDifficulty::EASY),
            std::nullopt)
      << "Game Center boards are the card game's";
  // The quiz ignores the choices: one board; the cards have one per difficulty and mode.
  for (auto mode : {eGameModeSelect::NORMAL, eGameModeSelect::MIN_1, eGameModeSelect::MIN_5})
    for (auto difficulty : {eGameDifficulty::EASY, eGameDifficulty::RANDOM})
      EXPECT_EQ(GameSocial::GetRankingId(eSocialType::GOOGLEPLAYGAMES, kQuiz, mode, difficulty),
                "numbrook_ranking.quiz");
  // The parts are joined with dots: the shared name, the game, the difficulty, the mode. Scores
  // are stored under these ids, so a change to the format would separate players from the scores
  // they already have.
  EXPECT_EQ(
      GameSocial::GetRankingId(eSocialType::GOOGLEPLAYGAMES, kCards, eGameModeSelect::MIN_1, eGameDifficulty::HARD),
      "numbrook_ranking.cards.HARD.MIN_1");
  EXPECT_EQ(
      GameSocial::GetRankingId(eSocialType::GOOGLEPLAYGAMES, kPuzzle, eGameModeSelect::MIN_1, eGameDifficulty::EASY),
      std::nullopt)
      << "a game that sends no score has no board";
  EXPECT_EQ(GameSocial::GetRankingId(eSocialType::NONE, kQuiz, eGameModeSelect::MIN_1, eGameDifficulty::EASY),
            std::nullopt);
}

TEST_F(SocialTest, EveryBoardIdSaysWhatItHolds) {
  const auto boards = GameSocial::BoardsGpg(kGames);
  // 1 for the quiz, 16 for the cards and 0 for the puzzle make 17.
  ASSERT_EQ(boards.size(), 17u) << "the quiz's, and the cards' sixteen";
  EXPECT_EQ(boards.front(), "numbrook_ranking.quiz");
  std::set<std::string> seen;
  for (const std::string& id : boards) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(seen.insert(id).second);
    // Takes the id apart again; building it anew from the parts must give the same text, so the
    // two functions have to change together.
    auto board = GameSocial::BoardOfGpg(id, kGames);
    ASSERT_TRUE(board && board->game);
    // The quiz's id names no mode or difficulty, so NORMAL and EASY fill in. The quiz ignores
    // both, so the id still comes out the same.
    EXPECT_EQ(GameSocial::GetRankingIdGpg(*board->game, board->mode.value_or(eGameModeSelect::NORMAL),
                                          board->difficulty.value_or(eGameDifficulty::EASY)),
              id);
  }
  // Two results to tell apart: the bare id is a valid board without a game, while an id with an
  // unknown game is no board at all.
  auto shared = GameSocial::BoardOfGpg("numbrook_ranking", kGames);
  ASSERT_TRUE(shared);
  EXPECT_FALSE(shared->game) << "the board every game shared before";
  EXPECT_FALSE(GameSocial::BoardOfGpg("numbrook_ranking.chess", kGames));
}

TEST_F(SocialTest, AKindWithNoSystemDoesNothing) {
  bool called = false;
  // The callback is not called when the kind has no system behind it, so a caller must go by the
  // returned state instead of waiting.
  EXPECT_EQ(manager->Login(eSocialType::GAMECENTER, [&](eLoginState) { called = true; }), eLoginState::INVALID);
  manager->ShowLB(eSocialType::GAMECENTER, "");
  Step(60);
  EXPECT_FALSE(called);
  EXPECT_FALSE(service->LeaderboardShown());
  // SetUp does not add this object itself; it has to come with the components that SetUp does add.
  EXPECT_NE(gamelib::InstanceHolder<gamelib::SocialGooglePlayGameService>::Instance(), nullptr);
}

TEST_F(SocialTest, AScoreSentSignedOutSignsInFirstAndIsKept) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  service->failSignIn = true;
  // The failed sign-in drops the 7 for good. After the later success the store holds one score,
  // the 9, so nothing was queued for another try.
  GameSocial::SendScore(kCards, eGameModeSelect::MIN_1, eGameDifficulty::HARD, 7);
  Step(60);
  EXPECT_TRUE(Stored().empty()) << "no sign-in, no score";
  service->failSignIn = false;
  GameSocial::SendScore(kCards, eGameModeSelect::MIN_1, eGameDifficulty::HARD, 9);
  Step();
  EXPECT_TRUE(Stored().empty()) << "signing in takes a moment";
  Step(60);
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].score, 9);
}

TEST_F(SocialTest, SignedInScoresReachTheirBoardsWithinTheStep) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  SignInAndWait();
  GameSocial::SendScore(kCards, eGameModeSelect::MIN_1, eGameDifficulty::HARD, 12);
  GameSocial::SendScore(kQuiz, eGameModeSelect::NORMAL, eGameDifficulty::EASY, 30);
  Step();
  // The same checks run on the database file and on the service's own list, so the two have to
  // agree in content and order.
  for (const auto& best : {Stored(), service->Scores()}) {
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].board, "numbrook_ranking.cards.HARD.MIN_1");
    EXPECT_EQ(best[0].score, 12);
    EXPECT_EQ(best[1].board, "numbrook_ranking.quiz");
    EXPECT_EQ(best[1].score, 30);
    // The time of sending varies from run to run, so only the length of the text is compared, 16
    // characters.
    EXPECT_EQ(best[0].sentAt.size(), std::string("2026-12-23 10:15").size());
  }
}

TEST_F(SocialTest, TheBoardShownIsTheLastScoresElseThePickedGames) {
  GameSocial::SetCurrentSocial(eSocialType::GOOGLEPLAYGAMES);
  SignInAndWait();
  auto& info = world().CreateObject("Info").AddComponent<concent::GameSharedInfo>();
  // The puzzle has no board id, so an empty one is passed on and the leaderboard still opens.
  info.PickedGame = &kPuzzle;
  GameSocial::ShowLB();
  EXPECT_EQ(service->ShownBoard(), "") << "a game without a board: the screen picks one with scores";
  info.PickedGame = &kCards;
  info.Difficulty = eGameDifficulty::NORMAL;
  info.GameModeSelect = eGameModeSelect::MIN_3;
  // The leaderboard is not closed in between, so a new request must also change the board of one
  // already open.
  GameSocial::ShowLB();
  EXPECT_EQ(service->ShownBoard(), "numbrook_ranking.cards.NORMAL.MIN_3");
  // The cards are still the picked game, but from here on the board of the last score sent takes
  // precedence. No Step is needed for that.
  GameSocial::SendScore(kQuiz, eGameModeSelect::MIN_3, eGameDifficulty::NORMAL, 4);
  GameSocial::ShowLB();
  EXPECT_EQ(service->ShownBoard(), "numbrook_ranking.quiz");
}

}  // namespace
