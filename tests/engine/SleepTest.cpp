/*
 * Checks that a sleeping object and those under it get no updates and no routine frames, and go on
 * where they were once awake. Steppers append their object's name and the phase to one list held
 * by the fixture, and StepRecord empties it before a single step, so a comparison shows what ran
 * in that step and in which order.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Writes its object's name and the step: its updates and the frames of a routine it runs.
class Stepper : public engine::Component {
 public:
  // Holds a reference, so all Steppers write to the same list and the order between objects can be
  // seen.
  explicit Stepper(std::vector<std::string>& record) : record_(record) {}
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  // Waits before it notes anything, so starting it leaves no line.
  engine::Routine Frames() {
    for (;;) {
      co_await engine::NextFrame();
      Note("routine");
    }
  }
  engine::Routine Once() {
    Note("begins");
    co_await engine::NextFrame();
    Note("goes on");
  }

 private:
  void Note(const char* step) { record_.push_back(gameObject().Name() + " " + step); }
  std::vector<std::string>& record_;
};

class SleepTest : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> StepRecord() {
    // Also drops lines written between steps, such as those of a routine that ran to its first
    // wait on starting.
    record.clear();
    Step();
    return record;
  }
  std::vector<std::string> record;
};

TEST_F(SleepTest, ASleepingSubtreeIsNotSteppedAndWakesWhereItWas) {
  GameObject& field = world().CreateObject("Field");
  auto& leaf = field.AddChild("Leaf").AddComponent<Stepper>(record);
  auto& awake = world().CreateObject("Awake").AddComponent<Stepper>(record);
  leaf.StartRoutine(leaf.Frames());
  awake.StartRoutine(awake.Frames());
  // The phases run across all objects in turn: updates, then routines, then late updates.
  EXPECT_EQ(StepRecord(), (std::vector<std::string>{"Leaf update", "Awake update", "Leaf routine", "Awake routine",
                                                    "Leaf late", "Awake late"}));
  field.SetAsleep(true);
  EXPECT_TRUE(leaf.gameObject().Asleep());
  GameObject& born = field.AddChild("Born");
  EXPECT_TRUE(born.Asleep()) << "a child of a sleeper sleeps";
  leaf.StartRoutine(leaf.Once());
  EXPECT_EQ(record.back(), "Leaf begins") << "a routine started in sleep runs to its first wait";
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(StepRecord(), (std::vector<std::string>{"Awake update", "Awake routine", "Awake late"}));
  field.SetAsleep(false);
  // Both of Leaf's routines resume in the first step awake, the older one first; the three steps
  // slept through are not made up for.
  EXPECT_EQ(StepRecord(), (std::vector<std::string>{"Leaf update", "Awake update", "Leaf routine", "Awake routine",
                                                    "Leaf goes on", "Leaf late", "Awake late"}));
  EXPECT_FALSE(born.Asleep());
}

TEST_F(SleepTest, AnObjectMovedUnderASleeperSleepsAndOneMovedAwayWakes) {
  GameObject& sleeper = world().CreateObject("Sleeper");
  GameObject& home = world().CreateObject("Home");
  auto& mover = home.AddChild("Mover").AddComponent<Stepper>(record);
  sleeper.SetAsleep(true);
  // The mover is not put to sleep itself; its new parent's state is enough, and moving it back
  // undoes that.
  mover.gameObject().SetParent(sleeper);
  EXPECT_TRUE(StepRecord().empty());
  mover.gameObject().SetParent(home);
  EXPECT_EQ(StepRecord(), (std::vector<std::string>{"Mover update", "Mover late"}));
}

}  // namespace
