/*
 * Writes a 44-byte header followed by the samples as 16-bit integers. Both size fields are
 * computed from the sample count beforehand, so the file is written in one pass.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// Emits the low byte first, as WAV requires, whatever the byte order of the host.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& samples, int rate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  auto data = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  Put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);  // format chunk size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(rate), 4);
  Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
  Put(out, 2, 2);   // bytes per frame
  Put(out, 16, 2);  // bits per sample
  out.write("data", 4);
  Put(out, data, 4);
  for (float s : samples) {
    // Clamping first keeps the result within -32767 to 32767, so the narrowing cast cannot wrap.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  return static_cast<bool>(out.flush());
}

}  // namespace soundgen
