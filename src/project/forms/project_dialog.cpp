#include "project_dialog.h"

#include <filesystem>

#include "platform/files/delete_file.h"
#include "platform/files/file_queries.h"
#include "platform/files/helper_state.h"
#include "platform/files/open_helpers.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen_clipboard.h"
#include "project/file_messages.h"
#include "project/project_choice.h"
#include "project/project_files.h"
#include "project/project_state.h"
#include "shell/fixed_texts.h"
#include "shell/forms/data_picture.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace project {

using shell::Datenbild;
using shell::Deutsch_oder_Englisch;
using shell::kparam;
using shell::prog;
using shell::texte;

ui::FormSlot<ProjLaden>& ProjLadenForm() {
    static ui::FormSlot<ProjLaden> slot;
    return slot;
}

ProjLaden_Antwort ProjLaden_zeigen(std::int16_t modus, plant::Anlage* anlage) {
    ProjLaden& dialog = ProjLadenForm().Get();
    dialog.Aufgabe_setzen(modus, anlage);
    dialog.Show(ui::vbModal);
    return dialog.Antwort();
}

void ProjLaden::Aufgabe_setzen(std::int16_t modus, plant::Anlage* anlage) {
    modus_ = modus;
    anlage_ = anlage;
    antwort_.Dlg_Modus = modus;
}

ProjLaden::ProjLaden() : ui::Form("ProjLaden") {
    SetTitleButtons(false, false);
    SetBackColor(ui::kDialogGrey);
    SetFont({"MS Sans Serif", 8.25, true});
    Move(0, 0, 9885, 8175);
    Picture1.Move(0, 0, 9885, 8175);
    Picture1.SetBackColor(ui::kDialogGrey);
    Picture1.SetBorderStyle(0);
    iceC.Move(300, 300, 2235, 7575);
    Drive1.Move(2880, 300, 3285, 315);
    Dir1.Move(2880, 780, 3285, 4815);
    Label1.Move(2880, 5850, 3555, 255);
    Label1.SetBackStyle(ui::vbTransparent);
    ProNam.Move(2880, 6090, 3285, 285);
    Command1.Move(6360, 300, 3195, 315);
    List1.Move(6360, 780, 3255, 6105);
    List1.SetSorted(true);
    ui::ArrangePictureButton(Command3D1, Command3D1_l, 3300, 7380);
    ui::ArrangePictureButton(Command3D2, Command3D2_l, 6660, 7380);

    Picture2.Move(1920, 2220, 5535, 1995);
    Picture2.SetBackColor(ui::kDialogGrey);
    Picture2.SetVisible(false);
    Label2.Move(240, 240, 4995, 255);
    Label2.SetBackStyle(ui::vbTransparent);
    Text1.Move(240, 540, 4995, 285);
    ui::ArrangePictureButton(Ok_butt, Ok_butt_l, 240, 1200);
    ui::ArrangePictureButton(a_butt, a_butt_l, 2820, 1200);
    File1.SetVisible(false);

    for (ui::PictureButton* knopf : {&Command3D1, &Command3D2, &Ok_butt, &a_butt}) {
        knopf->SetBackColor(draw::vbWindowBackground);
        knopf->SetForeColor(draw::vbWindowText);
    }
    for (ui::Label* ok : {&Command3D1_l, &Ok_butt_l}) ok->SetFont({"MS Sans Serif", 9.75, true});

    Drive1.Change = [this] { Dir1.SetPath(Drive1.Drive()); };
    Dir1.Change = [this] { Ordner_gewechselt(); };
    List1.Click = [this] { Eintrag_gewaehlt(); };
    List1.DblClick = [this] {
        ProNam.SetText(List1.Text());
        ProjLaden_OK();
    };
    List1.KeyPress = ProNam.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) ProjLaden_OK();
    };
    Command3D1.Click = Command3D1_l.Click = [this] { ProjLaden_OK(); };
    Command3D2.Click = Command3D2_l.Click = [this] { Abbrechen(); };
    SetEscape([this] { Abbrechen(); });
    Command1.Click = [this] {
        Label2.SetCaption(Im_Ordner(""));
        Text1.SetText("");
        Picture2.SetVisible(true);
    };
    Ok_butt.Click = Ok_butt_l.Click = [this] { New_Folder(); };
    a_butt.Click = a_butt_l.Click = [this] { Picture2.SetVisible(false); };
}

