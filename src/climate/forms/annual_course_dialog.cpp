/*
 * Runs the annual-course dialog: it lays out its controls, wires their events, and fills its lists
 * and grid at load and at activation. The calculations in this folder never touch the controls
 * directly. Ausfuehren copies the controls into a JahresGangModell, runs the routine on it and
 * shows the result again. prog.JG_Status carries the mode into the dialog and the outcome out of
 * it. O.K. checks that the reference location exists in the chosen country's file and that the
 * course values are valid, writes the course, and closes the dialog.
 */
#include "climate/forms/annual_course_dialog.h"

#include <string>

#include "climate/annual_course.h"
#include "climate/annual_course_check.h"
#include "climate/city_climate_lookup.h"
#include "climate/climate_file_name.h"
#include "climate/climate_state.h"
#include "climate/climate_texts.h"
#include "climate/forms/grid_binding.h"
#include "climate/forms/location_lists.h"
#include "climate/load_profiles.h"
#include "platform/files/file_messages.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "shell/forms/data_picture.h"
#include "shell/forms/form_looks.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace climate {

using shell::Bilddesign;
using shell::Caption_Texte;
using shell::Datenbild;
using shell::Design_Beschriftung;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

constexpr int kMonate = 12;
// The hint "no climate data found for this location".
constexpr int kKeineKlimadaten = 57;
constexpr int kSpalten = 11;
constexpr double kKopfHoehe = 480;
constexpr double kSpaltenBreite[kSpalten] = {450, 1600, 2200, 2200, 2200, 2200, 0, 0, 0, 0, 0};

void Option_setzen(ui::OptionButton& option, double top) { option.Move(120, top, 2355, 315); }

}  // namespace

ui::FormSlot<JahresGang>& JahresGangForm() {
    // One dialog slot serves the whole program and is created on the first call.
    static ui::FormSlot<JahresGang> slot;
    return slot;
}

bool JahresGang_zeigen(std::int16_t modus, bool* nicht_gespeichert) {
    // The mode is set before Show so that Form_Load and JG_Spread_config see it. Show with vbModal
    // returns only after the dialog closes.
    prog.JG_Status = modus;
    JahresGang& dialog = JahresGangForm().Get();
    dialog.Show(ui::vbModal);
    // The out flag is optional; a null pointer skips it.
    if (nicht_gespeichert) *nicht_gespeichert = dialog.Nicht_gespeichert();
    return dialog.Bestaetigt();
}

