/*
 * Copies or swaps two games by walking GameFields over both at once. Each listed member of Game
 * moves whole, so record fields that Fields does not list move with it.
 */
#include "save/exchange_state.hpp"

#include <utility>

#include "save/game_fields.hpp"

namespace astrel {
namespace {

struct Exchange {
  template <typename T>
  void operator()(const char*, save::Range, T& a, T& b) {
    using std::swap;
    swap(a, b);
  }
};

struct Copy {
  template <typename T>
  void operator()(const char*, save::Range, const T& from, T& to) {
    to = from;
  }
};

}  // namespace

void CopySavedState(const Game& from, Game& to) {
  Copy copy;
  save::GameFields(copy, from, to);
}

void ExchangeSavedState(Game& a, Game& b) {
  Exchange exchange;
  save::GameFields(exchange, a, b);
}

}  // namespace astrel
