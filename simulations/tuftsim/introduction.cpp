// tuftsim's title page and the four pages about the preparation.
#include "simulations/tuftsim/tuftsim.h"

namespace tuftsim {
namespace {

// The numbers before each text are its place on the screen, as in kTitleLines, so a longer text
// may need a new column to stay centred.
constexpr dialogs::TitleText kTitle[] = {{5, 10, "GLOMERULAR CAPILLARY"}, {7, 16, "DYNAMICS"}};
constexpr dialogs::TitleText kTitleLines[] = {{15, 7, "A model for studying fluid"},
                                              {16, 7, "filtration in the nephron."}};

// The pi of the oncotic pressure, between the parentheses.
void oncotic_symbol(platform::Screen& screen) {
  // Fixed pixels: with 8-pixel character cells, x 104 to 111 is column 14 and y 120 to 127 is row
  // 16, the blank inside "( )" on the third page. Rewording or rewrapping that page, or moving its
  // box, means moving all three strokes.
  screen.line(104, 121, 112, 121, 15);
  screen.line(106, 121, 106, 126, 15);
  screen.line(110, 121, 110, 126, 15);
}

// Only the third page names a drawing function; the others leave that field at its default.
constexpr dialogs::Page kPages[] = {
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
     "               and|Hydrostatic pressure in Bowman's Space",
     oncotic_symbol},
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

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const dialogs::Page> introduction_pages() { return kPages; }

// Shows the same table that introduction_pages() hands out, so a change to kPages reaches both.
void Tuftsim::show_introduction() {
  dialogs::show_title_page(machine_, {kTitle, kTitleLines});
  dialogs::show_pages(machine_, kPages, dialogs::kCentredTitleBox, box_coords_);
}

}  // namespace tuftsim
