#pragma once
// Command button, check box (Value 0 unchecked, 1 checked, 2 grayed) and option button (one chosen per
// container). Setting a check box's or option button's Value from code to a different value fires Click,
// as a click does; an option button fires Click when it becomes chosen.
#include <string>

#include "platform/ui/control.h"

class QAbstractButton;

namespace ui {

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name, std::string caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Presses the button from code (the original's Value = True): Click fires.
    void Press();

private:
    std::string caption_;
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name, std::string caption = {});
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int Value() const;
    // A value other than 0, 1, 2 is refused (false).
    bool SetValue(int value);

private:
    std::string caption_;
};

class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name, std::string caption = {});
    ~OptionButton() override;
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Value() const;
    void SetValue(bool value);

private:
    void Choose();
    std::string caption_;
    bool byCode_ = false;
};

}  // namespace ui
