#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/ScoreFile.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::StoredRounds;
using testing_support::StoredScores;

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The window's program leaves SDL's audio to the end of the process: what it had to store is stored first.
// A quiz round ends (quarter-second steps keep it short on the paced desktop loop), its score and history go
// to the score database's thread, and the program is told to quit at once, on the desktop backend with and
// without an audio device.
TEST(DesktopExitTest, QuittingRightAfterARoundKeepsItsScoreAndHistoryWithAndWithoutAnAudioDevice) {
  for (const char* audio : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(audio);
    const testing_support::ScratchDir dir("desktop-exit");
    const std::string commands = "step 40\\ntap SceneTitle/TapToStart\\nstep 300\\nactive SceneResult\\nquit\\n";
    const std::string command = "printf '" + commands + "' | XDG_DATA_HOME=" + dir.path().string() +
                                " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audio +
                                " timeout 120 " NUMBROOK_BINARY " --automation --dt 0.25 --prefs " +
                                (dir.path() / "settings").string() + " >" + (dir.path() / "answers").string() + " 2>" +
                                (dir.path() / "errors").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(dir.path() / "errors");
    const std::string answers = Read(dir.path() / "answers");
    ASSERT_NE(answers.find(R"({"ok":true,"active":true})"), std::string::npos) << "the round ended: " << answers;
    const std::string database = (dir.path() / "numbrook" / "scores.db").string();
    EXPECT_EQ(StoredScores(database), 1);
    EXPECT_EQ(StoredRounds(database, "quiz"), 1);
    const bool silent = std::string(audio) != "dummy";
    EXPECT_EQ(Read(dir.path() / "errors").find("sound: no audio device") != std::string::npos, silent)
        << "a missing device is one warning, and the game plays on";
  }
}

}  // namespace
