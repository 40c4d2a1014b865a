/*
 * Turns a Recording into bytes and back. Encode builds each section's payload in a writer of its
 * own, because its length goes in front, and closes with the step total and a hash. Decode runs
 * Read, which walks the sections, gives the header and the steps to readers confined to their
 * payloads, and checks the hash at the end section. Fields carry no tags, so each writing helper
 * and its reading partner must keep the same order. The reading helpers throw RecordingError,
 * which Decode turns into the problem text.
 */
#include "engine/replay/RecordingCodec.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/replay/ByteReader.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/Fnv1a.h"
#include "engine/replay/StepCodec.h"

namespace engine {

namespace {

// These numbers are stored in recordings. All are odd, so a reader that does not know one refuses
// the recording instead of skipping the part.
enum Section : std::uint64_t { kHeader = 1, kSteps = 3, kEnd = 5 };
// Stored as the byte before a setting's value, so a new order would change how existing recordings
// read. kText must stay the highest, as ReadSetting uses it as the bound.
enum SettingType : std::uint8_t { kInt, kFloat, kBool, kText };
// Limits each gap as well as the running step, which keeps the sum in ReadSteps far from
// overflowing.
constexpr std::int64_t kMostSteps = std::int64_t{1} << 40;

void WriteSection(ByteWriter& out, Section tag, const ByteWriter& payload) {
  out.Varint(tag);
  out.Varint(payload.Bytes().size());
  out.Append(payload.Bytes());
}

void WriteSetting(ByteWriter& out, const SettingsStore::Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    out.Byte(kInt);
    out.Signed(*i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    out.Byte(kFloat);
    out.Float(*f);
  } else if (const auto* b = std::get_if<bool>(&value)) {
    out.Byte(kBool);
    out.Byte(*b ? 1 : 0);
  } else {
    out.Byte(kText);
    out.Text(std::get<std::string>(value));
  }
}

void WriteRound(ByteWriter& out, const std::optional<RoundStart>& round) {
  // A leading 0 or 1 tells the reader whether the round's fields follow.
  out.Byte(round ? 1 : 0);
  if (!round) return;
  out.Text(round->game);
  out.Text(round->mode);
  out.Text(round->setup);
  for (std::uint32_t word : round->random) out.Varint(word);
}

ByteWriter Header(const RecordingHeader& h) {
  ByteWriter out;
  out.Text(h.programVersion);
  out.Fixed64(h.seed);
  out.Double(h.stepSeconds);
  out.Varint(h.options.size());
  for (const auto& [name, value] : h.options) {
    out.Text(name);
    out.Text(value);
  }
  out.Varint(h.settings.size());
  for (const auto& [key, value] : h.settings) {
    out.Text(key);
    WriteSetting(out, value);
  }
  WriteRound(out, h.round);
  return out;
}

ByteWriter Steps(const Recording& r) {
  ByteWriter out;
  std::int64_t last = 0;
  for (const RecordedStep& step : r.steps) {
    if (!StepCodec::HasContent(step)) continue;
    // Steps are stored as gaps, which keeps the varints short: steps 5, 8 and 300 go out as 5, 3
    // and 292. A step skipped above leaves `last` alone, so the next gap still counts from the
    // last one written.
    out.Varint(static_cast<std::uint64_t>(step.step - last));
    last = step.step;
    StepCodec::Write(out, step);
  }
  return out;
}

SettingsStore::Value ReadSetting(ByteReader& in) {
  switch (in.Bounded(kText, "kind of setting")) {
    case kInt: {
      // Read as 64 bits, so that a value too big for the setting is refused rather than cut down
      // by the cast.
      const std::int64_t v = in.Signed();
      if (v < INT32_MIN || v > INT32_MAX) throw RecordingError("it holds a setting out of range");
      return static_cast<std::int32_t>(v);
    }
    case kFloat:
      return in.Float();
    case kBool:
      return in.Bounded(1, "setting") == 1;
    default:
      return in.Text();
  }
}

std::optional<RoundStart> ReadRound(ByteReader& in) {
  if (in.Bounded(1, "start") == 0) return std::nullopt;
  RoundStart round;
  round.game = in.Text();
  round.mode = in.Text();
  round.setup = in.Text();
  for (std::uint32_t& word : round.random) word = static_cast<std::uint32_t>(in.Bounded(UINT32_MAX, "random state"));
  return round;
}

RecordingHeader ReadHeader(ByteReader in) {
  RecordingHeader h;
  h.programVersion = in.Text();
  h.seed = in.Fixed64();
  h.stepSeconds = in.Double();
  // NaN needs the isfinite test, since both comparisons are false for it.
  if (!std::isfinite(h.stepSeconds) || h.stepSeconds <= 0 || h.stepSeconds > 1)
    throw RecordingError("its step length is out of range");
  // The count only drives the loop and reserves nothing: one larger than the entries present runs
  // out of bytes and throws.
  for (std::uint64_t n = in.Varint(), i = 0; i < n; ++i) {
    std::string name = in.Text();
    h.options[name] = in.Text();
  }
  for (std::uint64_t n = in.Varint(), i = 0; i < n; ++i) {
    std::string key = in.Text();
    h.settings[key] = ReadSetting(in);
  }
  h.round = ReadRound(in);
  // Bytes left over mean that the payload does not have the layout read here.
  if (!in.AtEnd()) throw RecordingError("its header is damaged");
  return h;
}

std::vector<RecordedStep> ReadSteps(ByteReader in) {
  std::vector<RecordedStep> steps;
  std::int64_t at = 0;
  while (!in.AtEnd()) {
    const std::uint64_t gap = in.Bounded(static_cast<std::uint64_t>(kMostSteps), "step");
    // A gap of 0 would repeat a step, or give step 0 at the start, though steps count from 1.
    // Refusing it makes the list strictly ascending, so Read can take the last entry as the
    // highest.
    if (gap == 0 || at + static_cast<std::int64_t>(gap) > kMostSteps)
      throw RecordingError("its steps are out of order");
    at += static_cast<std::int64_t>(gap);
    RecordedStep& step = steps.emplace_back();
    step.step = at;
    StepCodec::Read(in, step);
  }
  return steps;
}

void ReadVersion(ByteReader& in, Recording& r) {
  // substr gives what there is when fewer bytes remain, so a very short input gets this message
  // and not the one about ending early.
  if (in.Remaining().substr(0, RecordingCodec::kMagic.size()) != RecordingCodec::kMagic)
    throw RecordingError("it is not a Numbrook recording");
  in.Take(RecordingCodec::kMagic.size());
  const std::uint64_t version = in.Varint();
  if (version == 0) throw RecordingError("its format version is damaged");
  if (version > Recording::kFormatVersion)
    throw RecordingError("it was made by a newer version of the program (format " + std::to_string(version) +
                         "; this one plays formats up to " + std::to_string(Recording::kFormatVersion) + ")");
  r.formatVersion = static_cast<std::uint32_t>(version);
}

// The end section: where the recording stopped, and the checksum of every byte before the checksum.
void ReadEnd(std::string_view payload, std::string_view covered, Recording& r) {
  ByteReader in(payload);
  r.totalSteps = static_cast<std::int64_t>(in.Bounded(static_cast<std::uint64_t>(kMostSteps), "step count"));
  // `covered` runs to the end of this section, so taking off what is still unread leaves the bytes
  // the hash was made over. In a recording of 100 bytes with the 8 of the checksum unread, that is
  // the first 92.
  const std::size_t summed = covered.size() - in.Remaining().size();
  const std::uint64_t checksum = in.Fixed64();
  if (!in.AtEnd()) throw RecordingError("its end is damaged");
  Fnv1a hash;
  hash.Add(covered.substr(0, summed));
  if (hash.Value() != checksum) throw RecordingError("it is damaged (its checksum does not match)");
}

Recording Read(std::string_view bytes) {
  if (bytes.size() > RecordingCodec::kMostBytes) throw RecordingError("it is larger than a recording can be");
  ByteReader in(bytes);
  Recording r;
  ReadVersion(in, r);
  bool header = false;
  bool steps = false;
  while (true) {
    if (in.AtEnd()) throw RecordingError("it has no end (cut short?)");
    const std::uint64_t tag = in.Varint();
    const std::string_view payload = in.Take(static_cast<std::size_t>(in.Varint()));  // past the end: cut short
    if (tag == kEnd) {
      // The payload has been taken by now, so the offset stands just past it.
      ReadEnd(payload, bytes.substr(0, in.Offset()), r);
      break;
    }
    // A second header or steps section fails these tests because its flag is set, and its odd tag
    // then gets it refused. An unknown even tag matches no branch, and its payload, already taken,
    // is passed over.
    if (tag == kHeader && !header) {
      r.header = ReadHeader(ByteReader(payload));
      header = true;
    } else if (tag == kSteps && !steps) {
      r.steps = ReadSteps(ByteReader(payload));
      steps = true;
    } else if (tag % 2 == 1) {
      throw RecordingError("it holds a part this version cannot read (made by a newer version?)");
    }
  }
  if (!in.AtEnd()) throw RecordingError("it goes on past its end");
  if (!header) throw RecordingError("it has no header");
  if (!r.steps.empty() && r.steps.back().step > r.totalSteps) throw RecordingError("its steps go past its end");
  return r;
}

}  // namespace

std::string RecordingCodec::Encode(const Recording& recording) {
  ByteWriter out;
  out.Append(kMagic);
  out.Varint(recording.formatVersion);
  WriteSection(out, kHeader, Header(recording.header));
  WriteSection(out, kSteps, Steps(recording));
  ByteWriter total;
  total.Varint(static_cast<std::uint64_t>(recording.totalSteps));
  out.Varint(kEnd);
  // Counts the 8 bytes of the checksum before they exist: the hash covers this length too, so the
  // length has to be written first.
  out.Varint(total.Bytes().size() + 8);
  out.Append(total.Bytes());
  Fnv1a hash;
  hash.Add(out.Bytes());
  out.Fixed64(hash.Value());
  return out.Take();
}

RecordingCodec::Decoded RecordingCodec::Decode(std::string_view bytes) {
  try {
    return {Read(bytes), {}};
  } catch (const RecordingError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace engine
