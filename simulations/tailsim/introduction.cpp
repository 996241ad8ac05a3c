// tailsim's title page and the four pages about the preparation.
#include "simulations/tailsim/screens.h"

namespace tailsim {
namespace {

struct IntroductionPage {
  dialogs::BoxCoords box;
  const char* title;
  const char* text;
};

constexpr IntroductionPage kPages[] = {
    {{3, 3, 18, 37},
     " EXPERIMENTAL PREPARATION ",
     "The preparation is a normal human kidney.||||"
     "NOTE:||"
     "  FLOW DATA HAVE BEEN SCALED TO REFLECT WHAT HAPPENS IN THE WHOLE BODY (2 KIDNEYS)."},
    {{3, 3, 18, 37},
     " WE CAN CONTROL ",
     "Mean arterial pressure||"
     "Circulating ADH level||Circulating aldosterone level"},
    {{3, 3, 19, 37},
     " WE CAN MEASURE ",
     "Flow entering the distal nephron||"
     "Solute concentrations entering the"
     " distal nephron||"
     "Flow entering the medullary collecting duct||"
     "Solute concentrations entering the "
     "medullary collecting duct||"
     "Urine flow||"
     "Solute concentrations in urine"},
    {{3, 3, 19, 37},
     " ASSUMPTIONS ",
     "The whole kidney behaves as a "
     "single nephron.||"
     " Afferent and efferent arteriolar "
     "resistances are constant.||"
     "Plasma protein concentration is normal.||"
     "Reabsorption of sodium chloride regulated by aldosterone "
     "is accompanied by an equal and opposite secretion of potassium chloride."},
};

}  // namespace

void TailsimScreens::tailsim_show_introduction() {
  screen_.locate(6, 11);
  screen_.color(14, 1);
  screen_.print_line("THE DISTAL NEPHRON");
  screen_.print_line();
  screen_.color(15, 1);
  screen_.box(64, 24, 237, 64, 15);
  screen_.box(62, 22, 239, 66, 15);
  int row = 15;
  for (const char* line : {"A model for studying exchange", "in the distal tubule and", "collecting duct."}) {
    screen_.locate(row++, 7);
    screen_.print(line);
  }
  dialogs::wait_continue_click(machine_, 1);
  for (const IntroductionPage& page : kPages) {
    box_coords_ = page.box;
    dialogs::show_text_box(machine_, page.text, box_coords_, 0, page.title, dialogs::kSimulationBox);
    dialogs::wait_continue_click(machine_, 1);
  }
}

}  // namespace tailsim
