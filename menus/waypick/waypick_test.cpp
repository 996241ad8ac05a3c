/*
 * Runs the menu against a headless rig with scripted input, then checks the screen, the program
 * started or the error raised. Steps are queued before the program starts and are used up in order
 * while it waits, so the place of a snapshot or a disk change in the queue decides what the
 * program has done by then. Most tests call main directly through run_main; the last goes through
 * the host, so that one program can really follow another.
 */
#include "menus/waypick/waypick.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "suite/run_names.h"
#include "tests/support/dialog_rig.h"

namespace waypick {
namespace {

using namespace dialog_rig;

// main has no normal way out, so a run is told by which member is filled: handover when control
// left for another program or the suite ended, error when a RunError got through the retry.
struct Outcome {
  std::optional<platform::HandOver> handover;
  std::optional<platform::RunError> error;
};

Outcome run_main(Rig& rig) {
  Outcome outcome;
  Waypick program(rig.machine());
  try {
    program.main();
  } catch (const platform::HandOver& handover) {
    outcome.handover = handover;
  } catch (const platform::RunError& error) {
    outcome.error = error;
  }
  return outcome;
}

// Down to menu item k, then Enter.
std::vector<Input> choose(int item) {
  // The menu opens on item 1, so item 4 takes three Downs and item 1 none. The item must be at
  // least 1, since the count becomes an unsigned size.
  std::vector<Input> keys(item - 1, Key(kDown));
  keys.push_back(Key(kEnter));
  return keys;
}

// Queues the change as a script step, which the backend runs just before it hands out the step
// after it. The name is captured by value because the action runs after this function has
// returned; the backend is held by reference, so the rig must outlive the script.
void set_present_at_next_wait(Rig& rig, std::string name) {
  rig.backend().at_next_wait(
      [&backend = rig.backend(), name](platform::Machine&) { backend.set_missing(name, false); });
}

TEST(Waypick, MenuListsTheSevenItems) {
  Rig rig;
  rig.script({Snapshot(), Key(kEnter)});
  run_main(rig);
  const ScreenText menu = rig.snapshot(0);
  EXPECT_EQ(menu.text(2, 13, 15), "PROGRAM OPTIONS");
  // The brackets mark the current item and take a column of their own, so this text starts at
  // column 5 and the others at 6.
  EXPECT_EQ(menu.text(4, 5, 30), "<Water Movement in the Kidney>");
  for (int k = 2; k <= 7; ++k) {
    // Items stand two rows apart: item 2 on row 6, item 7 on row 16.
    EXPECT_EQ(menu.text(2 * k + 2, 6, static_cast<int>(kMenuItems[k - 1].size())), kMenuItems[k - 1]);
  }
  for (int r = 17; r <= 21; ++r) EXPECT_EQ(menu.text(r, 3, 36), std::string(36, ' ')) << r;
}

TEST(Waypick, EachItemRunsItsProgramPlainlyOnACleanScreen) {
  // Spelled out as well as compared with the suite's list, so that a change of order in that list
  // fails here.
  const char* expected[] = {"rillpick", "tuftsim", "earlysim", "tailsim", "wholesim", "bufsim"};
  for (int item = 1; item <= 6; ++item) {
    SCOPED_TRACE(item);
    Rig rig;
    rig.script(choose(item));
    const Outcome outcome = run_main(rig);
    ASSERT_TRUE(outcome.handover.has_value());
    EXPECT_EQ(outcome.handover->to, expected[item - 1]);
    EXPECT_EQ(outcome.handover->to, suite::program_run_names[item - 1]);
    EXPECT_FALSE(outcome.handover->chained);
    EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
  }
}

TEST(Waypick, QuitEndsTheSuiteWithoutStartingAProgram) {
  Rig rig;
  rig.script(choose(7));
  const Outcome outcome = run_main(rig);
  // Quit leaves main as a handover too, before any run name is looked up.
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, "");
  EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
}

TEST(Waypick, DiskPromptText) {
  EXPECT_EQ(disk_prompt(6, "A"),
            "The Acid-Base Balance program is on Corvella - Tavemont -  Disk 3.||"
            "Please put Disk 3 in drive A: and press any key to continue.");
  EXPECT_EQ(disk_prompt(4, "C"),
            "The Distal Nephron program is on Corvella - Tavemont -  Disk 2.||"
            "Please put Disk 2 in drive C: and press any key to continue.");
  // The remaining checks cover only the start of the text: item 5 brings its own article, items 1
  // and 3 have it added.
  EXPECT_EQ(disk_prompt(5, "B").substr(0, 26), "The Total Nephron program ");
  EXPECT_EQ(disk_prompt(1, "D").substr(0, 38), "The Water Movement in the Kidney progr");
  EXPECT_EQ(disk_prompt(3, "A").substr(0, 34), "The Proximal Tubular Reabsorption ");
}

TEST(Waypick, DiskPromptBoxForAMissingProgram) {
  struct Case {
    int item;
    int drive;                      // the default drive when the run fails
    std::vector<std::string> rows;  // text rows 5 to 10 of the box, 31 columns from column 5
  };
  // The cases cover all three disks and drives A to D. Rows break between words at 31 columns: in
  // item 4 "on Corvella - Tavemont -  Disk" takes 30, so "2." moves down. The empty row comes from
  // the "||" in the prompt.
  const std::vector<Case> cases = {
      {1,
       0,
       {"The Water Movement in the", "Kidney program is on Corvella -", "Tavemont -  Disk 1.", "",
        "Please put Disk 1 in drive A:", "and press any key to continue."}},
      {4,
       2,
       {"The Distal Nephron program is", "on Corvella - Tavemont -  Disk", "2.", "",
        "Please put Disk 2 in drive C:", "and press any key to continue."}},
      {6,
       1,
       {"The Acid-Base Balance program", "is on Corvella - Tavemont -", "Disk 3.", "",
        "Please put Disk 3 in drive B:", "and press any key to continue."}},
      {2,
       3,
       {"The Glomerular Capillary", "Dynamics program is on Corvella", "- Tavemont -  Disk 2.", "",
        "Please put Disk 2 in drive D:", "and press any key to continue."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string name(suite::program_run_names[c.item - 1]);
    Rig rig;
    rig.backend().set_missing(name, true);
    // The drive in force when the run fails counts, not the one at start.
    rig.backend().at_next_wait(
        [&backend = rig.backend(), drive = c.drive](platform::Machine&) { backend.set_default_drive(drive); });
    // The order matters: the drive changes while the menu waits, the snapshot shows the prompt
    // with the program still missing, and the program appears before "x" answers.
    rig.script(choose(c.item));
    rig.add(Snapshot());
    set_present_at_next_wait(rig, name);
    rig.add(Key("x"));
    const Outcome outcome = run_main(rig);
    ASSERT_TRUE(outcome.handover.has_value());
    EXPECT_EQ(outcome.handover->to, name);

    const ScreenText box = rig.snapshot(0);
    EXPECT_EQ(box.text(3, 16, 5), "ERROR");
    EXPECT_EQ(box.colours(3, 16)->fg, 14);
    for (int r = 0; r < 6; ++r) {
      std::string expected = c.rows[r];
      // Screen text comes back at the full width asked for, so shorter rows are padded to match.
      expected.resize(31, ' ');
      EXPECT_EQ(box.text(5 + r, 5, 31), expected) << "row " << 5 + r;
    }
    for (int r = 11; r <= 14; ++r) EXPECT_EQ(box.text(r, 5, 31), std::string(31, ' ')) << r;
    // The menu was cleared away before the box was drawn.
    EXPECT_EQ(box.rows(17, 25), std::string(9, '\n'));
  }
}

TEST(Waypick, RetryAfterTheDiskPromptSucceeds) {
  Rig rig;
  rig.backend().set_missing("bufsim", true);
  rig.script(choose(6));
  // Without this step the second attempt would fail as well and the run would end in an error.
  set_present_at_next_wait(rig, "bufsim");
  rig.add(Key("x"));
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, "bufsim");
  EXPECT_FALSE(outcome.handover->chained);
  EXPECT_EQ(rig.now().rows(1, 25), std::string(25, '\n'));
}

TEST(Waypick, SecondFailureEndsWithThePlatformsError) {
  Rig rig;
  rig.backend().set_missing("tailsim", true);
  rig.script(choose(4));
  // Nothing makes the program present, so this key leads to a second failure, which
  // disk_prompt_handler turns down.
  rig.add(Key("x"));
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->number, 53);
  EXPECT_FALSE(outcome.handover.has_value());
  // An empty script shows that the prompt was reached and took its key before the error came out.
  EXPECT_FALSE(rig.script_left());
}

TEST(Waypick, TheDiskPromptTakesAKeyNotAClick) {
  Rig rig;
  rig.backend().set_missing("tuftsim", true);
  rig.script(choose(2));
  // If the click answered the prompt, the retry would come while the program is still missing, and
  // the run would end in an error instead of a handover.
  rig.add(Click(10, 10));
  rig.add(Snapshot());
  set_present_at_next_wait(rig, "tuftsim");
  rig.add(Key("x"));
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.handover.has_value());
  EXPECT_EQ(outcome.handover->to, "tuftsim");
  ASSERT_EQ(rig.snapshot_count(), 1u);
  EXPECT_EQ(rig.snapshot(0).text(3, 16, 5), "ERROR");
  EXPECT_FALSE(rig.script_left());
}

