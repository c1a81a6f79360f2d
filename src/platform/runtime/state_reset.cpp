/*
 * The resets live in a function-local static vector, so a registration made during static start-up
 * finds it built. They run in the order they were registered.
 */
#include "state_reset.h"

#include <utility>
#include <vector>

namespace rt {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

bool RegisterReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void ResetProgramState() {
    for (const std::function<void()>& reset : resets()) reset();
}

}  // namespace rt
