// soundgen OUTDIR: writes every sound of the game as a WAV file into OUTDIR.
#include <filesystem>
#include <iostream>

#include "SoundBank.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTDIR\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& clip : soundgen::SoundBank::All()) {
    std::string file = (dir / (clip.name + ".wav")).string();
    if (!soundgen::WavFile::Write(file, clip.samples, soundgen::Synth::kRate)) {
      std::cerr << "soundgen: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
