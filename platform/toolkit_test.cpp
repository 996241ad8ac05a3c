/*
 * Checks the text-window toolkit by drawing on a machine with a headless backend and reading page
 * 0 back as text, colours and pixels. Every test starts from a freshly cleared screen with menus
 * and windows initialised, so what it reads comes from its own drawing. Tests that print open a
 * window first, then locate, then print, because positions count from the window's interior.
 */
#include "platform/toolkit.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/readback.h"

namespace platform {
namespace {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine.screen.color(15, 1);
    machine.screen.cls();
    machine.toolkit.init_menus();
    machine.toolkit.init_windows();
  }
  std::string row(int r) { return read_row(machine.screen, 0, r); }
  std::string text(int r, int c, int n) { return read_text(machine.screen, 0, r, c, n); }

  // Must stay declared before machine: members are built in this order and destroyed in reverse,
  // so the backend outlives the machine constructed from it.
  HeadlessBackend backend;
  Machine machine{backend};
};

WindowSpec spec(int top, int left, int bottom, int right, std::string title) {
  WindowSpec s;
  s.top = top;
  s.left = left;
  s.bottom = bottom;
  s.right = right;
  s.title = std::move(title);
  return s;
}

TEST_F(ToolkitTest, OpeningBlanksTheAreaAndDrawsTheFrameAndCentredTitle) {
  // Something under the window that opening must blank.
  for (int r = 1; r <= 25; ++r) {
    machine.screen.locate(r, 1);
    machine.screen.print(std::string(r == 25 ? 39 : 40, 'X'));
  }
  machine.toolkit.open_window(1, spec(3, 3, 20, 38, "OPTIONS"));
  const std::string h(36, '\xcd');
  EXPECT_EQ(row(1), std::string(40, 'X'));
  // The interior spans columns 3 to 38, 36 cells. The 7-letter title leaves 29, split 14 left and
  // 15 right, so the odd cell falls on the right.
  EXPECT_EQ(row(2), "X\xc9" + h.substr(0, 14) + "OPTIONS" + h.substr(0, 15) + "\xbbX");
  for (int r = 3; r <= 20; ++r) EXPECT_EQ(row(r), "X\xba" + std::string(36, ' ') + "\xbaX") << r;
  EXPECT_EQ(row(21), "X\xc8" + h + "\xbcX");
  EXPECT_EQ(row(22), std::string(40, 'X'));
  // Frame and interior in the window's colours: 15 on the screen's colour 0.
  const auto colours = cell_colours(machine.screen, 0, 2, 2);
  ASSERT_TRUE(colours.has_value());
  EXPECT_EQ(colours->fg, 15);
  EXPECT_EQ(colours->bg, 0);
  EXPECT_EQ(machine.screen.point(8 * 10, 8 * 9), 0);  // interior blank
}

TEST_F(ToolkitTest, BlankBorderAndPrintingCutAtTheRightEdge) {
  WindowSpec s = spec(10, 5, 12, 14, "");
  s.border = WindowBorder::kBlank;
  machine.toolkit.open_window(2, s);
  EXPECT_EQ(text(9, 4, 12), std::string(12, ' '));
  machine.toolkit.locate_in_window(2, 3);
  machine.toolkit.print_in_window("abcdefghijkl", 1);
  // Window position (2, 3) is screen row 11, column 7. Eight letters reach the right edge at
  // column 14, "ijkl" is dropped, and the blank frame at column 15 survives.
  EXPECT_EQ(text(11, 4, 12), "   abcdefgh ");
  machine.toolkit.set_window_text_colors(7, 1);
  machine.toolkit.locate_in_window(1, 1);
  machine.toolkit.print_in_window("<A>", 1);
  EXPECT_EQ(text(10, 5, 3), "<A>");
  EXPECT_EQ(cell_colours(machine.screen, 0, 10, 5)->fg, 7);
}

TEST_F(ToolkitTest, TitleLongerThanTheInteriorIsCut) {
  machine.toolkit.open_window(1, spec(5, 10, 6, 14, "TOO LONG TITLE"));
  EXPECT_EQ(text(4, 9, 7), "\xc9TOO L\xbb");
}

TEST_F(ToolkitTest, ClosingChangesNothingOnTheScreen) {
  machine.toolkit.open_window(1, spec(3, 10, 20, 30, "SAVE AS"));
  machine.toolkit.locate_in_window(2, 3);
  machine.toolkit.print_in_window("<Control>");
  const Page before = machine.screen.page(0);
  machine.toolkit.close_window(1);
  EXPECT_TRUE(machine.screen.page(0) == before);
}

TEST_F(ToolkitTest, RectanglesOffTheScreenAreRefused) {
  // In order: the frame would need row 0, column 0, row 26 and column 41; the last has its bottom
  // above its top.
  const WindowSpec bad[] = {spec(1, 3, 10, 20, ""), spec(3, 1, 10, 20, ""), spec(3, 3, 25, 20, ""),
                            spec(3, 3, 10, 40, ""), spec(10, 3, 5, 20, "")};
  for (const WindowSpec& s : bad) {
    try {
      machine.toolkit.open_window(1, s);
      ADD_FAILURE() << s.top << "," << s.left << "-" << s.bottom << "," << s.right;
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, 5);
    }
  }
  EXPECT_NO_THROW(machine.toolkit.open_window(1, spec(2, 2, 24, 39, "")));  // the frame fills the screen
  // Handles index arrays of 11 elements, so 10 is the highest and 11 is refused although its
  // rectangle fits.
  EXPECT_THROW(machine.toolkit.open_window(11, spec(3, 3, 10, 20, "")), RunError);
}

}  // namespace
}  // namespace platform
