// earlysim's title page and its four pages about the preparation.
#include "simulations/earlysim/screens.h"

namespace earlysim {
namespace {

struct IntroductionPage {
  dialogs::BoxCoords box;
  const char* title;
  const char* text;
};

constexpr IntroductionPage kPages[] = {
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
     "Hydrostatic pressures in the proximal tubule and interstitium"},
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

void EarlysimScreens::earlysim_show_introduction() {
  platform::Screen& screen = machine_.screen;
  screen.color(14, 1);
  screen.locate(5, 12);
  screen.print("PROXIMAL TUBULAR");
  screen.locate(7, 14);
  screen.print("REABSORPTION");
  screen.color(15, 1);
  screen.box(64, 24, 237, 64, screen.foreground());
  screen.box(62, 22, 239, 66, screen.foreground());
  constexpr const char* kLines[] = {"A model for studying sodium", "bicarbonate, sodium chloride,",
                                    "and water reabsorption in the", "proximal tubule."};
  for (int i = 0; i < 4; ++i) {
    screen.locate(15 + i, 5);
    screen.print(kLines[i]);
  }
  dialogs::wait_continue_click(machine_, 1);

  for (const IntroductionPage& page : kPages) {
    box_coords_ = page.box;
    dialogs::show_text_box(machine_, page.text, box_coords_, 0, page.title, dialogs::kSimulationBox);
    if (page.box.top == 1) {
      // The oncotic-pressure symbol in the gap of "( )".
      screen.line(200, 73, 208, 73, screen.foreground());
      screen.line(202, 73, 202, 78, screen.foreground());
      screen.line(206, 73, 206, 78, screen.foreground());
    }
    dialogs::wait_continue_click(machine_, 1);
  }
}

}  // namespace earlysim
