#pragma once
// While it lives, a modal hook that records every message box and answers it with `antwort`, hands every
// modal window to `fenster` and unloads it afterwards if it is still loaded, and hands common dialogs to `dialog`,
// which answers them, or cancels them where it is not set (counting them in `dialoge`).
// The previous hook comes back when it goes.
#include <functional>
#include <vector>

#include "platform/runtime/msgbox.h"
#include "platform/ui/modal.h"

class ModalRecorder {
public:
    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    std::vector<rt::MsgBoxRequest> boxen;
    int antwort = rt::vbOK;
    std::function<void(ui::Form&)> fenster;
    std::function<int(const ui::CommonDialogEvent&)> dialog;
    int dialoge = 0;

private:
    ui::ModalHook vorher_;
};