TEST(Waypick, KeyTypedBeforeThePromptIsDropped) {
  // Enter and a second key arrive together at the menu. The second key is
  // dropped, so the prompt takes the scripted key; were it the answer, the
  // second failure would come with the scripted key still unread.
  Rig rig;
  rig.backend().set_missing("earlysim", true);
  // Two Downs reach item 3, "earlysim"; its Enter comes from the action below.
  rig.script({Key(kDown), Key(kDown)});
  // The backend hands out a scripted key only when the buffer is empty, so two keys can be pending
  // together only if they are pushed directly.
  rig.backend().at_next_wait([](platform::Machine& machine) {
    machine.keyboard.push(kEnter);
    machine.keyboard.push("q");
  });
  rig.add(Key("x"));
  const Outcome outcome = run_main(rig);
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.error->number, 53);
  EXPECT_FALSE(rig.script_left());
  EXPECT_TRUE(rig.machine().keyboard.empty());
}

// A stand-in for a simulation: it goes straight back to the program menu.
class Returner : public platform::Program {
 public:
  explicit Returner(platform::Machine& machine) : machine_(machine) {}
  // Hands over without asking for input, so it uses no script step between two menu visits.
  void main() override { machine_.run_program(suite::kWaypick); }

 private:
  platform::Machine& machine_;
};

