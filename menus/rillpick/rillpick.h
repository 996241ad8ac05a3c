// The water-movement menu: a title page and two introduction pages, then the
// three tutorials of the water-movement exercise and "Quit". The tutorials
// come back here by a chained run with returning_from_tutorial set, and then
// the menu is shown at once.
#pragma once

#include <array>
#include <string_view>

#include "platform/machine.h"
#include "platform/program.h"
#include "tutorials/common/page_kit.h"

namespace rillpick {

// The menu items, 1 to 4.
inline constexpr std::array<std::string_view, 4> kMenuItems = {"Review Hydrostatic Forces", "Review Osmotic Forces",
                                                               "Review How These Forces Interact", "Quit"};

// The introduction pages, as they are shown in their box (3,3)-(18,37).
inline constexpr dialogs::BoxCoords kIntroductionBox{3, 3, 18, 37};
inline constexpr std::string_view kIntroductionTitle = " INTRODUCTION ";
inline constexpr std::string_view kIntroductionContinuedTitle = " INTRODUCTION CONT'D ";
extern const std::string_view kIntroduction;
extern const std::string_view kIntroductionContinued;

class Rillpick : public platform::Program {
 public:
  explicit Rillpick(platform::Machine& machine);
  void main() override;  // rillpick_main

 private:
  void title_page();
  void introduction();
  void menu_note();

  platform::Machine& machine_;
  tutorials::PageKit kit_;
  float choice_ = 0;
};

}  // namespace rillpick
