#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundUtil.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine with the sound engine built and every sound of the game loaded from the real assets.
class SoundFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sound = &world().CreateObject("Sound").AddComponent<gamelib::Sound>();
    sound->Journal().Enable();
    game::SoundUtil::InitSound();
  }

  static engine::AudioSource& Channel(const gamelib::SoundPlayer& player) {
    return *player.gameObject().GetComponent<engine::AudioSource>();
  }
  gamelib::SoundPlayer& Player(gamelib::eSoundType type, size_t index) {
    return *sound->soundTrack[static_cast<size_t>(type)].at(index);
  }
  // "key@volume" for every start since the last call.
  std::vector<std::string> Starts() {
    std::vector<std::string> out;
    for (auto& e : sound->Journal().Take()) out.push_back(e.key + "@" + std::to_string(e.volume).substr(0, 4));
    return out;
  }

  gamelib::Sound* sound = nullptr;
};

}  // namespace testing_support
