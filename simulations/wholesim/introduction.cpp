// wholesim's title page and the four pages about the preparation, and the
// notice shown where the model cannot predict.
#include "dialogs/pages.h"
#include "simulations/wholesim/screens.h"

namespace wholesim {

namespace {

constexpr dialogs::TitleText kTitle[] = {{6, 11, "THE TOTAL NEPHRON"}};
// One sentence is split over two entries, the first number going from 15 to 16 while the second
// stays at 7.
constexpr dialogs::TitleText kTitleLines[] = {{15, 7, "A model for studying exchange"}, {16, 7, "in the nephron."}};

// Adjacent literals join with nothing between them, so a space at a break must be written in one
// of the pieces, as in "urea " before "and osmolar". A comma dropped between a heading and its
// text would merge the two in the same way. The pages are passed on in the order of this array.
constexpr dialogs::Page kPages[] = {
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

// The span refers to the constant array itself, which lives as long as the program, so callers may
// keep it. show_introduction uses the same array, so an edit to a page reaches both.
std::span<const dialogs::Page> introduction_pages() { return kPages; }

void WholesimScreens::show_introduction() {
  dialogs::show_title_page(machine_, {kTitle, kTitleLines});
  dialogs::show_pages(machine_, kPages, dialogs::kTitlePlusTwoBox, box_coords_);
}

// show_comparison calls this in place of the two glomerular sides when
// glomerular_screen_predicted() is false. The screen is cleared first so that nothing of an
// earlier display stays around the box.
void WholesimScreens::show_model_limitation() {
  machine_.screen.cls();
  // The pieces form a single string, so each one carries its own trailing space. The box works
  // with box_coords_, the same member that show_introduction hands to its pages.
  dialogs::show_text_box(machine_,
                         "This model fails to give an accurate "
                         "prediction of "
                         "glomerular capillary "
                         "dynamics,  renal sodium excretion and renal potassium excretion "
                         "when tubuloglomerular feedback is present and ADH levels are not at "
                         "control levels.||"
                         "Therefore, these data will not be displayed.",
                         box_coords_, " MODEL LIMITATION ", dialogs::kTitlePlusTwoBox);
}

}  // namespace wholesim
