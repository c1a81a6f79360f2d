#include "range_controls.h"

#include <QScrollBar>
#include <QSlider>

namespace ui {

RangeControl::RangeControl(Container& parent, std::string name, QAbstractSlider* s)
    : Control(parent, std::move(name), s, draw::vbScrollBars, draw::vbButtonText) {
    s->setRange(0, 32767);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(0);
    QObject::connect(s, &QAbstractSlider::valueChanged, Context(), [this](int value) {
        if (slider()->isSliderDown()) {
            Raise(Scroll);
        } else if (value != reported_) {
            reported_ = value;
            Raise(Change);
        }
    });
    QObject::connect(s, &QAbstractSlider::sliderReleased, Context(), [this] {
        if (Value() == reported_) return;
        reported_ = Value();
        Raise(Change);
    });
}

QAbstractSlider* RangeControl::slider() const { return static_cast<QAbstractSlider*>(Widget()); }

int RangeControl::Min() const { return slider()->minimum(); }
int RangeControl::Max() const { return slider()->maximum(); }
void RangeControl::SetMin(int value) { slider()->setMinimum(value); }
void RangeControl::SetMax(int value) { slider()->setMaximum(value); }
int RangeControl::Value() const { return slider()->value(); }

bool RangeControl::SetValue(int value) {
    if (value < Min() || value > Max()) return false;
    slider()->setValue(value);
    return true;
}

int RangeControl::SmallChange() const { return slider()->singleStep(); }
void RangeControl::SetSmallChange(int step) { slider()->setSingleStep(step); }
int RangeControl::LargeChange() const { return slider()->pageStep(); }
void RangeControl::SetLargeChange(int step) { slider()->setPageStep(step); }

ScrollBar::ScrollBar(Container& parent, std::string name, int orientation)
    : RangeControl(parent, std::move(name),
                   new QScrollBar(orientation == vbVerticalBar ? Qt::Vertical : Qt::Horizontal)) {
    slider()->setFocusPolicy(Qt::StrongFocus);
}

Slider::Slider(Container& parent, std::string name, int orientation)
    : RangeControl(parent, std::move(name), new QSlider(orientation == vbVerticalBar ? Qt::Vertical : Qt::Horizontal)) {
    SetMax(10);
    SetLargeChange(5);
    static_cast<QSlider*>(slider())->setTickPosition(QSlider::TicksBelow);
    SetTickFrequency(1);
}

void Slider::SetTickFrequency(int every) { static_cast<QSlider*>(slider())->setTickInterval(every); }

}  // namespace ui
