/*
 * Walks the saved members of both games in step and swaps each pair; members not listed there stay
 * put.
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

}  // namespace

void ExchangeSavedState(Game& a, Game& b) {
  Exchange exchange;
  save::GameFields(exchange, a, b);
}

}  // namespace astrel
