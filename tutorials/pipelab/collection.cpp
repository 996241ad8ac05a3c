#include "tutorials/pipelab/collection.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "tutorials/common/timed_frames.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace pipelab {

namespace {

constexpr int kGrey = 7;

// The pages a run draws on: the second being drawn goes to the hidden one.
constexpr int kFrontPage = 0;
constexpr int kBackPage = 2;

constexpr std::string_view kStartPrompt = "<Click here to start collection>";
// Matched by index with the member's overflow_texts, so the order of these three fixes which text
// lands at which place.
constexpr std::string_view kOverflowTexts[] = {"Container overflowed...", "Experiment aborted!!",
                                               "Try again - collect for a shorter time"};
constexpr std::string_view kShortTimeLines[] = {
    "That's a bit short ...", "I'm afraid we'll have", "too much error in our", "measurement. ", "",
    "Try collecting for at",  "least 5 seconds."};

}  // namespace

float rise_per_second(const Member& member, float driving_pressure) {
  // Rounds half up to whole pixels: 29.9 mmHg gives 1, 30 gives 2. Below 10 mmHg the result is 0,
  // so the fluid stands still however long the run lasts.
  float rise = std::floor(0.05f * driving_pressure + 0.5f);
  // Halving comes after the rounding, so 100 mmHg gives 5 and then 2.5; the level keeps the half
  // pixel and becomes a pixel row only when drawn.
  if (member.halves) rise = rise / 2;
  return rise;
}

float collected_volume_of(const Member& member, float factor, float driving_pressure, std::int32_t collection_time) {
  // Rounds in tenths of a ml: a product of 1250 gives 125, and 62.5 once halved.
  float volume = std::floor(factor * driving_pressure * static_cast<float>(collection_time) + 0.5f) / 10;
  if (member.halves) volume = volume / 2;  // after the rounding, so it can end in .05
  return volume;
}

// Both arguments are held by reference, so they must outlive the Collection.
Collection::Collection(Lab& lab, const Member& member) : lab_(lab), member_(member) {}

Collected Collection::run(float inlet_pressure, float outlet_pressure, std::int32_t collection_time) {
  Collected collected;
  for (;;) {
    collected = set_up(inlet_pressure, outlet_pressure, collection_time);
    wait_for_start_click();
    fill(collection_time);
    if (!state_.overflowed) break;
    handle_overflow();
    collection_time = ask_new_time();
    lab_.screen().cls();
  }
  finish(collected.flow);
  return collected;
}

Collected Collection::set_up(float inlet_pressure, float outlet_pressure, std::int32_t collection_time) {
  platform::Screen& screen = lab_.screen();
  ++runs_started_;
  screen.set_mode(platform::ScreenMode::kSixteenColour);
  screen.set_pages(kFrontPage, kFrontPage);
  screen.color(15, 1);
  // The pointer goes back to page 0, where every wait of the run until the
  // end asks for its click, also after an overflow showed it elsewhere.
  tutorials::set_mouse_page(lab_.machine, lab_.registers, kFrontPage);
  state_ = FillState{};
  state_.driving_pressure = inlet_pressure - outlet_pressure;
  Collected collected;
  for (const int page : {kBackPage, kFrontPage}) {
    screen.set_pages(page, kFrontPage);
    screen.cls();
    draw_apparatus(screen, member_);
    collected = compute_volumes(collection_time);
    screen.fill_box(1, 0, 320, 9, 0);
    print_header(inlet_pressure, outlet_pressure);
    draw_shapes(screen, member_.pointer_lines);
    screen.box(226, 4, 308, 18, 15);
    print_at(screen, 2, 30, "t= 0 sec");
  }
  return collected;
}

Collected Collection::compute_volumes(std::int32_t collection_time) {
  const float dp = state_.driving_pressure;
  Collected collected{.time = collection_time};
  for (std::size_t i = 0; i < member_.volume_factors.size(); ++i) {
    const float volume = collected_volume_of(member_, member_.volume_factors[i], dp, collection_time);
    if (i == 0) collected.volume = volume;
    volume_texts_[i] = plain_text(volume);
  }
  collected.flow = std::floor(collected.volume / static_cast<float>(collection_time) * 60 + 0.5f);
  return collected;
}

void Collection::print_header(float inlet_pressure, float outlet_pressure) {
  platform::Screen& screen = lab_.screen();
  auto printed = [](float value) { return platform::number_text(value) + " "; };
  print_at(screen, 2, 3, "(P in)-(P out) = P driving");
  print_at(screen, 3, 3, printed(inlet_pressure));
  print_at(screen, 3, 10, printed(outlet_pressure));
  print_at(screen, 3, 19, printed(state_.driving_pressure) + "mmHg");
}

