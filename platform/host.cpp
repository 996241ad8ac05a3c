#include "platform/host.h"

#include <iostream>

namespace platform {

namespace {

constexpr const char* kPressAnyKey = "Press any key to continue";

std::string error_reason(const RunError& error) {
  return "error " + std::to_string(error.number) + ": " + run_error_message(error.number);
}

}  // namespace

void show_untrapped_error(Machine& machine, const RunError& error) {
  Screen& screen = machine.screen;
  // The message goes where the student is looking: the visible page, on the
  // two bottom rows, cleared first so it can be read over any picture.
  screen.set_pages(screen.visible_page(), screen.visible_page());
  screen.fill_box(0, 8 * (kTextRows - 2), kScreenWidth - 1, kScreenHeight - 1, 0);
  screen.color(15, screen.background());
  screen.locate(kTextRows - 1, 1);
  screen.print(run_error_message(error.number).substr(0, kTextColumns));
  screen.locate(kTextRows, 1);
  screen.print(kPressAnyKey);
  machine.mouse_hide();
  machine.keyboard.clear();
  machine.wait_key();
}

int run_suite(Machine& machine, Backend& backend, const ProgramTable& table, std::string start, SuiteEnd* end) {
  auto finish = [&](int status, std::string reason) {
    if (end != nullptr) *end = SuiteEnd{status, std::move(reason)};
    return status;
  };
  machine.set_program_catalogue([&table](std::string_view name) { return table.find(name) != table.end(); });
  std::string name = std::move(start);
  bool first = true;
  for (;;) {
    try {
      machine.begin_program(name);
      if (first) {
        first = false;
        // The first program is started like any other run: missing is error 53.
        if (!machine.program_present(name)) throw RunError{53, "start " + name};
      }
      const auto entry = table.find(name);
      std::unique_ptr<Program> program = entry->second(machine);
      program->main();
      // A program that simply returns ends the suite, as its end would.
      return finish(0, "suite ended");
    } catch (const HandOver& handover) {
      if (handover.to.empty()) return finish(0, "suite ended");
      backend.on_handover(name, handover.to, handover.chained);
      if (!handover.chained) machine.common = CommonBlock{};
      name = handover.to;
    } catch (const RunError& error) {
      std::cerr << "tavemont: " << name << ": " << run_error_message(error.number) << " (error " << error.number << ")";
      if (!error.detail.empty()) std::cerr << " in " << error.detail;
      std::cerr << '\n';
      try {
        show_untrapped_error(machine, error);
      } catch (const HandOver&) {
        // The window was closed while the message stood: the suite ends anyway.
      } catch (const InputEnded&) {
        // A script spent at the message: the error is still the end.
      }
      return finish(1, error_reason(error));
    }
  }
}

}  // namespace platform
