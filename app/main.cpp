// The one binary of the suite; app/command_line.h gives its forms.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/programs.h"
#include "platform/headless/replay.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "suite/run_names.h"

namespace {

int run_in_window(const std::string& run_name) {
  try {
    const std::string dir = platform::suite_program_dir();
    // The machine is built on the backend, so the backend is declared first and destroyed last. A
    // std::exception thrown while either is set up ends in the handler below as well.
    platform::SdlBackend backend(dir);
    platform::Machine machine(backend);
    machine.set_program_dir(dir);
    return platform::run_suite(machine, backend, app::program_table(), run_name);
  } catch (const std::exception& error) {
    std::cerr << "tavemont: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // An argc of 0 gives an empty vector, which read_command_line and binary_name both accept.
  const std::vector<std::string_view> args(argv, argv + argc);
  const auto& table = app::program_table();
  const app::Command command =
      app::read_command_line(args, [&table](std::string_view name) { return table.find(name) != table.end(); });
  const std::string binary = app::binary_name(args);
  switch (command.action) {
    case app::Action::kWindow: return run_in_window(command.argument);
    case app::Action::kReplay: return platform::replay_file(command.argument, table, suite::kFirstProgram);
    case app::Action::kHelp:
      // The flush is part of the condition, so help that cannot be written out, to a full disk
      // say, gives status 1 and not 0.
      if (std::cout << app::help_text(binary, app::programs()) << std::flush) return 0;
      std::cerr << binary << ": the help could not be written\n";
      return 1;
    case app::Action::kBadArgument: break;
  }
  // Reached for kBadArgument, as the other cases return. Status 2 sets a mistake in the command
  // line apart from the 1 of a failed window or help.
  std::cerr << binary << ": " << command.argument << " (" << binary << " --help lists what it takes)\n";
  return 2;
}
