// Build step: writes the program's glyph file from its drawings.
#include <cstdio>
#include <exception>
#include <fstream>

#include "simulations/bufsim/glyph_table.h"

// Returns 2 for a wrong call and 1 when the drawings are malformed or the file can't be written,
// so that a build can stop on either.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
    return 2;
  }
  try {
    // Built before the output is opened, so a malformed drawing leaves an existing file untouched.
    const auto bytes = bufsim::encode_glyph_file(bufsim::build_glyph_table(bufsim::glyph_art()));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, which leaves the stream in its failed state.
    if (!out) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
