// wholesim's title page and the four pages about the preparation, and the
// notice shown where the model cannot predict.
#include "simulations/wholesim/screens.h"

namespace wholesim {

namespace {

struct IntroductionPage {
  dialogs::BoxCoords box;
  const char* title;
  const char* text;
};

constexpr IntroductionPage kPages[] = {
    {{3, 3, 18, 37},
     " EXPERIMENTAL PREPARATION ",
     "The preparation is a normal human kidney.|||||"
     "NOTE:||"
     "  FLOW DATA HAVE BEEN SCALED"
     " TO REFLECT WHAT HAPPENS IN"
     " THE WHOLE BODY (2 KIDNEYS)."},
    {{3, 3, 18, 37},
     " WE CAN CONTROL ",
     "Mean arterial pressure||"
     "Circulating aldosterone level||"
     "Circulating ADH level||"
     "Renal nerve activity||"
     "Plasma renin activity"},
    {{1, 3, 20, 37},
     " WE CAN MEASURE ",
     "Renal plasma flow||"
     "Plasma sodium, potassium, urea "
     "and osmolar concentrations||"
     "Urine flow||"
     "Urine sodium, potassium, urea "
     "and osmolar concentrations||"
     "Pressures and flows in the "
     "glomerular capillary||"
     "Transport variables in the "
     "proximal tubule, distal"
     " cortical nephron, and "
     "medullary collecting duct"},
    {{3, 3, 20, 37},
     " ASSUMPTIONS ",
     "The whole kidney behaves as a"
     " single nephron.||"
     "The nephron exhibits tubulo-"
     " glomerular feedback --|i.e., it autoregulates||"
     "Plasma protein concentration"
     " is normal.||"
     "Reabsorption of sodium chloride regulated by aldosterone "
     "is accompanied by an equal and opposite secretion of potassium chloride."},
};

}  // namespace

void WholesimScreens::wholesim_show_introduction() {
  platform::Screen& screen = machine_.screen;
  screen.color(14, 1);
  screen.locate(6, 11);
  screen.print("THE TOTAL NEPHRON");
  screen.color(15, 1);
  screen.box(64, 24, 237, 64, screen.foreground());
  screen.box(62, 22, 239, 66, screen.foreground());
  screen.locate(15, 7);
  screen.print("A model for studying exchange");
  screen.locate(16, 7);
  screen.print("in the nephron.");
  dialogs::wait_continue_click(machine_, 1);

  for (const IntroductionPage& page : kPages) {
    box_coords_ = page.box;
    dialogs::show_text_box(machine_, page.text, box_coords_, 0, page.title, dialogs::kSimulationBox);
    dialogs::wait_continue_click(machine_, 1);
  }
}

void WholesimScreens::show_model_limitation() {
  machine_.screen.cls();
  dialogs::show_text_box(machine_,
                         "This model fails to give an accurate "
                         "prediction of "
                         "glomerular capillary "
                         "dynamics,  renal sodium excretion and renal potassium excretion "
                         "when tubuloglomerular feedback is present and ADH levels are not at "
                         "control levels.||"
                         "Therefore, these data will not be displayed.",
                         box_coords_, 0, " MODEL LIMITATION ", dialogs::kSimulationBox);
}

}  // namespace wholesim