TEST(Waypick, EveryVisitGetsAFreshRetry) {
  // Through the host, as the suite runs: tuftsim is missing at both visits,
  // appears after each disk prompt, and each visit may retry once.
  Rig rig;
  const platform::ProgramTable table = {
      {"waypick", platform::make_program<Waypick>},
      {"tuftsim", platform::make_program<Returner>},
  };
  platform::HeadlessBackend& backend = rig.backend();
  backend.set_missing("tuftsim", true);
  rig.script(choose(2));
  rig.add(Snapshot());
  set_present_at_next_wait(rig, "tuftsim");
  rig.add(Key("x"));
  // Stands after the key that starts the retry, so the program goes missing again only when the
  // second menu waits.
  backend.at_next_wait([&backend](platform::Machine&) { backend.set_missing("tuftsim", true); });
  rig.script(choose(2));
  rig.add(Snapshot());
  set_present_at_next_wait(rig, "tuftsim");
  rig.add(Key("x"));
  // The third menu visit needs its own keys, as only Quit ends this run.
  rig.script(choose(7));
  platform::SuiteEnd end;
  EXPECT_EQ(platform::run_suite(rig.machine(), backend, table, "waypick", &end), 0);
  EXPECT_EQ(end.reason, "suite ended");
  ASSERT_EQ(rig.snapshot_count(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(rig.snapshot(i).text(5, 5, 24), "The Glomerular Capillary") << i;
  }
  // Only starts that succeed are recorded: "tuftsim" is tried four times but appears twice as a
  // target, and Quit adds no entry.
  const std::vector<platform::HandoverRecord> expected = {
      {"waypick", "tuftsim", false},
      {"tuftsim", "waypick", false},
      {"waypick", "tuftsim", false},
      {"tuftsim", "waypick", false},
  };
  EXPECT_EQ(backend.handovers(), expected);
  EXPECT_FALSE(rig.script_left());
}

}  // namespace
}  // namespace waypick
