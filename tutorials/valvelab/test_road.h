// Test support for "valvelab": a student's inputs along the whole script
// from the answers they give, the program run on the rig until it hands
// over, and what the screen shows at each wait, read back from its pixels.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "tests/support/dialog_rig.h"
#include "tutorials/valvelab/net_pressure.h"
#include "tutorials/valvelab/valvelab.h"

namespace valvelab::testing {

using namespace dialog_rig;

// The answers along the road; the defaults make the shortest road.
struct Road {
  int amount = 1;               // More / Less / The same amount
  int prediction = 1;           // Move up? / Move down? / Stay the same?
  int pressure_difference = 2;  // amount 3 with a wrong prediction
  // Amount 1 or 2 with a wrong prediction; a press and release by pixel.
  int press_x = 180, press_y = 60, release_x = 180, release_y = 60;
  int plasma_prediction = 2;
  int distance = 3;  // amount 2 and "Move down?"
  std::string net = "2";
  std::string left = "50", right = "75";  // the walk-through's typed sides
  // A snapshot also after the first character of every typed line.
  bool look_while_typing = false;
};

// A road is a list of things done to the rig in order: scripted inputs,
// and the side click, which is given in pixels.
using Action = std::function<void(Rig&)>;
struct RoadScript {
  std::vector<Action> actions;
  std::vector<std::size_t> waits;  // where each wait's actions start
  // One wait: a snapshot of the screen, then the input that ends it.
  void wait_then(const std::vector<Input>& inputs) {
    waits.push_back(actions.size());
    actions.push_back([](Rig& rig) { rig.add(Snapshot()); });
    for (const Input& input : inputs) actions.push_back([input](Rig& rig) { rig.add(input); });
  }
  void pages(int n) {
    for (int i = 0; i < n; ++i) wait_then({Key(" ")});
  }
  void typed_line(const std::string& text, bool look_while_typing) {
    if (!look_while_typing || text.empty()) return wait_then(entry(text));
    std::vector<Input> inputs = Type(text.substr(0, 1));
    inputs.push_back(Snapshot());
    append(inputs, entry(text.substr(1)));
    wait_then(inputs);
  }
  void click_pixels(int press_x, int press_y, int release_x, int release_y) {
    waits.push_back(actions.size());
    actions.push_back([=](Rig& rig) {
      rig.add(Snapshot());
      rig.backend().press(press_x, press_y);
      rig.backend().release(release_x, release_y);
    });
  }
  void play(Rig& rig) const {
    for (const Action& action : actions) action(rig);
  }
  // The road up to wait k (from 0), with `key` typed there instead.
  RoadScript until_wait(std::size_t k, const std::string& key) const {
    RoadScript cut;
    cut.actions.assign(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(waits.at(k)));
    cut.wait_then({Key(key)});
    return cut;
  }
};

// The inputs of the whole script for these answers.
inline RoadScript road_script(const Road& road) {
  RoadScript s;
  s.pages(6);
  s.wait_then(pick(road.amount));
  s.pages(1);
  s.wait_then(pick(road.prediction));
  s.pages(2);  // "Let's open the valve ...", then the run
  if (road.prediction == road.amount) {
    s.pages(3);
  } else if (road.amount == 3) {
    s.pages(3);
    s.wait_then(pick(road.pressure_difference));
    s.pages(road.pressure_difference == 3 ? 2 : 1);
  } else {
    s.pages(2);
    s.click_pixels(road.press_x, road.press_y, road.release_x, road.release_y);
    s.pages(3);  // the side's page, "And flow will occur ...", the run
  }
  s.pages(4);  // the plasma instead, the system defined, the system drawn
  s.pages(2);  // the oncotic pressure, "Now, when we open the valve..."
  s.wait_then(pick(road.plasma_prediction));
  const bool how_far = road.amount == 2 && road.plasma_prediction == 2;
  if (how_far) {
    s.pages(1);
    s.wait_then(pick(road.distance));
  }
  s.pages(2);  // "Okay... let's open the valve ...", the run
  s.pages(how_far ? 2 : 1);
  s.pages(3);  // "Let's think ...", where we started, when we opened the valve
  s.typed_line(road.net, road.look_while_typing);
  Facts facts;
  facts.amount = static_cast<float>(road.amount);
  facts.net_driving_pressure = platform::text_value(road.net);
  if (needs_walk_through(facts)) {
    s.typed_line(road.left, road.look_while_typing);
    s.pages(1);
    s.typed_line(road.right, road.look_while_typing);
    s.pages(1);
    s.pages(static_cast<int>(adding_up_pages(facts).size()));
  } else {
    s.pages(static_cast<int>(net_pressure_pages(facts).size()));
  }
  s.pages(2);  // "Let's open the valve and look at it again.", the run
  s.pages(3);  // what have we learned, the review, its continuation
  return s;
}

// A page's text as shown() reads it back: bars and runs of blanks become
// one blank.
inline std::string as_shown(std::string_view text) {
  std::string plain(text);
  for (char& c : plain) {
    if (c == '|') c = ' ';
  }
  std::istringstream in(plain);
  std::string joined;
  for (std::string word; in >> word;) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// The words of an area of text cells, joined by single blanks.
inline std::string words(const ScreenText& screen, int first_row, int last_row, int first_column, int last_column) {
  std::string all;
  for (int r = first_row; r <= last_row; ++r) all += screen.text(r, first_column, last_column - first_column + 1) + " ";
  return as_shown(all);
}

// What a wait shows: the text of the framed box (a full page, or under the
// tube), else the picker or the printed questions under the tube, else
// "(valve open)" when the screen shows only the apparatus after a run. A
// box's frame runs down column 3 from its top row to the row below its
// last text row.
inline std::string shown(const ScreenText& screen) {
  auto framed = [&](int r) { return screen.text(r, 3, 1) == "?"; };
  for (int top : {3, 17, 18}) {
    if (!framed(top)) continue;
    int bottom = top;
    while (bottom < 25 && framed(bottom + 1)) ++bottom;
    return words(screen, top + 2, bottom - 1, 4, 35);
  }
  const std::string below = words(screen, 17, 24, 1, 40);
  if (!below.empty()) return below;
  return screen.screen.point(111, 60) == 15 ? "(valve open)" : "";
}

// Plays a whole road and runs the program to its hand-over.
inline platform::HandOver run_road(Rig& rig, const Road& road) {
  road_script(road).play(rig);
  Valvelab program(rig.machine());
  return run_to_handover(program);
}

inline std::vector<std::string> shown_at_each_wait(const Rig& rig) {
  std::vector<std::string> all;
  for (std::size_t i = 0; i < rig.snapshot_count(); ++i) all.push_back(shown(rig.snapshot(i)));
  return all;
}

}  // namespace valvelab::testing
