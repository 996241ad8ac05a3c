// The net driving pressure of the plasma experiment: the pages for each
// typed value, and the walk-through for a value that is neither right nor
// one of the numbers a student may have taken for it. Values are compared
// exactly; a line without a number has the value 0.
#include <array>
#include <optional>

#include "tutorials/valvelab/script.h"

namespace valvelab {

namespace {

// Pages that several answers share.
constexpr std::string_view kAlsoOsmoticForce =
    "But there was also the osmotic force of the plasma protein (the oncotic pressure) ...|";
constexpr std::string_view kOncotic27LeftToRight = "and that was 27 mmHg favoring flow from left to right.";
constexpr std::string_view kOsmoticForceOfProtein =
    "But the osmotic force of the plasma protein (the oncotic pressure) was 27 mmHg favoring flow from left to "
    "right ...";
constexpr std::string_view kNet2 =
    "So the NET driving pressure was (27-25) or 2 mmHg favoring flow from the left to the right side of the "
    "membrane.";
constexpr std::string_view kNet52 =
    "So the NET driving pressure was (25+27) or 52 mmHg favoring flow from the left to the right side of the "
    "membrane.";
constexpr std::string_view kNet27 = "So the NET driving pressure favoring flow from left to right was 27 mmHg .";
constexpr std::string_view kNoHydrostatic = "there was no HYDROSTATIC pressure favoring flow...";
constexpr std::string_view kPlasmaProteins =
    "But... because of the plasma proteins, there is also an OSMOTIC FORCE working in our system.";
constexpr std::string_view kOsmoticEquivalent =
    "And the OSMOTIC force is equivalent to 27 mmHg (the ONCOTIC PRESSURE) favoring flow from left to right.";
constexpr std::string_view kLeftSideWas = "That was the hydrostatic pressure on the LEFT side ...";

// More plasma on the right (75 against 50 mmHg).
constexpr PageRow kMoreRight[] = {
    {"Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from right to left..."},
    {kOsmoticForceOfProtein},
    {"So the NET driving pressure was 2 mmHg favoring flow from left to right."},
};
constexpr PageRow kMoreHydrostatic[] = {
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
constexpr PageRow kMoreRightSide[] = {
    {"That was the hydrostatic pressure on the RIGHT side ..."},
    {"The hydrostatic pressure on the LEFT side was 50 mmHg ..."},
    {kMoreHydrostaticWas},
    {kMoreOsmoticForce},
    {kMoreOncoticPressure},
    {kNet2},
};
constexpr PageRow kMoreLeftSide[] = {
    {kLeftSideWas},         {"The hydrostatic pressure on the RIGHT side was 75 mmHg ..."},
    {kMoreHydrostaticWas},  {kMoreOsmoticForce},
    {kMoreOncoticPressure}, {kNet2},
};

// Less plasma on the right (25 against 50 mmHg).
constexpr PageRow kLessRight[] = {
    {"Outstanding... The hydrostatic pressure difference was 25 mmHg favoring flow from left to right..."},
    {"And the osmotic force of the plasma protein (the oncotic pressure) was 27 mmHg favoring flow from left to "
     "right ..."},
    {"So the NET driving pressure favoring flow from left to right was 52 mmHg ."},
};
constexpr PageRow kLessHydrostatic[] = {
    {"That was the HYDROSTATIC pressure difference between the two sides...favoring flow from left to right."},
    {kAlsoOsmoticForce},
    {kOncotic27LeftToRight},
    {kNet52},
};
// Its second page wraps to five lines, one more than the box under the tube
// shows, so it gets the taller box.
constexpr PageRow kLessLeftSide[] = {
    {kLeftSideWas},
    {"The hydrostatic pressure on the RIGHT side was 25 mmHg, so the HYDROSTATIC pressure difference for flow "
     "from the left to right side was 25 mmHg.",
     kUnderTubeTall},
    {kPlasmaProteins},
    {kOsmoticEquivalent},
    {kNet52},
};

// The same amount on both sides (50 mmHg each).
constexpr PageRow kSameRight[] = {
    {"Outstanding... There was no hydrostatic pressure difference favoring flow between the two sides..."},
    {kOsmoticForceOfProtein},
    {kNet27},
};
constexpr PageRow kSameEachSide[] = {
    {"That was the pressure on each side of the membrane, so..."},
    {kNoHydrostatic},
    {kOsmoticForceOfProtein},
    {kNet27},
};
constexpr PageRow kSameOther[] = {
    {"Both columns of water were the same height, so..."},
    {kNoHydrostatic},
    {kOsmoticForceOfProtein},
    {kNet27},
};

// A row for a typed value; no value: any value that no row before it names.
// No pages: the walk-through.
struct Verdict {
  float amount;
  std::optional<float> value;
  std::span<const PageRow> pages;
};

constexpr Verdict kVerdicts[] = {
    {kMore, 2, kMoreRight},        {kMore, 25, kMoreHydrostatic}, {kMore, 75, kMoreRightSide},
    {kMore, 50, kMoreLeftSide},    {kMore, std::nullopt, {}},     {kLess, 52, kLessRight},
    {kLess, 25, kLessHydrostatic}, {kLess, 50, kLessLeftSide},    {kLess, std::nullopt, {}},
    {kTheSame, 27, kSameRight},    {kTheSame, 50, kSameEachSide}, {kTheSame, std::nullopt, kSameOther},
};

constexpr std::string_view kAddUpMore[] = {
    "So the NET HYDROSTATIC pressure favoring flow is (75-50) or 25 mmHg...",
    "and the direction of flow would be from the right to the left side.",
    kPlasmaProteins,
    kOsmoticEquivalent,
    kNet2,
};
constexpr std::string_view kAddUpLess[] = {
    "So the NET HYDROSTATIC pressure favoring flow is (50-25) or 25 mmHg, and the direction of flow would be from "
    "left to right.",
    kPlasmaProteins,
    kOsmoticEquivalent,
    kNet52,
};

const Verdict& verdict(float amount, float value) {
  for (const Verdict& v : kVerdicts) {
    if (v.amount == amount && (!v.value || *v.value == value)) return v;
  }
  return kVerdicts[std::size(kVerdicts) - 1];  // an amount the script never sets: as the same amount
}

}  // namespace

std::span<const PageRow> net_pressure_pages(float amount, float value) { return verdict(amount, value).pages; }

bool needs_walk_through(float amount, float value) { return verdict(amount, value).pages.empty(); }

float right_side_pressure(float amount) { return amount == kMore ? 75.0f : 25.0f; }

std::string_view left_side_page(float amount, float value) {
  if (value != 50) return "No, it's 50 mmHg ... Now...";
  return amount == kMore ? "Good...now...|" : "Good...now...";
}

std::string_view right_side_page(float amount, float value) {
  if (value == right_side_pressure(amount)) return "That's right ...|";
  return amount == kMore ? "The picture shows that it's 75 mmHg ..." : "The picture shows that it's 25 mmHg ...";
}

std::span<const std::string_view> adding_up_pages(float amount) {
  if (amount == kMore) return kAddUpMore;
  return kAddUpLess;
}

}  // namespace valvelab
