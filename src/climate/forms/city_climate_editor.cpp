/*
 * Two grids, the cities (Spread1) and the country list (CountrySp), are each edited in place
 * through their own ui::EditableGrid, and Gitter_binden gives both the same click, key, scroll and
 * wheel handling. Lesen and Schreiben move data between the grids and the file routines through a
 * KlimaEditorModell built from both grids and from the hidden city records. After every read and
 * every complete save, gesichert_ takes a text snapshot of both grids. Geaendert compares the
 * grids with that snapshot, so loading another country and every unload path ask before edits are
 * lost.
 */
#include "climate/forms/city_climate_editor.h"

#include <cmath>
#include <string>

#include "climate/city_climate_files.h"
#include "climate/climate_state.h"
#include "climate/forms/grid_binding.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "platform/system/wheel_keys.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "shell/forms/data_picture.h"
#include "shell/forms/form_looks.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace climate {

using rt::Trim;
using rt::Upper;
using shell::Bilddesign;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Beschriftung;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// Key codes of Up and Down.
constexpr int kOben = 38, kUnten = 40;
// Row 0 and column 0 are heads, so there are 10 data columns, 39 city rows and 138 country rows.
constexpr int kStaedteSpalten = 11;
constexpr int kStaedteZeilen = 40;
constexpr int kLaenderZeilen = 139;
// The altitude and latitude words stand in the AirCoCap file's entries 44 and 45; the shell keeps no
// variable of their own.
constexpr int kHoehe_Cap = 44, kBreite_Cap = 45;
// The hint "Save the changes?".
constexpr int kAenderungenSichern = 60;

}  // namespace

// A function-local static, created on the first call and shared by every later caller.
ui::FormSlot<editcity>& KlimaEditorForm() {
    static ui::FormSlot<editcity> slot;
    return slot;
}

editcity::editcity() : ui::Form("editcity") {
    SetWidth(14895);
    SetHeight(9105);
    SetBackColor(ui::kDialogGrey);
    SetTitleButtons(false, true);
    SetFont({"MS Sans Serif", 8.25, true});

    Spread1.Move(0, 0, 14835, 3495);
    Spread1Text.Move(1260, 360, 1335, 285);
    Panel3D2.Move(2340, 3660, 9075, 4575);
    CountrySp.Move(180, 120, 4995, 3555);
    CountrySpText.Move(1380, 480, 1335, 285);
    for (ui::TextBox* t : {&Spread1Text, &CountrySpText}) t->SetBackColor(ui::kCellEditorYellow);
    IceC.Move(5340, 120, 3495, 4275);
    ui::ArrangePictureButton(Command3D1, Command3D1_l, 1080, 3840, 2355);
    ui::ArrangePictureButton(OKbutt, OKbutt_l, 4380, 8460, 2355);
    ui::ArrangePictureButton(abbutt, abbutt_l, 7020, 8460, 2355);
    SPS_Sich.Move(9570, 8460, 555, 495);
    SPS_Sich.SetBorderStyle(0);
    OKbutt_l.SetFont({"MS Sans Serif", 9.75, true});
    OKbutt_l.SetCaption("O.K.");

    // Both handlers capture references to member grids, so they are only valid while this form
    // exists.
    Gitter_binden(Spread1, staedte_);
    Gitter_binden(CountrySp, laender_);
    CountrySpText.DblClick = [this] { Land_laden(); };

    Command3D1.Click = Command3D1_l.Click = [this] { Land_laden(); };
    // The form closes only if Sichern succeeds. Sichern has just refreshed gesichert_, so the
    // unload that follows finds no changes and asks nothing.
    OKbutt.Click = OKbutt_l.Click = [this] {
        if (!Sichern()) return;
        prog.Sub_Form_shown = 3;
        Unload();
    };
    SPS_Sich.Click = [this] { Sichern(); };
    SPS_Sich.MouseMove = [this](int, int, double, double) { SPS_Sich.SetToolTipText(texte.Sichern_Cap); };
    // Unload runs Form_QueryUnload, which still asks about unsaved edits.
    abbutt.Click = abbutt_l.Click = [this] { Unload(); };
}

