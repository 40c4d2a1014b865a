#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The program started on files it did not make: an asset folder with oversized files, a font
// configuration without fonts.
class HostileFiles : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("numbrook-hostile-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the binary headless for a few frames with `args` after `environment`; its exit code, stderr in `err`.
  int Run(const std::string& environment, const std::string& args, std::string& err) {
    const fs::path errFile = dir / "stderr";
    const std::string command = environment + " timeout 120 " + NUMBROOK_BINARY +
                                " --headless --frames 30 --seed 1 --prefs " + prefs + " " + args + " 2>" +
                                errFile.string();
    const int status = std::system(command.c_str());
    std::ifstream in(errFile);
    std::stringstream s;
    s << in.rdbuf();
    err = s.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }
};

TEST_F(HostileFiles, A1GiBSoundAmongTheAssetsIsRefusedWithOneLineAndTheGameRuns) {
  const fs::path assets = dir / "assets";
  fs::copy(NUMBROOK_TEST_ASSETS, assets, fs::copy_options::recursive);
  // The title's music, loaded at start, made 1 GiB long: its header says so, and the file (sparse, taking no
  // room on disk) holds that many bytes.
  const fs::path music = assets / "Sound" / "bgm_00.wav";
  constexpr std::uint32_t kSamples = 1u << 30;
  std::fstream wav(music, std::ios::in | std::ios::out | std::ios::binary);
  char chunk[4] = {};
  wav.seekg(36).read(chunk, 4);
  ASSERT_EQ(std::string(chunk, 4), "data") << "a plain 44-byte header";
  for (auto [at, value] : {std::pair{4, 36 + kSamples}, std::pair{40, kSamples}}) {  // RIFF and data sizes
    wav.seekp(at);
    for (int i = 0; i < 4; ++i) wav.put(static_cast<char>((value >> (8 * i)) & 0xff));
  }
  wav.close();
  fs::resize_file(music, 44 + std::uintmax_t{kSamples});
  std::string err;
  EXPECT_EQ(Run("", "--assets " + assets.string(), err), 0) << err;
  EXPECT_EQ(Lines(err), 1) << err;
  EXPECT_NE(err.find(music.string() + ": the file is 1.0 GiB, over the 64 MiB allowed; not loaded"), std::string::npos)
      << err;
}

TEST_F(HostileFiles, WithoutFontsForFontconfigTheInstalledFontDrawsTheScreenAndOneLineSaysSo) {
  const fs::path config = dir / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const fs::path usual = dir / "usual.png", fallback = dir / "fallback.png";
  std::string err;
  ASSERT_EQ(Run("", "--screenshot " + usual.string(), err), 0) << err;
  EXPECT_EQ(Run("FONTCONFIG_FILE=" + config.string(), "--screenshot " + fallback.string(), err), 0) << err;
  EXPECT_EQ(Lines(err), 1) << err;
  EXPECT_NE(err.find("no font found (tried fontconfig"), std::string::npos) << err;
  std::ifstream a(usual, std::ios::binary), b(fallback, std::ios::binary);
  std::stringstream usualBytes, fallbackBytes;
  usualBytes << a.rdbuf();
  fallbackBytes << b.rdbuf();
  EXPECT_EQ(usualBytes.str(), fallbackBytes.str()) << "the same font, the same picture";
}

}  // namespace
