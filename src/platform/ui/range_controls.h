#pragma once
// Scroll bars and sliders: a Value between Min and Max. Change fires only when the value really changes
// (by code, a click, a key, or the release of a dragged thumb); Scroll fires while the thumb is dragged.
#include <string>

#include "platform/ui/control.h"

class QAbstractSlider;

namespace ui {

enum Orientation : int { vbHorizontalBar = 0, vbVerticalBar = 1 };

class RangeControl : public Control {
public:
    int Min() const;
    int Max() const;
    void SetMin(int value);
    void SetMax(int value);
    int Value() const;
    // A value outside Min .. Max is refused (false) and nothing changes.
    bool SetValue(int value);
    int SmallChange() const;
    void SetSmallChange(int step);
    int LargeChange() const;
    void SetLargeChange(int step);

    Event<> Change, Scroll;

protected:
    RangeControl(Container& parent, std::string name, QAbstractSlider* slider);
    QAbstractSlider* slider() const;

private:
    int reported_ = 0;  // the value the last Change told
};

class ScrollBar : public RangeControl {
public:
    ScrollBar(Container& parent, std::string name, int orientation);
};

class Slider : public RangeControl {
public:
    Slider(Container& parent, std::string name, int orientation = vbHorizontalBar);
    void SetTickFrequency(int every);
};

}  // namespace ui
