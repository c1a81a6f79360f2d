#pragma once
// While it lives, records the text of every message box and answers it with OK; the previous handler
// comes back when it goes. For tests without windows (the modal recorder serves those with windows).
#include <string>
#include <vector>

#include "platform/runtime/msgbox.h"

class MessageRecorder {
public:
    MessageRecorder()
        : previous_(rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& r) {
              texts.push_back(r.prompt);
              return rt::vbOK;
          })) {}
    ~MessageRecorder() { rt::SetMsgBoxHandler(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> texts;

private:
    rt::MsgBoxHandler previous_;
};
