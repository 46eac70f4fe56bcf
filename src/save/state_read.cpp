// Reading a dump back: every value is checked for its kind, its array's
// length and its range before it is stored, and the first fault is thrown
// with the field's place in the dump.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/data_source.hpp"
#include "save/free_slots.hpp"
#include "save/game_fields.hpp"
#include "save/save_error.hpp"
#include "save/save_text.hpp"
#include "save/state_dump.hpp"
#include "save/saved_lists.hpp"
#include "save/saved_references.hpp"
#include "save/saved_rows.hpp"
#include "save/value_excerpt.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using nlohmann::json;

// Longer than any text the game writes, short enough to draw.
constexpr std::size_t kMaxSavedText = 1000;

// Counts that a field's upper limit may depend on. Reading an integer adds the chosen one to the
// field's range.High: a High of 0 with 120 planets allows up to 120.
struct Tops {
  long long Planets = 0, Buildings = 0, Components = 0;
};

// Visitor that fills a game from a dump. The field lists call operator() for each field, which
// finds the member by name and hands it to the Read overload for the field's type; records and
// lists come back through the same calls one level down. object_ and path_ follow that descent.
// After a throw they are not wound back, so a reader that failed must not be used again.
class Reader {
 public:
  Reader(Tops tops, FreeSlots freeSlots) : tops_(tops), everySlot_(freeSlots == FreeSlots::EveryOneWritten) {}

  template <typename T>
  void operator()(const char* name, save::Range range, T& field) {
    const json& object = *object_;
    const auto found = object.find(name);
    // Pushed before the test, so that a missing member is named in the message too.
    path_.push_back(name);
    if (found == object.end()) Fail("is missing");
    Read(*found, range, field);
    path_.pop_back();
  }

  void ReadRecordOf(const json& value, auto& record) {
    if (!value.is_object()) Fail(std::string("an object was expected, not ") + value.type_name());
    // Members are looked up in object_, so the outer object is put back afterwards for the fields
    // that follow this record.
    const json* outer = object_;
    object_ = &value;
    save::Fields(*this, record);
    object_ = outer;
  }

  void ReadTop(const json& dump, Game& g) {
    if (!dump.is_object()) Fail(std::string("an object was expected, not ") + dump.type_name());
    object_ = &dump;
    save::GameFields(*this, g);
  }

  // Places the fault by joining the path with slashes, as in Ships/12/Fleet; at the top there is
  // no place and the message stands alone.
  [[noreturn]] void Fail(const std::string& what) const {
    std::string place;
    for (const std::string& p : path_) place += (place.empty() ? "" : "/") + p;
    throw SaveError((place.empty() ? "" : place + ": ") + what);
  }

 private:
  void Read(const json& value, save::Range, bool& out) {
    if (!value.is_boolean()) Fail(std::string("true or false was expected, not ") + value.type_name());
    out = value.get<bool>();
  }

