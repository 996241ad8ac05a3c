// A nephron simulation's results: singles by (set, row). Set 0 is the current
// run, sets 1 to 5 the experiments, set 6 the control; rows count from 1.
#pragma once

#include <vector>

namespace datasets {

class DataSetTable {
 public:
  DataSetTable(int sets, int rows) : sets_(sets), rows_(rows), values_(sets * (rows + 1), 0.0f) {}
  float& at(int set, int row) { return values_[set * (rows_ + 1) + row]; }
  float at(int set, int row) const { return values_[set * (rows_ + 1) + row]; }
  int sets() const { return sets_; }
  int rows() const { return rows_; }

  // Rows 1..rows of one set over another, overwriting it.
  void copy_set(int from, int to, int rows) {
    for (int row = 1; row <= rows; ++row) at(to, row) = at(from, row);
  }

 private:
  int sets_;
  int rows_;
  std::vector<float> values_;
};

}  // namespace datasets
