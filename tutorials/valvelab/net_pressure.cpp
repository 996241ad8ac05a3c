/*
 * Judges the net driving pressure typed for the plasma experiment and supplies the pages that
 * explain it. A table pairs the amount of plasma with the typed value; the first matching row
 * gives either its pages or none, and none means that the pressures are worked out step by step.
 * That walk-through asks for the left and the right pressure, comments on each, and ends with the
 * pages that add them up. The functions keep no state and read everything from the facts, so an
 * answer must be stored there before its function is called.
 */
#include "tutorials/valvelab/net_pressure.h"

#include <optional>

#include "tutorials/valvelab/questions.h"

namespace valvelab {

namespace {

// Pages that several answers share.
constexpr std::string_view kAlsoOsmoticForce =
    "But there was also the osmotic force of the plasma protein (the oncotic pressure) ...|";
constexpr std::string_view kOncotic27LeftToRight = "and that was 27 mmHg favoring flow from left to right.";
constexpr std::string_view kOsmoticForceOfProtein =
    "But the osmotic force of the plasma protein (the oncotic pressure) was 27 mmHg favoring flow from left to "
    "right ...";
// With more plasma the two forces oppose each other: 75-50 gives 25 mmHg to the left, the protein
// gives 27 to the right, and 2 remain to the right.
constexpr std::string_view kNet2 =
    "So the NET driving pressure was (27-25) or 2 mmHg favoring flow from the left to the right side of the "
    "membrane.";
// With less plasma both forces point the same way: 50-25 gives 25 mmHg to the right, and the
// protein adds 27.
constexpr std::string_view kNet52 =
    "So the NET driving pressure was (25+27) or 52 mmHg favoring flow from the left to the right side of the "
    "membrane.";
constexpr std::string_view kNet27 = "So the NET driving pressure favoring flow from left to right was 27 mmHg .";
// Begins in lower case because it continues a page that ends with "so...".
constexpr std::string_view kNoHydrostatic = "there was no HYDROSTATIC pressure favoring flow...";
constexpr std::string_view kPlasmaProteins =
    "But... because of the plasma proteins, there is also an OSMOTIC FORCE working in our system.";
constexpr std::string_view kOsmoticEquivalent =
    "And the OSMOTIC force is equivalent to 27 mmHg (the ONCOTIC PRESSURE) favoring flow from left to right.";
// Shared by the more and less cases, since the left column is at 50 mmHg in both.
constexpr std::string_view kLeftSideWas = "That was the hydrostatic pressure on the LEFT side ...";

// More plasma on the right (75 against 50 mmHg).
constexpr Page kMoreRight[] = {
    {"Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from right to left..."},
    {kOsmoticForceOfProtein},
    {"So the NET driving pressure was 2 mmHg favoring flow from left to right."},
};
// For a typed 25: the hydrostatic part is right, so the pages add only the missing oncotic
// pressure.
constexpr Page kMoreHydrostatic[] = {
    {"That was the HYDROSTATIC pressure difference between the two sides...favoring flow from right to left."},
    {kAlsoOsmoticForce},
    {kOncotic27LeftToRight},
    {kNet2},
};
// After one side's pressure taken for the net one: the other side's, then
// the same four pages.
constexpr std::string_view kMoreHydrostaticWas =
    "So the HYDROSTATIC pressure favoring flow from right to left was (75-50) or 25 mmHg ...";
constexpr std::string_view kMoreOsmoticForce =
    "But there was also an OSMOTIC FORCE acting to move water from left to right ...";
constexpr std::string_view kMoreOncoticPressure =
    "The 27 mmHg ONCOTIC PRESSURE resulting from the plasma protein on the right side.";
constexpr Page kMoreRightSide[] = {
    {"That was the hydrostatic pressure on the RIGHT side ..."},
    {"The hydrostatic pressure on the LEFT side was 50 mmHg ..."},
    {kMoreHydrostaticWas},
    {kMoreOsmoticForce},
    {kMoreOncoticPressure},
    {kNet2},
};
// For a typed 50. The pages are shown in reading order, left to right and then down, not column by
// column.
constexpr Page kMoreLeftSide[] = {
    {kLeftSideWas},         {"The hydrostatic pressure on the RIGHT side was 75 mmHg ..."},
    {kMoreHydrostaticWas},  {kMoreOsmoticForce},
    {kMoreOncoticPressure}, {kNet2},
};

// Less plasma on the right (25 against 50 mmHg).
constexpr Page kLessRight[] = {
    {"Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from left to right..."},
    {"And the osmotic force of the plasma protein (the oncotic pressure) was 27 mmHg favoring flow from left to "
     "right ..."},
    {"So the NET driving pressure favoring flow from left to right was 52 mmHg ."},
};
constexpr Page kLessHydrostatic[] = {
    {"That was the HYDROSTATIC pressure difference between the two sides...favoring flow from left to right."},
    {kAlsoOsmoticForce},
    {kOncotic27LeftToRight},
    {kNet52},
};
// Its second page wraps to five lines, one more than the box under the tube
// shows, so it is shown in the taller box.
constexpr Page kLessLeftSide[] = {
    {kLeftSideWas},
    {.text = "The hydrostatic pressure on the RIGHT side was 25 mmHg, so the HYDROSTATIC pressure difference for flow "
             "from the left to right side was 25 mmHg.",
     .roomier_box = kUnderTubeTall},
    {kPlasmaProteins},
    {kOsmoticEquivalent},
    {kNet52},
};

// The same amount on both sides (50 mmHg each).
constexpr Page kSameRight[] = {
    {"Outstanding... There was no hydrostatic pressure difference favoring flow between the two sides..."},
    {kOsmoticForceOfProtein},
    {kNet27},
};
constexpr Page kSameEachSide[] = {
    {"That was the pressure on each side of the membrane, so..."},
    {kNoHydrostatic},
    {kOsmoticForceOfProtein},
    {kNet27},
};
// For any value other than 27 or 50. It explains everything at once, so the same amount never
// leads to the walk-through.
constexpr Page kSameOther[] = {
    {"Both columns of water were the same height, so..."},
    {kNoHydrostatic},
    {kOsmoticForceOfProtein},
    {kNet27},
};

// A row for a typed value; no value: any value that no row before it names.
// No pages: the walk-through.
struct Verdict {
  // Compared with the stored answer through its item number, not directly as an enum value.
  PutIn amount;
  std::optional<float> value;
  std::span<const Page> pages;
};

// clang-format off
constexpr Verdict kVerdicts[] = {
    {PutIn::kMore,    2,            kMoreRight},
    {PutIn::kMore,    25,           kMoreHydrostatic},
    {PutIn::kMore,    75,           kMoreRightSide},
    {PutIn::kMore,    50,           kMoreLeftSide},
    {PutIn::kMore,    std::nullopt, {}},
    {PutIn::kLess,    52,           kLessRight},
    {PutIn::kLess,    25,           kLessHydrostatic},
    {PutIn::kLess,    50,           kLessLeftSide},
    {PutIn::kLess,    std::nullopt, {}},
    {PutIn::kTheSame, 27,           kSameRight},
    {PutIn::kTheSame, 50,           kSameEachSide},
    {PutIn::kTheSame, std::nullopt, kSameOther},
};
// clang-format on

constexpr Page kAddUpMore[] = {
    {"So the NET HYDROSTATIC pressure favoring flow is (75-50) or 25 mmHg..."},
    {"and the direction of flow would be from the right to the left side."},
    {kPlasmaProteins},
    {kOsmoticEquivalent},
    {kNet2},
};
constexpr Page kAddUpLess[] = {
    {"So the NET HYDROSTATIC pressure favoring flow is (50-25) or 25 mmHg, and the direction of flow would be from "
     "left to right."},
    {kPlasmaProteins},
    {kOsmoticEquivalent},
    {kNet52},
};

// Returns the first row that fits, so each amount's row without a value has to stay below its rows
// with one, or it would hide them. With more plasma, 25 finds kMoreHydrostatic, while 30 falls
// through to the empty row.
const Verdict& verdict(const Facts& facts) {
  for (const Verdict& v : kVerdicts) {
    // The test for a missing value comes first, so an empty optional is never read. The comparison
    // is exact, which suits the whole numbers in the table; 26.5 counts as any other value.
    if (tutorials::item(v.amount) == facts.amount && (!v.value || *v.value == facts.net_driving_pressure)) return v;
  }
  // Depends on the table's last row being the one for the same amount without a value.
  return kVerdicts[std::size(kVerdicts) - 1];  // an amount the script never sets: as the same amount
}

// The right side's pressure, which the walk-through asks for: with more
// plasma 75 mmHg, with less 25.
float right_side_pressure(const Facts& facts) { return more_on_the_right(facts) ? 75.0f : 25.0f; }

}  // namespace

// Empty when the answer calls for the walk-through, so needs_walk_through tells whether there is
// anything to show.
std::span<const Page> net_pressure_pages(const Facts& facts) { return verdict(facts).pages; }

// Uses the same lookup as net_pressure_pages, so the two cannot disagree for the same facts. It is
// true only for more or less plasma with a value that has no row.
bool needs_walk_through(const Facts& facts) { return verdict(facts).pages.empty(); }

std::string left_side_page(const Facts& facts) {
  // The left column starts at 50 mmHg whatever the amount, so one number serves both cases.
  if (facts.left_pressure != 50) return "No, it's 50 mmHg ... Now...";
  return more_on_the_right(facts) ? "Good...now...|" : "Good...now...";
}

std::string right_side_page(const Facts& facts) {
  // The expected value follows the amount: with more plasma a typed 75 is right, and a typed 25
  // gets the page naming 75. The same amount would be treated as less, but it never needs the
  // walk-through.
  if (facts.right_pressure == right_side_pressure(facts)) return "That's right ...|";
  return more_on_the_right(facts) ? "The picture shows that it's 75 mmHg ..."
                                  : "The picture shows that it's 25 mmHg ...";
}

std::span<const Page> adding_up_pages(const Facts& facts) {
  // Only more and less have to be told apart, because the same amount has pages for every typed
  // value and does not get this far.
  if (more_on_the_right(facts)) return kAddUpMore;
  return kAddUpLess;
}

}  // namespace valvelab
