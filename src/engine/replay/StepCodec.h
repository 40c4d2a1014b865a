#pragma once

#include "engine/replay/ByteReader.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/Recording.h"

namespace engine {

// One recorded step's input and check: the kinds of input it took, each with its events in order.
class StepCodec {
 public:
  static void Write(ByteWriter& out, const RecordedStep& step);
  // Reads the items of one step into `step`; throws a RecordingError for anything out of range.
  static void Read(ByteReader& in, RecordedStep& step);
  // Whether a step has anything to keep.
  static bool HasContent(const RecordedStep& step);
};

}  // namespace engine
