/*
 * Feeds texts of key:value entries to GeneralParameter and checks what its getters return or
 * throw. Parse() empties the table, then reads entries in order and throws at the first bad one,
 * keeping those before it. Values stay text until a getter converts them, so a malformed number
 * throws only when it is asked for.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "library/GeneralParameter.h"

namespace {

using gamelib::GeneralParameter;

TEST(GeneralParameterTest, ReadsEntriesWithAsciiAndFullWidthSeparators) {
  GeneralParameter p("\u3000 speed:2,b\uFF1A2.5,name:ship:extra ");
  EXPECT_EQ(p.GetValueInt("speed"), 2);
  EXPECT_FLOAT_EQ(p.GetValueFloat("b"), 2.5f);
  EXPECT_EQ(p.GetValueString("name"), "ship");  // pieces after the second are dropped
  EXPECT_FALSE(p.IsExist("extra"));
}

TEST(GeneralParameterTest, PiecesAreNotTrimmed) {
  GeneralParameter p("a : 1");
  EXPECT_EQ(p.GetValue("a"), std::nullopt);
  EXPECT_TRUE(p.IsExist("a "));
  EXPECT_EQ(p.GetValue("a "), " 1");
  EXPECT_EQ(p.GetValueInt("a "), 1);
}

TEST(GeneralParameterTest, NumbersAndBooleans) {
  // A boolean is true only for a number above zero, so 2 is true while 0 and -3 are false.
  GeneralParameter p("off:0,on:2,neg:-3,plus:+4,wide:\u30005\u3000,exp:1e2,word:abc,part:12x,big:3000000000");
  EXPECT_FALSE(p.GetValueBool("off"));
  EXPECT_TRUE(p.GetValueBool("on"));
  EXPECT_FALSE(p.GetValueBool("neg"));
  EXPECT_EQ(p.GetValueInt("plus"), 4);
  EXPECT_EQ(p.GetValueInt("wide"), 5);
  EXPECT_FLOAT_EQ(p.GetValueFloat("exp"), 100.0f);
  // The whole value must be an integer that fits: "12x" has a rest, 3000000000 is above the 32-bit
  // limit of 2147483647, and "1e2" is a number only to the float getter. A missing key throws
  // out_of_range instead, so callers can tell the two apart.
  for (const char* bad : {"word", "part", "big", "exp"}) EXPECT_THROW(p.GetValueInt(bad), std::invalid_argument) << bad;
  EXPECT_THROW(p.GetValueFloat("word"), std::invalid_argument);
  EXPECT_THROW(p.GetValueInt("missing"), std::out_of_range);
  EXPECT_THROW(p.GetValueFloat("missing"), std::out_of_range);
}

TEST(GeneralParameterTest, BadEntryFailsAndStopsReading) {
  GeneralParameter p;
  EXPECT_THROW(p.Parse("a:1,"), std::invalid_argument);  // the empty last entry has no colon
  EXPECT_EQ(p.GetValue("a"), "1");

  // The second a is the bad entry: the first value stays and b is not reached.
  EXPECT_THROW(p.Parse("a:1,a:2,b:3"), std::invalid_argument);
  EXPECT_EQ(p.GetValue("a"), "1");
  EXPECT_FALSE(p.IsExist("b"));

  EXPECT_THROW(p.Parse("x,b:3"), std::invalid_argument);
  EXPECT_FALSE(p.IsExist("a"));  // the table was emptied first
  EXPECT_FALSE(p.IsExist("b"));
}

TEST(GeneralParameterTest, EmptyInputsGiveAnEmptyTable) {
  GeneralParameter never;
  EXPECT_EQ(never.GetValue("a"), std::nullopt);
  EXPECT_THROW(never.GetValueInt("a"), std::out_of_range);

  GeneralParameter p("a:1");
  for (std::optional<std::string_view> empty : {std::optional<std::string_view>(), std::optional<std::string_view>(""),
                                                std::optional<std::string_view>("(null)")}) {
    // The table is filled again on each turn, so each kind of empty input has to clear it by
    // itself.
    p.Parse("a:1");
    p.Parse(empty);
    EXPECT_FALSE(p.IsExist("a"));
  }
  EXPECT_THROW(p.Parse("  "), std::invalid_argument);  // blank but not empty: one entry without a colon
}

TEST(GeneralParameterTest, ParseParamString) {
  using Pair = std::pair<std::optional<std::string>, std::optional<std::string>>;
  EXPECT_EQ(GeneralParameter::ParseParamString(" k:v "), Pair("k", "v"));
  // A side left empty is still an empty string; only a text without a colon gives nullopt, and
  // then for both sides.
  EXPECT_EQ(GeneralParameter::ParseParamString("k:"), Pair("k", ""));
  EXPECT_EQ(GeneralParameter::ParseParamString(":v"), Pair("", "v"));
  EXPECT_EQ(GeneralParameter::ParseParamString("kv"), Pair(std::nullopt, std::nullopt));
}

}  // namespace