void ProjLaden::Form_Load() {
    SetMousePointer(ui::vbHourglass);
    Datenbild(iceC, "backg09.bmp");
    Design_setzen();
    Datenbild(Command3D1, "OKcap.bmp");
    Datenbild(Ok_butt, "OKcap.bmp");
    Datenbild(Command3D2, "abcap.bmp");
    Datenbild(a_butt, "abcap.bmp");
    Command3D2_l.SetCaption(texte.Abbruch_Cap);
    a_butt_l.SetCaption(texte.Abbruch_Cap);
    // The language files hold no word for it.
    Command1.SetCaption(Deutsch_oder_Englisch("Neuer Ordner", "New Folder"));
    SetMousePointer(ui::vbDefault);
}

// Designs 1 to 5: background pictures, the flat look, and the captions in white (designs 2 and 3, not bold) or
// black (bold); any other design keeps the dialog's own look.
void ProjLaden::Design_setzen() {
    const std::int16_t design = kparam.Design_Nr;
    if (design < 1 || design > 5) return;
    Datenbild(Picture1, "QZ_Back01.jpg");
    Datenbild(Picture2, "QZ_Bk032.jpg");
    for (ui::PictureBox* box : {&iceC, &Picture1, &Picture2}) box->SetAppearance(ui::vbFlat);
    const bool hell = design == 2 || design == 3;
    const double groesse = shell::Design_Schriftgroesse();
    for (ui::Label* l : {&Label1, &Label2, &Command3D1_l, &Command3D2_l, &Ok_butt_l, &a_butt_l}) {
        l->SetForeColor(draw::QBColor(hell ? 15 : 0));
        l->SetFontBold(!hell);
        l->SetFontSize(l == &Command3D1_l || l == &Ok_butt_l ? groesse + 2 : groesse);
    }
}

void ProjLaden::Form_Activate() {
    SetMousePointer(ui::vbHourglass);
    projekt.Rueck_Folder = files::CurrentFolder();
    prog.Akt_Folder = projekt.Rueck_Folder;
    Dir1.SetPath(kparam.Proj_Folder);
    List1.Clear();
    Modus_einrichten();
    SetMousePointer(ui::vbDefault);
}

void ProjLaden::Modus_einrichten() {
    const shell::Caption_Texte& t = texte;
    std::string titel, beschriftung, name;
    ui::Color grund = draw::vbWindowBackground;
    switch (modus_) {
    case kOeffnen:
        titel = beschriftung = Projekt_Phrase(kparam.Sprache, t.Laden_Cap, t.Projekt_Cap) + " :";
        name = ".prj";
        break;
    case kSpeichern_unter:
        titel = t.Speichern_Cap;
        beschriftung = t.Speichern_Cap + " " + t.Unter_Cap + prog.Trenn;
        name = Vorschlag_Dateiname(projekt.Proj_Datei, projekt.Proj_Name);
        break;
    case kLoeschen:
        titel = Projekt_Phrase(kparam.Sprache, t.Loeschen_Cap, t.Projekt_Cap);
        beschriftung = titel + prog.Trenn;
        grund = draw::QBColor(12);
        name = ".prj";
        break;
    case kLogo:
        titel = beschriftung = Deutsch_oder_Englisch("Grafik ", "Graphic ") + t.Laden_Cap + " :";
        name = ".jpg";
        break;
    default:
        return;
    }
    SetCaption(titel);
    Label1.SetCaption(beschriftung);
    List1.SetForeColor(draw::QBColor(0));
    List1.SetBackColor(grund);
    ProjLaden_Liste(prog.Prog_Mode);
    ProNam.SetText(name);
}

void ProjLaden::ProjLaden_Liste(const std::string& typ) {
    SetMousePointer(ui::vbHourglass);
    File1.SetPath(prog.Akt_Folder);
    File1.SetPattern(modus_ == kLogo ? "*.jpg" : "*.prj");
    const bool nur_Projekte = modus_ == kOeffnen || modus_ == kSpeichern_unter;
    for (int i = 0; i < File1.ListCount(); ++i) {
        const std::string datei = File1.List(i);
        Proj_Kopf kopf;
        if (nur_Projekte && !(Kopf_der_Datei(Im_Ordner(datei), kopf) && kopf.Typ == typ)) continue;
        List1.AddItem(datei);
    }
}

void ProjLaden::Ordner_gewechselt() {
    SetMousePointer(ui::vbHourglass);
    prog.Akt_Folder = Dir1.Path();
    files::ChDir(prog.Akt_Folder);
    List1.Clear();
    ProjLaden_Liste(prog.Prog_Mode);
    SetMousePointer(ui::vbDefault);
}

void ProjLaden::Eintrag_gewaehlt() {
    const std::string eintrag = List1.Text();
    ProNam.SetText(eintrag);
    if (modus_ == kLogo) return;
    Proj_Kopf kopf;
    Kopf_der_Datei(Im_Ordner(eintrag), kopf);
    List1.SetToolTipText(eintrag + ": " + texte.Projekt_Cap + " " + kopf.Proj_Name + ", " + kopf.Proj_Beschr);
}

