/*
 * Turns one step's input into a count followed by tagged items, and back. Write puts the count
 * first, then pointers, the other input and the check; Read loops over that count and lets
 * ReadItem choose a reader by the tag. ItemCount must agree with what the writers put out, or
 * reading would stop early or run on into the bytes after the step. The readers throw on a value
 * out of range, so a bad number never becomes an enum.
 */
#include "engine/replay/StepCodec.h"

#include <cmath>

namespace engine {

namespace {

// The kinds of item a step holds, as written; new kinds go at the end with a new format version.
enum class Item : std::uint8_t { Pointer, Key, Scroll, PadButton, PadAxis, PlugIn, PlugOut, Background, Quit, Check };
// Reading refuses tags above this, so it must move along when a kind is added at the end.
constexpr std::uint64_t kLastItem = static_cast<std::uint64_t>(Item::Check);
constexpr std::uint64_t kMostPlugs = 64;
// The last of each kind a recording may name (see InputEvents.h).
constexpr Key kLastKey = Key::Other;
constexpr PadButton kLastButton = PadButton::DpadRight;
constexpr PadAxis kLastAxis = PadAxis::LeftY;

void Tag(ByteWriter& out, Item item) { out.Varint(static_cast<std::uint64_t>(item)); }

// A number and a flag in one varint: key 7 released is 14, pressed 15.
template <class E>
void WritePress(ByteWriter& out, Item item, E which, bool down) {
  Tag(out, item);
  out.Varint((static_cast<std::uint64_t>(which) << 1) | (down ? 1 : 0));
}

template <class E>
E ReadPress(ByteReader& in, E last, bool& down, const char* what) {
  // The largest packed value is the last number with its flag set: with 7 as the last, 15 is
  // accepted and 16 refused.
  const std::uint64_t packed = in.Bounded((static_cast<std::uint64_t>(last) << 1) | 1, what);
  down = (packed & 1) != 0;
  return static_cast<E>(packed >> 1);
}

// A position or value that a player's input can have: never a NaN or an infinity.
float Finite(ByteReader& in) {
  const float v = in.Float();
  if (!std::isfinite(v)) throw RecordingError("it holds a position that is not a number");
  return v;
}

void WriteCount(ByteWriter& out, Item item, int count) {
  // A count of zero or less is left out, tag and all, which is why ItemCount adds these only when
  // above zero.
  if (count <= 0) return;
  Tag(out, item);
  out.Varint(static_cast<std::uint64_t>(count));
}

void WritePointers(ByteWriter& out, const std::vector<PointerEvent>& pointers) {
  for (const PointerEvent& p : pointers) {
    Tag(out, Item::Pointer);
    // The phase takes the low two bits and the focus flag the third: phase 1 with the flag set is
    // 1 | 4 = 5.
    out.Byte(static_cast<std::uint8_t>(static_cast<unsigned>(p.phase) | (p.byFocus ? 4u : 0u)));
    out.Float(p.pos.x);
    out.Float(p.pos.y);
  }
}

// Items go out kind by kind, so the order between kinds, such as a key before a scroll, is not
// kept.
void WriteOthers(ByteWriter& out, const BackendEvents& e) {
  for (const KeyEvent& k : e.keys) WritePress(out, Item::Key, k.key, k.down);
  for (const ScrollEvent& s : e.scrolls) {
    Tag(out, Item::Scroll);
    out.Float(s.pos.x);
    out.Float(s.pos.y);
    out.Float(s.dy);
  }
  for (const PadButtonEvent& b : e.padButtons) WritePress(out, Item::PadButton, b.button, b.down);
  for (const PadAxisEvent& a : e.padAxes) {
    Tag(out, Item::PadAxis);
    out.Byte(static_cast<std::uint8_t>(a.axis));
    out.Float(a.value);
  }
  WriteCount(out, Item::PlugIn, e.padsPluggedIn);
  WriteCount(out, Item::PlugOut, e.padsPluggedOut);
  if (e.background) {
    Tag(out, Item::Background);
    out.Byte(*e.background ? 1 : 0);
  }
  if (e.quit) Tag(out, Item::Quit);
}

std::size_t ItemCount(const RecordedStep& step) {
  const BackendEvents& e = step.input;
  return e.pointers.size() + e.keys.size() + e.scrolls.size() + e.padButtons.size() + e.padAxes.size() +
         (e.padsPluggedIn > 0) + (e.padsPluggedOut > 0) + e.background.has_value() + e.quit + step.check.has_value();
}

void ReadPointer(ByteReader& in, BackendEvents& e) {
  const std::uint8_t packed = in.Byte();
  const unsigned phase = packed & 3u;
  // Two bits can hold a number past Up, and Write sets no bit above the third, so 8 and more are
  // refused too.
  if (phase > static_cast<unsigned>(PointerPhase::Up) || packed > 7) throw RecordingError("it holds a bad touch");
  const float x = Finite(in);
  e.pointers.push_back({static_cast<PointerPhase>(phase), {x, Finite(in)}, (packed & 4u) != 0});
}

void ReadScroll(ByteReader& in, BackendEvents& e) {
  const float x = Finite(in);
  const float y = Finite(in);
  e.scrolls.push_back({{x, y}, Finite(in)});
}

void ReadAxis(ByteReader& in, BackendEvents& e) {
  const std::uint8_t axis = in.Byte();
  const float value = Finite(in);
  // Finite has already refused a NaN, which would pass both of these comparisons.
  if (axis > static_cast<std::uint8_t>(kLastAxis) || value < -1 || value > 1)
    throw RecordingError("it holds a bad stick position");
  e.padAxes.push_back({static_cast<PadAxis>(axis), value});
}

void ReadItem(ByteReader& in, RecordedStep& step) {
  BackendEvents& e = step.input;
  bool down = false;
  switch (static_cast<Item>(in.Bounded(kLastItem, "kind of input"))) {
    case Item::Pointer:
      return ReadPointer(in, e);
    case Item::Key: {
      const Key key = ReadPress(in, kLastKey, down, "key");
      return e.keys.push_back({key, down});
    }
    case Item::Scroll:
      return ReadScroll(in, e);
    case Item::PadButton: {
      const PadButton button = ReadPress(in, kLastButton, down, "pad button");
      return e.padButtons.push_back({button, down});
    }
    case Item::PadAxis:
      return ReadAxis(in, e);
    case Item::PlugIn:
      // Set rather than added, so a second such item in one step would replace the first. The
      // bound also keeps the cast to int in range.
      e.padsPluggedIn = static_cast<int>(in.Bounded(kMostPlugs, "count of pads"));
      return;
    case Item::PlugOut:
      e.padsPluggedOut = static_cast<int>(in.Bounded(kMostPlugs, "count of pads"));
      return;
    case Item::Background:
      // Written with Byte but read as a varint, so this relies on a varint holding 0 and 1 in one
      // plain byte.
      e.background = in.Bounded(1, "background flag") == 1;
      return;
    case Item::Quit:
      e.quit = true;
      return;
    case Item::Check:
      step.check = in.Fixed64();
      return;
  }
}

}  // namespace

// Ask this before writing a step: one without items would be written as a count of 0, which Read
// refuses.
bool StepCodec::HasContent(const RecordedStep& step) { return ItemCount(step) > 0; }

void StepCodec::Write(ByteWriter& out, const RecordedStep& step) {
  out.Varint(ItemCount(step));
  WritePointers(out, step.input.pointers);
  WriteOthers(out, step.input);
  if (step.check) {
    Tag(out, Item::Check);
    out.Fixed64(*step.check);
  }
}

void StepCodec::Read(ByteReader& in, RecordedStep& step) {
  const std::uint64_t items = in.Varint();
  if (items == 0) throw RecordingError("it holds an empty step");
  // Events are appended and nothing in `step` is cleared first, so the caller should pass a fresh
  // one.
  for (std::uint64_t i = 0; i < items; ++i) ReadItem(in, step);
}

}  // namespace engine
