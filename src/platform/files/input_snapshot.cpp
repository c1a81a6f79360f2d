/*
 * Counts the live InputSnapshot instances. Only the outermost one starting drops the held files
 * and moves the generation on, and only the last one ending clears them.
 */
#include "input_snapshot.h"

#include "input_snapshot_store.h"

namespace files {

namespace {

int g_active = 0;
std::uint64_t g_generation = 0;
std::map<std::string, detail::HeldInput> g_held;

}  // namespace

InputSnapshot::InputSnapshot() {
    // ForgetHeldInputs raises the generation, so each new snapshot reports a number unlike any
    // earlier one.
    if (g_active++ == 0) detail::ForgetHeldInputs();
}

InputSnapshot::~InputSnapshot() {
    if (--g_active == 0) g_held.clear();
}

std::uint64_t InputSnapshotGeneration() { return g_active > 0 ? g_generation : 0; }

namespace detail {

const HeldInput* FindHeldInput(const std::string& name) {
    if (g_active == 0) return nullptr;
    const auto it = g_held.find(name);
    return it == g_held.end() ? nullptr : &it->second;
}

void HoldInput(const std::string& name, HeldInput input) {
    // Outside a snapshot nothing is kept.
    if (g_active > 0) g_held[name] = std::move(input);
}

void ForgetHeldInputs() {
    g_held.clear();
    ++g_generation;
}

}  // namespace detail

}  // namespace files