JahresGang::JahresGang() : ui::Form("JahresGang") {
    SetWidth(14025);
    SetHeight(7170);
    SetBackColor(ui::kDialogGrey);
    SetFont({"MS Sans Serif", 8.25, true});

    SSPanel1.Move(120, 120, 13815, 3285);
    for (ui::Label* l : {&Label6, &Label5, &Label4, &Label7, &Label1}) l->SetBackStyle(ui::vbTransparent);
    Label6.Move(240, 180, 2475, 255);
    Combo1.Move(240, 420, 2475, 315);
    Label5.Move(240, 960, 2475, 255);
    OrteListe.Move(240, 1200, 2475, 315);
    Label4.Move(240, 1740, 2475, 255);
    AnwendBereich.Move(240, 1980, 2475, 315);
    Label7.Move(270, 2490, 2415, 255);
    Bez_Profil.Move(270, 2730, 2415, 285);
    ui::ArrangePictureButton(Rechbutt, Rechbutt_l, 3210, 1860);
    Label1.Move(6120, 180, 5295, 255);
    Panel3D3.Move(6060, 420, 2595, 1755);
    Panel3D2.Move(8820, 420, 2595, 1755);
    Label3.Move(120, 120, 2355, 375);
    Label2.Move(120, 120, 2355, 375);
    Label3.SetWordWrap(true);
    Label2.SetWordWrap(true);
    Option_setzen(Option3d4, 540);
    Option_setzen(Option3d5, 960);
    Option_setzen(Option3d6, 1380);
    Option_setzen(Option3d1, 540);
    Option_setzen(Option3d2, 960);
    Option_setzen(Option3d3, 1380);
    // The middle option of each group is selected at the start.
    Option3d2.SetValue(true);
    Option3d5.SetValue(true);

    Spread1.Move(120, 3510, 10905, 3495);
    Spread1.SetRows(kMonate + 1);
    Spread1.SetCols(kSpalten);

    SSPanel2.Move(11100, 3510, 2835, 3525);
    ui::ArrangePictureButton(SpeichButt, SpeichButt_l, 180, 120);
    ui::ArrangePictureButton(Abbutt, Abbutt_l, 210, 2250);
    ui::ArrangePictureButton(OKbutt, OKbutt_l, 210, 2850);
    OKbutt_l.SetFont({"MS Sans Serif", 9.75, true});
    OKbutt_l.SetCaption("O.K.");

    // Pointing at the location's surroundings puts the reference location back into the city box.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &Label5, &Label7, &Rechbutt, &SSPanel1})
        c->MouseMove = [this](int, int, double, double) { Bezugsort_zeigen(); };
    OrteListe.Click = [this] {
        Bezugsort_zeigen();
        Neu_rechnen();
    };
    AnwendBereich.Click = [this] { Neu_rechnen(); };
    for (ui::OptionButton* o : {&Option3d1, &Option3d2, &Option3d3, &Option3d4, &Option3d5, &Option3d6})
        o->Click = [this] { JG_Temp_rech(); };
    // The picture and its label share one handler, so a click on either one acts the same.
    Rechbutt.MouseUp = Rechbutt_l.MouseUp = [this](int, int, double, double) { Neu_rechnen(); };
    SpeichButt.MouseUp = SpeichButt_l.MouseUp = [this](int, int, double, double) {
        Profil_schreib(AnwendBereich.Text());
    };
    OKbutt.MouseUp = OKbutt_l.MouseUp = [this](int, int, double, double) { OK_gedrueckt(); };
    Abbutt.MouseUp = Abbutt_l.MouseUp = [this](int, int, double, double) {
        // Cancel clears the status, so Form_QueryUnload sets bestaetigt_ to false.
        prog.JG_Status = 0;
        Unload();
    };
    // Escape acts as a left click on the cancel label.
    SetEscape([this] { Abbutt_l.MouseUp(ui::vbLeftButton, 0, 0, 0); });

    // The grid is changed by hand only through its keys and the column fill; no editor opens on it.
    Spread1.KeyUp = [this](int& KeyCode, int Shift) { gitter_.GridKeyUp(KeyCode, Shift); };
    Spread1.KeyPress = [this](int& KeyAscii) { gitter_.GridKeyPress(KeyAscii); };
    Spread1.MouseUp = [this](int Button, int, double, double Y) {
        gitter_.GridMouseUp(Button);
        if (Button == ui::vbRightButton) Spalte_fuellen(Y);
    };
    Spread1.Scroll = [this] { gitter_.Hide(); };
}

void JahresGang::Form_Load() {
    const Caption_Texte& t = texte;
    SetCaption(rt::Prog_Titel + " " + kparam.Prog_Version + ": " + t.Profil_Cap + " " + t.Kaelteleistung_Cap + " " +
               t.Monat1_Txt + "-" + t.Monat12_Txt);
    Spread1.SetCols(kSpalten);
    // The city list is filled before its text is set. The temperatures and the profile are
    // calculated before JG_Spread_config writes the heads and the month names into column 1.
    Orte_fuell();
    Combo1.SetText(klima.Country_Name);
    OrteListe.SetText(kBezugsort);
    AnwendBereich.SetText(klima.AnwendBer_Txt);
    JG_Temp_rech();
    Profil_laden();
    JG_Spread_config();
    if (!Bilddesign()) return;
    Datenbild(*this, "QZ_Bk011.jpg");
    Datenbild(SSPanel1, "QZ_Bk011.jpg");
    Datenbild(SSPanel2, "QZ_Bk042.jpg");
    Datenbild(SSPanel2, "QZ_Bk011.jpg");
    SSPanel1.SetAppearance(ui::vbFlat);
    SSPanel2.SetAppearance(ui::vbFlat);
    // The temperatures then always follow the middle choices.
    for (ui::OptionButton* o : {&Option3d1, &Option3d2, &Option3d3, &Option3d4, &Option3d5, &Option3d6})
        o->SetEnabled(false);
    Design_Beschriftung({&Label1, &Label4, &Label5, &Label6, &Label7, &SpeichButt_l, &Abbutt_l, &OKbutt_l, &Rechbutt_l});
}

void JahresGang::Form_Activate() { Laender_fuell(); }

void JahresGang::Form_Resize() {
    SetTop((ui::Screen::Height() - Height()) / 2);
    SetLeft((ui::Screen::Width() - Width()) / 2);
}