void Collection::wait_for_start_click() {
  platform::Screen& screen = lab_.screen();
  screen.color(7, 1);
  print_at(screen, 24, 3, kStartPrompt);
  // Wherever the click comes up, it starts the collection.
  tutorials::wait_click_in_region(lab_.machine, 3, 24, 36, 24);
  print_at(screen, 24, 3, std::string(kStartPrompt.size() + 1, ' '));
  screen.color(15, 1);
  for (const int page : {kBackPage, kFrontPage}) {
    screen.set_pages(page, kFrontPage);
    state_.rise = rise_per_second(member_, state_.driving_pressure);
    state_.overflowed = false;
    for (const Stream& s : member_.streams) screen.fill_box(s.left, s.top, s.right, s.bottom, kGrey);
    draw_cylinders(screen, member_);
  }
}

// Each second is a frame drawn on the hidden page and shown when the run's
// clock reaches it; the clock line it shows is the count at its start.
void Collection::fill(std::int32_t collection_time) {
  FillState& s = state_;
  tutorials::FrameRunner frames(lab_.machine);
  s.drawing_on_back = true;
  frames.start_clock();
  s.n = 0;
  s.elapsed = 0;
  s.level = kEmptyLevel;
  s.surface = fluid_top(member_.cylinders.front(), s.level);
  // Up to and including the second collection_time; in 64 bits, so that the
  // largest time that can be typed still has a second after it.
  const std::int64_t seconds = static_cast<std::int64_t>(collection_time) + 1;
  while (s.elapsed < seconds) {
    const int drawn = s.drawing_on_back ? kBackPage : kFrontPage;
    tutorials::Frame frame{.pages = tutorials::FramePages{drawn, s.drawing_on_back ? kFrontPage : kBackPage}};
    frame.shapes.push_back(tutorials::text(2, 30, "t=" + printed_whole(s.elapsed) + "sec"));
    s.level = s.level - s.rise;
    if (s.level < member_.overflow_limit) {
      // Nothing is drawn for this second but its clock line, on the hidden
      // page, which is not shown.
      frames.play(frame);
      s.overflowed = true;
      s.elapsed = seconds;
      continue;
    }
    s.n = s.n + 1;
    for (const std::vector<tutorials::Shape>& drawn_over : {fluid_shapes(s.level), cylinder_shapes(member_)}) {
      frame.shapes.insert(frame.shapes.end(), drawn_over.begin(), drawn_over.end());
    }
    // The clock is read through midnight, so a run that crosses it ends.
    frame.wait = tutorials::until_second(s.n);
    frame.shown_after = drawn;
    s.elapsed = frames.play(frame);
    s.surface = fluid_top(member_.cylinders.front(), s.level);
    s.visible_page = drawn;
    s.drawing_on_back = !s.drawing_on_back;
  }
}

// Pixel rows count downwards, so a larger offset puts a cylinder's fluid higher for the same
// shared level.
float Collection::fluid_top(const Cylinder& cylinder, float level) const { return level - cylinder.fluid_offset; }

std::vector<tutorials::Shape> Collection::fluid_shapes(float level) const {
  std::vector<tutorials::Shape> shapes;
  for (const Cylinder& c : member_.cylinders) {
    // A level still below the fluid's bottom row draws that row only.
    const int top = std::min(pixel_row(fluid_top(c, level)), kFluidBottom);
    if (member_.fluid == FluidStyle::kBoxes) {
      shapes.push_back(tutorials::filled_box(c.fluid_left, top, c.fluid_right, kFluidBottom, kGrey));
    } else {
      for (int y = kFluidBottom; y >= top; --y)
        shapes.push_back(tutorials::line(c.fluid_left, y, c.fluid_right, y, kGrey));
    }
  }
  return shapes;
}

// The streams' parts between their erase row and the row above the fluid of
// their cylinder, one pixel row at a time. `surface` is the fluid top of the
// measured cylinder; the others stand higher by their offsets.
void Collection::erase_streams_above_fluid(float surface) {
  platform::Screen& screen = lab_.screen();
  const float level = surface + member_.cylinders.front().fluid_offset;
  for (const Stream& s : member_.streams) {
    const int fluid_row = pixel_row(fluid_top(member_.cylinders[static_cast<std::size_t>(s.cylinder)], level));
    for (int y = s.erase_top; y <= fluid_row - 1; ++y) screen.line(s.left, y, s.right, y, 0);
  }
}

