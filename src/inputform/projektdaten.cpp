#include "projektdaten.h"

#include <cmath>

#include "form_layout.h"
#include "platform/system/wheel_keys.h"
#include "platform/ui/screen_clipboard.h"

namespace inputform {

namespace {

constexpr int kTasteHoch = 38;
constexpr int kTasteRunter = 40;
constexpr int kNurAlt = 4;

}  // namespace

ui::FormSlot<Projektdaten>& ProjektdatenForm() {
    static ui::FormSlot<Projektdaten> slot;
    return slot;
}

Projektdaten::Projektdaten() : ui::Form("Projektdaten") {
    Seitenentwurf();
    Tipps_binden();
    Ausgaenge_binden();
    Projekte_binden();
    Befehle_binden();
    Regeln_binden();
    Urteil_nachfuehren_binden();

    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.GotFocus = [this] { sys::Hook_Wheel(VScroll1); };
    VScroll1.LostFocus = [this] { sys::UnHook_Wheel(VScroll1); };
    VScroll1.KeyDown = [this](int& KeyCode, int Shift) { VScroll1_KeyDown(KeyCode, Shift); };
    SSTab1.TabClick = [this](int) { SSTab1_Click(); };
}

void Projektdaten::PanellAnpass(std::int16_t& n) {
    const double T = std::round(SSTab1.Height());
    const double H1 = Frame3D1.Height();
    const double H2 = SSPanel1.Height();
    const double d = (n / 2.0) * H1 / 10;
    Frame3D1.SetTop(T - d);
    SSPanel1.SetTop(T + H1 + 60 - d);
    ssPN.SetTop(T + H2 + H1 + 120 - d);
}

void Projektdaten::VScroll1_Change() {
    // Put away as its close button puts it away: the next showing of the calculation's fields leaves it closed.
    Rechnung.RechPN2_sichtbar = false;
    RechPN2.SetVisible(false);
    std::int16_t n = static_cast<std::int16_t>(VScroll1.Value());
    PanellAnpass(n);
}

// Alt+Up moves the page on towards its foot, Alt+Down back towards its top; the mouse wheel sends these
// keys while the scroll bar has the focus. A step beyond either end is refused by the scroll bar.
void Projektdaten::VScroll1_KeyDown(int& KeyCode, int Shift) {
    if ((KeyCode != kTasteHoch && KeyCode != kTasteRunter) || Shift != kNurAlt) return;
    const int schritt = KeyCode == kTasteHoch ? 1 : -1;
    KeyCode = 0;
    VScroll1.SetValue(VScroll1.Value() + schritt);
}

void Projektdaten::SSTab1_Click() {
    switch (SSTab1.Tab()) {
    case 0: VScroll1.SetValue(0); break;
    case 1: VScroll1.SetValue(8); break;
    case 2: VScroll1.SetValue(15); break;
    default: break;
    }
}

void Projektdaten::Form_Resize() {
    const double H = Height();
    const double W = Width();
    VScroll1.SetHeight(H - 900);
    // Within the screen's work area, where no task bar or panel lies.
    SetTop(ui::Screen::WorkTop() + (ui::Screen::WorkHeight() - H) / 4);
    SetLeft(ui::Screen::WorkLeft() + (ui::Screen::WorkWidth() - W) / 2);
    for (ui::Panel* seite : {&SSPanel1, &Frame3D1, &ssPN}) seite->SetLeft(1);
    SSTab1.Move(1, 1);
    Frame3D4.SetHeight(H - 800);
    // The side buttons from the foot upwards, 550 twips apart.
    double abstand = 1700;
    for (ui::PictureButton* knopf : {&Abbrechen, &Command3D2, &Command3D3, &Printbutt, &Command3D4, &Profilbutt, &DiaG}) {
        knopf->SetTop(H - abstand);
        abstand += 550;
    }
    RechPN2.Move(3800, 3000);
    Im_Fenster(RechPN2, Frame3D1, ScaleHeight(), SSTab1.Top() + SSTab1.Height());
    RechKern_BackPN.Move(2800, 7400);
}

}  // namespace inputform