void editcity::Gitter_binden(ui::FlexGrid& gitter, ui::EditableGrid& editor) {
    gitter.Click = [&gitter, &editor] { editor.Open(gitter.Col(), gitter.Row()); };
    // Up and Down scroll the grid by a row instead of moving the current cell.
    gitter.KeyDown = [&gitter](int& KeyCode, int Shift) {
        // Only unmodified Up and Down are handled; every other key keeps its usual effect.
        if (Shift != 0 || (KeyCode != kOben && KeyCode != kUnten)) return;
        // TopRow stays at 1 or more because row 0 is the fixed head. Down stops at Rows() - 1,
        // which is row 39 in the city grid.
        if (KeyCode == kOben && gitter.TopRow() > 1) gitter.SetTopRow(gitter.TopRow() - 1);
        if (KeyCode == kUnten && gitter.TopRow() < gitter.Rows() - 1) gitter.SetTopRow(gitter.TopRow() + 1);
        // Clearing the key code keeps the grid from also moving its current cell.
        KeyCode = 0;
    };
    // The first row in view becomes the current row.
    gitter.Scroll = [&gitter, &editor] {
        // The editor was placed over a cell that has now moved, so it is hidden.
        editor.Hide();
        gitter.SetRow(gitter.TopRow());
        gitter.SetFocus();
    };
    gitter.GotFocus = [&gitter] { sys::Hook_Wheel(gitter); };
    gitter.LostFocus = [&gitter] { sys::UnHook_Wheel(gitter); };
}

void editcity::Form_Load() {
    const Caption_Texte& t = texte;
    // The grid stays hidden until its layout is finished.
    Spread1.SetVisible(false);
    Spread1.SetCols(kStaedteSpalten);
    Spread1.SetRows(kStaedteZeilen);
    CountrySp.SetCols(2);
    CountrySp.SetRows(kLaenderZeilen);
    CountrySp.SetColWidth(0, 450);
    // The country column takes what is left of the grid's width. With a width of 4995 that is
    // 4475, which leaves room beside the 450 of column 0.
    CountrySp.SetColWidth(1, std::nearbyint(CountrySp.Width() - 520));
    CountrySp.SetTextMatrix(0, 1, t.Land_Cap);
    Spread1.SetColWidth(0, 450);
    Spread1.SetColWidth(1, 2800);
    for (int c = 2; c < kStaedteSpalten; ++c) Spread1.SetColWidth(c, 2000);
    Spread1.SetRowHeight(0, 480);
    Spaltenkoepfe();
    Datenbild(IceC, "iceCube.bmp");
    if (Bilddesign()) {
        Datenbild(*this, "QZ_Bk011.jpg");
        Datenbild(Panel3D2, "QZ_Back01.jpg");
        Spread1.SetBackColor(ui::kGridLightGrey);
        CountrySp.SetBackColor(ui::kGridLightGrey);
        Design_Beschriftung({&Command3D1_l, &OKbutt_l, &abbutt_l});
    }
    Spread1.SetVisible(true);
}

void editcity::Spaltenkoepfe() {
    const Caption_Texte& t = texte;
    const std::string grad = " /[" + t.Unit_C + "]";
    const std::string koepfe[kStaedteSpalten] = {
        "",
        t.AirCoCap_86,
        t.Temperatur_Cap + " " + t.Stufe4_2 + " " + t.AirCoCap_79 + grad,
        t.AirCoCap_3 + " " + t.Stufe4_2 + " " + t.AirCoCap_79 + " /[%]",
        t.Temperatur_Cap + " Diff." + t.AirCoCap_35 + " - " + t.AirCoCap_85 + " /[K]",
        t.Temperatur_Cap + " " + t.AirCoCap_81 + " " + t.AirCoCap_79 + grad,
        t.AirCoCap_3 + " " + t.AirCoCap_81 + " " + t.AirCoCap_79 + " /[%]",
        t.Temperatur_Cap + " " + t.AirCoCap_80 + " " + t.Stufe4_2 + grad,
        t.Temperatur_Cap + " " + t.AirCoCap_80 + " " + t.AirCoCap_81 + grad,
        t.AirCoCap_Eintrag[kHoehe_Cap] + " /[m]",
        t.AirCoCap_Eintrag[kBreite_Cap] + " [°]",
    };
    // Column 0 holds the row labels, so koepfe[0] is never written.
    for (int c = 1; c < kStaedteSpalten; ++c) Spread1.SetTextMatrix(0, c, koepfe[c]);
}

void editcity::Form_Activate() {
    const Caption_Texte& t = texte;
    SetCaption(t.AirCoCap_86 + " " + t.Bearbeiten_Cap);
    Datenbild(OKbutt, "okcap.bmp");
    abbutt_l.SetCaption(t.Abbruch_Cap);
    Datenbild(abbutt, "abcap.bmp");
    // French puts the verb first.
    Command3D1_l.SetCaption(Upper(kparam.Sprache) == "FRA" ? t.Laden_Cap + " les " + t.AirCoCap_86
                                                            : t.AirCoCap_86 + " " + t.Laden_Cap);
    Datenbild(Command3D1, "plcap.bmp");
    Datenbild(SPS_Sich, "mpscap.bmp");
    // Cities are read before countries. Each read takes a new snapshot, so the snapshot taken last
    // covers both grids.
    Staedte_lesen();
    Laender_lesen();
}

