#include "tutorials/tubelab/transmural.h"

#include <gtest/gtest.h>

namespace tubelab {
namespace {

TEST(TransmuralEntry, WhichLinesAreTakenAndWhatTheyAreWorth) {
  struct Case {
    const char* typed;
    bool taken;
    float difference_seen;
    float value;
  };
  // clang-format off
  const Case cases[] = {
      {"7",      true,  0, 7},
      {"10-3",   true,  1, 7},
      {"10 - 3", true,  1, 7},   // blanks before each number are skipped
      {"13-6",   true,  1, 7},
      {"7-",     true,  1, 7},   // nothing after the "-" reads as 0
      {"-7",     true,  1, -7},  // nothing before it, too
      {"",       true,  0, 0},
      {"10--3",  true,  1, 13},  // the second "-" is the sign of what follows the first
      {"10-3-2", true,  1, 7},   // the number after the first "-" ends at the second
      {"1 0",    true,  0, 10},  // blanks are skipped wherever they stand
      {"1 0 - 3", true, 1, 7},
      {"- 5",    true,  1, -5},
      {"7.0",    false, 0, 0},
      {"7a",     false, 0, 0},
      {"+7",     false, 0, 0},
      {"1,0",    false, 0, 0},
      {"10-3a",  false, 1, 0},   // refused after a "-" was seen
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    float difference_seen = 5;  // whatever the last attempt left
    EXPECT_EQ(entry_taken(c.typed, difference_seen), c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(difference_seen, c.difference_seen);
    EXPECT_EQ(typed_value(c.typed, difference_seen), c.value);
  }
}

}  // namespace
}  // namespace tubelab
