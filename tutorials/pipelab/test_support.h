// What the tests of "pipelab" share: a rig with the program's page kit, the
// inputs that drive a collection run, a chapter run on inputs, and a walk
// through a chapter's script by its rules.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/machine.h"
#include "tests/support/dialog_rig.h"
#include "tutorials/common/page_kit.h"
#include "tutorials/common/script_form.h"
#include "tutorials/pipelab/answer_presets.h"
#include "tutorials/pipelab/lab.h"

namespace pipelab::testing {

using namespace dialog_rig;

struct Bench {
  explicit Bench(bool mouse = true) : rig(mouse) {}
  Rig rig;
  tutorials::PageKit kit{rig.machine(), pipelab::kAnswers, tutorials::EscapeRule::kLeavesForMenu};
  platform::Registers registers{};
  Lab lab{rig.machine(), kit, registers};

  platform::Machine& machine() { return rig.machine(); }
  platform::Screen& screen() { return rig.machine().screen; }
};

// The start click of a collection (anywhere counts: this one is far from
// its prompt), and the continue button after its read-out.
inline const Input kStartClick = Click(12, 38);
inline const Input kContinue = Key(" ");

// An overflowed run: its continue button, a new time typed, and the start
// click of the run that follows.
inline std::vector<Input> after_overflow(std::string_view time) {
  std::vector<Input> inputs{kContinue};
  append(inputs, entry(time));
  return inputs;
}

// One whole pass through the chapter on flow through pipes, every answer
// right the first time (50 and 20 mmHg, 10 s).
inline std::vector<Input> flow_chapter_road() {
  Script s;
  s + kContinue + kContinue + entry("50") + entry("20") + pick(1) + Click(6, 33) + kContinue + pick(2) + kContinue +
      kContinue + entry("10") + kStartClick + kContinue;
  s + pick(1) + kContinue + Click(6, 30) + kContinue;  // "Was your prediction right?", the lowest flow
  for (int i = 0; i < 4 + 3; ++i) s + kContinue;       // the flows, why
  s + Click(6, 30) + kContinue;                        // the wall
  for (int i = 0; i < 7 + 3; ++i) s + kContinue;       // resistance, the same flow
  s + Click(15, 30) + kContinue + kContinue;           // the least inlet pressure, the review
  return s.inputs;
}

// Runs a chapter on the inputs until it returns or they are spent.
inline void run_chapter(Bench& bench, void (*chapter)(platform::Machine&, tutorials::PageKit&),
                        const std::vector<Input>& inputs) {
  bench.rig.script(inputs);
  try {
    chapter(bench.machine(), bench.kit);
  } catch (const platform::InputEnded&) {
  }
}

// ------------------------------------------------------------ walking a script
// What the student is shown from a step on, by the script's rules, until a
// row asks something again (a question, an entry, a click, a question's box
// without a button) or runs one of the chapter's own steps: the texts of the
// pages closed by the button (the step's own, when it is one), the texts
// drawn as marks ("GOOD!"), and the step it stops at. Each page is also
// given with the box it is shown in.
template <typename Step>
struct Walked {
  struct Shown {
    std::string text;
    dialogs::BoxCoords box;
  };
  std::vector<Shown> pages;
  std::vector<std::string> marks;
  Step stop{};
};

template <typename Step, typename Facts>
std::string page_text(const tutorials::Script<Step, Facts>& script, const tutorials::Page<Facts>& page,
                      const Facts& facts) {
  if (page.compose != nullptr) return page.compose(facts);
  std::string text = std::string(page.text).append(page.tail);
  return script.fill_in != nullptr ? script.fill_in(text, facts) : text;
}

template <typename Step, typename Facts>
Walked<Step> walk(const tutorials::Script<Step, Facts>& script, Step from, float answer, const Facts& facts,
                  dialogs::BoxCoords box) {
  Walked<Step> walked;
  // Shows the row and says whether the walk goes on past it.
  const auto show = [&](const tutorials::Row<Step, Facts>& row) {
    if (row.box) box = *row.box;
    const auto pages_of = [&](std::span<const tutorials::Page<Facts>> pages) {
      for (const tutorials::Page<Facts>& page : pages) {
        if (!page.mode) return false;
        walked.pages.push_back({page_text(script, page, facts), box});
      }
      return true;
    };
    if (const auto* page = std::get_if<tutorials::Page<Facts>>(&row.action)) return pages_of({page, 1});
    if (const auto* pages = std::get_if<tutorials::Pages<Facts>>(&row.action)) return pages_of(pages->chosen(facts));
    if (const auto* drawing = std::get_if<tutorials::Drawing<Facts>>(&row.action)) {
      for (const tutorials::Shape& shape : drawing->shapes) {
        const std::string_view shown = shape.text_view();
        if (shape.kind == tutorials::ShapeKind::kText && shown.find_first_not_of(' ') != std::string_view::npos) {
          walked.marks.emplace_back(shown);
        }
      }
      return true;
    }
    return std::holds_alternative<tutorials::Button>(row.action) ||
           std::holds_alternative<tutorials::Branch>(row.action);
  };
  show(tutorials::row_of(script, from));
  Step step = tutorials::next_step(script, from, answer, facts);
  for (int rows = 0; step != script.end && rows < 200; ++rows) {
    if (!show(tutorials::row_of(script, step))) break;
    step = tutorials::next_step(script, step, 0, facts);
  }
  walked.stop = step;
  return walked;
}

// A table of walks: from a step and its answer with the facts, the step the
// walk stops at, how its first page begins ("" for none) and how many pages
// it shows; and the first text it draws as a mark, where a table checks it.
template <typename Step, typename Facts>
struct WalkCase {
  const char* name;
  Step step;
  float answer;
  Facts facts;
  Step next;
  const char* first_page = "";
  std::size_t pages = 0;
  const char* mark = "";
};

template <typename Step, typename Facts>
void expect_walks(const tutorials::Script<Step, Facts>& script, std::span<const WalkCase<Step, Facts>> cases,
                  const dialogs::BoxCoords& box) {
  for (const WalkCase<Step, Facts>& c : cases) {
    SCOPED_TRACE(c.name);
    const Walked<Step> walked = walk(script, c.step, c.answer, c.facts, box);
    EXPECT_EQ(walked.stop, c.next);
    EXPECT_EQ(walked.pages.size(), c.pages);
    if (c.pages > 0 && !walked.pages.empty()) {
      EXPECT_EQ(walked.pages[0].text.rfind(c.first_page, 0), 0u) << walked.pages[0].text;
    }
  }
}

// Whether a text fits its box, the rows under the frame's top line and the
// columns between its sides.
inline bool fits(std::string_view text, const dialogs::BoxCoords& box) {
  std::string rest;
  dialogs::wrap_text(text, box.right - box.left - 1, box.bottom - box.top - 1, &rest);
  return rest.empty();
}

}  // namespace pipelab::testing
