// The script's second half: the particle-size and the particle-number
// hypotheses with their series, the review, the kidney questions, and the
// chain back to the menu.
#include <array>

#include "suite/run_names.h"
#include "tutorials/sievelab/answer_presets.h"
#include "tutorials/sievelab/series.h"
#include "tutorials/sievelab/sievelab.h"

namespace sievelab {

namespace {

// Row 16 starts at y 120, below the bench line at 118. A box here, or a menu in its place, can
// therefore be wiped with clear_below(119) while the drawing above stays.
constexpr dialogs::BoxCoords kUnderTheDrawing{16, 3, 23, 37};
constexpr dialogs::BoxCoords kReviewPages{3, 3, 21, 37};

constexpr std::string_view kYes = "Yes", kNo = "No", kDontKnow = "I don't know";
constexpr std::string_view kDataShow = "What did your data show?";

// "Was your prediction right?" by the answer (1 "Yes", 2 "No", 3 "What did
// I say?") and the prediction (1 size is the important factor, 2 it is not).
constexpr std::array<std::array<std::array<std::string_view, 3>, 2>, 3> kPredictionRightPages = {{
    {{{"No it wasn't!||You said that particle size was an important factor in determining osmotic pressure.",
       "But your data shows that particle size didn't make any difference!||The test substances that you used all "
       "resulted in the same osmotic pressure."},
      {"Good ... You said that particle size did not influence the osmotic pressure, and your data supports this."}}},
    {{{"It's a good thing you ran the experiment ...|",
       "The data shows that regardless of particle size, all of the test substances in our experiment resulted in the "
       "same osmotic pressure ...",
       "So osmotic pressure is independent of particle size ..."},
      {"Yes it was! ... You said that the particle size was not an important factor in determining the osmotic "
       "pressure ...",
       "And your experiments confirmed that osmotic pressure is independent of particle size ...",
       "All of the test substances resulted in the same osmotic pressure."}}},
    {{{"You said that particle size is an important factor in determining osmotic pressure."},
      {"You said that osmotic pressure does not depend on particle size."}}},
}};

// "What does this 'stuff' consist of?" by the answer; 3 is right.
constexpr std::array<std::string_view, 4> kStuffPages = {
    "If whole blood moved from the capillary to Bowman's space, nothing would be filtered.",
    "Actually, the glomerular capillary wall usually only allows free movement of 'particles' with molecular weights "
    "less than about 10,000.||Proteins are larger than this.",
    "That's right ...||Proteins and other large molecules stay in the capillary.",
    "Actually, the glomerular capillary wall allows free movement of 'particles' with molecular weights less than "
    "about 10,000.||So other things besides water move into Bowman's space.",
};

// "protein concentration?" by the answer; 1 is right.
constexpr std::array<std::string_view, 3> kProteinPages = {
    "Right ... as the water moves out of the capillary, and the protein stays, the protein concentration increases.",
    "Protein concentration is the quantity of protein per ml of fluid in the capillary ...||Now, if the water leaves "
    "and the protein stays ...",
    "It won't stay constant.||The water moves out of the capillary, and the protein stays in the capillary ...||So "
    "...",
};

// The order matches kProteinPages: item 1, "It increases", picks the page that begins "Right".
// protein_osmotic_force() relies on the same order.
constexpr std::array<std::string_view, 3> kProteinItems = {"It increases", "It decreases", "It stays constant"};

// The starts of step 55's page for "Which way does the water move?".
constexpr std::string_view kHelpInsideToOutside = "That's right ... so, in this case, the osmotic forces help ";
// Ends in a blank, as reabsorb() goes on with "to reabsorb water" and looks at the last character
// before it adds a blank of its own.
constexpr std::string_view kHigherOutside =
    "The higher concentration is on the outside, so water moves from the inside to the outside of the tubule ... "
    "thus helping ";

}  // namespace

void Sievelab::think_again() {
  cls();
  // The button removes only its own label, so this text stays up until size_question() clears the
  // screen.
  kit_.page(tutorials::join("Let's think about what happened again...||We added the sucrose, and that set up some "
                            "osmotic forces.||",
                            "Now we need to focus on exactly what it was about the sucrose that resulted in the "
                            "phenomenon we observed."),
            {}, tutorials::ContinueMode::kEraseLabel);
}

void Sievelab::size_question() {
  cls();
  // Replaces the prediction about the water levels from the first half. From here on 1 means that
  // size matters, 2 that it doesn't and 3 that the student doesn't know; size_experiments() and
  // prediction_right() read it in that sense.
  prediction_ = kit_.ask(Picker::kSizeFactor, {kYes, kNo, kDontKnow});
  cls();
}

void Sievelab::size_experiments() {
  kit_.page(prediction_ >= 3 ? "Let's run some experiments to see if particle size is a factor."
                             : "Let's run some experiments to see if you're right.");
  kit_.page("Our hypothesis is that particle size determines the osmotic pressure.");
  kit_.page(
      "To test our hypothesis, we'll run the experiment with molecules having different molecular weights (sizes).");
}

void Sievelab::particle_size_series() {
  ParticleSizeSeries(kit_).run();
  // Erases only the osmometer's area, down to y 117, one line above the bench line. The particle
  // table survives, as its first text column, 28, begins at x 216. The concentration table begins
  // at column 26, x 200, and would lose its left edge to the same call.
  machine_.screen.fill_box(0, 0, 208, 117, 0);
}

void Sievelab::size_data_show() {
  // Repeats the erase at the end of particle_size_series(), so the question doesn't depend on that
  // step having run just before.
  machine_.screen.fill_box(0, 0, 208, 117, 0);
  kit_.ask(Picker::kUnderDrawing, kDataShow,
           {"Particle size is a factor", "Particle size is not a factor", "I'm not sure"});
  kit_.clear_below(119);
  // Answer 2 is the right reading, since each of the three substances gives 757 cm H2O. Answers 1
  // and 3 share the longer explanation after the return.
  if (kit_.answer == 2) {
    kit_.page("Good ... Regardless of the substance we used, the resulting osmotic pressure was the same.");
    return;
  }
  pages({"Look at your data again ...|",
         "Regardless of the test substance that we used, the osmotic pressure was the same!",
         "So, particle size was NOT a factor in determining the osmotic pressure."});
}

void Sievelab::prediction_right() {
  kit_.ask(Picker::kUnderDrawing, "Was your prediction right?", {kYes, kNo, "What did I say?"});
  kit_.clear_below(119);
  // Answers count from 1 and indexes from 0: answer 1 with prediction 2 reads [0][1], the page
  // that begins "Good". The middle array has two entries, so prediction_ has to be 1 or 2 here.
  const auto& texts =
      kPredictionRightPages[static_cast<std::size_t>(kit_.answer) - 1][static_cast<std::size_t>(prediction_) - 1];
  // An entry has room for three pages, and its unused slots are empty. "No" after prediction 1
  // shows three pages, "Yes" after prediction 2 just one.
  for (std::string_view text : texts) {
    if (!text.empty()) kit_.page(text);
  }
  if (kit_.answer == 3) kit_.clear_below(119);
}

void Sievelab::number_hypothesis() {
  cls();
  kit_.box_coords = kReviewPages;
  kit_.page(
      "If particle size is not an important factor in determining osmotic pressure, maybe the NUMBER of particles "
      "(or the concentration) is.");
  kit_.page(
      "Our next experiments will test this hypothesis:||that the NUMBER of particles, or the difference between the "
      "numbers of particles (the concentration) on the two sides of the membrane, is the important factor in "
      "determining osmotic pressure.");
}

void Sievelab::concentration_series() {
  // Has to come before the series, which puts its pages in the kit's box: number_hypothesis() left
  // one that starts at row 3, where the osmometer is drawn.
  kit_.box_coords = kUnderTheDrawing;
  ConcentrationSeries(kit_).run();
}

void Sievelab::concentration_data_show() {
  kit_.ask(Picker::kUnderDrawing, kDataShow, {"Concentration is a factor", "Concentration is NOT a factor", ""});
  kit_.clear_below(119);
  // closing_text_ is what closing() shows first. Answer 1 sets it here; any other answer leaves it
  // to pressure_question() or pressure_look_again().
  if (kit_.answer == 1) {
    closing_text_ =
        "Very good!  When more particles of the same substance were put on one side of the chamber, the osmotic "
        "pressure was greater!";
  }
}

void Sievelab::pressure_question() {
  kit_.page("Look at the data again...||When you added more sucrose ...");
  kit_.clear_below(119);
  kit_.ask(Picker::kUnderDrawing, "What happened to osmotic pressure?",
           {"It went up", "It went down", "It stayed the same"});
  kit_.clear_below(119);
  // The right answer by the data: .01 gives 252 cm H2O and .03 gives 757. The other two leave
  // closing_text_ unchanged, for pressure_look_again() to set.
  if (kit_.answer == 1) {
    closing_text_ =
        "Right... the osmotic pressure went up when the only thing we changed was the number of particles (the "
        "concentration) on the test side.||So the number of particles must be a key factor in determining the "
        "osmotic pressure.";
  }
}

void Sievelab::pressure_look_again() {
  kit_.page("Look again ...|");
  kit_.page(
      "When you increased the concentration, you increased the number of particles on the test side of the chamber "
      "... and the osmotic pressure went up!");
  // Set without looking at the answer, so closing() has a text to show after this step too.
  closing_text_ =
      "The only way that can happen is if the osmotic pressure depends on the number of particles in the solution!";
}

void Sievelab::closing() {
  kit_.box_coords = kReviewPages;
  cls();
  kit_.page(closing_text_);
  kit_.page("So, what have we learned about osmotic forces ...");
  // In these texts "|" ends a line and "||" also leaves an empty line between paragraphs. The long
  // reviews depend on the tall box set above, rows 3 to 21.
  kit_.page(
      "Osmotic forces are established when the water molecules on the two sides of a semipermeable membrane have "
      "different free energies. The water moves from the region of higher free energy to the region of lower free "
      "energy.||It goes on moving until the free energies on the two sides are equal.||The process can be thought of "
      "as the 'diffusion of water'.",
      " REVIEW ");
  kit_.page(
      "The free energy of the water is lowered when it shares its space with molecules, ions or other particles that "
      "cannot move through the membrane.||The more of these particles there are, the greater the osmotic force for "
      "water movement.",
      " REVIEW CONT'D ");
  kit_.page(
      "In physiology, we quantify osmotic forces in terms of the hydrostatic pressure required to offset the osmotic "
      "force ... (the osmotic pressure).",
      " REVIEW CONT'D ");
}

void Sievelab::kidney() {
  cls();
  kit_.box_coords = kReviewPages;
  kit_.page("Okay ... ||Now let's think for a bit about the ways that osmotic forces come into play in the kidney ...");
  kit_.page(
      "The first place to look is the glomerular capillary.||This is where filtration takes place.||During "
      "filtration, 'stuff' moves across the capillary wall into Bowman's space.");
}

void Sievelab::stuff_question() {
  cls();
  kit_.ask(Picker::kWide, "What does this 'stuff' consist of?",
           {"Whole blood", "Plasma ", "Water, ions, and small molecules", "Just water"});
  cls();
  // Item and page share a position: answer 3 takes index 2, the page that begins "That's right".
  // The index isn't range-checked, so a change to the four items above needs the same change in
  // kStuffPages.
  kit_.page(kStuffPages[static_cast<std::size_t>(kit_.answer) - 1]);
  cls();
}

void Sievelab::filtration_continues() {
  // The sentence breaks off because the question of protein_concentration() completes it. The
  // button leaves the text up, so the cls() below has to remove it.
  kit_.page("And as filtration continues in the capillary ... ", {}, tutorials::ContinueMode::kEraseLabel);
  cls();
}

void Sievelab::protein_concentration() {
  kit_.ask(Picker::kWhatHappens, "protein concentration?", {kProteinItems[0], kProteinItems[1], kProteinItems[2]});
  cls();
  kit_.page(kProteinPages[static_cast<std::size_t>(kit_.answer) - 1]);
}

// The items are still those of the protein concentration.
void Sievelab::protein_osmotic_force() {
  kit_.page("If the protein concentration increases along the glomerular capillary ...");
  cls();
  // The empty list leaves the kit's items as they are, so answer 1 still means "It increases". The
  // step therefore has to follow protein_concentration() with no other question between them.
  kit_.ask(Picker::kWhatHappens, "osmotic force due to the protein?", {});
  cls();
  // Answers 2 and 3 get one shared correction. Both texts break off so that the next page, "this
  // growing osmotic force", reads on from either.
  kit_.page(kit_.answer == 1 ? "That's right ... and as it increases ..."
                             : "When the protein concentration rises, there are more protein molecules for every water "
                               "molecule in the capillary ...||so the osmotic force due to the protein increases "
                               "too ... and ...");
  kit_.page(
      "this growing osmotic force tends to oppose the forces favoring filtration.||And when this protein-rich fluid "
      "moves on into the peritubular capillaries, it helps the reabsorption of water from the interstitium.");
  cls();
}

void Sievelab::tubules() {
  kit_.page("Osmotic forces also play an important role in the renal tubules.");
  kit_.page("In the proximal tubule, sodium is actively transported from the tubular lumen to the interstitium.");
  kit_.page(
      "A negatively charged ion (chloride or bicarbonate) moves with each sodium ion, so that electroneutrality is "
      "kept.");
  kit_.page(
      "These ions could cross the cellular membrane either way, but the sodium pump keeps their movement directed "
      "from the lumen to the interstitium.");
  kit_.page(
      "In terms of our model, the pump makes the chamber divider act like a semipermeable membrane for sodium and its "
      "anions.");
  cls();
}

void Sievelab::influence_question() {
  // The blank fourth item overwrites "Just water", which the kit has kept since stuff_question(),
  // because the protein questions set only three items. The questions after this one show item 4
  // again without setting it.
  kit_.ask(Picker::kWide, "Does this influence water movement?", {kYes, kNo, kDontKnow, ""});
  cls();
  if (kit_.answer == 1) {
    page_start_ =
        "That's right... |The pump causes a difference in the concentration of sodium and anion between the inside "
        "and outside of the tubular wall.";
  }
}

// The items are still "Yes", "No", "I don't know" and the blank one.
void Sievelab::water_move_question() {
  kit_.page("Think about our model when we created a concentration difference across the semipermeable membrane.");
  cls();
  kit_.ask(Picker::kWide, "Did the water move?", {});
  cls();
  if (kit_.answer == 1) page_start_ = "Right ... |";
}

void Sievelab::our_experiments() {
  kit_.page("Think about what we did in our experiments ...");
  kit_.page("We put a test substance on one side of the membrane and water moved into that side.");
  // Assigned without a condition, so a start left over from an earlier step can't be the one
  // carried on from here.
  page_start_ = "And the same thing happens in the proximal tubule ... ";
}

void Sievelab::carried_page() {
  // Shows the text set by whichever step assigned it last. It isn't cleared afterwards, so a
  // following step that assigns nothing passes it on.
  kit_.page(page_start_);
  cls();
}

// Item 4 is still blank; choosing it starts the next page with the text of
// the page before.
void Sievelab::which_way_question() {
  kit_.ask(Picker::kWide, "Which way does the water move?",
           {"Inside to outside of the tubule", "Outside to inside of the tubule", "I'm not sure"});
  cls();
  if (kit_.answer == 1) page_start_ = kHelpInsideToOutside;
  if (kit_.answer == 2) page_start_ = kHigherOutside;
}

void Sievelab::higher_question() {
  cls();
  kit_.ask(Picker::kWide, "Where is the higher concentration?", {"Inside the tubule", "Outside the tubule", ""});
  cls();
  page_start_ = kit_.answer == 1
                    ? "No, the sodium pump moved ions from the inside to the outside ... so the local concentration is "
                      "higher on the outside ...||and water movement is from inside to outside helping"
                    : "Right ... and so water movement is from inside to outside helping";
}

void Sievelab::reabsorb() {
  // One blank between the start and the rest, unless the start ends in one.
  const bool blank = !page_start_.empty() && page_start_.back() == ' ';
  // After a start that ends in "helping" a blank is added, after one that ends in "helping " none,
  // so both read "helping to reabsorb". The test for an empty start comes first because back() on
  // an empty string is undefined.
  kit_.page(tutorials::join(page_start_, blank ? "" : " ", "to reabsorb water from the proximal tubule."));
  kit_.page("|So ...");
  kit_.page(
      "We have seen that:||1. Osmotic forces result when water is free to move across a membrane and other species "
      "are not.||2. They depend on the difference between the relative numbers of particles on either side of the "
      "membrane, not on the size of the particles.",
      " REVIEW ");
  kit_.page(
      "3. These forces tend to move water from the side with fewer particles to the side with more particles.||4. In "
      "the kidney, osmotic forces are generated in a variety of ways and act on water movement in a variety of "
      "places.",
      " REVIEW CONT'D ");
}

void Sievelab::chain_back() {
  cls();
  // Set before the chain, which hands control to another program; the flag has to be in the common
  // area by then.
  machine_.common.returning_from_tutorial = 1;
  machine_.chain_program(suite::kRillpick);
}

}  // namespace sievelab
