#pragma once
// What the opening of a test's data folder says, and the check that a data
// set made by one change is refused with the place of its fault.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/data_file.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"

namespace astrel::testing {

// What opening the folder's data file came to: the refusal's message and
// the problems it counted, or Opened. A refused file is not kept open.
struct Opening {
  bool Opened = false;
  std::string Refusal;
  std::size_t Problems = 0;
};

inline Opening OpenDataSet(const std::string& folder) {
  Game g;
  try {
    OpenDataFile(g, folder);
  } catch (const DataError& e) {
    EXPECT_EQ(g.Data, nullptr);
    return {false, e.what(), e.All().size()};
  }
  return {true, "", 0};
}

// A data set made from the shipped one by `Change`, refused at the opening
// with `Says`: the first fault in full, or (Part) a piece of the message.
struct RefusedChange {
  std::string Name;
  std::string Change;
  std::string Says;
  bool Part = false;
  std::string AlsoSays = "";  // with Part: what is allowed, as the message puts it
};

inline void ExpectRefusedAtOpening(const RefusedChange& change) {
  SCOPED_TRACE(change.Change);
  const std::string folder = DataFolder(change.Change);
  const Opening opening = OpenDataSet(folder);
  if (opening.Opened) {
    ADD_FAILURE() << "accepted; expected: " << change.Says;
    return;
  }
  const std::string& message = opening.Refusal;
  const std::string file = folder + "/Astrel2.db: ";
  if (change.Part) {
    EXPECT_NE(message.find(change.Says), std::string::npos) << message;
    EXPECT_NE(message.find(change.AlsoSays), std::string::npos) << message;
    EXPECT_EQ(message.rfind(file, 0), 0u) << message;
  } else {
    // What follows the first fault, if anything, counts the others.
    EXPECT_EQ(message.substr(0, message.find(" (and ")), file + change.Says);
  }
}

}  // namespace astrel::testing
