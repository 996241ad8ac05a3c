/*
 * Runs the menu and turns the chosen item into a program start. A start that works leaves main by
 * an exception, platform::HandOver, which the loop does not catch; a start that fails throws
 * RunError, which main gives to disk_prompt_handler to decide between another try and a rethrow.
 * The two share choice_ and retry_count_, which main sets before its first attempt.
 */
#include "menus/waypick/waypick.h"

#include "menus/waypick/picker_presets.h"
#include "suite/run_names.h"

namespace waypick {

namespace {

constexpr int kFileNotFound = 53;
constexpr int kDosInterrupt = 0x21;
constexpr std::uint16_t kCurrentDrive = 0x1900;  // AH = 19h

// The distribution: disk 1 the water-movement menu, disk 3 the acid-base
// simulation, disk 2 the four nephron simulations.
std::string_view disk_number_of(int item) {
  if (item == 1) return "1";
  if (item == 6) return "3";
  return "2";
}

}  // namespace

std::string disk_prompt(int item, std::string_view drive_letter) {
  const std::string_view disk = disk_number_of(item);
  std::string text;
  // "The Distal Nephron" and "The Total Nephron" carry their own "The ".
  if (item != 4 && item != 5) text = "The ";
  text += kMenuItems[item - 1];
  text += " program is on Corvella - Tavemont -  Disk ";
  text += disk;
  text += ".||Please put Disk ";
  text += disk;
  text += " in drive ";
  text += drive_letter;
  text += ": and press any key to continue.";
  return text;
}

Waypick::Waypick(platform::Machine& machine) : machine_(machine) {}

bool Waypick::disk_prompt_handler(const platform::RunError& error) {
  if (error.number != kFileNotFound) return false;
  registers_ = {};
  registers_.ax = kCurrentDrive;
  machine_.call_interrupt(kDosInterrupt, registers_);
  // DOS returns the drive in AL with 0 for A, so AH is masked off: AL = 2 gives "C".
  drive_letter_ = std::string(1, static_cast<char>('A' + (registers_.ax & 0xFF)));
  retry_count_ += 1;
  // The first missing file makes the count 1 and goes on to the prompt; the second makes it 2, and
  // main rethrows.
  if (retry_count_ > 1) return false;
  const int item = static_cast<int>(choice_);
  disk_number_ = std::string(disk_number_of(item));
  disk_prompt_text_ = disk_prompt(item, drive_letter_);
  box_coords_ = {3, 3, 15, 35};
  dialogs::show_text_box(machine_, disk_prompt_text_, box_coords_, "ERROR", dialogs::kCentredTitleBox);
  machine_.inkey();  // a key typed before the prompt was shown does not answer it
  machine_.wait_key();
  machine_.screen.cls();
  return true;
}

void Waypick::main() {
  machine_.toolkit.init_menus();
  machine_.toolkit.init_windows();
  for (std::size_t k = 0; k < suite::program_run_names.size(); ++k) {
    // Shifted by one so that the item number is the index. The slots end at 6, so the suite's list
    // may hold at most six names.
    program_run_names_[k + 1] = std::string(suite::program_run_names[k]);
  }
  machine_.screen.set_mode(platform::ScreenMode::kSixteenColour);
  machine_.screen.cls();
  for (int k = 1; k <= kQuitItem; ++k) item_text_[k] = std::string(kMenuItems[k - 1]);
  dialogs::choose_option(machine_, choice_, Picker::kProgramOptions, kPickers, item_text_);
  machine_.screen.cls();
  const int item = static_cast<int>(choice_);
  // This call must not return: item 7 has no slot in program_run_names_.
  if (item == kQuitItem) machine_.end_suite();
  retry_count_ = 0;
  for (;;) {
    try {
      machine_.run_program(program_run_names_[item]);
    } catch (const platform::RunError& error) {
      if (!disk_prompt_handler(error)) throw;
    }
  }
}

}  // namespace waypick