void ProjLaden::Abbrechen() {
    antwort_.Dlg_Modus = 0;
    Unload();
}

void ProjLaden::Form_Unload(int& /*Cancel*/) {
    if (!projekt.Rueck_Folder.empty()) files::ChDir(projekt.Rueck_Folder);
}

void ProjLaden::Form_Resize() {
    SetTop((ui::Screen::Height() - Height()) / 2);
    SetLeft((ui::Screen::Width() - Width()) / 2);
}

void ProjLaden::ProjLaden_OK() {
    SetMousePointer(ui::vbHourglass);
    const bool erledigt = ProjLaden_Aktion();
    SetMousePointer(ui::vbDefault);
    if (erledigt) Unload();
}

bool ProjLaden::ProjLaden_Aktion() {
    const std::string name = Dateiname();
    if (name.empty()) return false;
    switch (modus_) {
    case kOeffnen: return Oeffnen(name);
    case kSpeichern_unter: return Speichern_unter(Speichername(name));
    case kLoeschen: return Loeschen(name);
    case kLogo: kparam.Logo_Pfad = Im_Ordner(name); return true;
    default: return true;
    }
}

std::string ProjLaden::Dateiname() {
    const std::string text = modus_ == kLogo ? ProNam.Text() : rt::Trim(ProNam.Text());
    if (files::SafeBareName(text)) return text;
    Kein_Dateiname_melden(text);
    return {};
}

// The shown folder's file `name`; at the root the joined path holds two separators, which the system takes as one.
std::string ProjLaden::Im_Ordner(const std::string& name) const { return prog.Akt_Folder + "/" + name; }

// The dialog closes before the project is read. A file that cannot be read as a project of this program leaves
// the current project's name and folder as they were.
bool ProjLaden::Oeffnen(const std::string& name) {
    const std::string pfad = Im_Ordner(name);
    if (files::Datei_Laenge(pfad) < 0) {
        Nicht_gefunden_melden(pfad);
        return false;
    }
    antwort_.Dlg_Modus = 0;
    Unload();
    antwort_.Projekt_gelesen = anlage_ && Proj_oeffnen(*anlage_, pfad);
    if (antwort_.Projekt_gelesen) {
        projekt.Proj_Datei = name;
        kparam.Proj_Folder = Im_Ordner("");
    }
    return true;
}

// An existing file is replaced only when the user agrees; a project that could not be written is reported by
// Proj_speich and leaves the current project's name and folder as they were.
bool ProjLaden::Speichern_unter(const std::string& name) {
    const std::string pfad = Im_Ordner(name);
    if (!anlage_ || (files::Datei_Laenge(pfad) >= 0 && !Ersetzen_fragen(pfad))) return false;
    const std::string bisher = projekt.Proj_Datei;
    projekt.Proj_Datei = name;
    if (!Proj_speich(*anlage_, prog.Prog_Mode, Im_Ordner(""))) {
        projekt.Proj_Datei = bisher;
        files::ChDir(prog.Akt_Folder);
        return false;
    }
    kparam.Proj_Folder = Im_Ordner("");
    antwort_.Dlg_Modus = 0;
    return true;
}

// A file that stays is reported each time, and the dialog stays open on it. The project folder stays the folder of
// the current project, so that saving it under its name never writes into the folder a file was deleted from.
bool ProjLaden::Loeschen(const std::string& name) {
    const std::string frage = "     " + texte.Projekt_Cap + " ''" + name + "'' " + texte.Loeschen_Cap + " ?!";
    if (rt::MsgBox(frage, rt::vbYesNo, rt::Prog_Titel + " " + kparam.Prog_Version) == rt::vbYes &&
        !files::Datei_entfernen(Im_Ordner(name))) {
        files::Loeschwarnung_zeigen(name, prog.Akt_Folder);
        return false;
    }
    return true;
}

// The folder is made in the shown folder, which stays shown; the folder list then offers it.
void ProjLaden::New_Folder() {
    const std::string name = rt::Trim(Text1.Text());
    if (!name.empty()) {
        if (!files::SafeBareName(name) || name == ".") {
            Kein_Ordnername_melden(name);
            return;
        }
        std::error_code fehler;
        if (!std::filesystem::create_directory(std::filesystem::path(Dir1.Path()) / name, fehler)) {
            Ordner_nicht_angelegt_melden(Im_Ordner(name));
            return;
        }
        Dir1.Refresh();
    }
    Picture2.SetVisible(false);
}

}  // namespace project
