// wholesim's view menu and the five result screens of the current run.
#include "simulations/wholesim/screens.h"

#include "platform/numbers.h"
#include "simulations/wholesim/picker_presets.h"

namespace wholesim {

// ------------------------------------------------------------ current run

WholesimScreens::WholesimScreens(platform::Machine& machine, datasets::DataSetTable& data_sets, const float& adh_factor,
                                 dialogs::ItemTexts& item_text)
    : machine_(machine),
      data_sets_(data_sets),
      adh_factor_(adh_factor),
      item_text_(item_text),
      data_set_names_(datasets::build_data_set_names()),
      data_set_labels_(datasets::build_data_set_labels()),
      painter_(machine.screen, data_sets) {}

namespace {

// The view menu's items, in the order of View.
constexpr std::string_view kViewItems[] = {"View GLOMERULAR CAPILLARY",    "View PROXIMAL TUBULE",
                                           "View CORTICAL DISTAL NEPHRON", "View MEDULLARY COLLECTING DUCT",
                                           "Review TOTAL NEPHRON",         "MORE Options"};

}  // namespace

// Rounding is half to even, so 2.5 gives item 2 and 3.5 gives item 4. Both ends are checked before
// the cast, so 0 as well as 7 gives kMoreOptions and no value outside the enum can come back.
View view_of(float choice) {
  const int item = platform::round_half_even(choice);
  if (item < 1 || item > static_cast<int>(View::kMoreOptions)) return View::kMoreOptions;
  return static_cast<View>(item);
}

void WholesimScreens::choose_view(float& choice) {
  machine_.screen.cls();
  // Slot 0 is left alone because View counts from 1: the first label goes to item_text_[1], "MORE
  // Options" to item_text_[6]. The array belongs to the caller, so its earlier texts in these
  // slots are lost.
  for (std::size_t i = 0; i < std::size(kViewItems); ++i) item_text_[i + 1] = std::string(kViewItems[i]);
  dialogs::choose_option(machine_, choice, Picker::kViewMenu, kPickers, item_text_);
}

void WholesimScreens::show_view(View view) {
  switch (view) {
    case View::kGlomerularCapillary:
      // The factor is read through a reference at this moment and compared exactly: 3 draws the
      // screen, 2.97 brings the notice.
      if (glomerular_screen_predicted()) {
        show_glomerular_capillary();
      } else {
        show_model_limitation();
        dialogs::wait_continue_click(machine_, 1);
      }
      break;
    case View::kProximalTubule: show_proximal_tubule(); break;
    case View::kDistalNephron: show_distal_nephron(); break;
    case View::kCollectingDuct: show_collecting_duct(); break;
    case View::kTotalNephron: show_total_nephron(datasets::RunScreen::kResults); break;
    case View::kMoreOptions: break;
  }
}

void WholesimScreens::show_total_nephron(datasets::RunScreen form) {
  using datasets::RunScreen;
  platform::Screen& screen = machine_.screen;
  screen.cls();
  painter_.begin_screen();
  if (form == RunScreen::kComparisonSide) {
    screen.locate(1, 1);
    screen.print("EXPT:Current");
  }
  // Set 0 is the current run. Only kWorking passes false here, which leaves out the values.
  painter_.total_nephron(0, form != RunScreen::kWorking);
  if (form == RunScreen::kResults) dialogs::wait_continue_click(machine_, 1);
}

// ADH is not tested here. show_view does that first, so a direct call draws the screen at any ADH.
void WholesimScreens::show_glomerular_capillary() {
  machine_.screen.cls();
  painter_.begin_screen();
  painter_.glomerular_capillary(0, Twin::kCurrentRun);
  dialogs::wait_continue_click(machine_, 1);
}

void WholesimScreens::show_proximal_tubule() {
  machine_.screen.cls();
  painter_.begin_screen();
  painter_.proximal_tubule(0, Twin::kCurrentRun);
  dialogs::wait_continue_click(machine_, 1);
}

// Unlike the other three detail drawings, this one takes no Twin argument.
void WholesimScreens::show_distal_nephron() {
  machine_.screen.cls();
  painter_.begin_screen();
  painter_.distal_nephron(0);
  dialogs::wait_continue_click(machine_, 1);
}

void WholesimScreens::show_collecting_duct() {
  machine_.screen.cls();
  painter_.begin_screen();
  painter_.collecting_duct(0, Twin::kCurrentRun);
  dialogs::wait_continue_click(machine_, 1);
}

}  // namespace wholesim
