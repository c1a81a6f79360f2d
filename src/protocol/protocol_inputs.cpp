#include "protocol_inputs.h"

namespace protocol {

Protokoll_Zustand protokoll;

}  // namespace protocol
