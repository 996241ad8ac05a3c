// earlysim's title page and its four pages about the preparation.
#include "simulations/earlysim/screens.h"

namespace earlysim {
namespace {

// The numbers are the row and starting column of each line. Columns 12 and 14 give the 16 and 12
// characters a common middle (12 + 8 = 14 + 6 = 20), so a reworded line needs a new column.
constexpr dialogs::TitleText kTitle[] = {{5, 12, "PROXIMAL TUBULAR"}, {7, 14, "REABSORPTION"}};
constexpr dialogs::TitleText kTitleLines[] = {{15, 5, "A model for studying sodium"},
                                              {16, 5, "bicarbonate, sodium chloride,"},
                                              {17, 5, "and water reabsorption in the"},
                                              {18, 5, "proximal tubule."}};

// The oncotic-pressure symbol in the gap of "( )".
void oncotic_symbol(platform::Screen& screen) {
  // A bar with two legs hanging from it forms the Greek letter pi. The pixel positions are fixed,
  // so changing that page's box, or the wording or breaks ahead of the gap, would leave the symbol
  // out of place.
  screen.line(200, 73, 208, 73, screen.foreground());
  screen.line(202, 73, 202, 78, screen.foreground());
  screen.line(206, 73, 206, 78, screen.foreground());
}

// In the text "|" breaks the line, so "||" leaves a blank one. Adjacent literals join with nothing
// between them, hence the leading space in " out of". Only the page with the "( )" gap supplies a
// drawing function.
constexpr dialogs::Page kPages[] = {
    {{3, 3, 18, 37},
     " EXPERIMENTAL PREPARATION ",
     "The preparation is a normal, human kidney.||||"
     "NOTE:||"
     "  FLOW DATA HAVE BEEN SCALED TO REFLECT WHAT HAPPENS IN THE WHOLE BODY (2 KIDNEYS)."},
    {{3, 3, 18, 37},
     " WE CAN CONTROL ",
     "Mean perfusion (arterial) pressure||"
     "Afferent arteriolar resistance||"
     "Efferent arteriolar resistance||"
     "            and||The rate at which sodium moves"
     " out of the tubular lumen and hydrogen moves in during bicarbonate reabsorption"
     "|('Na-H exchange')."},
    {{1, 2, 22, 38},
     " WE CAN MEASURE ",
     "Renal plasma flow||"
     "Glomerular filtration rate||"
     "Flow entering the peritubular capillaries||"
     "The oncotic pressure ( ) in the peritubular capillaries||"
     "Fluid reabsorption in the proximal tubule||"
     "The concentrations of bicarbonate and chloride within the proximal tubule||"
     "Hydrostatic pressures in the proximal tubule and interstitium",
     oncotic_symbol},
    {{3, 3, 18, 37},
     " ASSUMPTIONS ",
     "The whole kidney behaves as a single nephron||"
     "Hematocrit is 45%||"
     "Plasma protein concentration is normal||"
     "Water reabsorption is coupled primarily to NaHCO3 and NaCl"
     " reabsorption||"
     "We are ignoring reabsorption of other solutes (e.g., glucose)."},
};

}  // namespace

// The span views the static array that show_introduction also displays, so it stays valid after
// the call.
std::span<const dialogs::Page> introduction_pages() { return kPages; }

void EarlysimScreens::show_introduction() {
  dialogs::show_title_page(machine_, {kTitle, kTitleLines});
  dialogs::show_pages(machine_, kPages, dialogs::kTitlePlusTwoBox, box_coords_);
}

}  // namespace earlysim
