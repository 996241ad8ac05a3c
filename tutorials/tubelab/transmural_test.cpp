#include "tutorials/tubelab/transmural.h"

#include <gtest/gtest.h>

namespace tubelab {
namespace {

TEST(TransmuralEntry, WhichLinesAreTakenAndWhatTheyAreWorth) {
  struct Case {
    const char* typed;
    bool taken;
    bool difference_seen;
    float value;
  };
  // clang-format off
  const Case cases[] = {
      {"7",      true,  false, 7},
      {"10-3",   true,  true,  7},
      {"10 - 3", true,  true,  7},   // blanks before each number are skipped
      {"13-6",   true,  true,  7},
      {"7-",     true,  true,  7},   // nothing after the "-" reads as 0
      {"-7",     true,  true,  -7},  // nothing before it, too
      {"",       true,  false, 0},
      {"10--3",  true,  true,  13},  // the second "-" is the sign of what follows the first
      {"10-3-2", true,  true,  7},   // the number after the first "-" ends at the second
      {"1 0",    true,  false, 10},  // blanks are skipped wherever they stand
      {"1 0 - 3", true, true,  7},
      {"- 5",    true,  true,  -5},
      {"7.0",    false, false, 0},
      {"7a",     false, false, 0},
      {"+7",     false, false, 0},
      {"1,0",    false, false, 0},
      {"10-3a",  false, true,  0},   // refused after a "-" was seen
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const TypedPressure judged = judge_typed(c.typed);
    EXPECT_EQ(judged.taken, c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(judged.difference_seen, c.difference_seen);
    EXPECT_EQ(judged.value, c.value);
  }
}

}  // namespace
}  // namespace tubelab
