// The program menu: lists the water-movement menu and the five simulations,
// starts the chosen one by its run name, and when that program is missing
// asks for its disk and tries once more.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace waypick {

inline constexpr int kQuitItem = 7;

// The menu texts, items 1 to 7.
inline constexpr std::array<std::string_view, 7> kMenuItems = {"Water Movement in the Kidney",
                                                               "Glomerular Capillary Dynamics",
                                                               "Proximal Tubular Reabsorption",
                                                               "The Distal Nephron",
                                                               "The Total Nephron",
                                                               "Acid-Base Balance",
                                                               "Quit"};

// The disk prompt for a menu item (1 to 6) and a drive letter.
std::string disk_prompt(int item, std::string_view drive_letter);

class Waypick : public platform::Program {
 public:
  explicit Waypick(platform::Machine& machine);
  void main() override;  // waypick_main

 private:
  // Returns false when trapping goes off and the error must reach the host.
  bool disk_prompt_handler(const platform::RunError& error);

  platform::Machine& machine_;
  std::array<std::string, 7> program_run_names_{};  // 1-based, index 0 unused
  dialogs::ItemTexts item_text_{};
  float choice_ = 0;
  float retry_count_ = 0;
  std::string drive_letter_;
  std::string disk_number_;
  // Only this program reads it, so it is an ordinary member here rather than
  // part of the water-movement family's common block.
  std::string disk_prompt_text_;
  platform::Registers registers_{};
  dialogs::BoxCoords box_coords_{};
};

}  // namespace waypick
