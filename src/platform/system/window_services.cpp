#include "window_services.h"

#include <chrono>
#include <thread>

#include "platform/ui/control.h"

namespace sys {

void Warte_ms(long milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Rahmen_Anpass(const ui::Control& frame, ui::Control& inner) {
    inner.Move(12, 12, frame.Width() - 37, frame.Height() - 30);
}

}  // namespace sys
