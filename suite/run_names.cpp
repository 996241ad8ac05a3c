/*
 * Keeps the fixed table of moves between programs and answers whether a given move is in it and
 * whether a text is a run name. The two answers draw on separate lists: moves come from kRules
 * here, names from kRunNames, so a new program has to appear in both. Nothing is built or changed
 * at run time, and the texts are literals, so the views handed out stay valid as long as the
 * process runs.
 */
#include "suite/run_names.h"

#include <algorithm>

namespace suite {

namespace {

using enum HandOverKind;

constexpr std::string_view kQuitOption = "\"QUIT\" in the options menu";
constexpr std::string_view kTutorialEsc = "ESC at the tutorial \"<CONTINUE>\" button";
constexpr std::string_view kCleared = "screen cleared";
constexpr std::string_view kMenuRun = "screen cleared; retry_count set to 0";
constexpr std::string_view kOneMoment = "screen cleared; \"ONE MOMENT PLEASE ...\" at row 10, column 10";
constexpr std::string_view kFlagSet = "returning_from_tutorial = 1";
constexpr std::string_view kFlagSetCleared = "screen cleared; returning_from_tutorial = 1";
// At the ESC escape the flag is set before the screen is cleared.
constexpr std::string_view kFlagSetThenCleared = "returning_from_tutorial = 1; screen cleared";

// Columns are from, when, to, kind and before. Position matters twice: a search returns the first
// match, and the table test compares row by row. The six menu rows must also agree with
// program_run_names.
constexpr HandOverRule kRules[] = {
    {kSalutor,
     "\"3\" at the \"Do you want to:\" menu, or the practice ended with "
     "\"Continue to Program Menu\"",
     kWaypick, kPlain, "the typed \"3\" is echoed at row 14, column 14"},
    {kWaypick, "menu item 1", kRillpick, kPlain, kMenuRun},
    {kWaypick, "menu item 2", kTuftsim, kPlain, kMenuRun},
    {kWaypick, "menu item 3", kEarlysim, kPlain, kMenuRun},
    {kWaypick, "menu item 4", kTailsim, kPlain, kMenuRun},
    {kWaypick, "menu item 5", kWholesim, kPlain, kMenuRun},
    {kWaypick, "menu item 6", kBufsim, kPlain, kMenuRun},
    {kWaypick, "\"Quit\"", {}, kEndSuite, kCleared},
    {kWholesim, kQuitOption, kWaypick, kPlain, {}},
    {kTailsim, kQuitOption, kWaypick, kPlain, {}},
    {kEarlysim, kQuitOption, kWaypick, kPlain, {}},
    {kTuftsim, kQuitOption, kWaypick, kPlain, {}},
    {kBufsim, kQuitOption, kWaypick, kPlain, {}},
    {kRillpick, "\"Review Hydrostatic Forces\"", kPipelab, kChained, kOneMoment},
    {kRillpick, "\"Review Osmotic Forces\"", kSievelab, kChained, kOneMoment},
    {kRillpick, "\"Review How These Forces Interact\"", kValvelab, kChained, kOneMoment},
    {kRillpick, "\"Quit\"", kWaypick, kPlain, kCleared},
    {kPipelab, "the end of topic 4, \"Limitations of our model\"", kTubelab, kChained,
     "returning_from_tutorial untouched"},
    {kTubelab, "the end of its script", kRillpick, kChained, kFlagSet},
    {kSievelab, "the end of its script", kRillpick, kChained, kFlagSetCleared},
    {kValvelab, "the end of its script", kRillpick, kChained,
     "screen cleared; returning_from_tutorial = 1; \"ONE MOMENT PLEASE ...\" at row 10, column 10"},
    {kPipelab, kTutorialEsc, kRillpick, kChained, kFlagSetThenCleared},
    {kTubelab, kTutorialEsc, kRillpick, kChained, kFlagSetThenCleared},
    {kSievelab, kTutorialEsc, kRillpick, kChained, kFlagSetThenCleared},
    {kValvelab, kTutorialEsc, kRillpick, kChained, kFlagSetThenCleared},
};

}  // namespace

std::span<const HandOverRule> hand_over_rules() { return kRules; }

// All three keys must match, so a plain move is not found when asked for as chained. For kEndSuite
// pass an empty `to`. Some moves have two rows: kTubelab to kRillpick, chained, stands once for
// the end of the script and once for ESC, and this returns the first. To see both, go through
// hand_over_rules().
std::optional<HandOverRule> find_hand_over(std::string_view from, std::string_view to, HandOverKind kind) {
  for (const HandOverRule& rule : kRules) {
    if (rule.from == from && rule.to == to && rule.kind == kind) return rule;
  }
  return std::nullopt;
}

// An exact comparison, so case counts: "waypick" is a run name and "Waypick" is not.
bool is_run_name(std::string_view name) {
  return std::find(kRunNames.begin(), kRunNames.end(), name) != kRunNames.end();
}

}  // namespace suite
