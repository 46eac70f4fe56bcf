#include "save/save_game.hpp"

#include <iterator>

#include "save/data_set_identity.hpp"
#include "save/dump_text.hpp"
#include "save/finite_values.hpp"
#include "save/older_formats.hpp"
#include "save/save_error.hpp"
#include "save/save_file.hpp"
#include "save/save_nesting.hpp"
#include "save/state_dump.hpp"
#include "save/value_excerpt.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr const char* kFormatKey = "SaveFormat";
constexpr const char* kDataSetKey = "DataSet";

// Every format the game reads, and how it differs from the current one.
// Which screens each older format kept among the game's own fields is
// older_formats.cpp's to know.
struct FormatRead {
  int Format;
  FreeSlots Slots;  // the first formats wrote every slot of a list
};

constexpr FormatRead kFormatsRead[] = {
    {kFirstSaveFormat, FreeSlots::EveryOneWritten},
    {kLastOlderSaveFormat, FreeSlots::EveryOneWritten},
    {kSaveFormat, FreeSlots::LeftOut},
};
static_assert(kFormatsRead[std::size(kFormatsRead) - 1].Format == kSaveFormat);

const FormatRead& CheckFormat(const nlohmann::json& save) {
  if (!save.is_object()) throw SaveError("a save was expected, not " + std::string(save.type_name()));
  const auto format = save.find(kFormatKey);
  if (format == save.end()) throw SaveError(std::string(kFormatKey) + ": is missing (no save of this game)");
  if (format->is_number_integer()) {
    for (const FormatRead& read : kFormatsRead)
      if (*format == read.Format) return read;
  }
  throw SaveError(std::string(kFormatKey) + ": " + Excerpt(*format) + " is a save format this game cannot read (it reads " +
                  std::to_string(kFirstSaveFormat) + " to " + std::to_string(kSaveFormat) + ")");
}

void CheckDataSet(const nlohmann::json& save, const Game& g) {
  const auto dataSet = save.find(kDataSetKey);
  if (dataSet == save.end()) throw SaveError(std::string(kDataSetKey) + ": is missing");
  if (!dataSet->is_string() || dataSet->get_ref<const std::string&>() != DataSetIdentity(g))
    throw SaveError(std::string(kDataSetKey) + ": the save was played with another data set than the one open");
}

}  // namespace

nlohmann::json SaveToJson(const Game& g) { return SaveToJson(g, DataSetIdentity(g)); }

nlohmann::json SaveToJson(const Game& snapshot, const std::string& dataSet) {
  RefuseNonFiniteValues(snapshot);
  nlohmann::json save = DumpGame(snapshot);
  save[kFormatKey] = kSaveFormat;
  save[kDataSetKey] = dataSet;
  return save;
}

void LoadFromJson(const nlohmann::json& save, Game& fresh) {
  const FormatRead& format = CheckFormat(save);
  CheckDataSet(save, fresh);
  if (format.Format < kSaveFormat) {
    ReadDump(NestOlderScreenFields(save, format.Format), fresh, format.Slots);
  } else {
    ReadDump(save, fresh, format.Slots);
  }
}

std::string SaveToText(const Game& snapshot, const std::string& dataSet) {
  RefuseNonFiniteValues(snapshot);
  std::string tail = "\"" + std::string(kFormatKey) + "\":" + std::to_string(kSaveFormat) + ",\"" + kDataSetKey + "\":";
  AppendJsonString(tail, dataSet);
  return DumpGameText(snapshot, tail);
}

std::string SaveToTextFor(const Game& g, const std::string& path) {
  try {
    return SaveToText(g, DataSetIdentity(g));
  } catch (const SaveError& e) {
    throw SaveError(path + ": " + e.what());
  }
}

nlohmann::json SaveToJsonFor(const Game& g, const std::string& path) {
  try {
    return SaveToJson(g);
  } catch (const SaveError& e) {
    throw SaveError(path + ": " + e.what());
  }
}

void SaveGameToFile(const Game& g, const std::string& path) { WriteSaveTextFile(path, SaveToTextFor(g, path)); }

void LoadGameFromFile(const std::string& path, Game& fresh) {
  const nlohmann::json save = ReadSaveFile(path, SaveNesting(fresh));
  try {
    LoadFromJson(save, fresh);
  } catch (const SaveError& e) {
    throw SaveError(path + ": " + e.what());
  }
}

}  // namespace astrel
