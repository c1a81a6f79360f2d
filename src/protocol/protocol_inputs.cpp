#include "protocol_inputs.h"

namespace protocol {

ProtokollEingaben protokollEingaben;
Protokoll_Zustand protokoll;

}  // namespace protocol