// Centres the window on the screen. The city grid fills the height left above the panel, and the
// buttons sit 180 below the panel.
void editcity::Form_Resize() {
    SetTop((ui::Screen::Height() - Height()) / 2);
    SetLeft((ui::Screen::Width() - Width()) / 2);
    Spread1.SetWidth(Width() - 240);
    Spread1.SetHeight(Height() - Panel3D2.Height() - 1450);
    Panel3D2.SetTop(Spread1.Height() + 120);
    for (ui::PictureButton* b : {&OKbutt, &abbutt, &SPS_Sich}) b->SetTop(Panel3D2.Top() + Panel3D2.Height() + 180);
}

KlimaEditorModell editcity::Modell() const {
    KlimaEditorModell modell;
    Tabelle_aus_Gitter(CountrySp, modell.CountrySp);
    Tabelle_aus_Gitter(Spread1, modell.Spread1);
    modell.Verborgen = verborgen_;
    return modell;
}

// The routine sees both grids, but its result is copied back only into the grid that was passed
// in. verborgen_ is taken from the model in either case. The snapshot is taken after the copy, so
// freshly read content counts as unchanged.
void editcity::Lesen(ui::FlexGrid& gitter, void (*routine)(KlimaEditorModell&)) {
    gitter.SetVisible(false);
    SetMousePointer(ui::vbHourglass);
    KlimaEditorModell modell = Modell();
    routine(modell);
    Gitter_aus_Tabelle(&gitter == &Spread1 ? modell.Spread1 : modell.CountrySp, gitter);
    verborgen_ = modell.Verborgen;
    gesichert_ = Inhalt();
    gitter.SetVisible(true);
    SetMousePointer(ui::vbDefault);
}

// Heads and row labels are left out, so only the data cells count as edits.
std::vector<std::string> editcity::Inhalt() const {
    std::vector<std::string> texte;
    for (const ui::FlexGrid* gitter : {&CountrySp, &Spread1})
        for (int r = 1; r < gitter->Rows(); ++r)
            for (int c = 1; c < gitter->Cols(); ++c) texte.push_back(gitter->TextMatrix(r, c));
    return texte;
}

// With no edits it returns true without asking. Yes returns what Sichern returns, which is false
// if the user cancels the overflow warning. No keeps the edits unsaved and returns true. Cancel
// returns false.
bool editcity::Aenderungen_klaeren() {
    if (!Geaendert()) return true;
    const int antwort = rt::MsgBox(texte.Hinweis_Cap[kAenderungenSichern], rt::vbYesNoCancel + rt::vbQuestion);
    if (antwort == rt::vbCancel) return false;
    return antwort == rt::vbNo || Sichern();
}

void editcity::Form_QueryUnload(int& Cancel, int) {
    // O.K. has saved; cancel and the window's frame would drop what was typed.
    if (!Aenderungen_klaeren()) Cancel = 1;
}

// The snapshot is not refreshed here; Sichern does that after both files are written.
void editcity::Schreiben(ui::FlexGrid& gitter, void (*routine)(const KlimaEditorModell&)) {
    gitter.SetVisible(false);
    SetMousePointer(ui::vbHourglass);
    routine(Modell());
    gitter.SetVisible(true);
    SetMousePointer(ui::vbDefault);
}

void editcity::Staedte_lesen() { Lesen(Spread1, climate::Staedte_lesen); }
void editcity::Staedte_schreib() { Schreiben(Spread1, climate::Staedte_schreib); }
void editcity::Laender_lesen() { Lesen(CountrySp, climate::Laender_lesen); }
void editcity::Laender_schreib() { Schreiben(CountrySp, climate::Laender_schreib); }

// The country name is read from the current row before the question. If the user cancels, the
// editor is hidden, the grids are unchanged, and klima.Country_Name is not set.
void editcity::Land_laden() {
    Spread1Text.SetVisible(false);
    const std::string land = CountrySp.TextMatrix(CountrySp.Row(), 1);
    if (!Aenderungen_klaeren()) return;
    // Only the cities are read again; the country list stays as it is.
    klima.Country_Name = land;
    Staedte_lesen();
}

bool editcity::Sichern() {
    // A blank country name skips the city file entirely and saves only the country list.
    const bool staedte = !Trim(klima.Country_Name).empty();
    if (staedte) {
        const std::vector<std::string> zuviel = Staedte_ueberzaehlig(Modell());
        if (!zuviel.empty()) {
            std::string namen;
            // The names are joined with ", ", for example "A, B".
            for (const std::string& name : zuviel) namen += (namen.empty() ? "" : ", ") + name;
            // Any answer but OK stops the whole save, so the country list is not written either.
            if (rt::MsgBox(texte.Staedte_zuviel_Cap + "\r\n\r\n" + namen, rt::vbOKCancel + rt::vbExclamation) !=
                rt::vbOK)
                return false;
        }
        Staedte_schreib();
    }
    Laender_schreib();
    // From here on, the current contents count as unchanged.
    gesichert_ = Inhalt();
    return true;
}

}  // namespace climate
