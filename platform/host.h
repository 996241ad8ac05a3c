// The host that runs the suite: it starts a program from a fresh instance,
// catches its hand-over and starts the next one on the same machine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace platform {

// Run name -> how to construct that program.
using ProgramTable = std::map<std::string, ProgramFactory, std::less<>>;

// A factory for a program class constructed from the machine.
template <typename P>
std::unique_ptr<Program> make_program(Machine& machine) {
  return std::make_unique<P>(machine);
}

// How the suite ended, for the replay tool.
struct SuiteEnd {
  int status = 0;      // 0: ended normally; 1: an untrapped run-time error
  std::string reason;  // "suite ended", "error 53: File not found", ...
};

// Runs programs from start until the suite ends (0) or an untrapped run-time
// error has been shown (non-zero). Only InputEnded from the backend passes
// through.
int run_suite(Machine& machine, Backend& backend, const ProgramTable& table, std::string start,
              SuiteEnd* end = nullptr);

// What the original machine shows for an untrapped error: its message at the
// foot of the visible page, then it waits for any key.
void show_untrapped_error(Machine& machine, const RunError& error);

}  // namespace platform
