/*
 * One handler sits in a function-local static. SetYieldHandler swaps it in, and DoEvents calls it
 * only when one is set.
 */
#include "yield.h"

#include <utility>

namespace rt {

namespace {
YieldHandler& handlerSlot() {
    static YieldHandler handler;
    return handler;
}
}  // namespace

YieldHandler SetYieldHandler(YieldHandler handler) { return std::exchange(handlerSlot(), std::move(handler)); }

void DoEvents() {
    if (const YieldHandler& handler = handlerSlot()) handler();
}

}  // namespace rt
