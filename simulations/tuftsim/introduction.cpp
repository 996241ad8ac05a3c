// tuftsim's title page and the four pages about the preparation.
#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim {
namespace {

struct IntroductionPage {
  dialogs::BoxCoords box;
  const char* title;
  const char* text;
};

constexpr IntroductionPage kPages[] = {
    {{3, 3, 18, 37},
     "EXPERIMENTAL PREPARATION",
     "The preparation is a normal human kidney.||||"
     "NOTE:||"
     "   FLOW DATA HAVE BEEN SCALED TO REFLECT WHAT HAPPENS IN THE WHOLE BODY (2 KIDNEYS)."},
    {{3, 3, 18, 37},
     " WE CAN CONTROL ",
     "Mean perfusion (arterial) pressure||"
     "Afferent arteriolar resistance||"
     "Efferent arteriolar resistance||"
     "           and||"
     "The filtration characteristics of "
     "the glomerular capillary membrane "
     "(ie, the filtration coefficient)"},
    {{1, 2, 22, 38},
     " WE CAN MEASURE ",
     "Renal plasma flow||"
     "Filtration (flow) from the glomerular "
     "capillary into Bowman's Space||"
     "Flow entering the efferent arteriole||"
     "Glomerular capillary hydrostatic pressure||"
     "Glomerular capillary oncotic pressure ( )||"
     "Peritubular capillary hydrostatic pressure|"
     "               and|Hydrostatic pressure in Bowman's Space"},
    {{3, 3, 18, 37},
     " ASSUMPTIONS ",
     "The whole kidney behaves as a"
     " single nephron.||"
     "Hydrostatic pressure is constant"
     " within the glomerular capillary.||"
     "Hematocrit is 45%||"
     "Plasma protein concentration"
     " is normal."},
};

constexpr int kMeasurePage = 2;

}  // namespace

void Tuftsim::tuftsim_show_introduction() {
  platform::Screen& screen = machine_.screen;
  screen.color(14, 1);
  screen.locate(5, 10);
  screen.print_line("GLOMERULAR CAPILLARY");
  screen.print_line();
  screen.locate(7, 16);
  screen.print("DYNAMICS");
  screen.color(15, 1);
  screen.box(64, 24, 237, 64, 15);
  screen.box(62, 22, 239, 66, 15);
  screen.locate(15, 7);
  screen.print("A model for studying fluid");
  screen.locate(16, 7);
  screen.print("filtration in the nephron.");
  dialogs::wait_continue_click(machine_, 1);

  for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i) {
    const IntroductionPage& page = kPages[i];
    box_coords_ = page.box;
    dialogs::show_text_box(machine_, page.text, box_coords_, 0, page.title, dialogs::kPlainBox);
    if (i == kMeasurePage) {
      // The pi of the oncotic pressure, between the parentheses.
      screen.line(104, 121, 112, 121, 15);
      screen.line(106, 121, 106, 126, 15);
      screen.line(110, 121, 110, 126, 15);
    }
    dialogs::wait_continue_click(machine_, 1);
  }
}

}  // namespace tuftsim
