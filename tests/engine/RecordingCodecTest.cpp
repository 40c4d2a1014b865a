/*
 * Checks that a recording turned into bytes decodes to the same recording, stays small, and is
 * refused with a reason when it is cut, altered or unreadable. Sample builds the recording that
 * most tests encode, and ExpectSameInput compares the input of one step before and after the trip.
 * WithSections, Section and HeaderSection put a byte stream together by hand, so a test can choose
 * the version and the section tags and still close the stream with a correct checksum. Decode
 * answers with an optional recording and a problem text, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/replay/ByteReader.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/Fnv1a.h"
#include "engine/replay/RecordingCodec.h"

namespace {

using engine::Recording;
using engine::RecordingCodec;

// A recording with one of every kind of input, setting and choice, and a round start.
Recording Sample() {
  Recording r;
  r.header.programVersion = "1.2.3";
  r.header.seed = 0xFEEDFACECAFEBEEFULL;
  // 1/30 has no exact binary form, so the plain equality test after decoding holds only if the
  // whole double is kept, not a rounded or shortened one.
  r.header.stepSeconds = 1.0 / 30;
  r.header.options = {{"game", "cards"}, {"practice", "ops=+-"}};
  r.header.settings = {
      {"Volume", 0.25f}, {"Lang", std::int32_t{-22}}, {"Music", true}, {"Name", std::string("Hana \"ハナ\"\n")}};
  // 0xFFFFFFFF is the largest 32-bit value, which would show a random state word cut short or read
  // as signed.
  r.header.round = engine::RoundStart{"quiz", "NORMAL/MIN_1", "ops=+", {1u, 2u, 0xFFFFFFFFu, 4u}};
  // This step has no check and the next one has, so both forms of the optional value make the
  // trip.
  engine::RecordedStep a{3, {}, {}};
  a.input.pointers = {{engine::PointerPhase::Down, {540.5f, -12.25f}, false},
                      {engine::PointerPhase::Up, {540.5f, 1919.f}, true}};
  a.input.keys = {{engine::Key::Return, true}, {engine::Key::Other, false}};
  a.input.scrolls = {{{1.f, 2.f}, -3.5f}};
  // The bytes of this check all differ, so a wrong byte order or a lost half could not go
  // unnoticed.
  engine::RecordedStep b{300, {}, 0x0123456789ABCDEFULL};
  b.input.padButtons = {{engine::PadButton::DpadRight, true}};
  b.input.padAxes = {{engine::PadAxis::LeftY, -1.f}};
  b.input.padsPluggedIn = 2;
  b.input.padsPluggedOut = 1;
  b.input.background = false;
  b.input.quit = true;
  r.steps = {a, b};
  // One more than the last listed step: a decoder that took the length from that step would give
  // 300 and fail.
  r.totalSteps = 301;
  return r;
}

// The sizes are asserted before each loop because the loop indexes both lists by the first one's
// length. A failed ASSERT leaves this helper only; the calling test goes on to the next step.
// Floats are compared exactly, since storing them should not change a bit.
void ExpectSameInput(const engine::BackendEvents& a, const engine::BackendEvents& b) {
  ASSERT_EQ(a.pointers.size(), b.pointers.size());
  for (std::size_t i = 0; i < a.pointers.size(); ++i) {
    EXPECT_EQ(a.pointers[i].phase, b.pointers[i].phase);
    EXPECT_EQ(a.pointers[i].pos.x, b.pointers[i].pos.x);
    EXPECT_EQ(a.pointers[i].pos.y, b.pointers[i].pos.y);
    EXPECT_EQ(a.pointers[i].byFocus, b.pointers[i].byFocus);
  }
  ASSERT_EQ(a.keys.size(), b.keys.size());
  for (std::size_t i = 0; i < a.keys.size(); ++i) {
    EXPECT_EQ(a.keys[i].key, b.keys[i].key);
    EXPECT_EQ(a.keys[i].down, b.keys[i].down);
  }
  ASSERT_EQ(a.scrolls.size(), b.scrolls.size());
  for (std::size_t i = 0; i < a.scrolls.size(); ++i) EXPECT_EQ(a.scrolls[i].dy, b.scrolls[i].dy);
  ASSERT_EQ(a.padButtons.size(), b.padButtons.size());
  for (std::size_t i = 0; i < a.padButtons.size(); ++i) EXPECT_EQ(a.padButtons[i].button, b.padButtons[i].button);
  ASSERT_EQ(a.padAxes.size(), b.padAxes.size());
  for (std::size_t i = 0; i < a.padAxes.size(); ++i) EXPECT_EQ(a.padAxes[i].value, b.padAxes[i].value);
  EXPECT_EQ(a.padsPluggedIn, b.padsPluggedIn);
  EXPECT_EQ(a.padsPluggedOut, b.padsPluggedOut);
  EXPECT_EQ(a.background, b.background);
  EXPECT_EQ(a.quit, b.quit);
}

TEST(RecordingCodecTest, EveryFieldReadsBackAsWritten) {
  const Recording r = Sample();
  const auto decoded = RecordingCodec::Decode(RecordingCodec::Encode(r));
  // Stops here on failure, as the next line dereferences the optional.
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  const Recording& d = *decoded.recording;
  EXPECT_EQ(d.formatVersion, Recording::kFormatVersion);
  EXPECT_EQ(d.header.programVersion, "1.2.3");
  EXPECT_EQ(d.header.seed, r.header.seed);
  EXPECT_EQ(d.header.stepSeconds, r.header.stepSeconds);
  EXPECT_EQ(d.header.options, r.header.options);
  EXPECT_EQ(d.header.settings, r.header.settings);
  ASSERT_TRUE(d.header.round);
  EXPECT_EQ(d.header.round->game, "quiz");
  EXPECT_EQ(d.header.round->mode, "NORMAL/MIN_1");
  EXPECT_EQ(d.header.round->setup, "ops=+");
  EXPECT_EQ(d.header.round->random, r.header.round->random);
  EXPECT_EQ(d.totalSteps, 301);
  ASSERT_EQ(d.steps.size(), 2u);
  EXPECT_EQ(d.steps[0].step, 3);
  // A missing check must stay missing; read back as zero it would be a check that a replay could
  // fail.
  EXPECT_FALSE(d.steps[0].check);
  EXPECT_EQ(d.steps[1].step, 300);
  EXPECT_EQ(d.steps[1].check, r.steps[1].check);
  for (std::size_t i = 0; i < 2; ++i) ExpectSameInput(d.steps[i].input, r.steps[i].input);
}

// A minute's round: a tap a second and a check every 300 steps, the steps between taking nothing.
TEST(RecordingCodecTest, AMinuteOfTapsTakesAFewKilobytes) {
  Recording r;
  r.totalSteps = 3600;
  for (std::int64_t step = 1; step <= r.totalSteps; ++step) {
    engine::RecordedStep s{step, {}, {}};
    // 3600 / 60 gives 60 steps with taps. The 12 steps with checks are multiples of 300 and so of
    // 60 too, which is why they add nothing to the 60 steps expected below.
    if (step % 60 == 0)
      s.input.pointers = {{engine::PointerPhase::Down, {300, 1500}}, {engine::PointerPhase::Up, {300, 1500}}};
    // The product wraps modulo 2^64, which is well defined for unsigned numbers, and fills the
    // high bits, so the checks are not small numbers that would flatter the size.
    if (step % 300 == 0) s.check = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(step);
    r.steps.push_back(s);
  }
  const std::string bytes = RecordingCodec::Encode(r);
  // With 60 steps kept, this limit leaves about 34 bytes for each, the header included.
  EXPECT_LT(bytes.size(), 2048u);
  const auto decoded = RecordingCodec::Decode(bytes);
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  EXPECT_EQ(decoded.recording->steps.size(), 60u);  // the steps that took nothing are not kept
}

// No prefix of a recording, and no recording with one bit flipped, may read as one.
TEST(RecordingCodecTest, EveryCutAndEveryFlippedBitIsRefused) {
  const std::string bytes = RecordingCodec::Encode(Sample());
  // Runs from the empty string to one byte short of the whole, so the intact recording is not
  // among the cuts.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(RecordingCodec::Decode(bytes.substr(0, size)).recording) << "cut to " << size;
  for (std::size_t at = 0; at < bytes.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = bytes;
      // The XOR is done in int, hence the cast back. The copy is made afresh for each bit, so
      // exactly one bit differs from the good bytes.
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      const auto decoded = RecordingCodec::Decode(damaged);
      EXPECT_FALSE(decoded.recording) << "byte " << at << " bit " << bit;
      EXPECT_FALSE(decoded.problem.empty());
    }
}

// Bytes after the mark and version, closed by a correct end: what a file of another version might hold.
std::string WithSections(std::uint64_t version, const std::string& sections) {
  engine::ByteWriter out;
  out.Append(RecordingCodec::kMagic);
  out.Varint(version);
  out.Append(sections);
  out.Varint(5);  // the end: no steps, then the checksum of all before it
  // The length of the end's payload: one byte for the varint zero and eight for the checksum.
  out.Varint(9);
  out.Varint(0);
  engine::Fnv1a hash;
  // Hashed before the checksum is appended, so it covers the mark, the version, the sections and
  // the start of the end section, but not itself.
  hash.Add(out.Bytes());
  out.Fixed64(hash.Value());
  return out.Take();
}

std::string Section(std::uint64_t tag, const std::string& payload) {
  engine::ByteWriter out;
  out.Varint(tag);
  out.Text(payload);
  return out.Take();
}

// The header of Sample(), as its own section.
std::string HeaderSection() {
  // Kept in a local because the reader looks into these bytes through a string_view; a temporary
  // would be gone before the reads.
  const std::string bytes = RecordingCodec::Encode(Sample());
  // Skips the mark and the version, which takes a single byte as a varint while it is below 128.
  engine::ByteReader in(std::string_view(bytes).substr(RecordingCodec::kMagic.size() + 1));
  EXPECT_EQ(in.Varint(), 1u);
  const std::string payload = in.Text();
  return Section(1, payload);
}

// Tag 8 is passed over here while tag 7 is refused in the next test, so the tag decides whether a
// reader may go on without knowing a section.
TEST(RecordingCodecTest, SectionsOfALaterVersionAreSkippedWhereTheyMayBe) {
  const auto skipped = RecordingCodec::Decode(WithSections(1, HeaderSection() + Section(8, "later")));
  ASSERT_TRUE(skipped.recording) << skipped.problem;
  EXPECT_EQ(skipped.recording->header.programVersion, "1.2.3");
}

TEST(RecordingCodecTest, WhatCannotBeReadSaysWhy) {
  // The streams made by WithSections carry a correct checksum, so what refuses them is the
  // version, the unknown tag or the missing header and not damage.
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "not a Numbrook recording"},
      {"foreign", "\x89PNG\r\n\x1a\n0000000000", "not a Numbrook recording"},
      {"newer format", WithSections(Recording::kFormatVersion + 1, HeaderSection()), "newer version"},
      {"part it must understand", WithSections(1, HeaderSection() + Section(7, "x")), "cannot read"},
      {"no header", WithSections(1, ""), "no header"},
      {"no end", RecordingCodec::Encode(Sample()).substr(0, 40), "cut short"},
      {"after the end", RecordingCodec::Encode(Sample()) + "x", "past its end"},
  };
  for (const auto& c : cases) {
    const auto decoded = RecordingCodec::Decode(c.bytes);
    EXPECT_FALSE(decoded.recording) << c.name;
    // Looks for a fragment, so the rest of the message may change without breaking the test.
    EXPECT_NE(decoded.problem.find(c.says), std::string::npos) << c.name << ": " << decoded.problem;
  }
}

}  // namespace