void JahresGang::Form_QueryUnload(int&, int UnloadMode) {
    // Closed through the window's frame: the caller must not go on with the file of an earlier O.K.
    if (UnloadMode == ui::vbFormControlMenu) prog.JG_Status = 0;
    bestaetigt_ = UnloadMode == ui::vbFormCode && prog.JG_Status == 1;
}

void JahresGang::Orte_fuell() {
    OrteListe.Clear();
    for (const std::string& ort : Orte_Namen()) OrteListe.AddItem(ort);
}

void JahresGang::Laender_fuell() {
    // Filled anew at every activation (also when a message box closes over the dialog), the shown text kept.
    const std::string land = Combo1.Text();
    Combo1.Clear();
    for (const std::string& name : Laender_Namen()) Combo1.AddItem(name);
    Combo1.SetText(land);
}

void JahresGang::JG_Spread_config() {
    const Caption_Texte& t = texte;
    const std::string& trenn = prog.Trenn;
    Label6.SetCaption(t.Land_Cap + trenn);
    Label5.SetCaption(t.AirCoCap_86 + trenn);
    Label4.SetCaption(t.Anwend_Cap + trenn);
    Label7.SetCaption(t.Beschreibung_Cap + trenn);
    Label1.SetCaption(t.tamb_Cap + trenn);
    Label2.SetCaption(t.Temperatur_Cap + " " + t.AirCoCap_4 + " " + t.AirCoCap_79);
    Label3.SetCaption(t.Temperatur_Cap + " " + t.AirCoCap_4 + " " + t.AirCoCap_80);
    Option3d1.SetCaption(t.Stufe4_1);
    Option3d4.SetCaption(t.Stufe4_1);
    Option3d2.SetCaption(t.Stufe3_2);
    Option3d5.SetCaption(t.Stufe3_2);
    Option3d3.SetCaption(t.Stufe4_3);
    Option3d6.SetCaption(t.Stufe4_3);
    Rechbutt_l.SetCaption(t.Berechnung_Cap);
    Datenbild(Rechbutt, "brcap.bmp");
    SpeichButt_l.SetCaption(t.Sichern_Cap + " Profil");
    Datenbild(SpeichButt, "PSCAP.bmp");
    Abbutt_l.SetCaption(t.Abbruch_Cap);
    Datenbild(Abbutt, "abcap.bmp");
    Datenbild(OKbutt, "OKcap.bmp");
    // In mode 1 the O.K. button reads as the calculation button.
    if (prog.JG_Status == 1) {
        OKbutt_l.SetCaption(t.Berechnung_Cap);
        Datenbild(OKbutt, "BRCAP.bmp");
    }

    for (const std::string* profil : {&t.Profil1_Txt, &t.Profil2_Txt, &t.Profil3_Txt, &t.Profil4_Txt, &t.Profil5_Txt,
                                      &t.Profil6_Txt, &t.Profil7_Txt})
        AnwendBereich.AddItem(*profil);
    // Six user profiles follow the seven fixed ones, named with Benutzer_Cap and a number from 1
    // to 6.
    for (int i = 1; i <= 6; ++i) AnwendBereich.AddItem(t.Benutzer_Cap + " " + std::to_string(i));

    // Columns 6 to 10 get width 0, so they stay hidden.
    for (int c = 0; c < kSpalten; ++c) Spread1.SetColWidth(c, kSpaltenBreite[c]);
    Spread1.SetRowHeight(0, kKopfHoehe);
    // The column heads take the head row's two lines where one is too short for them.
    Spread1.SetWordWrap(true);
    Spread1.SetTextMatrix(0, 1, t.AirCoCap_87);
    const KlimaTexte k = Klimatexte();
    for (int c = 2; c <= 5; ++c) Spread1.SetTextMatrix(0, c, k.Jahresgang_Spalten[c - 2]);
    for (int m = 1; m <= kMonate; ++m) Spread1.SetTextMatrix(m, 1, t.Monat_Txt(m));
}

JahresGangModell JahresGang::Modell() const {
    JahresGangModell modell;
    Tabelle_aus_Gitter(Spread1, modell.Spread1);
    modell.Combo1 = Combo1.Text();
    modell.OrteListe = OrteListe.Text();
    modell.AnwendBereich = AnwendBereich.Text();
    modell.Bez_Profil = Bez_Profil.Text();
    modell.Optionen = {Option3d1.Value(), Option3d2.Value(), Option3d3.Value(),
                       Option3d4.Value(), Option3d5.Value(), Option3d6.Value()};
    return modell;
}

