/*
 * Drives the running program through automation commands and judges its banner loads and its
 * handling of the configuration by what it logs. Each test starts a client with its settings in a
 * directory named after the process id, moves the game on with step commands and counts matches in
 * the log. Two tests ask for the log by command, the third reads the log file once the program has
 * ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/AutomationClient.h"

namespace {

using testing_support::AutomationClient;

// The program with its platform services: the configuration given with --config, loads that fail and are
// retried, the network switch of the automation.
class PlatformFlowTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-e2e-platform-" + std::to_string(getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);  // the games stand-in keeps its scores here
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Config(const std::string& text) {
    std::string path = (dir / "deploy.conf").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path reaches the program's command line.
    std::ofstream(path) << text;
    return path;
  }
  static int Count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
  }
};

TEST_F(PlatformFlowTest, BannersLoadWithTheShippedConfiguration) {
  AutomationClient app({"--prefs", (dir / "prefs").string()});
  app.Send("step 60");
  std::string log = app.Send("log");
  EXPECT_EQ(Count(log, R"({"level":"info","text":"OnAdLoaded_Banner"})"), 2) << log;
  EXPECT_EQ(Count(log, R"({"level":"warning","text":"Admob AdUnitId_Banner is Test ID."})"), 2) << log;
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

TEST_F(PlatformFlowTest, FailingLoadsAreRetriedOnceTheNetworkIsBack) {
  AutomationClient app(
      {"--prefs", (dir / "prefs").string(), "--config", Config("ads.test_mode = false\nads.banner_ids = b0, b1\n")});
  // Sent before the first step, so that the very first loads already meet a dead network.
  app.Send("network off");
  app.Send("step 60");
  std::string log = app.Send("log");
  EXPECT_EQ(Count(log, "OnAdFailedToLoad_Banner mes:Network Error: the network is unreachable"), 2) << log;
  EXPECT_EQ(Count(log, "Test ID"), 0) << "real ids from --config";
  app.Send("step 900");  // the first 15 s wait ends while the network is down
  // Zero, though two failures were counted above: a read of the log hands out what was added since
  // the read before it.
  EXPECT_EQ(Count(app.Send("log"), "OnAdFailedToLoad_Banner"), 0);
  app.Send("network on");
  // 960 steps are 16 s at 60 a second, one second more than a 15 s wait.
  app.Send("step 960");
  log = app.Send("log");
  EXPECT_EQ(Count(log, "OnAdLoaded_Banner"), 2) << log;
  app.Send("quit");
  EXPECT_EQ(app.Finish(), 0);
}

TEST_F(PlatformFlowTest, AnUnreadableConfigurationWarnsAndKeepsTheDefaults) {
  std::string logFile = (dir / "log.txt").string();
  AutomationClient app(
      {"--prefs", (dir / "prefs").string(), "--log", logFile, "--config", (dir / "missing.conf").string()});
  app.Send("step 60");
  app.Send("quit");
  // Waits for the program's end before the file is opened, so the log is read complete.
  EXPECT_EQ(app.Finish(), 0);
  std::ifstream in(logFile);
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("[warning] cannot read the deployment configuration " + (dir / "missing.conf").string() +
                     " (No such file or directory); using the defaults"),
            std::string::npos)
      << log;
  EXPECT_EQ(Count(log, "OnAdLoaded_Banner"), 2) << log;
}

}  // namespace
