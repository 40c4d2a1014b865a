#include <gtest/gtest.h>

#include <string>

#include "platform/server/ConnectionString.h"
#include "platform/server/LibPq.h"

namespace {

using platform::LibPq;

TEST(LibPq, TheSystemLibraryLoadsOnDemandAndReadsConnectionStrings) {
  ASSERT_TRUE(LibPq::Get().Ok()) << LibPq::Get().Error();
  EXPECT_EQ(platform::ConnectionString::Describe("postgresql://ann:secret@db.example:5433/games"),
            "host=db.example port=5433 dbname=games user=ann");
  EXPECT_NE(platform::ConnectionString::Problem("host='unclosed"), "");
}

// A library that is not there, and one that is there but is not libpq: each is refused, saying which and why.
TEST(LibPq, ALibraryThatCannotServeIsRefusedNamingItAndTheReason) {
  struct Case {
    const char* soname;
    const char* reason;
  };
  for (const Case& c : {Case{"libnumbrook-absent.so.0", "cannot load libnumbrook-absent.so.0: "},
                        Case{"libm.so.6", "cannot use libm.so.6: it lacks PQconninfoParse PQconninfoFree"}}) {
    const LibPq lib(c.soname);
    EXPECT_FALSE(lib.Ok()) << c.soname;
    EXPECT_EQ(lib.Error().rfind(c.reason, 0), 0u) << lib.Error();
  }
}

}  // namespace
