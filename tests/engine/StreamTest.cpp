/*
 * Pushes values through subjects and their operators and checks which ones still reach a
 * subscriber. The callbacks write into captured vectors, so an expected vector shows what arrived
 * and in which order. Subscriptions end through a collection, a component, an operator or
 * themselves, and Step supplies the frames for the frame-based operators.
 */
#include <vector>

#include "engine/streams/Observable.h"
#include "engine/streams/SubscriptionCollection.h"
#include "support/EngineFixture.h"

namespace {

using engine::Observable;
using engine::Subject;
using engine::Unit;

class StreamTest : public testing_support::EngineFixture {};

TEST_F(StreamTest, ADisposedCollectionDisposesWhatIsAddedLater) {
  Subject<int> source;
  std::vector<int> seen;
  engine::SubscriptionCollection bag;
  source.Subscribe([&](const int& v) { seen.push_back(v); }).AddTo(bag);
  source.OnNext(1);
  bag.Dispose();
  source.OnNext(2);
  // Added to a bag that is already disposed, this subscription has to end at once; a 30 in `seen`
  // would mean it had lived on.
  source.Subscribe([&](const int& v) { seen.push_back(v * 10); }).AddTo(bag);
  source.OnNext(3);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_FALSE(source.HasObservers());
}

TEST_F(StreamTest, ASubscriptionAddedToAComponentEndsWithIt) {
  Subject<int> source;
  engine::GameObject& object = world().CreateObject("Holder");
  struct Holder : engine::Component {};
  auto& holder = object.AddComponent<Holder>();
  source.Subscribe([](const int&) {}).AddTo(holder);
  EXPECT_TRUE(source.HasObservers());
  object.Destroy();
  Step();
  EXPECT_FALSE(source.HasObservers());
}

TEST_F(StreamTest, ASubscriberMayLeaveWhileTheSubjectFires) {
  Subject<int> source;
  std::vector<int> seen;
  engine::Subscription first;
  // `first` is captured by reference because it is assigned only after Subscribe returns. Leaving
  // during the call for 1 must not cost the second subscriber its turn, hence the 101.
  first = source.Subscribe([&](const int& v) {
    seen.push_back(v);
    first.Dispose();
  });
  auto second = source.Subscribe([&](const int& v) { seen.push_back(v + 100); });
  source.OnNext(1);
  source.OnNext(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 101, 102}));
}

TEST_F(StreamTest, TakeEndsAfterNAndThrottleDropsEventsWithinTheWindow) {
  Subject<int> source;
  std::vector<int> taken, throttled;
  bool completed = false;
  auto a = Observable<int>::FromSubject(source).Take(2).Subscribe([&](const int& v) { taken.push_back(v); },
                                                                  [&] { completed = true; });
  auto b = Observable<int>::FromSubject(source).ThrottleFirstFrames(*eng, 10).Subscribe(
      [&](const int& v) { throttled.push_back(v); });
  // One event a frame, 0 to 24: the throttle passes 0, drops 1 to 9, and so passes 10 and 20 next.
  for (int frame = 0; frame < 25; ++frame) {
    source.OnNext(frame);
    Step(1);
  }
  EXPECT_EQ(taken, (std::vector<int>{0, 1}));
  EXPECT_TRUE(completed);
  EXPECT_EQ(throttled, (std::vector<int>{0, 10, 20}));
}

TEST_F(StreamTest, FrameCountedSourcesAndDelays) {
  std::vector<long> intervals;
  std::vector<std::int64_t> timerFrames, delayedFrames;
  auto interval = engine::streams::IntervalFrames(*eng, 16).Subscribe([&](const long& n) { intervals.push_back(n); });
  auto timer =
      engine::streams::Timer(*eng, 0.5).Subscribe([&](const long&) { timerFrames.push_back(eng->time().frameCount); });
  Subject<Unit> click;
  auto delayed = Observable<Unit>::FromSubject(click).DelayFrames(*eng, 20).Subscribe(
      [&](const Unit&) { delayedFrames.push_back(eng->time().frameCount); });
  Step(1);
  click.OnNext({});
  // 48 frames in all: three intervals of 16, a timer of 0.5 s due at frame 30, and a click in
  // frame 1 delayed by 20 to frame 21.
  Step(47);
  EXPECT_EQ(intervals, (std::vector<long>{0, 1, 2}));
  EXPECT_EQ(timerFrames, std::vector<std::int64_t>{30});
  EXPECT_EQ(delayedFrames, std::vector<std::int64_t>{21});
  interval.Dispose();
  // A fourth value would fall due in these 16 frames, at frame 64.
  Step(16);
  EXPECT_EQ(intervals.size(), 3u);
}

}  // namespace
