#pragma once
// What the climate windows and the results viewer share of their looks: the labels of the screen designs 1 to 5.
#include <string>
#include <vector>

namespace ui { class Label; }

namespace shell {

// True for the screen designs 1 to 5 of the settings, which give the windows pictures and white labels.
bool Bilddesign();

// Labels on the design pictures: white, 10 points (the settings' font size for the language "TWA"),
// bold except in the designs 2 and 3.
void Design_Beschriftung(const std::vector<ui::Label*>& labels);

}  // namespace shell
