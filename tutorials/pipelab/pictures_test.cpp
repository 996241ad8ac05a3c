// The drawings of "pipelab" compared pixel for pixel with the pictures kept
// in testdata/ (TAVEMONT_UPDATE_FIXTURES=1 rewrites them; each was looked
// at before it was committed).
#include <gtest/gtest.h>

#include "tests/support/picture_fixture.h"
#include "tutorials/pipelab/collection.h"
#include "tutorials/pipelab/flow_chapter.h"
#include "tutorials/pipelab/test_support.h"
#include "tutorials/pipelab/tube_pictures.h"

namespace pipelab {
namespace {

using namespace testing;

std::string fixture(const std::string& name) { return "tutorials/pipelab/testdata/" + name + ".png"; }

TEST(Pictures, TheDrawingsOfTheChapters) {
  struct Case {
    const char* name;
    void (*draw)(platform::Screen&);
  };
  const Case cases[] = {
      {"rigid_pipes", draw_rigid_pipes},
      {"one_tube", draw_one_tube},
      {"tubes_in_series", draw_tubes_in_series},
      {"tubes_in_parallel",
       [](platform::Screen& s) {
         draw_tubes_in_parallel(s);
         draw_parallel_inlet_lines(s);
       }},
      {"tube_ends", draw_tube_ends},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    c.draw(bench.screen());
    EXPECT_TRUE(picture_fixture::page_matches_png(bench.screen(), 0, fixture(c.name)));
  }
}

// Each member's apparatus waiting for the start click, and the finished
// collection that page 2 keeps (50 and 20 mmHg, 10 s).
TEST(Pictures, TheApparatusAtRestAndFinished) {
  struct Case {
    const char* name;
    const Member& member;
  };
  for (const Case& c : {Case{"three_pipes", kThreePipes}, Case{"one_tube_run", kOneTube},
                        Case{"series_run", kTwoTubesInSeries}, Case{"parallel_run", kTwoTubesInParallel}}) {
    SCOPED_TRACE(c.name);
    Bench bench;
    bench.rig.script({Snapshot(), kStartClick, kContinue});
    Collection(bench.lab, c.member).run(50, 20, 10);
    EXPECT_TRUE(
        picture_fixture::page_matches_png(bench.rig.snapshot(0).screen, 0, fixture(std::string(c.name) + "_at_rest")));
    EXPECT_TRUE(picture_fixture::page_matches_png(bench.screen(), 2, fixture(std::string(c.name) + "_finished")));
  }
}

}  // namespace
}  // namespace pipelab
