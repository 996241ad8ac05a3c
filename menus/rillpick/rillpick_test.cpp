/*
 * Plays scripted keys into the menu program and checks the screens it shows and the program it
 * hands over to. A Snapshot in a script keeps the screen as it stands before the next key is
 * taken, and snapshot(n) counts them from 0. On a first start three keys must close the title page
 * and both introduction pages before the menu takes input; with returning_from_tutorial set, the
 * script begins at the menu itself.
 */
#include "menus/rillpick/rillpick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace rillpick {
namespace {

using namespace dialog_rig;

// The result is optional because a script may run out before the menu is answered, as in
// TitlePage. Tests that look at the hand-over first assert that there is one.
std::optional<platform::HandOver> run_main(Rig& rig) {
  Rillpick program(rig.machine());
  return run_until_spent(program);
}

// The title page and the two introduction pages, each closed by the button.
const std::vector<Input> kFirstPages = {Key(" "), Key(" "), Key(" ")};

TEST(Rillpick, TitlePage) {
  Rig rig;
  rig.script({Snapshot(), Key(" ")});
  run_main(rig);
  const ScreenText title = rig.snapshot(0);
  EXPECT_EQ(title.text(5, 11, 14), "WATER MOVEMENT");
  EXPECT_EQ(title.text(7, 11, 8), "      IN");
  EXPECT_EQ(title.text(9, 11, 12), "  THE KIDNEY");
  EXPECT_EQ(title.colours(5, 11)->fg, 14);
  EXPECT_EQ(title.text(15, 7, 23), "A program for reviewing");
  EXPECT_EQ(title.text(16, 7, 24), "mechanisms causing water");
  EXPECT_EQ(title.text(17, 7, 23), "movement in the kidney.");
  EXPECT_EQ(title.colours(15, 7)->fg, 15);
  EXPECT_EQ(title.text(25, 14, 10), "<CONTINUE>");
  EXPECT_EQ(title.colours(25, 14)->fg, 7);
  const platform::Screen& screen = rig.snapshot(0).screen;
  for (auto [x, y] : {std::pair{72, 24}, {208, 82}, {140, 24}, {70, 22}, {210, 84}, {70, 50}}) {
    EXPECT_EQ(screen.point(x, y), 15) << x << "," << y;
  }
  // The single unlit pixel between the outer frame at 70,22 and the inner one at 72,24.
  EXPECT_EQ(screen.point(71, 23), 0);
}

TEST(Rillpick, IntroductionPagesFitTheirBox) {
  Rig rig;
  // The first key closes the title page, so snapshot 0 is the first introduction page and snapshot
  // 1 the second. The last Enter answers the menu.
  rig.script({Key(" "), Snapshot(), Key(" "), Snapshot(), Key(" "), Snapshot(), Key(kEnter)});
  run_main(rig);
  // Both pages stand alone on a cleared screen, titled on the frame's top row.
  const ScreenText first = rig.snapshot(0);
  EXPECT_NE(first.row(3).find(std::string(kIntroductionTitle)), std::string::npos) << first.row(3);
  EXPECT_EQ(first.colours(3, 14)->fg, 14);
  // These words fill the 33 columns exactly, so the line breaks at the blank right after them. On
  // the second page "PASSIVE." no longer fits, and the line ends one column short.
  EXPECT_EQ(first.text(5, 5, 33), "In the kidney, water moves in two");
  EXPECT_EQ(first.rows(1, 1), "\n");
  const ScreenText second = rig.snapshot(1);
  EXPECT_NE(second.row(3).find(std::string(kIntroductionContinuedTitle)), std::string::npos) << second.row(3);
  EXPECT_EQ(second.text(5, 5, 33), "In both cases, WATER MOVEMENT IS ");
  EXPECT_EQ(second.text(25, 14, 10), "<CONTINUE>");
  // Every word of both pages is shown: the box has 33 columns and 14 rows.
  for (std::string_view page : {kIntroduction, kIntroductionContinued}) {
    std::string rest;
    // The fourth argument receives the text left over after 14 lines, so an empty rest means that
    // nothing was cut off.
    dialogs::wrap_text(page, 33, 14, &rest);
    EXPECT_EQ(rest, "") << page;
  }
}

TEST(Rillpick, MenuWithItsNote) {
  Rig rig;
  rig.script(kFirstPages);
  rig.script({Snapshot(), Key(kEnter)});
  run_main(rig);
  const ScreenText menu = rig.snapshot(0);
  EXPECT_NE(menu.row(2).find("DO YOU WANT TO"), std::string::npos) << menu.row(2);
  // The chosen item stands in angle brackets, which take the column on either side: it is read
  // from column 5, the others from column 6.
  EXPECT_EQ(menu.text(4, 5, 27), "<Review Hydrostatic Forces>");
  EXPECT_EQ(menu.text(6, 6, 21), "Review Osmotic Forces");
  EXPECT_EQ(menu.text(8, 6, 32), "Review How These Forces Interact");
  EXPECT_EQ(menu.text(10, 6, 4), "Quit");
  EXPECT_EQ(menu.text(20, 2, 32), "Note: To return to this menu at ");
  EXPECT_EQ(menu.colours(20, 2)->fg, 14);
  EXPECT_EQ(menu.colours(20, 8)->fg, 15);
  EXPECT_EQ(menu.text(21, 1, 35), "       any time, press the ESC key ");
  EXPECT_EQ(menu.text(22, 1, 32), "       in response to <CONTINUE>");
  EXPECT_EQ(menu.colours(22, 23)->fg, 7);
  EXPECT_EQ(menu.rows(15, 17), "\n\n\n");  // no title page left behind
}

TEST(Rillpick, EachItemHandsOver) {
  struct Case {
    int item;
    const char* to;
    bool chained;
  };
  for (const Case& c :
       {Case{1, "pipelab", true}, Case{2, "sievelab", true}, Case{3, "valvelab", true}, Case{4, "waypick", false}}) {
    SCOPED_TRACE(c.to);
    Rig rig;
    rig.script(kFirstPages);
    rig.script(pick(c.item));
    const auto handover = run_main(rig);
    ASSERT_TRUE(handover.has_value());
    EXPECT_EQ(handover->to, c.to);
    EXPECT_EQ(handover->chained, c.chained);
    const std::string rows = rig.now().rows(1, 25);
    if (c.chained) {
      EXPECT_EQ(rig.text(10, 10, 21), "ONE MOMENT PLEASE ...");
      // The first character on the whole screen that is not blank must be the start of the
      // message, so nothing of the menu is left above it.
      EXPECT_EQ(rows.find_first_not_of(" \n"), rows.find("ONE MOMENT"));  // on a cleared screen
    } else {
      // Quit prints no message, so all 25 rows are blank after the clearing.
      EXPECT_EQ(rows, std::string(25, '\n'));
    }
  }
}

TEST(Rillpick, EscAtItsOwnButtonIsAnyKey) {
  Rig rig;
  // Each Esc closes one page just as a blank would, and Enter then takes the first item, which is
  // why pipelab follows.
  rig.script({Key(kEsc), Key(kEsc), Key(kEsc), Snapshot(), Key(kEnter)});
  const auto handover = run_main(rig);
  ASSERT_TRUE(handover.has_value());
  EXPECT_EQ(handover->to, "pipelab");
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 0);
  EXPECT_NE(rig.snapshot(0).row(2).find("DO YOU WANT TO"), std::string::npos);
}

