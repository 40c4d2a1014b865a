#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ui/Dialog.h"
#include "sound/GameSound.h"
#include "sound/SoundFixture.h"

namespace {

using game::GameSound;

// The dialog sits above the sound cues, so the sound set-up reaches its buttons only through what the dialog
// registers.
using DialogSoundTest = testing_support::SoundFixture;

TEST_F(DialogSoundTest, GivesTheDialogItsButtonSoundsOnlyWhenADialogIsThere) {
  GameSound::Init(*eng);
  auto& late = world().CreateObject("Dialog").AddComponent<game::Dialog>();
  EXPECT_FALSE(late.PlayYesSE) << "no dialog was registered at start";
  EXPECT_FALSE(late.PlayNoSE);

  GameSound::Init(*eng);
  ASSERT_TRUE(late.PlayYesSE && late.PlayNoSE);
  late.PlayYesSE();
  late.PlayNoSE();
  EXPECT_EQ(Starts(), (std::vector<std::string>{"decision@1.00", "cancel@1.00"}));
}

}  // namespace
