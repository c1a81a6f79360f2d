#pragma once
// The program as a whole: start-up of the toolkit's look, yielding to pending events, and the end.
class QApplication;

namespace ui {

// Sets the look every form expects: a plain desktop style, the form font, the message box dialog, and the
// toolkit's own texts in the desktop's language; routines without windows yield through DoEvents; a display that
// goes away ends the program at once (EndAtOnceWhenTheDisplayGoes).
void InitApplication(QApplication& app);

enum class UserInput { Hold, Process };
// Handles pending events (painting, timers). With UserInput::Hold, keys, mouse buttons, the wheel and
// closing a window by hand are dropped meanwhile, so a running calculation cannot be started again
// from inside itself.
void DoEvents(UserInput input = UserInput::Hold);

// Closes every window without their unload events and ends the program normally: the event loops
// return and Run gives 0. In tests the request is only recorded (EndRequested).
void End();
bool EndRequested();
void ResetEnd();  // tests only

// Runs the program's event loop; returns at once when End came before it.
int Run(QApplication& app);

}  // namespace ui
