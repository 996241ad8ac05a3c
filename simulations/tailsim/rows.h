// The rows of tailsim's data sets, named for what the run cycle stores in
// them and the two result pages read back: the three inputs, stored before
// a run, then the results of a successful run, rounded as the pages show
// them. Flows are ml/min, concentrations mEq/L or mM/L, osmolalities
// mOsm/L; rows count from 1.
#pragma once

namespace tailsim {

enum Row : int {
  // The conditions of the run, as entered.
  kArterialPressureRow = 1,
  kAldosteroneRow,  // % of control
  kAdhRow,          // % of control
  // What enters the distal tubule from the loop of Henle.
  kDistalInFlowRow,        // 4
  kDistalInSodiumRow,      // 5
  kDistalInPotassiumRow,   // 6
  kDistalInUreaRow,        // 7
  kDistalInOsmolalityRow,  // 8
  // What leaves it for the medullary collecting duct.
  kDuctInFlowRow,        // 9
  kDuctInSodiumRow,      // 10
  kDuctInPotassiumRow,   // 11
  kDuctInUreaRow,        // 12
  kDuctInOsmolalityRow,  // 13
  // The collecting duct's osmolality further down the medulla, and the
  // interstitium's beside it, level by level.
  kDuctOsmolalityLevel2Row,          // 14
  kDuctOsmolalityLevel3Row,          // 15
  kUrineOsmolalityRow,               // 16
  kInterstitialOsmolalityLevel1Row,  // 17
  kInterstitialOsmolalityLevel2Row,  // 18
  kInterstitialOsmolalityLevel3Row,  // 19
  kInterstitialOsmolalityLevel4Row,  // 20
  // The urine.
  kUrineFlowRow,       // 21
  kUrineSodiumRow,     // 22
  kUrinePotassiumRow,  // 23
  kUrineUreaRow,       // 24
};

inline constexpr int kRows = 31;  // rows 25 to 31 are never written

}  // namespace tailsim
