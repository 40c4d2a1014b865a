// Builds a JSON value from arbitrary bytes (each byte picks what comes next; numbers and strings take their
// bytes from what follows) and judges what the automation's writer makes of it: one JSON value on one line,
// and every string reads back as it went in, with each byte that is not part of a well-formed UTF-8
// character replaced by U+FFFD. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/Json.h"
#include "harness/JsonReader.h"

namespace {

using fuzz::JsonReader;

constexpr int kMostDepth = 64;
constexpr const char* kReplacement = "\xEF\xBF\xBD";

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  template <class T>
  T Raw() {
    T value{};
    const std::size_t n = std::min(sizeof(T), size_ - at_);
    std::memcpy(&value, data_ + at_, n);
    at_ += n;
    return value;
  }
  std::string Text() {
    const std::size_t n = std::min<std::size_t>(Next(), size_ - at_);
    std::string text(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return text;
  }
  bool Done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string Cleaned(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = JsonReader::CharacterLength(text, i);
    out += n == 0 ? std::string_view(kReplacement) : text.substr(i, n);
    i += n == 0 ? 1 : n;
  }
  return out;
}

// Each string is checked on its own as it is made, so a fault shows the string that caused it.
std::string CheckedText(Bytes& in) {
  std::string text = in.Text();
  Require(JsonReader::StringValue(app::Json(text).Dump()) == Cleaned(text));
  return text;
}

app::Json Build(Bytes& in, int depth) {
  switch (in.Next() % 8) {
    case 0:
      return {};
    case 1:
      return (in.Next() & 1) != 0;
    case 2:
      return in.Raw<double>();  // any bits: infinities, NaNs, subnormals
    case 3:
      return in.Raw<float>();
    case 4:
      return in.Raw<int>();
    case 5:
      return CheckedText(in);
    case 6: {
      app::Json::Array items;
      for (int n = in.Next() % 8; n > 0 && depth < kMostDepth && !in.Done(); --n) items.push_back(Build(in, depth + 1));
      return items;
    }
    default: {
      app::Json object = app::Json::MakeObject();
      for (int n = in.Next() % 8; n > 0 && depth < kMostDepth && !in.Done(); --n) {
        std::string key = CheckedText(in);
        object.Set(std::move(key), Build(in, depth + 1));
      }
      return object;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const std::string text = Build(in, 0).Dump();
  Require(text.find('\n') == std::string::npos && JsonReader::IsValue(text));
  return 0;
}
