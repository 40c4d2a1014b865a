/*
 * Exercises HeadlessBackend through its three outlets: pictures written to disk, the reasons given
 * when writing fails, and queued input handed over by Poll. Screenshot takes a path and a callback
 * that draws in 1080 x 1920 canvas units, whatever size the picture has.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"

namespace engine {
namespace {

TEST(HeadlessBackend, ScreenshotWritesAReadablePngOfTheFrame) {
  std::string path = (std::filesystem::path(::testing::TempDir()) / "headless-shot.png").string();
  // The picture is a quarter of the canvas size, so the red half ends at x = 135 and the text box
  // covers the top 100 rows. The two colour samples at y = 240 lie clear of the texts and the
  // blended rectangle.
  HeadlessBackend backend(1.0 / 60, 270, 480);
  ASSERT_TRUE(backend.Screenshot(path, [](Renderer& r) {
    r.FillRect({0, 0, 1080, 1920}, Color::White());
    r.FillRect({0, 0, 540, 1920}, {1, 0, 0, 1});
    r.DrawText("数字", {}, {540, 0, 540, 400}, Color::Black());
    // Blending over the opaque frame: a picture of the screen is opaque all the same.
    r.FillRect({100, 1000, 800, 600}, {0.2f, 0.4f, 0.8f, 0.5f}, 60);
    r.DrawText("12:34", {}, {0, 1500, 1080, 300}, {0, 0, 0, 0.6f});
  }));

  PicturePtr shot = SdlAssetLoader().LoadPicture(path);
  std::filesystem::remove(path);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->Width(), 270);
  ASSERT_EQ(shot->Height(), 480);
  EXPECT_EQ(shot->Get(10, 240), Picture::Pack(255, 0, 0, 255));
  EXPECT_EQ(shot->Get(260, 240), Picture::Pack(255, 255, 255, 255));
  int dark = 0;  // the text, black on white
  for (int y = 0; y < 100; ++y) {
    for (int x = 135; x < 270; ++x) dark += (shot->Get(x, y) & 0xff) < 128;
  }
  EXPECT_GT(dark, 20);
  // The top byte of a pixel is its alpha; one pixel left below 255 by the blending is enough to
  // fail.
  int seeThrough = 0;
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) seeThrough += (shot->Get(x, y) >> 24) != 255;
  }
  EXPECT_EQ(seeThrough, 0);
}

TEST(HeadlessBackend, AScreenshotNotWrittenWholeFailsWithTheReason) {
  const std::string folder = ::testing::TempDir();
  struct Case {
    std::string path, reason;
  };
  // The first path cannot be opened, while /dev/full opens and then refuses the data, so the error
  // shows only if the result of writing is checked as well.
  const Case cases[] = {{"/no-such-folder/shot.png", "No such file or directory"},
                        {"/dev/full", "No space left on device"},
                        {folder, "Is a directory"}};
  HeadlessBackend backend;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WriteResult written = backend.Screenshot(c.path, [](Renderer& r) {
      r.FillRect({0, 0, 1080, 1920}, Color::White());
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(written.problem, c.reason);
  }
  // Clearing up after a failed write must not delete the device it was aimed at.
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(HeadlessBackend, PollHandsOverQueuedEventsOnceAndTimeIsFixed) {
  HeadlessBackend backend(0.25);
  backend.Queue(PointerEvent{PointerPhase::Down, {10, 20}});
  backend.Queue(PointerEvent{PointerPhase::Up, {10, 20}});
  backend.Queue(KeyEvent{Key::Escape, true});
  backend.QueueBackground(true);

  BackendEvents first;
  backend.Poll(first);
  ASSERT_EQ(first.pointers.size(), 2u);
  EXPECT_EQ(first.pointers[1].phase, PointerPhase::Up);
  EXPECT_EQ(first.pointers[1].pos, (Vec2{10, 20}));
  ASSERT_EQ(first.keys.size(), 1u);
  EXPECT_EQ(first.keys[0].key, Key::Escape);
  EXPECT_EQ(first.background, std::optional<bool>(true));
  EXPECT_FALSE(first.quit);

  // The first Poll emptied the queue, so nothing may arrive twice, the background change included.
  BackendEvents second;
  backend.Poll(second);
  EXPECT_TRUE(second.pointers.empty());
  EXPECT_TRUE(second.keys.empty());
  EXPECT_FALSE(second.background.has_value());
  EXPECT_EQ(backend.FrameSeconds(), 0.25);
  EXPECT_EQ(backend.FrameSeconds(), 0.25);
}

}  // namespace
}  // namespace engine
