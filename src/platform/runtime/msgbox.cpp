#include "msgbox.h"

#include <utility>

#include "state_reset.h"

namespace rt {

namespace {
constexpr const char* kProgTitel = "Dovo Wendrasol";
}  // namespace

std::string Prog_Titel = kProgTitel;
[[maybe_unused]] const bool registriert = RegisterReset([] { Prog_Titel = kProgTitel; });

namespace {
MsgBoxHandler& handlerSlot() {
    static MsgBoxHandler handler;
    return handler;
}
}  // namespace

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
    return std::exchange(handlerSlot(), std::move(handler));
}

int DefaultAnswer(int buttons) {
    const int set = buttons & 7;
    const int index = (buttons & 0x300) >> 8;  // 0, 1 or 2
    static const int answers[6][3] = {
        {vbOK, vbOK, vbOK},          {vbOK, vbCancel, vbCancel},  {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},     {vbYes, vbNo, vbNo},         {vbRetry, vbCancel, vbCancel}};
    return set < 6 ? answers[set][index] : vbOK;
}

namespace {

int& unshownDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

UnshownMessages::UnshownMessages()
    : previous_(SetMsgBoxHandler([this](const MsgBoxRequest& box) {
          asked_ = true;
          return DefaultAnswer(box.buttons);
      })) {
    ++unshownDepth();
}

UnshownMessages::~UnshownMessages() {
    --unshownDepth();
    SetMsgBoxHandler(std::move(previous_));
}

bool UnshownMessages::active() { return unshownDepth() > 0; }

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    MsgBoxRequest request{prompt, buttons, title.empty() ? Prog_Titel : title};
    if (const MsgBoxHandler& handler = handlerSlot()) return handler(request);
    return DefaultAnswer(buttons);
}

}  // namespace rt
