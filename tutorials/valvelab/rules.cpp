// Where "valvelab"'s script branches; every other step goes on to the next
// row.
#include "tutorials/valvelab/net_pressure.h"
#include "tutorials/valvelab/questions.h"
#include "tutorials/valvelab/steps.h"

namespace valvelab {

namespace {

using tutorials::item;

// The left level goes up with more water on the right, down with less, and
// stays with the same amount.
bool predicted_wrongly(const Facts& f) {
  if (more_on_the_right(f)) return f.prediction != item(Level::kMoveUp);
  if (less_on_the_right(f)) return f.prediction != item(Level::kMoveDown);
  return f.prediction != item(Level::kStayTheSame);
}
bool different_amounts(const Facts& f) { return f.amount != item(PutIn::kTheSame); }

constexpr Rule kRules[] = {
    // The water experiment: a wrong prediction is shown the starting state
    // again, then asked about the pressure difference (the same amount) or
    // to click the side with the higher pressure.
    {Step::kWaterRunSeen, {.holds = predicted_wrongly}, Step::kYouSaid},
    {Step::kWhyYouWereRight, {}, Step::kPlasmaInstead},
    {Step::kStartingStateAgain, {.holds = different_amounts}, Step::kClickSide},
    {Step::kNoDifference, {}, Step::kPlasmaInstead},
    // "How far down" only for less plasma and "Move down?".
    {Step::kPredictPlasma, {.answer = item(Level::kMoveDown), .holds = less_on_the_right}, Step::kComparedToTheFirst},
    {Step::kPredictPlasma, {}, Step::kSeeWhatHappens},
    // A net driving pressure that no row names, with more or less plasma, is
    // worked out side by side.
    {Step::kAskNetPressure, {.holds = needs_walk_through}, Step::kLeftQuestion},
    {Step::kNetPressurePages, {}, Step::kLookAgain},
};

}  // namespace

Script script() { return {{first_half_rows(), second_half_rows()}, kRules, Step::kEnd}; }

}  // namespace valvelab
