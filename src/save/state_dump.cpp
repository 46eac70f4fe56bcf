/*
 * Turns a game or one record into JSON by walking its fields with a visitor. Fields and GameFields
 * hand each field to Writer, which picks a Value overload by type; records and lists call Value
 * again for what they hold, so the nesting of the JSON follows that of the types. EverySlot goes
 * down with each nested writer, so one choice about free slots rules the whole dump.
 */
#include "save/state_dump.hpp"

#include <type_traits>
#include <vector>

#include "save/free_slots.hpp"
#include "save/game_fields.hpp"
#include "save/save_text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using nlohmann::json;

struct Writer {
  json* Out;
  bool EverySlot;  // the first formats': only tests write them any more

  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    (*Out)[name] = Value(field);
  }

  template <std::size_t N>
  json Value(const FixedText<N>& t) const { return DumpText(t.Stored()); }
  json Value(const std::string& s) const { return DumpText(s); }
  json Value(bool b) const { return b; }
  template <typename T>
    requires std::is_arithmetic_v<T>
  json Value(T v) const { return v; }
  json Value(const std::vector<bool>& v) const {
    json out = json::array();
    for (bool b : v) out.push_back(static_cast<bool>(b));
    return out;
  }
  template <typename T, std::size_t N>
  json Value(const std::array<T, N>& a) const {
    return List(a);
  }
  template <typename T>
  json Value(const std::vector<T>& v) const {
    return List(v);
  }
  template <typename R>
    requires std::is_class_v<R>
  json Value(const R& record) const {
    // Members go into an object of their own; writing through Out would mix them with the
    // parent's.
    json out = json::object();
    Writer w{&out, EverySlot};
    save::Fields(w, record);
    return out;
  }

  // Free slots as the save writes them (save/free_slots.hpp).
  template <typename L>
  json List(const L& list) const {
    json out = json::array();
    const std::size_t n = EverySlot ? list.size() : save::WrittenLength(list);
    out.get_ref<json::array_t&>().reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      // A null keeps the place of a free slot between used ones, so those after it keep their
      // index: used, free, used is written as record, null, record.
      if (!EverySlot && save::WrittenFree(list[i])) out.push_back(nullptr);
      else out.push_back(Value(list[i]));
    }
    return out;
  }
};

// Out may be null because only Value is called on this writer, and Value puts a record's members
// into an object it makes itself.
constexpr Writer kRecordWriter{nullptr, false};

}  // namespace

nlohmann::json DumpGame(const Game& g, FreeSlots freeSlots) {
  json out = json::object();
  Writer w{&out, freeSlots == FreeSlots::EveryOneWritten};
  save::GameFields(w, g);
  return out;
}

nlohmann::json DumpRecord(const RaceRecord& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const Planet& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const EnvironmentRecord& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const BuildingRecord& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const ComponentRecord& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const ShipSize& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const ShipDesign& r) { return kRecordWriter.Value(r); }
nlohmann::json DumpRecord(const ResearchProject& r) { return kRecordWriter.Value(r); }

}  // namespace astrel
