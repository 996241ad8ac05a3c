// The timed outflow collections of "pipelab": the apparatus is drawn on
// display pages 2 and 0, a click starts the clock, the cylinders fill one
// second at a time (each second a timed frame, drawn on the hidden page and
// shown when the clock reaches it), a cylinder that would run over stops
// the run and asks for a shorter time, and the end shows the read-out. One
// routine runs the three arrangements from their member table.
//
// A run returns with page 0 active, visible and cleared, colours 15 on 1;
// page 2 keeps the finished picture with its read-out, for the chapter to
// show again. The volumes come from the pressures and the time before the
// filling starts; the animation does not depend on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tutorials/pipelab/lab.h"
#include "tutorials/pipelab/members.h"

namespace pipelab {

// A run's working values.
struct FillState {
  float driving_pressure = 0;   // dP, mmHg
  float rise = 0;               // pixels per second
  float level = kEmptyLevel;    // pixel row, falls as the cylinders fill
  bool overflowed = false;      // a cylinder would have run over: the run stopped
  bool drawing_on_back = true;  // the next second goes to page 2 while page 0 is shown, else the other way
  std::int64_t n = 0;           // seconds drawn
  std::int64_t elapsed = 0;     // whole seconds since the start, at the last reading
  int visible_page = 0;
  float surface = 0;  // fluid top of the measured cylinder at the last second drawn
};

// What a collection gives the chapter: the time it was collected for (a
// new one after an overflow), the volume in the measured cylinder, in ml,
// and the flow it makes, in ml/min.
struct Collected {
  std::int32_t time = 0;
  float flow = 0;
  float volume = 0;
};

class Collection {
 public:
  Collection(Lab& lab, const Member& member);

  // Runs until a collection ends without overflow: after an overflow the
  // run asks for a new time and starts again from the drawing of the
  // apparatus.
  Collected run(float inlet_pressure, float outlet_pressure, std::int32_t collection_time);

  const FillState& state() const { return state_; }
  int runs_started() const { return runs_started_; }

 private:
  // Draws the apparatus and returns what the time will collect.
  Collected set_up(float inlet_pressure, float outlet_pressure, std::int32_t collection_time);
  Collected compute_volumes(std::int32_t collection_time);
  void print_header(float inlet_pressure, float outlet_pressure);
  void wait_for_start_click();
  void fill(std::int32_t collection_time);
  std::vector<tutorials::Shape> fluid_shapes(float level) const;
  void erase_streams_above_fluid(float surface);
  void finish(float collected_flow);
  void print_readout(float collected_flow);
  void handle_overflow();
  std::int32_t ask_new_time();
  float fluid_top(const Cylinder& cylinder, float surface) const;

  Lab& lab_;
  const Member& member_;
  FillState state_;
  std::string volume_texts_[3];
  int runs_started_ = 0;
};

// The chapters' three calls.
Collected run_three_pipe_collection(Lab& lab, float inlet_pressure, float outlet_pressure,
                                    std::int32_t collection_time);
enum class TubeLayout { kOneTube, kTwoInSeries };
Collected run_tube_collection(Lab& lab, float inlet_pressure, float outlet_pressure, std::int32_t collection_time,
                              TubeLayout layout);
Collected run_parallel_collection(Lab& lab, float inlet_pressure, float outlet_pressure, std::int32_t collection_time);

// The rise per second in pixels for a driving pressure: floor(0.05 dP + 0.5),
// halved for two tubes in series.
float rise_per_second(const Member& member, float driving_pressure);
// floor(factor x dP x t + 0.5) / 10, halved after the rounding for two tubes
// in series.
float collected_volume_of(const Member& member, float factor, float driving_pressure, std::int32_t collection_time);

}  // namespace pipelab
