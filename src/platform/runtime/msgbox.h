#pragma once
// Message boxes with the original's button and icon constants and return codes.
// The dialog itself is supplied by the window layer through the handler; tests install a
// handler of their own to read the message and answer it.
#include <functional>
#include <string>

namespace rt {

enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The program title: the title of every message box unless a caller names another.
extern std::string Prog_Titel;

struct MsgBoxRequest {
    std::string prompt;
    int buttons = vbOKOnly;  // button set + icon + default button, as in the original
    std::string title;       // already resolved: Prog_Titel when the caller gave none
};

using MsgBoxHandler = std::function<int(const MsgBoxRequest&)>;

// Installs the handler that shows (or, in tests, answers) every message box; returns the previous one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

// Shows a modal message box and returns the code of the button pressed. With no handler installed
// the box answers with its default button.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = {});

// The answer the default button of a button set gives.
int DefaultAnswer(int buttons);

// While it lives, every message box answers with its default button and is not shown; it tells whether one was
// asked, so that a trial calculation can count a message as a refusal.
class UnshownMessages {
public:
    UnshownMessages();
    ~UnshownMessages();
    UnshownMessages(const UnshownMessages&) = delete;
    UnshownMessages& operator=(const UnshownMessages&) = delete;
    bool asked() const { return asked_; }
    // Whether messages are unshown just now: what a message would name is then not needed.
    static bool active();

private:
    bool asked_ = false;
    MsgBoxHandler previous_;
};

}  // namespace rt
