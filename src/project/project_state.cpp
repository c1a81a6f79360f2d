#include "project_state.h"

namespace project {

Projekt_Zustand projekt;

}  // namespace project
