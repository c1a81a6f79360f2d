#include "simulation_state.h"

namespace simulation {

Simulations_Zustand sim;

}  // namespace simulation
