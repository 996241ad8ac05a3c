// The run names of the twelve programs and every hand-over between them.
// This is the one place where they live: programs name the next program
// through these constants, and the program menu offers its six from
// program_run_names.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "suite/run_name_list.h"  // kRunNames, written by the build from its list of programs

namespace suite {

inline constexpr std::string_view kSalutor = "salutor";
inline constexpr std::string_view kWaypick = "waypick";
inline constexpr std::string_view kRillpick = "rillpick";
inline constexpr std::string_view kPipelab = "pipelab";
inline constexpr std::string_view kTubelab = "tubelab";
inline constexpr std::string_view kSievelab = "sievelab";
inline constexpr std::string_view kValvelab = "valvelab";
inline constexpr std::string_view kWholesim = "wholesim";
inline constexpr std::string_view kTailsim = "tailsim";
inline constexpr std::string_view kEarlysim = "earlysim";
inline constexpr std::string_view kTuftsim = "tuftsim";
inline constexpr std::string_view kBufsim = "bufsim";

// The suite starts here.
inline constexpr std::string_view kFirstProgram = kSalutor;

// The data list compiled into the program menu: menu item k (1 to 6) runs
// entry k - 1.
inline constexpr std::array<std::string_view, 6> program_run_names = {kRillpick, kTuftsim,  kEarlysim,
                                                                      kTailsim,  kWholesim, kBufsim};

enum class HandOverKind { kPlain, kChained, kEndSuite };

struct HandOverRule {
  std::string_view from;
  std::string_view when;
  std::string_view to;  // empty for kEndSuite
  HandOverKind kind;
  std::string_view before;  // what the program does just before, if anything
};

// Every hand-over of the suite. A plain run clears every variable of the
// next program; a chained run keeps the water-movement family's common block.
std::span<const HandOverRule> hand_over_rules();

// The rule that allows going from `from` to `to` by `kind`, if there is one.
std::optional<HandOverRule> find_hand_over(std::string_view from, std::string_view to, HandOverKind kind);

bool is_run_name(std::string_view name);

}  // namespace suite
