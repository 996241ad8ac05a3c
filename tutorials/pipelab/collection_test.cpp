#include "tutorials/pipelab/collection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/headless/headless_backend.h"
#include "platform/readback.h"
#include "tests/support/picture_fixture.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/test_support.h"

namespace pipelab {
namespace {

using namespace testing;

constexpr int kGrey = 7;
constexpr int kYellow = 14;
constexpr int kLabelTop = 192;  // the grey "<CONTINUE>" on row 25

// What a run shows and returns, and what it had done when a cylinder ran
// over (seen at the overflow's continue button).
struct Outcome {
  float volume = -1, flow = -1;
  std::int32_t time = 0;
  FillState end;
  std::optional<FillState> overflow;
  int runs = 0;
  float last_fluid_level = -1;
};

Outcome run_member(Bench& bench, const Member& member, float inlet, float outlet, std::int32_t time,
                   const std::vector<Input>& after_first_run = {}) {
  Collection collection(bench.lab, member);
  Outcome out;
  bench.rig.add(kStartClick);
  if (!after_first_run.empty()) {
    bench.rig.backend().at_next_wait([&](platform::Machine&) { out.overflow = collection.state(); });
    bench.rig.script(after_first_run);
    bench.rig.add(kStartClick);
  }
  bench.rig.add(kContinue);
  const Collected collected = collection.run(inlet, outlet, time);
  out.time = collected.time;
  out.flow = collected.flow;
  out.volume = collected.volume;
  out.end = collection.state();
  out.runs = collection.runs_started();
  out.last_fluid_level = bench.machine().common.last_fluid_level;
  return out;
}

TEST(Collection, RiseFromTheDrivingPressure) {
  struct Case {
    float dp, rise;
  };
  // floor(0.05 dP + 0.5) in singles: the .5 edges round up exactly there.
  for (const Case& c :
       {Case{9.99f, 0}, Case{10, 1}, Case{29.9f, 1}, Case{30, 2}, Case{89.9f, 4}, Case{90, 5}, Case{100, 5}}) {
    SCOPED_TRACE(c.dp);
    EXPECT_EQ(rise_per_second(kOneTube, c.dp), c.rise);
    EXPECT_EQ(rise_per_second(kTwoTubesInParallel, c.dp), c.rise);
    EXPECT_EQ(rise_per_second(kThreePipes, c.dp), c.rise);
    EXPECT_EQ(rise_per_second(kTwoTubesInSeries, c.dp), c.rise / 2);
  }
}

// Each member at its edges: the seconds drawn, where the level ends, and
// the second in which a cylinder runs over (the run then asks for 5 s).
TEST(Collection, MembersEndOrOverflowAtTheirLimits) {
  struct Case {
    const char* name;
    const Member& member;
    float inlet, outlet;
    std::int32_t time;
    bool overflows;
    std::int64_t seconds_drawn;  // of the first run
    float level;                 // after the last second drawn, or the one that ran over
  };
  const Case cases[] = {
      {"one tube 13 s ends", kOneTube, 100, 0, 13, false, 14, 100},
      {"one tube 14 s runs over in its fifteenth second", kOneTube, 100, 0, 14, true, 14, 95},
      {"three pipes 11 s ends", kThreePipes, 100, 0, 11, false, 12, 110},
      {"three pipes 12 s runs over", kThreePipes, 100, 0, 12, true, 12, 105},
      {"series 27 s ends", kTwoTubesInSeries, 100, 0, 27, false, 28, 100},
      {"series 28 s runs over in its twenty-ninth second", kTwoTubesInSeries, 100, 0, 28, true, 28, 97.5f},
      {"parallel rises as one tube", kTwoTubesInParallel, 100, 0, 13, false, 14, 100},
      {"below 10 mmHg nothing rises", kOneTube, 9.99f, 0, 40, false, 41, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    const Outcome out = run_member(bench, c.member, c.inlet, c.outlet, c.time,
                                   c.overflows ? after_overflow("5") : std::vector<Input>{});
    const FillState& first = c.overflows ? *out.overflow : out.end;
    EXPECT_EQ(first.n, c.seconds_drawn);
    EXPECT_EQ(first.level, c.level);
    EXPECT_EQ(first.overflowed, c.overflows);
    EXPECT_EQ(out.runs, c.overflows ? 2 : 1);
    EXPECT_FALSE(out.end.overflowed);
    EXPECT_EQ(out.last_fluid_level, out.end.surface);
    if (!c.overflows) {
      EXPECT_EQ(out.end.surface, c.level - c.member.cylinders.front().fluid_offset);
      // Every second drawn in time: the last "t=" shows the collection time.
      EXPECT_EQ(platform::read_text(bench.screen(), 2, 2, 30, 9), "t= " + whole_text(c.time) + " sec");
    }
  }
}

TEST(Collection, VolumesAndFlowsComeFromThePressuresAndTheTime) {
  struct Case {
    const char* name;
    const Member& member;
    float inlet, outlet;
    std::int32_t time;
    float volume, flow;
    const char* readout;  // row 23 of the finished picture
  };
  const Case cases[] = {
      {"series halves after rounding", kTwoTubesInSeries, 25, 0, 5, 62.5f, 750, "    Vol:  62.5 ml"},
      {"one tube", kOneTube, 25, 0, 5, 125, 1500, "    Vol:  125 ml"},
      {"parallel", kTwoTubesInParallel, 50, 25, 5, 250, 3000, "    Vol:  250 ml"},
      {"three pipes", kThreePipes, 10, 0, 5, 5, 60, "Vol: 5 ml       50 ml       500 ml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    const Outcome out = run_member(bench, c.member, c.inlet, c.outlet, c.time);
    EXPECT_EQ(out.volume, c.volume);
    EXPECT_EQ(out.flow, c.flow);
    const platform::Screen& screen = bench.screen();
    EXPECT_EQ(platform::read_row(screen, 2, 23).substr(0, std::string(c.readout).size()), c.readout);
    if (&c.member != &kThreePipes) {
      EXPECT_EQ(platform::read_text(screen, 2, 15, 21, 20).find(plain_text(c.volume) + " ml in 5 sec"), 0u);
      EXPECT_EQ(platform::read_text(screen, 2, 16, 21, 20).find("= " + plain_text(c.flow) + " ml/min"), 0u);
    }
    // Page 0 is cleared for the chapter; page 2 keeps the picture.
    EXPECT_EQ(screen.visible_page(), 0);
    EXPECT_EQ(platform::read_row(screen, 0, 23), std::string(40, ' '));
  }
}

TEST(Collection, AnOverflowAsksANewTimeAndRunsAgainFromTheStart) {
  Bench bench;
  std::vector<Input> after = {Snapshot(), kContinue};
  append(after, entry("3"));  // too short: the texts, then the question again
  append(after, {Snapshot(), kContinue});
  append(after, entry("6"));
  append(after, {Snapshot()});
  const Outcome out = run_member(bench, kOneTube, 100, 0, 14, after);
  EXPECT_EQ(out.time, 6);  // the caller finds the time that was used
  EXPECT_EQ(out.runs, 2);
  EXPECT_EQ(out.volume, 600);
  EXPECT_EQ(out.end.n, 7);
  ASSERT_EQ(bench.rig.snapshot_count(), 3u);
  const ScreenText overflowed = bench.rig.snapshot(0);
  EXPECT_EQ(overflowed.text(3, 5, 23), "Container overflowed...");
  EXPECT_EQ(overflowed.text(4, 5, 20), "Experiment aborted!!");
  EXPECT_EQ(overflowed.text(6, 1, 38), "Try again - collect for a shorter time");
  EXPECT_EQ(overflowed.text(25, 14, 10), "<CONTINUE>");
  const ScreenText short_time = bench.rig.snapshot(1);
  EXPECT_EQ(short_time.rows(1, 11),
            "For how many seconds\nshould we collect\nthe flow3\n\nThat's a bit short ...\nI'm afraid we'll have\n"
            "too much error in our\nmeasurement.\n\nTry collecting for at\nleast 5 seconds.\n");
  // The whole run again: the apparatus drawn anew and the start click asked.
  const ScreenText again = bench.rig.snapshot(2);
  EXPECT_EQ(again.text(24, 3, 32), "<Click here to start collection>");
  EXPECT_EQ(again.text(2, 30, 8), "t= 0 sec");
}

// The parallel run's texts stand higher, clear of its redrawn pipes.
TEST(Collection, OverflowTextsStandAtTheMembersPlaces) {
  Bench bench;
  std::vector<Input> after = {Snapshot()};
  append(after, after_overflow("5"));
  run_member(bench, kTwoTubesInParallel, 100, 0, 14, after);
  const ScreenText overflowed = bench.rig.snapshot(0);
  EXPECT_EQ(overflowed.text(1, 5, 23), "Container overflowed...");
  EXPECT_EQ(overflowed.text(3, 5, 20), "Experiment aborted!!");
  EXPECT_EQ(overflowed.text(5, 1, 38), "Try again - collect for a shorter time");
}

// At 10 mmHg the three pipes run over after an odd number of seconds, with
// page 2 on show: the overflow's waits draw the pointer there, and the next
// run draws it on page 0 again.
TEST(Collection, ThePointerIsOnThePageShownAtAnOverflow) {
  Bench bench;
  int page_shown = -1, pointer_page = -1, pointer_page_after = -1;
  bench.rig.add(kStartClick);
  bench.rig.backend().at_next_wait([&](platform::Machine& m) {
    page_shown = m.screen.visible_page();
    pointer_page = m.mouse_page();
  });
  bench.rig.script(after_overflow("5"));
  bench.rig.backend().at_next_wait([&](platform::Machine& m) { pointer_page_after = m.mouse_page(); });
  bench.rig.script({kStartClick, kContinue});
  Collection(bench.lab, kThreePipes).run(10, 0, 70);
  EXPECT_EQ(page_shown, 2);
  EXPECT_EQ(pointer_page, 2);
  EXPECT_EQ(pointer_page_after, 0);
  EXPECT_EQ(bench.machine().mouse_page(), 0);
}

// Notes at every idle step which page is shown and what its clock says.
class Watching : public platform::HeadlessBackend {
 public:
  struct Shown {
    int page;
    std::string clock;
    double time;
  };
  std::vector<Shown> shown;
  void idle(platform::Machine& machine) override {
    const platform::Screen& screen = machine.screen;
    const std::string clock = platform::read_text(screen, screen.visible_page(), 2, 30, 9);
    if (shown.empty() || shown.back().page != screen.visible_page() || shown.back().clock != clock) {
      shown.push_back({screen.visible_page(), clock, time_of_day()});
    }
    HeadlessBackend::idle(machine);
  }
};

// Each second is drawn on the hidden page and shown when the clock reaches
// it, a second after the one before; the clock line it shows is the count at
// the start of its second.
TEST(Collection, EachSecondIsShownWhenTheClockReachesIt) {
  Watching backend;
  platform::Machine machine(backend);
  machine.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine.screen.color(15, 1);
  tutorials::PageKit kit(machine, pipelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu);
  platform::Registers registers{};
  Lab lab{machine, kit, registers};
  backend.set_time_of_day(1000.3);
  backend.click(300, 100);
  backend.key(" ");
  run_tube_collection(lab, 50, 25, 5, TubeLayout::kOneTube);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "t= 0 sec "}, {2, "t= 0 sec "}, {0, "t= 1 sec "}, {2, "t= 2 sec "},
      {0, "t= 3 sec "}, {2, "t= 4 sec "}, {0, "t= 5 sec "},
  };
  ASSERT_GE(backend.shown.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(backend.shown[i].page, expected[i].first);
    EXPECT_EQ(backend.shown[i].clock, expected[i].second);
    // The first shown second ends on the clock's next whole-second reading;
    // each after it lasts one second.
    if (i >= 2) {
      EXPECT_NEAR(backend.shown[i].time - backend.shown[i - 1].time, 1.0, 0.015);
    }
  }
}

TEST(Collection, ARunAcrossMidnightEnds) {
  Bench bench;
  bench.rig.backend().set_time_of_day(86395);
  const Outcome out = run_member(bench, kOneTube, 100, 0, 10);
  EXPECT_EQ(out.end.n, 11);
  EXPECT_EQ(out.end.elapsed, 11);
  EXPECT_EQ(platform::read_text(bench.screen(), 2, 2, 30, 9), "t= 10 sec");
}

// The largest time that can be typed still has its second after it: the run
// fills until a cylinder runs over.
TEST(Collection, TheLargestTimeRunsUntilItOverflows) {
  Bench bench;
  const Outcome out = run_member(bench, kOneTube, 100, 0, 2147483647, after_overflow("5"));
  ASSERT_TRUE(out.overflow.has_value());
  EXPECT_EQ(out.overflow->n, 14);
  EXPECT_EQ(out.time, 5);
}

// What may never be seen on a page: yellow outside the bases, grey below the
// rims outside the cylinders, and (after an overflow) any pixel of a pointer
// line left on the background.
::testing::AssertionResult pixels_in_place(const platform::Screen& screen, int page, const Member& member,
                                           bool pointer_lines_gone) {
  const platform::Page& p = screen.page(page);
  const auto at = [&](int x, int y) { return p[static_cast<std::size_t>(y * platform::kScreenWidth + x)]; };
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      bool in_base = false, in_cylinder = false;
      for (const Cylinder& c : member.cylinders) {
        const int r = static_cast<int>(c.base_radius);
        const int ry = static_cast<int>(std::lround(c.base_radius * kBaseAspect));
        in_base |= x >= c.base_x - r && x <= c.base_x + r && y >= kBaseY - ry && y <= kBaseY + ry;
        in_cylinder |= x >= c.left_wall && x <= c.right_wall;
      }
      if (at(x, y) == kYellow && !in_base) return ::testing::AssertionFailure() << "yellow at " << x << "," << y;
      if (y > 100 && y < kLabelTop && at(x, y) == kGrey && !in_cylinder) {
        return ::testing::AssertionFailure() << "grey at " << x << "," << y;
      }
    }
  }
  // No fill ran out into the screen: right of every apparatus is background.
  if (at(300, 120) != 0) return ::testing::AssertionFailure() << "a fill ran out";
  if (pointer_lines_gone) {
    platform::Screen bare, lines;
    draw_apparatus(bare, member);
    draw_shapes(lines, member.pointer_lines);
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        // The overflow's texts stand over some of the lines' places.
        bool in_text = false;
        for (std::size_t i = 0; i < 3; ++i) {
          const Place& t = member.overflow_texts[i];
          const int length = i == 0 ? 23 : i == 1 ? 20 : 38;
          in_text |= y / 8 + 1 == t.row && x / 8 + 1 >= t.column && x / 8 + 1 < t.column + length;
        }
        if (!in_text && lines.point(x, y) != 0 && bare.point(x, y) == 0 && at(x, y) != 0) {
          return ::testing::AssertionFailure() << "a pointer line is left at " << x << "," << y;
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Collection, PixelsStayInTheirPlacesFinishedAndOverflowed) {
  struct Case {
    const Member& member;
    float inlet;
    std::int32_t time;
  };
  for (const Case& c : {Case{kThreePipes, 100, 12}, Case{kThreePipes, 10, 70}, Case{kOneTube, 100, 14},
                        Case{kTwoTubesInSeries, 100, 28}, Case{kTwoTubesInParallel, 100, 14}}) {
    SCOPED_TRACE(std::string(c.member.name) + " at " + plain_text(c.inlet));
    Bench bench;
    std::optional<platform::Screen> overflowed;
    bench.rig.add(kStartClick);
    bench.rig.backend().at_next_wait([&](platform::Machine& m) { overflowed = m.screen; });
    bench.rig.script(after_overflow("5"));
    bench.rig.script({kStartClick, kContinue});
    Collection(bench.lab, c.member).run(c.inlet, 0, c.time);
    ASSERT_TRUE(overflowed.has_value());
    EXPECT_TRUE(pixels_in_place(*overflowed, overflowed->visible_page(), c.member, true)) << "overflowed";
    EXPECT_TRUE(pixels_in_place(bench.screen(), 2, c.member, false)) << "finished";
  }
}

// The outlet pointer lines of the tubes end inside the grey outlet ends and
// cross the bodies' edges; once they are erased the tubes are whole again,
// as first drawn.
TEST(Collection, AfterAnOverflowTheTubesOutletEndsAreWhole) {
  struct Case {
    const Member& member;
    int x, y;  // the outlet end's centre
  };
  for (const Case& c : {Case{kOneTube, 94, 70}, Case{kTwoTubesInSeries, 124, 70}}) {
    SCOPED_TRACE(c.member.name);
    Bench bench;
    std::optional<platform::Screen> overflowed;
    bench.rig.add(kStartClick);
    bench.rig.backend().at_next_wait([&](platform::Machine& m) { overflowed = m.screen; });
    bench.rig.script(after_overflow("5"));
    bench.rig.script({kStartClick, kContinue});
    Collection(bench.lab, c.member).run(100, 0, 14 * 2 + 1);
    ASSERT_TRUE(overflowed.has_value());
    platform::Screen bare;
    draw_apparatus(bare, c.member);
    // Down to the row above the pipe's bottom, where the stream begins.
    EXPECT_EQ(picture_fixture::pixel_map(*overflowed, overflowed->visible_page(), c.x - 40, c.y - 7, c.x + 7, c.y + 5),
              picture_fixture::pixel_map(bare, 0, c.x - 40, c.y - 7, c.x + 7, c.y + 5));
  }
}

}  // namespace
}  // namespace pipelab
