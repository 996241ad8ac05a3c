// Every text page the simulations show fits its box: none loses the end of
// its text below the box's bottom row.
#include "dialogs/pages.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "simulations/bufsim/bufsim.h"
#include "simulations/earlysim/screens.h"
#include "simulations/tailsim/screens.h"
#include "simulations/tuftsim/tuftsim.h"
#include "simulations/wholesim/screens.h"

namespace {

TEST(Pages, EveryIntroductionPageFitsItsBox) {
  struct Program {
    const char* name;
    std::span<const dialogs::Page> pages;
  };
  const Program programs[] = {{"wholesim", wholesim::introduction_pages()},
                              {"tailsim", tailsim::introduction_pages()},
                              {"earlysim", earlysim::introduction_pages()},
                              {"tuftsim", tuftsim::introduction_pages()},
                              {"bufsim", bufsim::introduction_pages()}};
  for (const Program& program : programs) {
    EXPECT_EQ(program.pages.size(), 4u) << program.name;
    for (const dialogs::Page& page : program.pages) {
      const dialogs::BoxCoords& box = page.box;
      // The text runs from the row two below the top to the bottom row.
      std::string rest;
      const auto lines = dialogs::wrap_text(page.text, box.right - box.left - 1, box.bottom - box.top - 1, &rest);
      EXPECT_EQ(rest, "") << program.name << ":" << page.title;
      EXPECT_FALSE(lines.empty()) << program.name << ":" << page.title;
    }
  }
}

}  // namespace
