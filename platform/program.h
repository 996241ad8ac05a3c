// A program of the suite: a class whose members are the program's variables,
// constructed anew on the machine at every start.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Machine;

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program; it leaves only through Machine::run_program,
  // chain_program or end_suite (or an error).
  virtual void main() = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(Machine&)>;

}  // namespace platform
