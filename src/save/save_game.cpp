/*
 * Joins the dump of a game with two header fields, the format and the data set, and checks both
 * before a dump is read back. Saving can build a JSON tree or write text directly, and the two
 * must keep the same keys and values. Files go through the text form. The functions that know a
 * path put it in front of errors raised by those that do not.
 */
#include "save/save_game.hpp"

#include "save/data_set_identity.hpp"
#include "save/dump_text.hpp"
#include "save/save_error.hpp"
#include "save/save_file.hpp"
#include "save/save_nesting.hpp"
#include "save/state_dump.hpp"
#include "save/value_excerpt.hpp"
#include "save/version_one.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr const char* kFormatKey = "SaveFormat";
constexpr const char* kDataSetKey = "DataSet";

void CheckFormat(const nlohmann::json& save) {
  if (!save.is_object()) throw SaveError("a save was expected, not " + std::string(save.type_name()));
  const auto format = save.find(kFormatKey);
  if (format == save.end()) throw SaveError(std::string(kFormatKey) + ": is missing (no save of this game)");
  // The kind is tested before the range, so a text or a fraction such as 2.0 is refused without
  // being compared. With kSaveFormat at 3, a 4 is refused too.
  if (!format->is_number_integer() || *format < kFirstSaveFormat || *format > kSaveFormat)
    throw SaveError(std::string(kFormatKey) + ": " + Excerpt(*format) + " is a save format this game cannot read (it reads " +
                    std::to_string(kFirstSaveFormat) + " to " + std::to_string(kSaveFormat) + ")");
}

void CheckDataSet(const nlohmann::json& save, const Game& g) {
  const auto dataSet = save.find(kDataSetKey);
  if (dataSet == save.end()) throw SaveError(std::string(kDataSetKey) + ": is missing");
  // The kind comes first because get_ref throws the JSON library's own error on anything but a
  // string.
  if (!dataSet->is_string() || dataSet->get_ref<const std::string&>() != DataSetIdentity(g))
    throw SaveError(std::string(kDataSetKey) + ": the save was played with another data set than the one open");
}

}  // namespace

nlohmann::json SaveToJson(const Game& g) { return SaveToJson(g, DataSetIdentity(g)); }

nlohmann::json SaveToJson(const Game& snapshot, const std::string& dataSet) {
  nlohmann::json save = DumpGame(snapshot);
  save[kFormatKey] = kSaveFormat;
  save[kDataSetKey] = dataSet;
  return save;
}

void LoadFromJson(const nlohmann::json& save, Game& fresh) {
  // Both checks come before ReadDump, so a save of the wrong format or data set is refused with
  // nothing yet read into `fresh`.
  CheckFormat(save);
  CheckDataSet(save, fresh);
  const int format = save.at(kFormatKey).get<int>();
  if (format < kSaveFormat) {
    ReadDump(NestOldScreenFields(save, format), fresh);
  } else {
    ReadDump(save, fresh);
  }
}

std::string SaveToText(const Game& snapshot, const std::string& dataSet) {
  // The tail starts as "SaveFormat":3,"DataSet": and the identity is appended as a JSON string,
  // which takes care of its escaping.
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

// The text is complete before WriteSaveTextFile is called, so a game that cannot be saved leaves
// the files as they were.
void SaveGameToFile(const Game& g, const std::string& path) { WriteSaveTextFile(path, SaveToTextFor(g, path)); }

void LoadGameFromFile(const std::string& path, Game& fresh) {
  // Kept outside the try, as ReadSaveFile already names the file and the path would appear twice.
  const nlohmann::json save = ReadSaveFile(path, SaveNesting(fresh));
  try {
    LoadFromJson(save, fresh);
  } catch (const SaveError& e) {
    throw SaveError(path + ": " + e.what());
  }
}

}  // namespace astrel
