// How the chapters of "pipelab" are written: each chapter is a list of
// steps; a pure function gives, for a step and what the student answered,
// the pages to show and the step that comes next, and a runner does the
// drawing, asking and waiting. The rules can so be read, and tested, as a
// table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tutorials/pipelab/lab.h"

namespace pipelab {

// The continue button's modes.
inline constexpr auto kEraseBox = tutorials::ContinueMode::kEraseBox;
inline constexpr auto kEraseLabel = tutorials::ContinueMode::kEraseLabel;
inline constexpr auto kClearAll = tutorials::ContinueMode::kClearFromRow;

// A text box closed by the continue button.
struct Page {
  std::string text;
  tutorials::ContinueMode mode = kEraseBox;
  bool warning = false;            // frame and text in colour 13
  bool blank_label_first = false;  // ten blanks over the last "<CONTINUE>" label before the box
  std::string_view title = {};
};

template <typename Step>
struct Branch {
  std::vector<Page> pages;
  Step next;
  std::string_view mark = {};  // printed at row 3, column 3 before the pages ("GOOD!")
};

void show_page(Lab& lab, const Page& page);
void show_pages(Lab& lab, const std::vector<Page>& pages);

template <typename Step>
Step follow(Lab& lab, const Branch<Step>& branch) {
  if (!branch.mark.empty()) print_at(lab.screen(), 3, 3, branch.mark);
  show_pages(lab, branch.pages);
  return branch.next;
}

// A chapter from `first` to `done`: each step performed (drawn, asked,
// waited for), then the branch its rules give followed to the next.
template <typename Step, typename Perform, typename Rules>
void run_steps(Lab& lab, Step first, Step done, Perform perform, Rules rules) {
  for (Step step = first; step != done;) {
    perform(step);
    step = follow(lab, rules(step));
  }
}

}  // namespace pipelab
