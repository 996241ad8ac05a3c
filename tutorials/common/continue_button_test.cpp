/*
 * Runs the wait behind the continue button on a scripted rig and checks which input ends it, what
 * it leaves on the screen and how Esc hands over to the menu. A test queues its keys, clicks or
 * snapshots first and then starts the wait, since the call itself consumes them. The wait helper
 * turns the ways out into a Waited value, so input that must not end the wait shows as returned
 * being false once the script has run dry. Each test, and each round of a table, builds its own
 * Rig, so no screen, mouse or keyboard state carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"
#include "tutorials/common/tutorial_dialogs.h"

namespace tutorials {
namespace {

using namespace dialog_rig;

// The pixel of a mouse position given in 80-column units and a text row.
int pixel_x(int mouse_column) { return 4 * (mouse_column - 1); }
// Row 25 gives 8 * 24 + 4 = 196, the middle of that cell's pixel rows 192 to 199.
int pixel_y(int row) { return 8 * (row - 1) + 4; }

// How a wait came to an end. With neither field set, the input ran out while the button was still
// waiting.
struct Waited {
  bool returned = false;
  // A copy of the thrown object, so that a test can look at it after the handler has finished.
  std::optional<platform::HandOver> handover;
};

// Catches only the hand-over to another program and the end of the input; other exceptions pass on
// to the test. The default box suits tests that never look at the box's area.
Waited wait(Rig& rig, int row, ContinueMode mode, EscapeRule escape, const dialogs::BoxCoords& box = {3, 3, 16, 37}) {
  Waited waited;
  try {
    wait_continue_button(rig.machine(), row, mode, box, escape);
    // Reached only when the call comes back normally, so a hand-over never counts as a return.
    waited.returned = true;
  } catch (const platform::HandOver& handover) {
    waited.handover = handover;
  } catch (const platform::InputEnded&) {
  }
  return waited;
}

// An odd column falls half way between two integers and goes to the even one: 5 gives 2.5 and so
// 2, but 7 gives 3.5 and so 4. The button's edges depend on this: 25 gives 12, just left of it,
// while 49 gives 24, still on it.
TEST(TextColumnOf, HalvesRoundingHalvesToEven) {
  for (auto [mouse, text] : {std::pair{1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {25, 12}, {26, 13}, {49, 24}, {50, 25}}) {
    EXPECT_EQ(text_column_of(mouse), text) << mouse;
  }
}

TEST(ContinueButton, ShowsTheLabelInGreyThenWhiteAgain) {
  Rig rig;
  // The snapshot stands before the key, so it records the screen while the button is still
  // waiting.
  rig.script({Snapshot(), Key(" ")});
  wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu);
  EXPECT_EQ(rig.snapshot(0).text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(rig.snapshot(0).colours(25, 15)->fg, 7);
  EXPECT_EQ(rig.snapshot(0).colours(25, 15)->bg, 0);  // shown as the background, blue
  // The colours must be back at 15 on 1 after the wait, or whatever is printed next would come out
  // in the label's grey.
  EXPECT_EQ(rig.machine().screen.foreground(), 15);
  EXPECT_EQ(rig.machine().screen.background(), 1);
  EXPECT_FALSE(rig.machine().mouse_shown());
}

// A click counts by the cell where the button comes up: text columns 13 to
// 24 (80-column units 26 to 49 after halving) on rows 24 and 25.
TEST(ContinueButton, ClicksCountByTheirReleaseCell) {
  struct Case {
    int mouse_column, row;
    bool ends;
  };
  // The cases sit in pairs on both sides of each edge: columns 25 and 26, columns 49 and 50, rows
  // 23 and 24. The last one is far from the button.
  const Case cases[] = {{25, 25, false}, {26, 25, true},  {49, 25, true},  {50, 25, false}, {26, 24, true},
                        {49, 24, true},  {26, 23, false}, {49, 23, false}, {40, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mouse_column) + " on row " + std::to_string(c.row));
    Rig rig;
    rig.backend().click(pixel_x(c.mouse_column), pixel_y(c.row));
    EXPECT_EQ(wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned, c.ends);
  }
  // Pressed on the button and released off it is no click on it; pressed off
  // and released on it is.
  Rig off;
  // Mouse column 30 halves to text column 15, well inside the button's width, so the row alone
  // decides both of these cases.
  off.backend().press(pixel_x(30), pixel_y(25));
  off.backend().release(pixel_x(30), pixel_y(20));
  EXPECT_FALSE(wait(off, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned);
  Rig on;
  on.backend().press(pixel_x(30), pixel_y(20));
  on.backend().release(pixel_x(30), pixel_y(25));
  EXPECT_TRUE(wait(on, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned);
}

// Any kind of key ends the wait, extended ones included, but the first key already in the buffer
// when it starts does not count.
TEST(ContinueButton, KeysThatEndTheWait) {
  struct Case {
    const char* name;
    std::vector<std::string> typed_ahead;
    std::vector<Input> inputs;
    bool ends;
  };
  const Case cases[] = {
      {"a key", {}, {Key("x")}, true},
      {"an arrow key", {}, {Key(kDown)}, true},
      {"a function key", {}, {Key(kF1)}, true},
      {"one key typed ahead is dropped", {"a"}, {}, false},
      {"a second key typed ahead ends it at once", {"a", "b"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // These go straight into the keyboard buffer before the wait starts, whereas the inputs below
    // arrive while it is running.
    for (const std::string& key : c.typed_ahead) rig.machine().keyboard.push(key);
    rig.script(c.inputs);
    EXPECT_EQ(wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned, c.ends);
  }
}

TEST(ContinueButton, AButtonHeldAtTheStartCountsWhereItIsReleased) {
  // The press is at row 10, off the button, in both rounds. Only the release differs, so a true
  // result for 25 alone shows that the press position plays no part.
  for (int row : {25, 10}) {
    Rig rig;
    rig.machine().mouse_reset();
    rig.backend().press(pixel_x(30), pixel_y(10));
    rig.machine().idle();  // the button goes down before the wait begins
    rig.backend().release(pixel_x(30), pixel_y(row));
    EXPECT_EQ(wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned, row == 25) << row;
  }
}

TEST(ContinueButton, EscLeavesATutorialForTheMenu) {
  Rig rig;
  // Some text on the page, so that the check for blank rows below can fail if the screen is not
  // cleared.
  rig.machine().screen.locate(5, 5);
  rig.machine().screen.print("some page");
  rig.script({Key(kEsc)});
  const Waited waited = wait(rig, 1, ContinueMode::kEraseBox, EscapeRule::kLeavesForMenu);
  ASSERT_TRUE(waited.handover.has_value());
  EXPECT_EQ(waited.handover->to, "rillpick");
  EXPECT_TRUE(waited.handover->chained);
  // Must be set by the time of the hand-over, as no code after the wait gets to run.
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);
  // A blank row reads as a bare newline, so 25 newlines mean an empty screen.
  EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  // Nothing after the chain ran: kEraseBox would have written the frame.
  EXPECT_EQ(rig.machine().common.box_frame_x1, 0);
}

// A tutorial that shows another page than 0 when ESC is typed leaves page 0,
// which the menu draws on and shows, clear too.
TEST(ContinueButton, EscLeavesPageZeroClearForTheMenu) {
  // The pairs are the active and the visible page: both away from 0, then only one of them.
  for (auto [active, visible] : {std::pair{2, 2}, {0, 2}, {2, 0}}) {
    SCOPED_TRACE(std::to_string(active) + " " + std::to_string(visible));
    Rig rig;
    platform::Screen& screen = rig.machine().screen;
    // Both pages are filled with colour 4, so a page that Esc fails to clear keeps nonzero pixels.
    for (int page : {0, 2}) {
      screen.set_pages(page, page);
      screen.fill_box(0, 0, 319, 199, 4);
    }
    screen.set_pages(active, visible);
    rig.script({Key(kEsc)});
    ASSERT_TRUE(wait(rig, 1, ContinueMode::kEraseBox, EscapeRule::kLeavesForMenu).handover.has_value());
    EXPECT_EQ(screen.active_page(), 0);
    EXPECT_EQ(screen.visible_page(), 0);
    // The list names page 0 twice in some rounds, which merely repeats the check.
    for (int page : {0, active, visible}) {
      const platform::Page& pixels = screen.page(page);
      EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; })) << page;
    }
  }
}

// With kIsAKey the wait returns as for any other key: there is no hand-over and the flag for a
// return from a tutorial stays 0.
TEST(ContinueButton, EscInTheMenuIsAKey) {
  Rig rig;
  rig.script({Key(kEsc)});
  const Waited waited = wait(rig, 1, ContinueMode::kEraseLabel, EscapeRule::kIsAKey);
  EXPECT_TRUE(waited.returned);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 0);
  EXPECT_EQ(rig.text(25, 14, 10), std::string(10, ' '));  // and the mode step followed
}

TEST(ContinueButton, EscWithTheMenuMissingEndsWithFileNotFound) {
  Rig rig;
  rig.backend().set_missing("rillpick", true);
  rig.script({Key(kEsc)});
  try {
    // Called without the helper, because the expected way out is a RunError, for which Waited has
    // no field.
    wait_continue_button(rig.machine(), 1, ContinueMode::kEraseBox, {3, 3, 16, 37}, EscapeRule::kLeavesForMenu);
    ADD_FAILURE() << "returned";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.number, 53);
  }
}

// What each mode clears, on a screen filled with colour 4.
TEST(ContinueButton, Modes) {
  // Colour 4 everywhere makes cleared pixels, which become 0, stand out from untouched ones. The
  // space is the key that ends the wait.
  auto filled_rig = [](Rig& rig) {
    rig.machine().screen.fill_box(0, 0, 319, 199, 4);
    rig.script({Key(" ")});
  };
  {
    SCOPED_TRACE("kClearFromRow, row 1: the whole screen");
    Rig rig;
    filled_rig(rig);
    wait(rig, 1, ContinueMode::kClearFromRow, EscapeRule::kLeavesForMenu);
    EXPECT_EQ(rig.machine().screen.point(0, 0), 0);
    EXPECT_EQ(rig.machine().screen.point(319, 199), 0);
  }
  {
    SCOPED_TRACE("kClearFromRow, row 10: from the pixel row above row 10");
    Rig rig;
    filled_rig(rig);
    wait(rig, 10, ContinueMode::kClearFromRow, EscapeRule::kLeavesForMenu);
    // Text row 10 begins at pixel row 8 * 9 = 72 and the clearing starts one above it, at 71, so
    // 70 is the last row to keep its colour.
    EXPECT_EQ(rig.machine().screen.point(100, 70), 4);
    EXPECT_EQ(rig.machine().screen.point(100, 71), 0);
    EXPECT_EQ(rig.machine().screen.cursor_row(), 10);
    EXPECT_EQ(rig.machine().screen.cursor_column(), 1);
  }
  {
    SCOPED_TRACE("kEraseBox: the last box's frame, 5 pixels round its cells");
    Rig rig;
    filled_rig(rig);
    const dialogs::BoxCoords box{3, 3, 16, 37};
    dialogs::show_text_box(rig.machine(), "text", box, "", dialogs::kFrameKeepingBox);
    const platform::CommonBlock& block = rig.machine().common;
    EXPECT_EQ((std::array{block.box_frame_x1, block.box_frame_x2, block.box_frame_y1, block.box_frame_y2}),
              (std::array{21.0f, 299.0f, 21.0f, 131.0f}));
    wait(rig, 1, ContinueMode::kEraseBox, EscapeRule::kLeavesForMenu, box);
    // The wait moves the stored frame out by 2 pixels on each side, 21 to 19 and 299 to 301, and
    // writes it back. The erased area is this wider one.
    EXPECT_EQ((std::array{block.box_frame_x1, block.box_frame_x2, block.box_frame_y1, block.box_frame_y2}),
              (std::array{19.0f, 301.0f, 19.0f, 133.0f}));
    for (auto [x, y] : {std::pair{19, 19}, {301, 133}, {150, 70}}) EXPECT_EQ(rig.machine().screen.point(x, y), 0);
    // One pixel beyond each side of the erased rectangle: left, right, below and above.
    for (auto [x, y] : {std::pair{18, 19}, {302, 133}, {150, 134}, {150, 18}}) {
      EXPECT_EQ(rig.machine().screen.point(x, y), 4) << x << "," << y;
    }
  }
  {
    SCOPED_TRACE("kEraseLabel: only the label");
    Rig rig;
    filled_rig(rig);
    wait(rig, 1, ContinueMode::kEraseLabel, EscapeRule::kLeavesForMenu);
    EXPECT_EQ(rig.text(25, 14, 10), std::string(10, ' '));
    EXPECT_EQ(rig.machine().screen.point(100, 100), 4);
    EXPECT_EQ(rig.machine().screen.point(8 * 24, 196), 4);  // the cell after the label
  }
  {
    SCOPED_TRACE("kClearNothing");
    Rig rig;
    filled_rig(rig);
    wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu);
    // The label is still readable here, so taking it away is the work of the other modes and not
    // of the wait itself.
    EXPECT_EQ(rig.text(25, 14, 10), "<CONTINUE>");
    EXPECT_EQ(rig.machine().screen.point(100, 100), 4);
  }
}

// The mouse calls within the wait must not stop it on a machine that has no mouse.
TEST(ContinueButton, WorksFromTheKeyboardWithoutAMouse) {
  Rig rig(/*mouse=*/false);
  rig.script({Key(kEnter)});
  EXPECT_TRUE(wait(rig, 1, ContinueMode::kClearNothing, EscapeRule::kLeavesForMenu).returned);
}

}  // namespace
}  // namespace tutorials
