// The rows of wholesim's data sets, named for what the run cycle stores in
// them and the result screens read back: the five inputs, stored before a
// run, then the results of a successful run, rounded as the screens show
// them. Flows are ml/min of the whole body, amounts mEq/min, concentrations
// mEq/L or mM/L, osmolalities mOsm/L, pressures mmHg; rows count from 1.
#pragma once

namespace wholesim {

enum Row : int {
  // The conditions of the run, as entered (the nerve activity as its factor's
  // percentage).
  kArterialPressureRow = 1,
  kAldosteroneRow,    // % of control
  kAdhRow,            // % of control
  kNerveActivityRow,  // % of control
  kReninActivityRow,  // % of control
  // The renal artery, the renal vein's flow and the urine.
  kArteryFlowRow,        // 6, the renal plasma flow
  kArterySodiumRow,      // 7
  kArteryPotassiumRow,   // 8
  kArteryUreaRow,        // 9
  kArteryOsmolalityRow,  // 10
  kVeinFlowRow,          // 11
  kUrineFlowRow,         // 12
  kUrineSodiumRow,       // 13
  kUrinePotassiumRow,    // 14
  kUrineUreaRow,         // 15
  kUrineOsmolalityRow,   // 16
  // The glomerular capillary.
  kAfferentResistanceRow,   // 17, % of control
  kEfferentResistanceRow,   // 18, % of control
  kGlomerularPressureRow,   // 19
  kOncoticPressureRow,      // 20
  kEfferentFlowRow,         // 21, the efferent plasma flow
  kPeritubularPressureRow,  // 22
  kBowmanPressureRow,       // 23
  kFiltrationRateRow,       // 24
  // The proximal tubule: water, and the amounts of sodium and potassium
  // filtered, leaving it and reabsorbed in it.
  kProximalOutflowRow,              // 25
  kProximalReabsorptionRow,         // 26
  kFilteredSodiumRow,               // 27
  kProximalSodiumOutRow,            // 28
  kProximalSodiumReabsorbedRow,     // 29
  kFilteredPotassiumRow,            // 30
  kProximalPotassiumOutRow,         // 31, also what enters the distal nephron
  kProximalPotassiumReabsorbedRow,  // 32
  // The cortical distal nephron: what leaves it, and the net movements
  // across its wall (reabsorbed when above 0, secreted below).
  kDistalOutflowRow,              // 33
  kDistalSodiumInRow,             // 34
  kDistalSodiumOutRow,            // 35
  kDistalPotassiumOutRow,         // 36
  kDistalSodiumReabsorbedRow,     // 37
  kDistalPotassiumReabsorbedRow,  // 38
  // What enters the medullary collecting duct.
  kDuctSodiumRow,      // 39
  kDuctPotassiumRow,   // 40
  kDuctUreaRow,        // 41
  kDuctOsmolalityRow,  // 42
  // The renal vein's concentrations.
  kVeinSodiumRow,      // 43
  kVeinPotassiumRow,   // 44
  kVeinUreaRow,        // 45
  kVeinOsmolalityRow,  // 46
};

inline constexpr int kRows = kVeinOsmolalityRow;

}  // namespace wholesim
