// Reads arbitrary bytes as the settings file. A file that loads must save as text that loads to the same
// values and saves again byte for byte; a damaged one must be moved aside as it was, and the defaults apply.
// Anything else aborts, and a crash or a sanitizer report is a finding too.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::SettingsStore::Value>;

std::optional<testing_support::ScratchDir> scratch;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A NaN equals any NaN (the text "nan" reads back as one, whatever payload was written); 0 and -0 differ.
bool Same(const engine::SettingsStore::Value& a, const engine::SettingsStore::Value& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (!fa || !fb) return a == b;
  if (std::isnan(*fa) || std::isnan(*fb)) return std::isnan(*fa) && std::isnan(*fb);
  return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
}

bool SameValues(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
    if (ia->first != ib->first || !Same(ia->second, ib->second)) return false;
  return true;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  engine::Log::SetStderr(false);
  // Every input is saved with its flushes: on a memory file system they cost next to nothing.
  if (fs::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 0);
  scratch.emplace("fuzz-settings");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path path = scratch->path() / "settings";
  const fs::path aside = scratch->path() / "settings.corrupt";
  fs::remove(aside);
  WriteFile(path, input);

  engine::SettingsStore store(path.string());
  if (fs::exists(aside)) {
    Require(store.All().empty() && !fs::exists(path) && ReadFile(aside) == input);
    return 0;
  }
  Require(store.Save());
  const std::string saved = ReadFile(path);
  engine::SettingsStore again(path.string());
  Require(!fs::exists(aside) && SameValues(store.All(), again.All()));
  Require(again.Save() && ReadFile(path) == saved);
  return 0;
}
