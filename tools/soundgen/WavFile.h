#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Writes mono 16-bit PCM WAV files.
class WavFile {
 public:
  // False when the file cannot be written.
  static bool Write(const std::string& path, const std::vector<float>& samples, int rate);
};

}  // namespace soundgen