  template <typename T>
    requires std::is_integral_v<T>
  void Read(const json& value, save::Range range, T& out) {
    if (!value.is_number_integer()) Fail("a whole number was expected, not " + Excerpt(value));
    // The type's own limits come first and the field's range can only narrow them, so the cast at
    // the end loses nothing.
    long long low = std::numeric_limits<T>::min();
    long long high = static_cast<long long>(std::numeric_limits<T>::max());
    if (!range.Any) {
      low = std::max(low, range.Low);
      high = std::min(high, range.High + Top(range.HighIs));
    }
    // A number above the long long maximum would turn negative in get<long long> and might then
    // pass as in range, so unsigned values are compared as unsigned first.
    const bool tooLarge =
        value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(high);
    const long long v = tooLarge ? high : value.get<long long>();
    if (tooLarge || v < low || v > high)
      Fail(Excerpt(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    out = static_cast<T>(v);
  }

  template <typename T>
    requires std::is_floating_point_v<T>
  void Read(const json& value, save::Range, T& out) {
    if (!value.is_number()) Fail(std::string("a number was expected, not ") + value.type_name());
    const double v = value.get<double>();
    // Tested while still a double, since casting a value beyond T's range is undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<T>::max())
      Fail(Excerpt(value) + " is outside the range of its type");
    out = static_cast<T>(v);
  }

  template <std::size_t N>
  void Read(const json& value, save::Range, FixedText<N>& out) {
    const std::string text = Text(value);
    if (text.size() > N) Fail("a text of at most " + std::to_string(N) + " characters was expected");
    out = text;
  }

  void Read(const json& value, save::Range, std::string& out) {
    out = Text(value);
    if (out.size() > kMaxSavedText) Fail("a text of at most " + std::to_string(kMaxSavedText) + " characters was expected");
  }

  template <typename T, std::size_t N>
  void Read(const json& value, save::Range range, std::array<T, N>& out) {
    // The slots after the last one written are free.
    const bool mayEndEarly = save::kMayBeFree<T> && !everySlot_;
    // Where free slots may be left out, any length up to N will do; otherwise the array must hold
    // exactly N elements.
    ExpectArray(value, mayEndEarly ? 0 : N, N);
    for (std::size_t i = 0; i < value.size(); ++i) Slot(value[i], i, range, out[i]);
    // With N of 5 and 3 elements in the dump, slots 3 and 4 are blanked, not left with what g held
    // before.
    for (std::size_t i = value.size(); i < N; ++i) out[i] = T{};
  }

  template <typename T>
  void Read(const json& value, save::Range range, std::vector<T>& out) {
    // Bounds the size before memory is taken for it. The exact length is not judged here;
    // CheckSavedLists does that for the lists it knows.
    ExpectArray(value, 0, save::kMaxSavedListLength);
    out.assign(value.size(), T{});
    for (std::size_t i = 0; i < out.size(); ++i) {
      // vector<bool> hands out proxies, which cannot bind to the bool& that Read takes, so the
      // flag goes through a local.
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        Element(value[i], i, range, b);
        out[i] = b;
      } else {
        Slot(value[i], i, range, out[i]);
      }
    }
  }

  template <typename R>
    requires std::is_class_v<R>
  void Read(const json& value, save::Range, R& record) {
    ReadRecordOf(value, record);
  }

  // A free slot (null) holds the blank value; only a list of records or
  // of lists has free slots.
  template <typename T>
  void Slot(const json& value, std::size_t i, save::Range range, T& out) {
    if (save::kMayBeFree<T> && !everySlot_ && value.is_null()) {
      out = T{};
      return;
    }
    Element(value, i, range, out);
  }

  template <typename T>
  void Element(const json& value, std::size_t i, save::Range range, T& out) {
    path_.push_back(std::to_string(i));
    Read(value, range, out);
    path_.pop_back();
  }

  void ExpectArray(const json& value, std::size_t least, std::size_t most) {
    if (!value.is_array()) Fail(std::string("an array was expected, not ") + value.type_name());
    if (value.size() < least || value.size() > most)
      Fail("an array of " + (least == most ? std::to_string(least) : "at most " + std::to_string(most)) +
           " elements was expected, not " + std::to_string(value.size()));
  }

  std::string Text(const json& value) {
    // A DumpError is caught here so that Fail can throw it on as a SaveError with the field's
    // place in front.
    try {
      return ReadDumpText(value);
    } catch (const DumpError& e) {
      Fail(e.what());
    }
  }

  long long Top(save::Top top) const {
    switch (top) {
      case save::Top::Planets: return tops_.Planets;
      case save::Top::Buildings: return tops_.Buildings;
      case save::Top::Components: return tops_.Components;
      // The range's High then stands as it is, with 0 added.
      case save::Top::Fixed: break;
    }
    return 0;
  }

  Tops tops_;
  bool everySlot_;
  const json* object_ = nullptr;
  std::vector<std::string> path_;
};

// The planet count the indices are checked against: the dump's own, which
// must itself be sound before anything refers to it, so a fault in it is
// told as its own and not as the first planet's index.
long long DumpedPlanetCount(const json& dump) {
  if (!dump.is_object()) return 0;  // the reader tells what the dump is instead
  const auto found = dump.find("PlanetCount");
  if (found == dump.end()) throw SaveError("PlanetCount: is missing");
  // A number beyond any whole number the parser holds comes as a fraction.
  if (!found->is_number_integer())
    throw SaveError("PlanetCount: a whole number from 0 to " + std::to_string(save::kMaxSavedPlanets) +
                    " was expected, not " + Excerpt(*found));
  // Too large an unsigned number becomes -1, so that the test below refuses it without a
  // conversion that could wrap; the message still quotes the number as it was.
  const long long n = found->is_number_unsigned() && found->get<unsigned long long>() > save::kMaxSavedPlanets
                          ? -1
                          : found->get<long long>();
  if (n < 0 || n > save::kMaxSavedPlanets)
    throw SaveError("PlanetCount: " + Excerpt(*found) + " is outside 0.." + std::to_string(save::kMaxSavedPlanets));
  return n;
}

}  // namespace

void ReadDump(const nlohmann::json& dump, Game& g, FreeSlots freeSlots) {
  if (g.Data == nullptr) throw SaveError("no data set is open to read the game against");
  Tops tops;
  tops.Planets = DumpedPlanetCount(dump);
  tops.Buildings = g.Data->RowCount(data::TableId::Buildings);
  tops.Components = g.Data->RowCount(data::TableId::Component);
  Reader reader(tops, freeSlots);
  reader.ReadTop(dump, g);
  // The lists are checked first: the reference check indexes Planets up to PlanetCount and relies
  // on the size proved here.
  save::CheckSavedLists(g, tops.Buildings, tops.Components);
  save::CheckSavedRows(g);
  save::CheckSavedReferences(g);
}

}  // namespace astrel
