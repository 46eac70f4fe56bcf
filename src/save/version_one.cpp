#include "save/version_one.hpp"

#include <string>
#include <vector>

#include "save/record_fields.hpp"
#include "state/combat_screen_state.hpp"
#include "state/reports_screen_state.hpp"
#include "state/research_screen_state.hpp"

namespace astrel {
namespace {

struct FieldNames {
  template <typename T>
  void operator()(const char* name, save::Range, const T&) {
    Names.push_back(name);
  }
  std::vector<std::string> Names;
};

// The fields of a screen's state, as the first format wrote them at the top.
template <typename State>
void Nest(nlohmann::json& save, const char* screen) {
  FieldNames fields;
  const State blank{};
  save::Fields(fields, blank);
  nlohmann::json nested = nlohmann::json::object();
  for (const std::string& name : fields.Names) {
    const auto found = save.find(name);
    if (found == save.end()) continue;  // the reading names what is missing
    nested[name] = std::move(*found);
    save.erase(name);
  }
  save[screen] = std::move(nested);
}

}  // namespace

nlohmann::json NestVersionOneScreenFields(const nlohmann::json& save) {
  nlohmann::json nested = save;
  if (!nested.is_object()) return nested;
  Nest<ResearchScreenState>(nested, "ResearchScreen");
  Nest<ReportsScreenState>(nested, "ReportsScreen");
  Nest<CombatScreenState>(nested, "CombatScreen");
  return nested;
}

}  // namespace astrel
