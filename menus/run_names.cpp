/*
 * A constant table lists which program hands over to which, on what occasion and in what way, and
 * the functions here search it or expose it. The lookups are linear, compare names exactly and
 * change nothing, so they can be called in any order.
 */
#include "menus/run_names.h"

#include <algorithm>

namespace menus {

namespace {

using enum HandOverKind;

constexpr std::string_view kQuitOption = "\"QUIT\" in the options menu";
constexpr std::string_view kTutorialEsc = "ESC at the tutorial \"<CONTINUE>\" button";

// Each row gives the program that leaves, the occasion, the program that follows and the kind of
// run. The kEndSuite row has an empty target because nothing follows it.
constexpr HandOverRule kRules[] = {
    {kSalutor, "\"3\" at the \"Do you want to:\" menu, or the practice ended", kWaypick, kPlain},
    {kWaypick, "menu item 1", kRillpick, kPlain},
    {kWaypick, "menu item 2", kTuftsim, kPlain},
    {kWaypick, "menu item 3", kEarlysim, kPlain},
    {kWaypick, "menu item 4", kTailsim, kPlain},
    {kWaypick, "menu item 5", kWholesim, kPlain},
    {kWaypick, "menu item 6", kBufsim, kPlain},
    {kWaypick, "\"Quit\"", {}, kEndSuite},
    {kWholesim, kQuitOption, kWaypick, kPlain},
    {kTailsim, kQuitOption, kWaypick, kPlain},
    {kEarlysim, kQuitOption, kWaypick, kPlain},
    {kTuftsim, kQuitOption, kWaypick, kPlain},
    {kBufsim, kQuitOption, kWaypick, kPlain},
    {kRillpick, "\"Review Hydrostatic Forces\"", kPipelab, kChained},
    {kRillpick, "\"Review Osmotic Forces\"", kSievelab, kChained},
    {kRillpick, "\"Review How These Forces Interact\"", kValvelab, kChained},
    {kRillpick, "\"Quit\"", kWaypick, kPlain},
    {kPipelab, "the end of topic 4", kTubelab, kChained},
    {kTubelab, "the end of its script", kRillpick, kChained},
    {kSievelab, "the end of its script", kRillpick, kChained},
    {kValvelab, "the end of its script", kRillpick, kChained},
    {kPipelab, kTutorialEsc, kRillpick, kChained},
    {kTubelab, kTutorialEsc, kRillpick, kChained},
    {kSievelab, kTutorialEsc, kRillpick, kChained},
    {kValvelab, kTutorialEsc, kRillpick, kChained},
};

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run.
std::span<const HandOverRule> hand_over_rules() { return kRules; }

std::optional<HandOverRule> find_hand_over(std::string_view from, std::string_view to,
                                           HandOverKind kind) {
  // The first matching row wins, so row order matters where two rows differ only in their
  // occasion: kTubelab to kRillpick, chained, gives "the end of its script" and not the ESC row
  // further down.
  for (const HandOverRule& rule : kRules) {
    if (rule.from == from && rule.to == to && rule.kind == kind) return rule;
  }
  return std::nullopt;
}

bool is_run_name(std::string_view name) {
  return std::find(kRunNames.begin(), kRunNames.end(), name) != kRunNames.end();
}

}  // namespace menus
