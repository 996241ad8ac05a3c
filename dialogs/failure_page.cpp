// The page that a failed model run shows, shared by the nephron simulations.
#include <span>
#include <string_view>

#include "dialogs/dialogs.h"
#include "platform/numbers.h"

namespace dialogs {
namespace {

// One line per row from row 3; an empty line is a blank row.
constexpr std::string_view kPage1[] = {"I'm having trouble calculating",  "", "pressures and flows consistent", "",
                                       "with your values. -- Perhaps if", "", "you chose slightly different ",  "",
                                       "values, I could try again."};
// The empty first entry moves the text down, so this page's words start on row 4 rather than row
// 3.
constexpr std::string_view kPage2[] = {"", "Not enough flow is entering", "", "the proximal tubule to supply",
                                       "", "reabsorptive mechanisms.",    "", "So -- Reabsorption has stopped!",
                                       ""};
// The order matters beyond this page: code 6 shows the first seven entries, so a line added or
// removed before the advice changes that page too.
constexpr std::string_view kPage3[] = {
    "All of the filtered sodium",    "has been reabsorbed before",   "the collecting duct.", "",
    "Reabsorptive mechanisms in",    "the collecting duct will not", "function properly.",   "",
    "Try a lower aldosterone level."};
constexpr std::string_view kPage4[] = {"The nephron is no longer", "producing urine."};
constexpr std::string_view kPage5[] = {"The lack of water reabsorption",   "resulting from the low ADH level",
                                       "has led to solute concentrations", "incompatible with normal",
                                       "reabsorptive mechanisms in the",   "collecting duct."};

// The spans point into the constant arrays above, which live as long as the program, so the caller
// may keep them without copying.
std::span<const std::string_view> failure_page(int code) {
  switch (code) {
    case 1: return kPage1;
    case 2: return kPage2;
    case 3: return kPage3;
    case 4: return kPage4;
    case 5: return kPage5;
    // Ends after "function properly." and so leaves out the blank row and the aldosterone advice.
    case 6: return std::span<const std::string_view>(kPage3).first(7);
    default: return {};
  }
}

}  // namespace

// Rounding is half to even, so 2.4 and 2.5 both show page 2 while 3.5 shows page 4.
void show_failure_page(platform::Machine& machine, float failure_code) {
  platform::Screen& screen = machine.screen;
  screen.cls();
  screen.locate(3, 1);
  int row = 3;
  // Nine lines, the longest page, fill rows 3 to 11, which end at pixel row 87, above the inner
  // frame's bottom edge at 104.
  for (std::string_view line : failure_page(platform::round_half_even(failure_code))) {
    screen.locate(row++, 6);
    screen.print(line);
  }
  screen.box(8, 4, 308, 106, screen.foreground());
  screen.box(10, 6, 306, 104, screen.foreground());
  wait_continue_click(machine, 1);
}

}  // namespace dialogs
