#pragma once

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "shared/PrefKeys.h"
#include "support/EngineFixture.h"
#include "text/TextDatabase.h"

namespace text_test {

// The shared settings and the text table on one services object, as the program has them.
class TextFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BuildServices();
  }

  // A fresh engine with that device language and, when given, a stored language.
  void Restart(int deviceLanguage, std::optional<int> stored = std::nullopt) {
    std::filesystem::remove(SettingsPath());
    MakeEngine(deviceLanguage);
    if (stored) eng->settings().SetInt(concent::PrefKeys::LANG, *stored);
    BuildServices();
  }

  void BuildServices() {
    engine::GameObject& services = world().CreateObject("Services");
    info = &services.AddComponent<concent::GameSharedInfo>();
    database = &services.AddComponent<concent::TextDatabase>();
  }

  concent::GameSharedInfo* info = nullptr;
  concent::TextDatabase* database = nullptr;
};

}  // namespace text_test
