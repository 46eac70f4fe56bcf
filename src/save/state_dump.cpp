/*
 * Turns a whole game or one record into JSON by handing a Writer to the field lists of
 * save/game_fields.hpp, which call it back with each field's name, range and value. Value then
 * picks the JSON form by the field's C++ type and calls itself for the elements of arrays and
 * lists and the fields of nested records. DumpGame and DumpRecord share this path, so a record
 * looks the same from either. The range is ignored when writing.
 */
#include "save/state_dump.hpp"

#include <type_traits>
#include <vector>

#include "save/game_fields.hpp"
#include "save/save_text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using nlohmann::json;

struct Writer {
  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    (*Out)[name] = Value(field);
  }

  template <std::size_t N>
  static json Value(const FixedText<N>& t) { return DumpText(t.Stored()); }
  static json Value(const std::string& s) { return DumpText(s); }
  static json Value(bool b) { return b; }
  template <typename T>
    requires std::is_arithmetic_v<T>
  static json Value(T v) { return v; }
  // std::vector<bool> packs its bits and need not give out real bool references, so each element
  // is taken as a plain bool.
  static json Value(const std::vector<bool>& v) {
    json out = json::array();
    for (bool b : v) out.push_back(static_cast<bool>(b));
    return out;
  }
  template <typename T, std::size_t N>
  static json Value(const std::array<T, N>& a) {
    json out = json::array();
    for (const T& e : a) out.push_back(Value(e));
    return out;
  }
  template <typename T>
  static json Value(const std::vector<T>& v) {
    json out = json::array();
    for (const T& e : v) out.push_back(Value(e));
    return out;
  }
  template <typename R>
    requires std::is_class_v<R>
  static json Value(const R& record) {
    // Starting from an object rather than a null value makes a record without fields come out as
    // {}. The Writer made here keeps the nested names out of the parent's object.
    json out = json::object();
    Writer w{&out};
    save::Fields(w, record);
    return out;
  }

  json* Out;
};

}  // namespace

nlohmann::json DumpGame(const Game& g) {
  json out = json::object();
  Writer w{&out};
  save::GameFields(w, g);
  return out;
}

nlohmann::json DumpRecord(const RaceRecord& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const Planet& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const EnvironmentRecord& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const BuildingRecord& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const ComponentRecord& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const ShipSize& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const ShipDesign& r) { return Writer::Value(r); }
nlohmann::json DumpRecord(const ResearchProject& r) { return Writer::Value(r); }

}  // namespace astrel
