// Something other than a data file where the data file should be: each is
// refused at once, and the message says what is wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_file.hpp"
#include "state/game.hpp"
#include "support/data_set.hpp"
#include "support/no_hang.hpp"
#include "support/refused_data.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

// Folds both outcomes into one string for a single comparison: a file accepted by mistake gives
// "(accepted)", which matches no expected refusal and shows up in the failure output.
std::string OpenError(const std::string& folder) {
  const testing::Opening opening = testing::OpenDataSet(folder);
  return opening.Opened ? "(accepted)" : opening.Refusal;
}

TEST(HostileDataFile, AFifoIsRefusedAtOnceAsAFifo) {
  const std::string folder = testing::FreshFolder().string();
  const std::string file = folder + "/Astrel2.db";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  std::string message;
  // Opening a FIFO for reading normally blocks until a writer appears, so the open runs under the
  // hang guard. The closure sets message by reference because it is compared after the guard
  // returns.
  testing::ExpectNoHang(file, [&] { message = OpenError(folder); });
  EXPECT_EQ(message, file + ": is a FIFO, not a regular file");
}

TEST(HostileDataFile, ADirectoryIsRefusedAsADirectory) {
  const std::string folder = testing::FreshFolder().string();
  fs::create_directory(folder + "/Astrel2.db");
  EXPECT_EQ(OpenError(folder), folder + "/Astrel2.db: is a directory, not a regular file");
}

TEST(HostileDataFile, ALinkToADeviceIsRefusedAsADevice) {
  const std::string folder = testing::FreshFolder().string();
  // The refusal names the type of the link's target, not the link. /dev/zero has no end, so
  // reading it to end of file would never finish.
  fs::create_symlink("/dev/zero", folder + "/Astrel2.db");
  EXPECT_EQ(OpenError(folder), folder + "/Astrel2.db: is a character device, not a regular file");
}

TEST(HostileDataFile, AnEmptyFileIsNoDataFile) {
  const std::string folder = testing::FreshFolder().string();
  std::ofstream(folder + "/Astrel2.db").close();
  EXPECT_EQ(OpenError(folder), folder + "/Astrel2.db: cannot be read: it is not a data file (the file is empty)");
}

TEST(HostileDataFile, NoDataFolderSaysWhereItWasLookedFor) {
  // This subfolder is never created, so the folder itself is missing, which gets a different
  // message from a missing file.
  const std::string folder = testing::FreshFolder().string() + "/Data";
  EXPECT_EQ(OpenError(folder), folder + "/Astrel2.db: there is no Data folder (looked for " + folder + ")");
}

// Counterpart of the device link: a link that leads to a regular data file is accepted.
TEST(HostileDataFile, ALinkToTheShippedFileIsRead) {
  const std::string shipped = testing::DataFolder();
  const std::string folder = shipped + "/linked";
  fs::create_directory(folder);
  fs::create_symlink(shipped + "/Astrel2.db", folder + "/Astrel2.db");
  EXPECT_EQ(OpenError(folder), "(accepted)");
}

}  // namespace
}  // namespace astrel
