// Tests of the shipped binary run it as a shell would: a command line, its
// exit status and what it printed on standard output.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace shell_command {

struct Outcome {
  int status = -1;  // -1 when it did not exit by itself
  std::string output;
};

inline Outcome run(const std::string& command) {
  Outcome outcome;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    outcome.output.append(buffer.data(), n);
  }
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The build's bin/ folder, as ctest gives it to the tests.
inline std::string bin_dir() {
  const char* dir = std::getenv("TAVEMONT_BIN");
  return dir != nullptr ? dir : ".";
}

}  // namespace shell_command
