// The one binary of the suite. Started through a run-name link it runs that
// program and reads nothing else; `tavemont --replay FILE` runs a script
// headless; `tavemont` alone starts the suite at its beginning.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/programs.h"
#include "platform/headless/replay.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "suite/run_names.h"

namespace {

constexpr std::string_view kBinaryName = "tavemont";

int run_in_window(const std::string& run_name) {
  try {
    const std::string dir = platform::suite_program_dir();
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
  const std::string invoked = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string();
  if (!invoked.empty() && invoked != kBinaryName) return run_in_window(invoked);
  if (argc == 1) return run_in_window(std::string(suite::kFirstProgram));
  if (argc == 3 && std::string_view(argv[1]) == "--replay") {
    return platform::replay_file(argv[2], app::program_table());
  }
  std::cerr << "usage: tavemont [--replay FILE|-]\n";
  return 2;
}