TEST(Rillpick, BackFromATutorialTheMenuComesAtOnceOverTheScreen) {
  Rig rig;
  rig.machine().common.returning_from_tutorial = 1;
  rig.machine().screen.color(4, 1);  // whatever the tutorial left
  // Row 24 lies below the menu and its note, so neither prints over this word, and it can show
  // whether page 0 was cleared.
  rig.machine().screen.locate(24, 30);
  rig.machine().screen.print("left");
  // Puts marks on page 2 as well; without them the check for an empty page 2 could pass with no
  // clearing done.
  rig.machine().screen.copy_page(0, 2);
  // No keys for the title and introduction are scripted: Down must already reach the menu and move
  // to item 2, sievelab.
  rig.script({Snapshot(), Key(kDown), Key(kEnter)});
  const auto handover = run_main(rig);
  ASSERT_TRUE(handover.has_value());
  EXPECT_EQ(handover->to, "sievelab");
  const ScreenText menu = rig.snapshot(0);
  EXPECT_EQ(menu.text(4, 5, 27), "<Review Hydrostatic Forces>");
  EXPECT_EQ(menu.text(20, 2, 5), "Note:");
  EXPECT_EQ(menu.colours(21, 8)->fg, 15);
  EXPECT_EQ(menu.text(24, 30, 4), "left");  // not cleared first
  // Page 2 was cleared out of sight; page 0 is drawn on and shown.
  const platform::Page& hidden = rig.machine().screen.page(2);
  EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](std::uint8_t p) { return p == 0; }));
  EXPECT_EQ(rig.machine().screen.active_page(), 0);
  EXPECT_EQ(rig.machine().screen.visible_page(), 0);
  EXPECT_EQ(menu.row(5).find("WATER MOVEMENT"), std::string::npos);
  EXPECT_EQ(rig.machine().common.returning_from_tutorial, 1);  // passed on unchanged
}

TEST(Rillpick, QuitRunsTheProgramMenuEvenAfterATutorialReturned) {
  Rig rig;
  rig.machine().common.returning_from_tutorial = 1;
  // The flag skips the opening pages, so the pick comes first in the script. It has no say in
  // where Quit leads: the hand-over is the same unchained one as on a first start.
  rig.script(pick(4));
  const auto handover = run_main(rig);
  ASSERT_TRUE(handover.has_value());
  EXPECT_EQ(handover->to, "waypick");
  EXPECT_FALSE(handover->chained);
}

}  // namespace
}  // namespace rillpick
