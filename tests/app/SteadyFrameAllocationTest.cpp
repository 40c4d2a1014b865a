// A steady frame of the title and of a running quiz allocates nothing: every heap allocation made through the
// global operator new, on any thread, is counted by replacing it in this binary (its own test program, so no
// other test runs with it). Under AddressSanitizer the replacement still wins: ASan then sees its malloc.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/layout/AppLayout.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "quiz/SceneGameNumbrook.h"
#include "support/EngineFixture.h"

namespace {

std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  size = size == 0 ? 1 : size;
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

// The replaced operator new takes its memory from malloc, so free() is the matching release; GCC only sees
// the names and warns. The array and nothrow forms of the library call these.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// Past the screens' begin routines, the banners' loads and the first question.
constexpr int kWarmUpFrames = 180;
// Ten seconds of play, well inside the quiz's 60-second round.
constexpr int kSteadyFrames = 600;

class SteadyFrameAllocationTest : public testing_support::EngineFixture {
 protected:
  // Builds the program started on `scene` and runs its warm-up; the allocations that took.
  long StartOn(game::eSceneType scene) {
    const long before = allocations.load();
    app::layout::BuildApp(world(), {});
    gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath = (dir / "scores.db").string();
    gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = scene;
    Step(kWarmUpFrames);
    return allocations.load() - before;
  }
  long SteadyFrameAllocations() {
    const long before = allocations.load();
    Step(kSteadyFrames);
    return allocations.load() - before;
  }
  game::eSceneType CurrentScene() { return gamelib::InstanceHolder<game::SceneManager>::Instance()->CurrentScene; }
};

TEST_F(SteadyFrameAllocationTest, TitleFramesAllocateNothing) {
  // Building and beginning the screens allocates: a count of 0 there would mean the counter is blind.
  EXPECT_GT(StartOn(game::eSceneType::TITLE), 0);
  ASSERT_EQ(CurrentScene(), game::eSceneType::TITLE);
  EXPECT_EQ(SteadyFrameAllocations(), 0) << "allocations in " << kSteadyFrames << " title frames";
  EXPECT_EQ(CurrentScene(), game::eSceneType::TITLE);
}

TEST_F(SteadyFrameAllocationTest, RunningQuizFramesAllocateNothing) {
  EXPECT_GT(StartOn(game::eSceneType::GAME), 0);
  auto* quiz = gamelib::InstanceHolder<numbrook::SceneGameNumbrook>::Instance();
  ASSERT_TRUE(numbrook::SceneGameNumbrook::IsPlaying());
  const std::string clockBefore = quiz->m_timeCount->text;
  EXPECT_EQ(SteadyFrameAllocations(), 0) << "allocations in " << kSteadyFrames << " quiz frames";
  // The round went on all along: still playing, its clock moved.
  EXPECT_TRUE(numbrook::SceneGameNumbrook::IsPlaying());
  EXPECT_NE(quiz->m_timeCount->text, clockBefore);
}

}  // namespace
