#pragma once
// The range of every number of the data set: what the field's meaning and
// its stored type allow. The file is refused at opening when one lies
// outside (docs/data.md gives the reasons).
#include <string>
#include <vector>

#include "data/schema.hpp"

namespace astrel::data {

struct FieldRange {
  TableId Table;
  std::string Field;
  double Low;
  double High;
};

// One entry for every Integer, Long and Single field of every table.
const std::vector<FieldRange>& FieldRanges();

// The range of a field, or nullptr when it has none (texts, Booleans).
const FieldRange* RangeOf(TableId table, const std::string& field);

// "1000..100000", "0.5..2": the range as a message shows it.
std::string RangeText(const FieldRange& range);
// A value as the messages show it: a whole number in full, a fraction to
// the seven digits of a Single.
std::string ValueText(double value);

}  // namespace astrel::data
