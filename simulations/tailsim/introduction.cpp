// tailsim's title page and the four pages about the preparation.
#include "dialogs/pages.h"
#include "simulations/tailsim/screens.h"

namespace tailsim {
namespace {

// The title and its three lines are kept apart because the title page takes them as two separate
// lists.
constexpr dialogs::TitleText kTitle[] = {{6, 11, "THE DISTAL NEPHRON"}};
constexpr dialogs::TitleText kTitleLines[] = {
    {15, 7, "A model for studying exchange"}, {16, 7, "in the distal tubule and"}, {17, 7, "collecting duct."}};

// Each page has its box, its heading and its body. Adjacent string literals join with nothing
// between them, so a blank between two words must stand inside one of the literals, as in
// "entering the" followed by " distal nephron".
constexpr dialogs::Page kPages[] = {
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

// The span views the static array, so it stays valid for the whole program and nothing is copied.
std::span<const dialogs::Page> introduction_pages() { return kPages; }

// The pages come from the same array that introduction_pages() returns, so an edit to kPages
// reaches both.
void TailsimScreens::show_introduction() {
  dialogs::show_title_page(machine_, {kTitle, kTitleLines});
  dialogs::show_pages(machine_, kPages, dialogs::kTitlePlusTwoBox, box_coords_);
}

}  // namespace tailsim