void Collection::finish(float collected_flow) {
  platform::Screen& screen = lab_.screen();
  const FillState& s = state_;
  const float level = s.surface + member_.cylinders.front().fluid_offset;
  for (const int page : {kBackPage, kFrontPage}) {
    screen.set_pages(page, s.visible_page);
    print_at(screen, 2, 30, "t=" + printed_whole(s.elapsed - 1) + "sec");
    for (const Cylinder& c : member_.cylinders) {
      const int top = std::min(pixel_row(fluid_top(c, level)), kFluidBottom);
      screen.fill_box(c.fluid_left, top, c.fluid_right, kFluidBottom, kGrey);
    }
    erase_streams_above_fluid(s.surface);
    const Cylinder& fullest = fullest_cylinder(member_);
    if (fluid_top(fullest, level) < kWallTop) {
      screen.circle(fullest.rim_x, kRimY, fullest.rim_radius, 15, std::nullopt, std::nullopt, kRimAspect);
      screen.paint(fullest.rim_x, kRimY, kGrey, 15);
    }
    draw_cylinders(screen, member_);
    draw_whole_rims(screen, member_);
    print_readout(collected_flow);
  }
  lab_.machine.common.last_fluid_level = s.surface;
  screen.set_pages(kFrontPage, kFrontPage);
  lab_.kit.continue_button(tutorials::ContinueMode::kEraseBox);
  screen.cls();
}

void Collection::print_readout(float collected_flow) {
  platform::Screen& screen = lab_.screen();
  if (member_.readout == Readout::kThreeVolumes) {
    print_at(screen, 23, 1, "Vol:");
    constexpr int kColumns[] = {6, 17, 29};
    for (std::size_t i = 0; i < 3; ++i) print_at(screen, 23, kColumns[i], volume_texts_[i] + " ml");
    return;
  }
  print_at(screen, 23, 5, "Vol:");
  print_at(screen, 23, 11, volume_texts_[0] + " ml");
  print_at(screen, 13, 20, "Flow:");
  print_at(screen, 15, 21, volume_texts_[0] + " ml in " + whole_text(state_.elapsed - 1) + " sec");
  print_at(screen, 16, 21, "= " + plain_text(collected_flow) + " ml/min");
}

void Collection::handle_overflow() {
  platform::Screen& screen = lab_.screen();
  const int page = state_.drawing_on_back ? kFrontPage : kBackPage;  // the page on show
  screen.set_pages(page, page);
  // The waits that follow ask for clicks on this page: the pointer is drawn
  // where the student can see it.
  tutorials::set_mouse_page(lab_.machine, lab_.registers, static_cast<std::int16_t>(page));
  screen.fill_box(1, 1, member_.header_erase_right, 25, 0);
  draw_shapes(screen, member_.overflow_erase);
  // The pointer lines go exactly as they were drawn.
  if (member_.erase_pointer_lines) draw_shapes_in(screen, member_.pointer_lines, 0);
  erase_streams_above_fluid(state_.surface);
  draw_shapes(screen, member_.overflow_redraw);
  draw_shapes(screen, member_.overflow_rims);
  draw_cylinders(screen, member_);
  for (std::size_t i = 0; i < 3; ++i) {
    const Place& at = member_.overflow_texts[i];
    print_at(screen, at.row, at.column, kOverflowTexts[i]);
  }
  lab_.kit.continue_button(tutorials::ContinueMode::kClearFromRow);
}

std::int32_t Collection::ask_new_time() {
  platform::Screen& screen = lab_.screen();
  for (;;) {
    print_at(screen, 1, 1, "For how many seconds");
    print_at(screen, 2, 1, "should we collect");
    print_at(screen, 3, 1, "the flow");
    const std::int32_t time = lab_.machine.input_long();
    if (time >= kShortestTime) return time;
    int row = 5;
    for (std::string_view line : kShortTimeLines) print_at(screen, row++, 1, line);
    lab_.kit.continue_button(tutorials::ContinueMode::kClearFromRow);
  }
}

Collected run_three_pipe_collection(Lab& lab, float inlet_pressure, float outlet_pressure,
                                    std::int32_t collection_time) {
  return Collection(lab, kThreePipes).run(inlet_pressure, outlet_pressure, collection_time);
}

Collected run_tube_collection(Lab& lab, float inlet_pressure, float outlet_pressure, std::int32_t collection_time,
                              TubeLayout layout) {
  const Member& member = layout == TubeLayout::kTwoInSeries ? kTwoTubesInSeries : kOneTube;
  return Collection(lab, member).run(inlet_pressure, outlet_pressure, collection_time);
}

Collected run_parallel_collection(Lab& lab, float inlet_pressure, float outlet_pressure, std::int32_t collection_time) {
  return Collection(lab, kTwoTubesInParallel).run(inlet_pressure, outlet_pressure, collection_time);
}

}  // namespace pipelab