void JahresGang::Anzeigen(const JahresGangModell& modell) {
    Gitter_aus_Tabelle(modell.Spread1, Spread1);
    OrteListe.SetText(modell.OrteListe);
    Bez_Profil.SetText(modell.Bez_Profil);
}

void JahresGang::Ausfuehren(const std::function<void(JahresGangModell&)>& routine) {
    // The grid is hidden while the routine works on the copy and is shown again after Anzeigen.
    Spread1.SetVisible(false);
    JahresGangModell modell = Modell();
    routine(modell);
    Anzeigen(modell);
    Spread1.SetVisible(true);
}

// The dialog's city is the project's climate location while it is shown; its temperatures come from the file of
// the project's country.
void JahresGang::JG_Temp_rech() {
    klima.City_Name = OrteListe.Text();
    // The temperatures come from the country in klima.Country_Name, not from the text of Combo1.
    Ausfuehren([](JahresGangModell& modell) { climate::JG_Temp_rech(modell, klima.Country_Name); });
}
void JahresGang::Profil_laden() { Ausfuehren(climate::Profil_laden); }
bool JahresGang::JG_Temp_schreib() {
    bool geschrieben = false;
    Ausfuehren([&](JahresGangModell& modell) { geschrieben = climate::JG_Temp_schreib(modell); });
    klima.City_Name = OrteListe.Text();
    return geschrieben;
}
// Saving the profile reads the model only and shows nothing back.
void JahresGang::Profil_schreib(const std::string& profil) { climate::Profil_schreib(Modell(), profil); }

void JahresGang::Bezugsort_zeigen() {
    OrteListe.SetText(kBezugsort);
    klima.City_Name = OrteListe.Text();
}

void JahresGang::Neu_rechnen() {
    JG_Temp_rech();
    Profil_laden();
}

void JahresGang::OK_gedrueckt() {
    // The year is calculated with the reference location's climate from the chosen country's city file: a
    // country whose file does not hold it is refused, and the dialog stays open.
    std::string land = Combo1.Text();
    // Only the local copy is padded here; klima.Country_Name takes the padded name only after both
    // checks pass.
    Klima_Dateiname(land);
    if (!Klima_Satz_suchen(land, kBezugsort).has_value()) {
        rt::MsgBox(kBezugsort + " / " + land + " : " + texte.Hinweis_Cap[kKeineKlimadaten],
                   rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    // A course with a value missing, no number or out of its range cannot be calculated: it stays in the dialog.
    Jahresgang_Werte werte;
    // Grid columns 2 to 5 of months 1 to 12 become werte[0..11][0..3].
    for (int m = 0; m < kMonate; ++m)
        for (int s = 0; s < 4; ++s) werte[m][s] = Spread1.TextMatrix(m + 1, s + 2);
    if (const auto fehler = Jahresgang_pruefen(werte)) {
        rt::MsgBox(Jahresgang_Meldung(*fehler), rt::vbOKOnly + rt::vbExclamation);
        return;
    }
    prog.Lade_Sperre = 1;
    // The box then shows the padded name that is stored.
    Combo1.SetText(land);
    klima.Country_Name = land;
    klima.City_Name = OrteListe.Text();
    klima.AnwendBer_Txt = AnwendBereich.Text();
    // When the write fails, the failure is reported, the status is cleared so the caller does not
    // continue, and nicht_gespeichert_ is set for JahresGang_zeigen to pass on.
    if (JG_Temp_schreib()) {
        prog.JG_Status = 1;
    } else {
        files::ReportSaveFailure(kJahresgangDatei);
        prog.JG_Status = 0;
        nicht_gespeichert_ = true;
    }
    Unload();
}

void JahresGang::Spalte_fuellen(double y) {
    gitter_.Hide();
    const int h = Spread1.Col();
    // The row is found from the click height less the head row. With rows 240 high, y = 1080 gives
    // (1080 - 480) / 240 + 0.5 = 3, which is March.
    const int r = rt::CInt((y - Spread1.RowHeight(0)) / Spread1.RowHeight(1) + 0.5);
    // Only a month's row fills the column; the head row and places outside the rows leave it alone.
    if (r < 1 || r > kMonate) return;
    // The clicked cell is selected first so that Text reads its value.
    Spread1.SetCol(h);
    Spread1.SetRow(r);
    const std::string w = Spread1.Text();
    // All twelve months of the column, the clicked one included, take that value.
    for (int m = 1; m <= kMonate; ++m) Spread1.SetTextMatrix(m, h, w);
    Spread1.SetCol(h);
    Spread1.SetRow(r);
}

}  // namespace climate
