#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

namespace {

// A test leaves nothing in the temporary folder, whatever its name holds (a parameterised test's ends in
// `/N`). Watched in a temporary folder of this test's own, so tests running beside it do not count.
class ScratchCleanupTest : public testing_support::EngineFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (const char* t = std::getenv("TMPDIR")) savedTmp = t;
    ::setenv("TMPDIR", tmp.path().c_str(), 1);
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    if (savedTmp) {
      ::setenv("TMPDIR", savedTmp->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << std::filesystem::directory_iterator(tmp.path())->path();
  }

  const testing_support::ScratchDir tmp{"tmp"};
  std::optional<std::string> savedTmp;
};

TEST_P(ScratchCleanupTest, TheFixturesFolderGoesWithAllItHolds) {
  std::filesystem::create_directories(dir / "data" / "numbrook");
  std::ofstream(dir / "data" / "numbrook" / "scores.db") << "a test's scores";
  Step();
}

INSTANTIATE_TEST_SUITE_P(TwoRuns, ScratchCleanupTest, testing::Values(1, 2));

}  // namespace
