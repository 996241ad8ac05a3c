#include "menus/salutor/salutor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/dialog_rig.h"

namespace salutor {
namespace {

using namespace dialog_rig;

// How a run of the start program ended: the hand-over it asked for, or none
// when the script ran out while it waited.
struct Outcome {
  std::optional<platform::HandOver> handover;
  bool input_ended = false;
};

Outcome run_main(Rig& rig) {
  Outcome outcome;
  Salutor program(rig.machine());
  try {
    program.main();
  } catch (const platform::HandOver& handover) {
    outcome.handover = handover;
  } catch (const platform::InputEnded&) {
    outcome.input_ended = true;
  }
  return outcome;
}

bool shows(const ScreenText& screen, const std::string& text) {
  return screen.rows(1, 25).find(text) != std::string::npos;
}

// The title, the two introduction pages and the three menu pages: six keys
// lead to the "Do you want to:" menu.
std::vector<Input> keys_to_choice_menu() { return std::vector<Input>(6, Key("a")); }

constexpr const char* kChoiceMenu =
    "\n\n\n\n"
    "    Do you want to:\n"
    "\n"
    "    1) Review 'Choosing Menu Options'\n"
    "\n"
    "    2) Practice choosing menu options\n"
    "\n"
    "    3) See Program Menu\n"
    "\n\n"
    "    CHOICE?\n"
    "\n\n\n\n\n\n\n\n\n\n\n";

void mark_screen(platform::Machine& machine) {
  machine.screen.locate(20, 1);
  machine.screen.print("MARK");
}

TEST(Salutor, TitleAndIntroductionPages) {
  Rig rig;
  rig.script({Snapshot(), Key("a"), Snapshot(), Key("a"), Snapshot(), Key("a"), Snapshot()});
  EXPECT_TRUE(run_main(rig).input_ended);
  ASSERT_EQ(rig.snapshot_count(), 4u);

  const ScreenText title = rig.snapshot(0);
  EXPECT_EQ(title.text(6, 7, 8), "CORVELLA");
  EXPECT_EQ(title.text(8, 11, 8), "TAVEMONT");
  EXPECT_EQ(title.colours(6, 7)->fg, 14);
  EXPECT_EQ(title.colours(8, 11)->fg, 14);
  EXPECT_EQ(title.text(23, 1, 40), "     (Press any key to continue)" + std::string(8, ' '));
  EXPECT_EQ(title.colours(23, 6)->fg, 15);
  for (const auto& [x, y] : {std::pair{32, 24}, {264, 144}, {30, 22}, {266, 146}, {150, 24}, {30, 100}}) {
    EXPECT_EQ(rig.snapshot(0).screen.point(x, y), 14) << x << "," << y;
  }
  EXPECT_EQ(rig.snapshot(0).screen.point(31, 23), 0);

  EXPECT_EQ(rig.snapshot(1).text(3, 15, 12), "INTRODUCTION");
  const char* introduction[] = {
      "Corvella - Tavemont is a series  ", "of programs designed to help you ", "learn about and test your        ",
      "concepts about how the kidney    ", "works.                           ", "                                 ",
      "The series contains 5 simulations", "and 1 tutorial exercise.         ", "                                 "};
  for (int r = 5; r <= 13; ++r) EXPECT_EQ(rig.snapshot(1).text(r, 5, 33), introduction[r - 5]) << r;

  // The continued page fits its box: its last line stands above the frame.
  const ScreenText continued = rig.snapshot(2);
  EXPECT_EQ(continued.text(3, 10, 21), " INTRODUCTION CONT'D ");
  EXPECT_EQ(continued.text(5, 5, 33), "You will work with these programs");
  EXPECT_EQ(continued.text(13, 5, 30), "The next pages show you how to");
  EXPECT_EQ(continued.text(14, 5, 20), "choose menu options.");
  EXPECT_EQ(continued.text(15, 5, 33), std::string(33, ' '));
  EXPECT_EQ(continued.text(23, 6, 27), "(Press any key to continue)");

  EXPECT_TRUE(shows(rig.snapshot(3), "Step 1 -- Select the option"));
}

TEST(Salutor, ChoiceMenuKeyDispatch) {
  struct Case {
    const char* name;
    std::string key;
    std::vector<Input> then;                // inputs after the key, before "3"
    std::vector<std::string> next_screens;  // what each snapshot after the key shows
  };
  const std::string menu = "Do you want to:";
  const std::vector<Case> cases = {
      {"a letter", "a", {}, {menu}},
      {"a capital letter", "Z", {}, {menu}},
      {"Enter", kEnter, {}, {menu}},
      {"Esc", kEsc, {}, {menu}},
      {"a blank", " ", {}, {menu}},
      {"Up", kUp, {}, {menu}},
      {"Down", kDown, {}, {menu}},
      {"Left", kLeft, {}, {menu}},
      {"Right", kRight, {}, {menu}},
      {"F1", kF1, {}, {menu}},
      {"0", "0", {}, {menu}},
      {"4", "4", {}, {menu}},
      {"9", "9", {}, {menu}},
      {"1: the three menu pages again",
       "1",
       {Snapshot(), Key("a"), Snapshot(), Key("a"), Snapshot(), Key("a")},
       {"Step 1 -- Select the option", "A selected option will", "Step 2 -- Choosing the option", menu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.script(keys_to_choice_menu());
    rig.backend().at_next_wait(mark_screen);
    rig.add(Key(c.key));
    rig.script(c.then);
    rig.add(Snapshot());
    rig.add(Key("3"));
    const Outcome outcome = run_main(rig);
    ASSERT_TRUE(outcome.handover.has_value());
    EXPECT_EQ(outcome.handover->to, "waypick");
    EXPECT_FALSE(outcome.handover->chained);
    ASSERT_EQ(rig.snapshot_count(), c.next_screens.size());
    for (std::size_t i = 0; i < c.next_screens.size(); ++i) {
      EXPECT_TRUE(shows(rig.snapshot(i), c.next_screens[i])) << i << "\n" << rig.snapshot(i).rows(1, 25);
      EXPECT_FALSE(shows(rig.snapshot(i), "INTRODUCTION")) << i;
      EXPECT_FALSE(shows(rig.snapshot(i), "MARK")) << "drawn on a cleared screen";
    }
    // The menu stands alone on its screen.
    EXPECT_EQ(rig.snapshot(c.next_screens.size() - 1).rows(1, 25), kChoiceMenu);
    // "3" is echoed after the prompt and nothing else changes.
    EXPECT_EQ(rig.text(14, 5, 10), "CHOICE?  3");
    EXPECT_EQ(rig.colours(14, 14)->fg, 15);
    EXPECT_FALSE(rig.script_left());
  }
}

TEST(Salutor, ItsWaitsTakeKeysOnlyNotClicks) {
  // A click on the title page or at "CHOICE?" answers neither.
  Rig rig;
  rig.script({Click(23, 10), Snapshot(), Key("a")});
  rig.script(std::vector<Input>(5, Key("a")));
  rig.script({Click(14, 5), Click(7, 5), Snapshot(), Key("3")});
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, "waypick");
  ASSERT_EQ(rig.snapshot_count(), 2u);
  EXPECT_EQ(rig.snapshot(0).text(6, 7, 8), "CORVELLA");
  EXPECT_EQ(rig.snapshot(1).rows(1, 25), kChoiceMenu);
  EXPECT_FALSE(rig.script_left());
}

TEST(Salutor, TwoStartsThePracticeAndItsEndHandsOver) {
  Rig rig;
  rig.script(keys_to_choice_menu());
  rig.script({Key("2"), Snapshot(), Key(kDown), Key(kDown), Key(kEnter), Snapshot(), Key("x"), Snapshot(), Key(kEnter),
              Snapshot(), Key("y")});
  // Option 5 straight from item 1.
  rig.script(std::vector<Input>(4, Key(kDown)));
  rig.add(Key(kEnter));
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, "waypick");
  EXPECT_FALSE(outcome.handover->chained);
  ASSERT_EQ(rig.snapshot_count(), 4u);

  const ScreenText picker = rig.snapshot(0);
  EXPECT_EQ(picker.text(2, 17, 7), "OPTIONS");
  EXPECT_EQ(picker.text(4, 5, 10), "<Option 1>");
  EXPECT_EQ(picker.colours(4, 5)->fg, 7);
  EXPECT_EQ(picker.text(6, 5, 10), " Option 2 ");
  EXPECT_EQ(picker.text(12, 5, 26), " Continue to Program Menu ");
  EXPECT_FALSE(shows(picker, "CHOICE?"));

  const ScreenText chosen = rig.snapshot(1);
  EXPECT_EQ(chosen.rows(1, 25), "\n\n\n\n    You have chosen Option  3\n" + std::string(17, '\n') +
                                    "      (Press any key to continue)\n\n\n");
  // The practice menu comes back with its first item selected.
  EXPECT_EQ(rig.snapshot(2).text(4, 5, 10), "<Option 1>");
  EXPECT_EQ(rig.snapshot(2).text(8, 5, 10), " Option 3 ");
  EXPECT_EQ(rig.snapshot(3).text(5, 5, 25), "You have chosen Option  1");
  EXPECT_FALSE(rig.script_left());
}

TEST(Salutor, WaitAnyKeyDropsAKeyTypedAhead) {
  // At the title two keys arrive at once: the first answers it, the second
  // is dropped by the first introduction page, which waits for a new key.
  Rig rig;
  rig.backend().at_next_wait([](platform::Machine& machine) {
    machine.keyboard.push("a");
    machine.keyboard.push("b");
  });
  rig.script({Key("c"), Key("d"), Key("e"), Key("f"), Snapshot(), Key("g"), Snapshot()});
  EXPECT_TRUE(run_main(rig).input_ended);
  ASSERT_EQ(rig.snapshot_count(), 2u);
  EXPECT_TRUE(shows(rig.snapshot(0), "Step 2 -- Choosing the option"));
  EXPECT_TRUE(shows(rig.snapshot(1), "Do you want to:"));

  // Called alone, with a key already waiting and one more to come.
  Rig alone;
  Salutor program(alone.machine());
  alone.machine().keyboard.push("q");
  alone.script({Snapshot(), Key("k")});
  program.wait_any_key();
  EXPECT_FALSE(alone.script_left());
  EXPECT_TRUE(alone.machine().keyboard.empty());
  EXPECT_EQ(alone.snapshot(0).text(23, 6, 27), "(Press any key to continue)");
  EXPECT_EQ(alone.now().rows(1, 25), std::string(25, '\n'));
}

TEST(Salutor, PracticeWaitTakesAKeyTypedAhead) {
  // Enter and a second key arrive together at the practice menu: Enter
  // chooses Option 1 and the second key answers its page at once, so the
  // scripted keys all go to the practice menu that follows.
  Rig rig;
  Salutor program(rig.machine());
  rig.backend().at_next_wait([](platform::Machine& machine) {
    machine.keyboard.push(kEnter);
    machine.keyboard.push("q");
  });
  rig.script({Key(kDown), Key(kDown), Key(kDown), Key(kDown), Key(kEnter)});
  float chosen = 0;
  Picker kind{9};
  program.practice_menu_options(chosen, kind);
  EXPECT_EQ(chosen, 5);
  EXPECT_EQ(kind, Picker::kPracticeMenu);
  EXPECT_FALSE(rig.script_left());
}

TEST(Salutor, AMissingProgramMenuEndsWithThePlatformsError) {
  Rig rig;
  rig.backend().set_missing("waypick", true);
  rig.script(keys_to_choice_menu());
  rig.add(Key("3"));
  Salutor program(rig.machine());
  try {
    program.main();
    ADD_FAILURE() << "main returned";
  } catch (const platform::RunError& error) {
    EXPECT_EQ(error.number, 53);
  }
  EXPECT_EQ(rig.text(14, 5, 10), "CHOICE?  3");
}

}  // namespace
}  // namespace salutor
