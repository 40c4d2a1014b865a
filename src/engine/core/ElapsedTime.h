#pragma once

namespace engine {

// Frame times are summed in doubles, and such sums fall a hair short of whole spans (6 × 1/60 < 0.1). A span
// counts as passed once less than this is left of it, so a wait of 0.1 s at 60 frames a second takes six
// frames, not seven. Every wait, timer, delay and tween measures time against its span through this.
inline constexpr double kTimeSlack = 1e-9;

// Seconds counted frame by frame towards a span.
class ElapsedTime {
 public:
  void Add(double seconds) { seconds_ += seconds; }
  void Reset() { seconds_ = 0; }
  double Seconds() const { return seconds_; }
  // True once `span` has passed, within the slack.
  bool Reached(double span) const { return seconds_ + kTimeSlack >= span; }
  // How far through `span` the count is: 0 at the start, 1 at the end and after.
  double Progress(double span) const { return seconds_ < span ? seconds_ / span : 1.0; }

 private:
  double seconds_ = 0;
};

}  // namespace engine
