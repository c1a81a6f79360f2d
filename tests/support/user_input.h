#pragma once
// A person's picks and typing on a window: an entry of a combo box chosen from its open list, the box of a check
// box or option button clicked, a text typed key by key into a field, Enter or Escape pressed.
#include <string>

#include "platform/ui/combobox.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace testing_ui {

// Picks an entry of a combo box the way a user does: opens the list and clicks the entry.
void Pick(ui::ComboBox& combo, const std::string& entry);
// A click on the circle of an option button or the box of a check box, at the control's left end.
void ClickBox(const ui::Control& control);
// Types a text into a field (a text box or the edit field of a combo box), replacing what it holds; letters
// outside ASCII are typed as their characters. Then, with TypeAndEnter, presses Enter.
void TypeInto(const ui::Control& field, const std::string& text);
void TypeAndEnter(const ui::Control& field, const std::string& text);
// Presses Enter in a field; Tab, which moves the focus on to the next control.
void PressEnter(const ui::Control& field);
void PressTab(const ui::Control& field);
// Presses Escape in a window: the key goes to the control that has the focus, or to the window.
void PressEscape(const ui::Form& form);

}  // namespace testing_ui
