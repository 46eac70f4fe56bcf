/*
 * Walks a game's saved fields and throws at the first NaN or infinity, naming its place.
 * FiniteCheck goes down through lists and records and keeps the names and indices it passed in
 * Path. HoldsFractions decides by type alone, before a value is looked at, which fields are worth
 * entering.
 */
#include "save/finite_values.hpp"

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "save/free_slots.hpp"
#include "save/game_fields.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Whether a value of type T may hold a fraction; the values of types that
// cannot (ships, fleets, texts) are not walked at all.
template <typename T>
bool HoldsFractions();

struct FractionProbe {
  bool Found = false;
  template <typename T>
  void operator()(const char*, save::Range, const T&) {
    Found = Found || HoldsFractions<T>();
  }
};

template <typename T>
bool HoldsFractions() {
  if constexpr (std::is_floating_point_v<T>) {
    return true;
  } else if constexpr (save::IsTextValue<T>::value || std::is_same_v<T, std::vector<bool>> ||
                       !std::is_class_v<T>) {
    return false;
  } else if constexpr (save::IsFixedList<T>::value || save::IsGrowingList<T>::value) {
    return HoldsFractions<typename T::value_type>();
  } else {
    // Worked out once for each record type and then kept. The probe runs over a blank record
    // because only the types of the fields matter, not their values.
    static const bool holds = [] {
      FractionProbe probe;
      const T record{};
      save::Fields(probe, record);
      return probe.Found;
    }();
    return holds;
  }
}

struct FiniteCheck {
  std::vector<std::string> Path;

  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    // Tested before the name is pushed, so a field without fractions costs neither a string nor a
    // walk over its elements.
    if (!HoldsFractions<T>()) return;
    Path.emplace_back(name);
    Check(field);
    Path.pop_back();
  }

  template <typename T>
  void Check(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(v)) Refuse(std::isnan(v) ? "is no number" : "is infinite");
    } else if constexpr (save::IsFixedList<T>::value || save::IsGrowingList<T>::value) {
      for (std::size_t i = 0; i < v.size(); ++i) {
        Path.push_back(std::to_string(i));
        Check(v[i]);
        Path.pop_back();
      }
    } else if constexpr (std::is_class_v<T> && !save::IsTextValue<T>::value) {
      save::Fields(*this, v);
    }
  }

  // Path still holds the whole way down here, as each name is popped only after its check has
  // returned.
  [[noreturn]] void Refuse(const std::string& what) const {
    std::string place;
    for (const std::string& p : Path) place += (place.empty() ? "" : "/") + p;
    throw SaveError(place + ": " + what + ", which a save cannot hold");
  }
};

}  // namespace

void RefuseNonFiniteValues(const Game& g) {
  FiniteCheck check;
  save::GameFields(check, g);
}

}  // namespace astrel
