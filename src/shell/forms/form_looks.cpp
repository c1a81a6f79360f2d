/*
 * Sets the white, sized and weighted labels that the picture designs 1 to 5 use.
 */
#include "shell/forms/form_looks.h"

#include "platform/ui/label.h"
#include "shell/settings.h"

namespace shell {

namespace {

constexpr int kWeiss = 15;

}  // namespace

// Any Design_Nr outside 1 to 5, including 0 and negative values, gives false.
bool Bilddesign() { return kparam.Design_Nr >= 1 && kparam.Design_Nr <= 5; }

void Design_Beschriftung(const std::vector<ui::Label*>& labels) {
    const double groesse = Design_Schriftgroesse();
    // Bold is off only for designs 2 and 3. Every other number, even one outside 1 to 5, gives
    // bold.
    const bool fett = kparam.Design_Nr != 2 && kparam.Design_Nr != 3;
    for (ui::Label* l : labels) {
        l->SetForeColor(draw::QBColor(kWeiss));
        l->SetFontSize(groesse);
        l->SetFontBold(fett);
    }
}

}  // namespace shell
