#include <gtest/gtest.h>

#include <string>

#include "engine/core/Format.h"

namespace {

using engine::Format;

TEST(Format, FillsIndexedFieldsWithWidthsAndBraces) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {Format("exp:{0} ans:{1}", "37 / 5", 7), "exp:37 / 5 ans:7"},
      {Format("{1}{0}{1}", 'a', "b"), "bab"},
      {Format("[{0,3}]", 7), "[  7]"},
      {Format("[{0,-3}]", 7), "[7  ]"},
      {Format("[{0, 2}]", 12345), "[12345]"},  // a longer text is not cut
      {Format("{{{0}}}", 1), "{1}"},
      {Format("{1} {x} {0", 5), "{1} {x} {0"},  // what is no field stays as written
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, WritesNumbersInTheirShortestExactForm) {
  EXPECT_EQ(Format("{0}", 2.5), "2.5");
  EXPECT_EQ(Format("{0}", 10.0), "10");
  // A float keeps its own precision: widened to double first, it would show further digits.
  EXPECT_EQ(Format("{0}", 0.1234567f), "0.1234567");
  EXPECT_EQ(Format("{0}", -0.003921569f), "-0.003921569");
  EXPECT_EQ(Format("{0}", 42), "42");
}

}  // namespace
