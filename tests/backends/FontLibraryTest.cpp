#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/FontLibrary.h"
#include "support/ScratchDir.h"

namespace engine {
namespace {

// Fontconfig with a configuration that names no font at all, as FONTCONFIG_FILE pointing at an empty one gives.
// Its files lie in a folder of this run's own: the two tests run at once, and one removing a shared
// configuration under the other lets fontconfig fall back to the system's fonts.
class NoFontconfigFonts : public ::testing::Test {
 protected:
  NoFontconfigFonts() {
    std::ofstream(config_) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    std::ofstream(notAFont_) << "not a font";
    ::setenv("FONTCONFIG_FILE", config_.c_str(), 1);
    listener_ = Log::AddListener([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Info) lines_.push_back(text);
    });
  }
  ~NoFontconfigFonts() override {
    Log::RemoveListener(listener_);
    ::unsetenv("FONTCONFIG_FILE");
  }

  const std::string realFont_ = FontLibrary().File();  // what fontconfig finds before it is emptied
  testing_support::ScratchDir scratch_{"fonts"};
  const std::string config_ = (scratch_.path() / "no-fonts.conf").string();
  const std::string notAFont_ = (scratch_.path() / "not-a-font.ttf").string();
  const std::string missing_ = "/nonexistent/numbrook-font.ttf";
  Log::ListenerId listener_;
  std::vector<std::string> lines_;
};

TEST_F(NoFontconfigFonts, TheFirstFallbackThatOpensDrawsTextAndOneLineSaysWhatWasTried) {
  ASSERT_FALSE(realFont_.empty()) << "the set-up installs a font";
  FontLibrary fonts("IPAPGothic:lang=ja", {missing_, notAFont_, realFont_, missing_});
  EXPECT_EQ(fonts.File(), realFont_);
  EXPECT_NE(fonts.Get(24, false), nullptr);
  EXPECT_NE(fonts.Get(24, true), nullptr);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "text: no font found (tried fontconfig 'IPAPGothic:lang=ja', " + missing_ + ", " + notAFont_ +
                           "); drawing text with " + realFont_);
}

TEST_F(NoFontconfigFonts, WithoutAnyFontOneErrorLineSaysSo) {
  FontLibrary fonts("IPAPGothic:lang=ja", {missing_, notAFont_});
  EXPECT_EQ(fonts.File(), "");
  EXPECT_EQ(fonts.Get(24, false), nullptr);
  EXPECT_EQ(fonts.Get(30, false), nullptr);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "text: no font found (tried fontconfig 'IPAPGothic:lang=ja', " + missing_ + ", " + notAFont_ +
                           "); text will not be drawn");
}

}  // namespace
}  // namespace engine
