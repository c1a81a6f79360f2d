#include "tab_strip.h"

#include <QTabBar>

#include "platform/ui/caption_text.h"

namespace ui {

TabStrip::TabStrip(Container& parent, std::string name, int tabs)
    : Control(parent, std::move(name), new QTabBar, draw::vbButtonFace, draw::vbButtonText) {
    bar()->setExpanding(true);
    bar()->setDrawBase(false);
    // The strip is a solid band: what lies behind it (a scrolled page) does not show beside or above its tabs.
    bar()->setAutoFillBackground(true);
    for (int i = 0; i < tabs; ++i) bar()->addTab(QStringLiteral("Tab %1").arg(i));
    QObject::connect(bar(), &QTabBar::currentChanged, Context(), [this](int tab) {
        const int previous = current_;
        current_ = tab;
        if (tab != previous) Raise(TabClick, previous);
    });
}

QTabBar* TabStrip::bar() const { return static_cast<QTabBar*>(Widget()); }

int TabStrip::Tabs() const { return bar()->count(); }
int TabStrip::Tab() const { return current_; }

bool TabStrip::SetTab(int tab) {
    if (tab < 0 || tab >= Tabs()) return false;
    bar()->setCurrentIndex(tab);
    return true;
}

std::string TabStrip::TabCaption(int tab) const { return bar()->tabText(tab).toStdString(); }

void TabStrip::SetTabCaption(int tab, const std::string& caption) {
    bar()->setTabText(tab, QString::fromStdString(caption));
}

}  // namespace ui
