// The script's first half: the osmometer, the sucrose on the side the
// student clicks, the prediction and the run, what happened to the free
// energy and the pressure, and the definition of osmotic pressure.
#include <array>

#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/osmometer.h"
#include "tutorials/sievelab/sievelab.h"

namespace sievelab {

namespace {

constexpr dialogs::BoxCoords kFirstPages{3, 3, 10, 37};
constexpr dialogs::BoxCoords kUnderTheDrawing{16, 3, 23, 37};
// Two rows shorter: the start prompt stands on row 24.
constexpr dialogs::BoxCoords kAboveTheStartPrompt{16, 3, 21, 37};
constexpr dialogs::BoxCoords kFullScreen{3, 3, 23, 37};

constexpr std::string_view kYes = "Yes", kNo = "No", kDontKnow = "I don't know";

// What the student sees after the first run, by the prediction (1 "Yes",
// 2 "No", 3 "I don't know").
constexpr std::string_view kSucroseDidSomething = "The sucrose must have done something to cause the water movement.";
constexpr std::array<std::array<std::string_view, 3>, 3> kOutcomePages = {{
    {"You were right!  The water levels changed!  Water moved from the {other} side to the {chosen} side of the "
     "membrane."},
    {"This is very interesting ...||You thought the water levels wouldn't change when we added the sucrose.  Yet ...",
     "when we put sucrose on the {chosen} side of the membrane, water moved from the {other} side of the membrane to "
     "the {chosen} side!",
     kSucroseDidSomething},
    {"WOW! ... we added the sucrose to the {chosen} side of the membrane, and water moved from the {other} side to "
     "the {chosen} side!",
     kSucroseDidSomething},
}};

// The starts of step 17's page for "Yes" and "No"; "I don't know" gets a
// page of its own first and no start.
constexpr std::array<std::string_view, 2> kHydrostaticStarts = {"Of course ...||", "Sure it did ...||"};

}  // namespace

void Sievelab::introduction() {
  kit_.box_coords = kFirstPages;
  kit_.page("To review osmotic pressure relationships, we'll use an osmometer as our model system.");
  kit_.page("Our osmometer consists of two chambers that are separated by a semipermeable membrane.");
}

// The button under the drawing erases only its label, so the osmometer
// stays.
void Sievelab::empty_osmometer() {
  draw_osmometer(machine_.screen, Filling::kEmpty);
  kit_.continue_button(tutorials::ContinueMode::kEraseLabel);
}

void Sievelab::water() {
  kit_.box_coords = kUnderTheDrawing;
  kit_.page("First, we'll put some water in the osmometer ...");
  draw_osmometer(machine_.screen, Filling::kWithWater);
  kit_.page("The water molecules are small enough to pass through the membrane, but larger molecules can not.");
}

// A release on the left half of the drawing (text columns 1 to 14, rows 1
// to 15) puts the sucrose on the left; any other click, anywhere, on the
// right.
void Sievelab::side_click() {
  kit_.clear_below(184);
  kit_.box_only(
      "Next, let's add some larger molecules (e.g. sucrose) to one side ...||Click on the side where you want to add "
      "the sucrose.");
  kit_.answer = tutorials::wait_click_in_region(machine_, 1, 1, 14, 15).answer();
  const bool left = kit_.answer == 1;
  solute_side_ = left ? Side::kLeft : Side::kRight;
  chosen_side_name_ = left ? "left" : "right";
  other_side_name_ = left ? "right" : "left";
}

void Sievelab::one_percent() {
  kit_.clear_below(119);
  pages({"Okay ... for our experiment, we will add enough sucrose to the {chosen} side so that we have a 1% solution.",
         "But before we run the experiment...||Think about what will happen to the water levels in the chambers..."});
  kit_.clear_below(190);
}

void Sievelab::prediction_question() {
  prediction_ = kit_.ask(Picker::kUnderDrawing, "Will they change significantly?", {kYes, kNo, kDontKnow});
  kit_.clear_below(119);
}

void Sievelab::first_run() {
  kit_.box_coords = kAboveTheStartPrompt;
  kit_.box_only(tutorials::join("Let's add the sucrose, start the experiment, and ",
                                prediction_ == 3 ? "see what happens." : "see if you're right."));
  start_click_and_run();
}

void Sievelab::prediction_outcome() {
  kit_.box_coords = kUnderTheDrawing;
  for (std::string_view text : kOutcomePages[static_cast<std::size_t>(prediction_) - 1]) {
    if (!text.empty()) kit_.page(sided(text));
  }
}

void Sievelab::free_energy() {
  pages(
      {"Here's what happened ...||Before the sucrose was added, the water molecules on both sides of the membrane "
       "had the same free energy (chemical potential).",
       "But... adding the sucrose to the {chosen} side caused a reduction in the free energy of the water molecules "
       "on that side.",
       "Another way of thinking about it is that adding the sucrose reduced the 'concentration' of water on the "
       "{chosen} side.",
       "So the free energy of the water was different on the two sides of the membrane, just as a difference in "
       "hydrostatic pressure makes it different at the two ends of a tube.",
       "And water molecules moved FROM the region of HIGHER free energy TO the region of LOWER free energy.",
       "Think about the hydrostatic pressure on the {chosen} side.|As the water entered ... "});
}

// The items are still "Yes", "No" and "I don't know".
void Sievelab::hydrostatic_question() {
  kit_.clear_below(119);
  kit_.ask(Picker::kUnderDrawing, "Did the hydrostatic pressure change?", {});
  kit_.clear_below(119);
  page_start_ = kit_.answer == 3 ? "" : kHydrostaticStarts[static_cast<std::size_t>(kit_.answer) - 1];
}

void Sievelab::hydrostatic_defined() {
  kit_.page("The hydrostatic pressure is the pressure exerted by the water column.");
}

void Sievelab::column_higher() {
  kit_.page(tutorials::join(page_start_, sided("The water column got higher on the {chosen} side, so the hydrostatic "
                                               "pressure increased.")));
  pages(
      {"As the hydrostatic pressure increased on the {chosen} side, the free energy of the water molecules on the "
       "{chosen} side increased.",
       "Think about the RATE of water movement as the experiment continued ...||As the hydrostatic pressure "
       "increased on the {chosen} side ..."});
}

// The question fills the screen: the osmometer waits on page 3 meanwhile
// and comes back with the pointer on page 0.
void Sievelab::rate_question() {
  platform::Screen& screen = machine_.screen;
  kit_.clear_below(119);
  screen.copy_page(0, 3);
  cls();
  kit_.ask(Picker::kTall, "What did the RATE of water movement do?",
           {"It increased", "It decreased", "It stayed constant", "I don't remember"});
  cls();
  screen.copy_page(3, 0);
  screen.set_pages(0, screen.visible_page());
  tutorials::set_mouse_page(machine_, registers_, 0);
  if (kit_.answer == 2) page_start_ = "Yes ... and it continued to decrease ";
}

void Sievelab::rate_decreased() {
  pages(
      {"No, remember: molecules move from regions of higher to regions of lower free energy, and the hydrostatic "
       "pressure increased the free energy of the water molecules on the {chosen} side.",
       "the difference in free energy of the water on the two sides of the membrane got smaller ...",
       "so the RATE of water movement DECREASED."});
  page_start_ = "In fact, it continued to decrease ";
}

void Sievelab::look_again() {
  kit_.page("|Look at it again...");
  cls();
  draw_osmometer(machine_.screen, Filling::kWithWater);
  start_click_and_run();
  kit_.box_coords = kUnderTheDrawing;
  pages(
      {"It looks like the RATE of water movement from the {other} side to the {chosen} side decreased as the "
       "experiment continued. ",
       "And it continued to decrease ..."});
  page_start_ = "";
}

void Sievelab::free_energies_equal() {
  kit_.page(tutorials::join(page_start_, "until the free energies on the two sides were equal.  In this case ... "));
  pages(
      {"that happened when the hydrostatic pressure on the {chosen} side was 757 cm H2O higher than that on the "
       "{other} side."});
}

void Sievelab::definition() {
  cls();
  kit_.box_coords = kFullScreen;
  kit_.page(
      "The sucrose set up osmotic forces that moved water across the semipermeable membrane.||"
      "The OSMOTIC PRESSURE, denoted by the Greek letter 'Pi', is defined as the hydrostatic pressure that it takes "
      "to stop net movement of fluid across the semipermeable membrane.||"
      "In our example, 'Pi' = 757 cmH2O",
      " DEFINITION ");
}

}  // namespace sievelab
