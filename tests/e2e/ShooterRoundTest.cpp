/*
 * Drives the shooter through the automation client: one test steers at an enemy until the stage
 * ends, the other lets an unsteered ship clear two easy stages in a row. In the first, each turn
 * of the loop moves the stick, steps the game and feeds the new log lines to StageLog, whose
 * totals are then checked against the result labels and the play history. XDG_DATA_HOME must be
 * set before the client starts and stay set for HistoryJson, which runs the program again on the
 * same data folder. The client has to finish before that history is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

// A rectangle given by a corner and its size. The steering below treats a larger y as further
// down.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
};

// The 8 skips the marker itself, so the scan starts at the first number. Without a marker the box
// stays all zeros, and a number that does not parse leaves itself and those after it at 0.
Box RectOf(const std::string& info) {
  Box b;
  size_t at = info.find("\"rect\":[");
  if (at != std::string::npos) std::sscanf(info.c_str() + at + 8, "%f,%f,%f,%f", &b.x, &b.y, &b.w, &b.h);
  return b;
}

// What a stage wrote to the log, counted the way a tool outside the program would.
struct StageLog {
  // The castle starts at 100, the figure its label shows before play, so the value also holds for
  // a stage that logs no castle:hp line.
  int spawns = 0, deaths = 0, gone = 0, lastCastleHP = 100;
  std::string end;

  // Hands each "text" value in the answer to Count, cut at the next quote. Totals add up over
  // calls, so each log line must be passed in once only.
  void Read(const std::string& answer) {
    const std::string marker = "\"text\":\"";
    for (size_t at = answer.find(marker); at != std::string::npos; at = answer.find(marker, at + 1)) {
      const size_t start = at + marker.size();
      Count(answer.substr(start, answer.find('"', start) - start));
    }
  }
  // A prefix counts only at the very start of the text. Both "castle:hp " and "stage:end " are 10
  // characters long, hence substr(10): "castle:hp 80" sets lastCastleHP to 80.
  void Count(const std::string& text) {
    auto starts = [&](const char* prefix) { return text.rfind(prefix, 0) == 0; };
    spawns += starts("enemy:spawn ");
    deaths += starts("enemy:death ");
    gone += starts("enemy:gone ");
    if (starts("castle:hp ")) lastCastleHP = std::stoi(text.substr(10));
    if (starts("stage:end ")) end = text.substr(10);
  }
};

// The stick: the pointer stays down at the centre and is moved towards where the ship should go.
constexpr float kStickX = 540, kStickY = 1100, kStickReach = 120;

// Follows the one object Zako03. While that is not active no move is sent, and the pointer stays
// where the last one put it.
void SteerTowardsFirstEnemy(AutomationClient& app) {
  const std::string enemy = app.Send("info Zako03");
  if (Field(enemy, "active") != "true") return;
  const Box ship = RectOf(app.Send("info MyShip")), target = RectOf(enemy);
  // Stay a little below the enemy so that the ship, turned towards it, fires into it.
  float dx = target.cx() - ship.cx(), dy = target.cy() + 250 - ship.cy();
  // Scales the offset to the stick's full reach whatever the distance: dx 30 and dy 40 give length
  // 50 and a move to 612, 1196. Leaving below 1 also avoids dividing by zero.
  const float length = std::hypot(dx, dy);
  if (length < 1) return;
  app.Send("move " + std::to_string(kStickX + dx / length * kStickReach) + " " +
           std::to_string(kStickY + dy / length * kStickReach));
}

TEST(ShooterRoundTest, APlayerSteersAtTheEnemiesUntilTheStageEndsAndTheResultAgreesWithTheLog) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-shooter-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  {
    AutomationClient app({"--game", "shooter", "--prefs", (dir / "settings").string(), "--seed", "5"});
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    // Polls every 10 frames, 300 at most, until the ship is there.
    for (int i = 0; i < 30 && Field(app.Send("active MyShip"), "active") != "true"; ++i) app.Send("step 10");
    ASSERT_EQ(Field(app.Send("active MyShip"), "active"), "true");
    app.Send("step 2");
    ASSERT_EQ(Field(app.Send("text CastleHP"), "text"), "100");
    // Throws away the lines logged so far. The counts match the result only if no enemy has been
    // destroyed before this point.
    app.Send("log");

    StageLog log;
    // Pressed once before the loop and released after it, so every move in between drags the held
    // stick.
    app.Send("press " + std::to_string(kStickX) + " " + std::to_string(kStickY));
    for (int chunk = 0; chunk < 1000 && log.end.empty(); ++chunk) {  // at most about five minutes of play
      SteerTowardsFirstEnemy(app);
      app.Send("step 20");
      log.Read(app.Send("log"));
    }
    app.Send("release " + std::to_string(kStickX) + " " + std::to_string(kStickY));
    ASSERT_FALSE(log.end.empty()) << "the stage did not end";

    EXPECT_GT(log.spawns, 0);
    // Not an equality, as enemies may still be in the field when the stage ends.
    EXPECT_LE(log.deaths + log.gone, log.spawns);
    EXPECT_EQ(Field(app.Send("text ResultDestroyed"), "text"), std::to_string(log.deaths));
    if (log.end == "lost") {
      EXPECT_LE(log.lastCastleHP, 0);
      EXPECT_EQ(Field(app.Send("text ResultTitle"), "text"), "CASTLE LOST");
    } else {
      EXPECT_EQ(log.end, "cleared");
      EXPECT_GT(log.lastCastleHP, 0);
      EXPECT_EQ(Field(app.Send("text Norma"), "text"), "0");
      EXPECT_EQ(Field(app.Send("text ResultTitle"), "text"), "STAGE CLEAR");
    }
    EXPECT_EQ(Field(app.Send("text CastleHP"), "text"), std::to_string(log.lastCastleHP));
    app.Send("step 70");
    ASSERT_EQ(Field(app.Send("active RetryButton"), "active"), "true");
    app.Send("screenshot " + (dir / "result.png").string());
    app.Send("tap RetryButton");
    app.Send("step 5");
    EXPECT_EQ(Field(app.Send("active ResultObj"), "active"), "false");
    EXPECT_EQ(Field(app.Send("text CastleHP"), "text"), "100");
    app.Send("quit");
    EXPECT_EQ(app.Finish(), 0);
    // The stage as the play history keeps it; the one begun by the retry had not ended.
    const std::string round = R"({"game":"shooter","mode":"NORMAL","score":)" + std::to_string(log.deaths);
    // The log may take the castle below zero while the history stops at 0, hence the max. A stage
    // cleared with 80 left and 12 destroyed gives "cleared":true,"castleHp":80,"enemies":12.
    const std::string stage = R"("stage":"1-1","cleared":)" + std::string(log.end == "cleared" ? "true" : "false") +
                              R"(,"castleHp":)" + std::to_string(std::max(log.lastCastleHP, 0)) + R"(,"enemies":)" +
                              std::to_string(log.deaths) + "}\n";
    const std::string history = testing_support::HistoryJson();
    EXPECT_EQ(history.rfind(round, 0), 0u) << history;
    // The first match must also be the very end of the output. The note HistoryJson adds for a
    // failed exit code would therefore fail this check too.
    EXPECT_EQ(history.find(stage), history.size() - stage.size()) << history;
  }
  // Outside the inner block, so the client is destroyed before its folder goes.
  std::filesystem::remove_all(dir);
}

// A stage that an unsteered ship clears in a few seconds: a stack of enemies in its line of fire, each
// explosion hitting all of them.
constexpr const char* kEasyStage = "function main()\n  for i = 1, 30 do STG.CreateEnemy(0, 0, 60) end\nend\n";

TEST(ShooterRoundTest, AFolderOfStagesPlaysInARowAndTheHistoryKeepsEachStage) {
  const testing_support::ScratchDir dir("shooter-series-e2e");
  const std::filesystem::path stages = dir.path() / "stages";
  std::filesystem::create_directory(stages);
  // The second stage is written first, so the order 1-1, 1-2 expected below cannot come from the
  // order of creation.
  for (const char* name : {"stg0102.lua", "stg0101.lua"}) std::ofstream(stages / name) << kEasyStage;
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  AutomationClient app(
      {"--game", "shooter", "--prefs", (dir.path() / "settings").string(), "--seed", "3", "--stage", stages.string()});
  app.Send("step 30");
  app.Send("tap SceneTitle/TapToStart");
  // Plays the stage in play until its end; what the log said meanwhile.
  auto playToTheEnd = [&app] {
    std::string lines;
    // Gives up after 60 chunks of 20 frames, 1200 in all; the lines then lack an end and the
    // caller's assertion fails.
    for (int chunk = 0; chunk < 60 && lines.find("stage:end") == std::string::npos; ++chunk)
      lines += app.Send("step 20") + app.Send("log");
    return lines;
  };
  for (const std::string stage : {"1-1", "1-2"}) {
    SCOPED_TRACE(stage);
    const std::string lines = playToTheEnd();
    // The closing quote makes the whole name match, so "1-1" would not be found in "1-10".
    EXPECT_NE(lines.find("\"stage:start " + stage + "\""), std::string::npos) << lines;
    ASSERT_NE(lines.find("\"stage:end cleared\""), std::string::npos) << lines;
    EXPECT_EQ(Field(app.Send("text StageLabel"), "text"), stage);
    app.Send("step 70");
    if (stage == "1-1") {
      EXPECT_EQ(Field(app.Send("text ResultTitle"), "text"), "STAGE CLEAR");
      // Only the start is compared, which leaves room for further fields after ok.
      EXPECT_EQ(app.Send("tap NextButton").rfind(R"({"ok":true)", 0), 0u);
    } else {
      EXPECT_EQ(Field(app.Send("text ResultTitle"), "text"), "ALL STAGES CLEARED");
      EXPECT_EQ(Field(app.Send("active NextButton"), "active"), "false");
      EXPECT_EQ(Field(app.Send("active RetryButton"), "active"), "true");
    }
  }
  app.Send("quit");
  EXPECT_EQ(app.Finish(), 0);
  const std::string history = testing_support::HistoryJson();
  // Each stage has to occur somewhere in the history; their order is not checked.
  for (const char* stage : {R"("stage":"1-1","cleared":true)", R"("stage":"1-2","cleared":true)"})
    EXPECT_NE(history.find(stage), std::string::npos) << history;
}

}  // namespace
