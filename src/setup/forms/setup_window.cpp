/*
 * Runs the installer's window as three pages that take turns: a language page, a folder page and a
 * finish page, with a log list that can be laid over any of them. Form_Load reads the setup's
 * language and pictures, and each language choice rewrites every caption through Texte_Sprache.
 * The language page's OK checks the proposed folder (IsAdmin) before showing the folder page. The
 * folder page's OK runs Installieren, which hands the form itself to the copy as the display it
 * reports progress to, then copies the run's results into members that Texte_Sprache turns into
 * the finish text. The source folder, target folder and system-wide flag are shared through
 * setupZustand.
 */
#include "setup_window.h"

#include <QListWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "platform/draw/picture.h"
#include "platform/files/file_io.h"
#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/runtime/dialog_language.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/text_functions.h"
#include "platform/system/process_start.h"
#include "platform/ui/application.h"
#include "setup/desktop_entry.h"
#include "setup/file_replace.h"
#include "setup/install_copy.h"
#include "setup/install_run.h"
#include "setup/installer_folders.h"
#include "setup/page_texts.h"
#include "setup/setup_state.h"
#include "setup/slideshow.h"

namespace setup {

using rt::Upper;

namespace {

constexpr ui::Color kWeiss = 0xFFFFFF;
constexpr ui::Color kGrau = 0x808080;
constexpr ui::Color kGruen = 0x008000;
// Appended directly to the base folder that Form_Load finds, so the leading slash is what makes
// the result a path, e.g. base plus this gives the proposed install folder.
constexpr const char* kOrdnername = "/DOVO-Ostrevel";
// The logo the page heads print, which the installation copies from the setup.
constexpr const char* kLogo = "qzsample.jpg";

// Why a picture file cannot be shown; a missing one is no concern of the installation's.
Bildmangel Bildmangel_von(draw::PictureFault fehler) {
    switch (fehler) {
        case draw::PictureFault::Empty: return Bildmangel::Leer;
        case draw::PictureFault::CutShort: return Bildmangel::Abgeschnitten;
        case draw::PictureFault::Unreadable: return Bildmangel::Kein_Bild;
        // A readable picture and an absent one both end at Keiner, so the finish text adds no logo
        // note for either.
        case draw::PictureFault::None:
        case draw::PictureFault::Missing: break;
    }
    return Bildmangel::Keiner;
}

// A caption of the window: transparent, white, "MS Sans Serif" 9.75 unless the caller sets another.
void Beschriftung(ui::Label& label, double left, double top, double width, double height) {
    label.Move(left, top, width, height);
    label.SetBackStyle(ui::vbTransparent);
    label.SetForeColor(kWeiss);
    label.SetFont({"MS Sans Serif", 9.75, false});
}

// A picture button with its caption label centred on it.
void Knopf(ui::PictureButton& knopf, ui::Label& beschriftung, double left, double top) {
    // Every button is 2430 by 510. Its caption is 270 high and placed 120 down, so it sits centred
    // vertically: (510 - 270) / 2 = 120.
    knopf.Move(left, top, 2430, 510);
    knopf.SetBorderStyle(0);
    knopf.SetAppearance(ui::vbFlat);
    knopf.SetCaptionLabel(beschriftung);
    Beschriftung(beschriftung, 0, 120, 2430, 270);
    beschriftung.SetAlignment(ui::vbCenter);
    beschriftung.SetFontBold(true);
}

// A progress bar: a grey box with a green filled shape of width 0.
void Balken(ui::PictureBox& box, ui::Shape& form, double top) {
    // Every bar starts at 2640, the left edge of the folder page's captions, and is hidden until
    // Installieren shows it. Its 10455 width is what Aktivitaet and Gesamt scale their fill by.
    box.Move(2640, top, 10455, 255);
    box.SetBackColor(kGrau);
    box.SetBorderStyle(0);
    box.SetVisible(false);
    form.Move(0, 0, 0, 255);
    form.SetFillStyle(ui::vbFSSolid);
    form.SetFillColor(kGruen);
    form.SetBorderColor(kGruen);
}

}  // namespace

// A function-local static, created on the first call; every caller gets the same slot.
ui::FormSlot<Start>& StartForm() {
    static ui::FormSlot<Start> slot;
    return slot;
}

// Lays out all three pages at design positions. Only the language page (Frame3) starts visible;
// Frame1 and Frame2 are shown later by the handlers.
Start::Start() : ui::Form("Start") {
    SetBackColor(0x404040);
    SetFont({"MS Sans Serif", 8.25, true});
    for (ui::PictureBox* seite : {&Frame3, &Frame1, &Frame2}) {
        seite->SetBorderStyle(0);
        seite->SetBackColor(0x404040);
    }

    Frame3.Move(0, 0, 10305, 7935);
    Beschriftung(Label4, 1140, 180, 7695, 660);
    Label4.SetFont({"Verdana", 27, true});
    Beschriftung(Label10, 1440, 810, 6795, 315);
    Label10.SetFontSize(13.5);
    for (ui::Label* l : {&Label4, &Label10}) l->SetAlignment(ui::vbCenter);
    Picture1.Move(270, 1320, 4275, 4875);
    Beschriftung(Label7, 4770, 1380, 5415, 3555);
    Label7.SetWordWrap(true);
    Shape1.Move(4770, 5220, 2475, 1695);
    Shape1.SetFillStyle(ui::vbFSSolid);
    Shape1.SetFillColor(0xE0E0E0);
    Shape1.SetBorderColor(0xE0E0E0);
    // The five language options are stacked 300 apart, from 5400 down to 6600. With their height
    // of 255 they end at 6855, inside the grey Shape1, which spans 5220 to 6915.
    double oben = 5400;
    for (ui::OptionButton* o : {&Option5, &Option3, &Option1, &Option4, &Option2}) {
        o->Move(4920, oben, 2200, 255);
        o->SetBackColor(0xE0E0E0);
        oben += 300;
    }
    Picture8.Move(180, 6360, 4425, 1335);
    Picture8.SetBorderStyle(0);
    Knopf(Command6, Command6_l, 4740, 7170);
    Knopf(Command5, Command5_l, 7410, 7170);

    Frame1.Move(0, 0, 13875, 7755);
    Frame1.SetVisible(false);
    Picture6.Move(180, 180, 2235, 7395);
    Beschriftung(Label1, 2640, 240, 5355, 255);
    Text1.Move(2640, 480, 6585, 315);
    Beschriftung(Label12, 2640, 900, 6615, 255);
    Text2.Move(2640, 1140, 6615, 315);
    Beschriftung(Label13, 2640, 1560, 6615, 255);
    Combo1.Move(2640, 1800, 6615, 315);
    Dir1.Move(2640, 2220, 3975, 2565);
    Dir1.SetVisible(false);
    Knopf(Command7, Command7_l, 6780, 2370);
    // Hidden by default; Form_Load shows it only when the setup has no usable pipe-dimension file.
    Command7.SetVisible(false);
    // A Linux installation has no controls to register: the box and its caption are not shown.
    Check1.Move(6720, 3030, 195, 195);
    // Left checked while hidden, so the folder page's OK reaches Reg_Machen, which only writes a
    // log line.
    Check1.SetValue(ui::vbChecked);
    Beschriftung(Label14, 7020, 3000, 3000, 255);
    Check1.SetVisible(false);
    Label14.SetVisible(false);
    Picture3.Move(9480, 480, 2775, 2535);
    Picture3.SetAutoSize(true);
    Knopf(Command2, Command2_l, 2640, 4860);
    Knopf(Command1, Command1_l, 5130, 4860);
    Beschriftung(Label11, 2640, 5700, 10455, 255);
    Beschriftung(Label3, 2640, 6420, 3000, 255);
    for (ui::Label* l : {&Label11, &Label3}) l->SetVisible(false);
    Balken(Picture17, Shape9, 6000);
    Balken(Picture7, Shape2, 6720);

    Frame2.Move(0, 0, 6735, 6855);
    Frame2.SetVisible(false);
    Beschriftung(Label9, 270, 120, 6255, 525);
    Label9.SetFont({"Verdana", 26.25, false});
    Label9.SetAlignment(ui::vbCenter);
    // Size 0 with auto-size: the box takes the loaded picture's size. It must be re-centred after
    // every load, as Form_Resize and Installieren do.
    Picture5.Move(180, 780, 0, 0);
    Picture5.SetAutoSize(true);
    Beschriftung(label6, 240, 3600, 6255, 2145);
    label6.SetFontBold(true);
    label6.SetWordWrap(true);
    label6.SetAutoSize(true);
    Knopf(Command4, Command4_l, 900, 6030);
    Knopf(Command3, Command3_l, 3360, 6030);
    // The start button, or where there is none the end button, takes the focus at the end of the run and answers
    // Escape.
    for (ui::PictureButton* b : {&Command3, &Command4}) b->Widget()->setFocusPolicy(Qt::StrongFocus);

    Picture4.Move(60, 60, 0, 0);
    Picture2.Move(60, 0, 0, 0);
    for (ui::PictureBox* p : {&Picture4, &Picture2}) {
        p->SetAutoSize(true);
        p->SetBorderStyle(0);
    }
    List1.Move(900, 120, 4035, 4740);
    // A failure's line names a folder and can be long: it wraps within the list.
    static_cast<QListWidget*>(List1.Widget())->setWordWrap(true);
    Command8.Move(3720, 1440, 255, 255);
    // The log starts hidden; a right click on the first OK, Escape on the finish buttons, or any
    // counted failure shows it.
    Log_zeigen(false);

    // Language page.
    Command5.MouseUp = Command5_l.MouseUp = [this](int button, int, double, double) {
        // A right click (button 2) on the language page's OK opens the log instead of going on.
        if (button == 2) {
            Log_zeigen(true);
            return;
        }
        Frame3.SetVisible(false);
        // IsAdmin returns false only after it has ended the program on the user's No. On Yes the
        // folder page is shown despite the failed write check.
        if (!IsAdmin()) return;
        Frame1.SetVisible(true);
    };
    Command6.MouseUp = Command6_l.MouseUp = [](int, int, double, double) { ui::End(); };
    const std::array<std::pair<ui::OptionButton*, const char*>, 5> sprachen = {
        {{&Option1, "ENG"}, {&Option2, "GER"}, {&Option3, "ITA"}, {&Option4, "FRA"}, {&Option5, "ESP"}}};
    for (const auto& [option, code] : sprachen)
        option->Click = [this, code = std::string(code)] { Texte_Sprache(code); };

    // Folder page.
    Command1.MouseUp = Command1_l.MouseUp = [this](int, int, double, double) {
        Installieren();
        if (Check1.Value() == ui::vbChecked) Reg_Machen();
    };
    Command2.MouseUp = Command2_l.MouseUp = [this](int, int, double, double) {
        Dir1.SetVisible(false);
        ui::End();
    };
    Command7.Click = Command7_l.Click = [this] { Dir1.SetVisible(true); };
    // Enter (13) in the folder box starts the installation like the OK button, but without the
    // Reg_Machen step.
    Text1.KeyPress = [this](int& taste) {
        if (taste == 13) Installieren();
    };
    Dir1.Change = [this] { Text1.SetText(Dir1.Path()); };

    // Finish page and log.
    Command3.MouseUp = Command3_l.MouseUp = [this](int, int, double, double) { start_QZ(); };
    Command4.MouseUp = Command4_l.MouseUp = [](int, int, double, double) { ui::End(); };
    // Escape (27) on either finish button brings the log back.
    Command3.KeyPress = Command4.KeyPress = [this](int& taste) {
        if (taste == 27) Log_zeigen(true);
    };
    Command8.Click = [this] { Log_zeigen(false); };
}

std::string Start::Setup_Datei(const std::string& name) const { return Pfad_in(setupZustand.Quelle.Ordner, name); }

void Start::Form_Load() {
    Fehler_Zahl = 0;
    const std::string P = GetSpecialFolder(kProgrammOrdner);
    Prog_Name = "DOVO-Wendrasol";
    Link_Name = "DOVO-Wendrasol.desktop";
    SetCaption("Installation DOVO-Wendrasol");
    const std::string Q = Docu_Folder_find(2);

    Dir1.SetPath(setupZustand.Quelle.Ordner);
    Text1.SetText(P + kOrdnername);
    Dir1.SetPath(P + kOrdnername);
    Text1.AddItem(P + kOrdnername);
    Text1.AddItem(Q + kOrdnername);
    Text2.SetText(P + kOrdnername);
    SetMousePointer(ui::vbDefault);

    const int nr = files::FreeFile();
    files::Open_Input(Setup_Datei("kparam.dat"), nr);
    std::string posten;
    // Reads at most four items and stops early when one cannot be read, so Setup_Sprache keeps its
    // earlier value unless the fourth item exists.
    for (int i = 1; i <= 4 && files::Input(nr, posten); ++i)
        if (i == 4) Setup_Sprache = posten;
    files::Close(nr);
    // Compared in upper case; any other or missing code leaves English (Option1) marked.
    const std::string sprache = Upper(Setup_Sprache);
    ui::OptionButton* markiert = &Option1;
    if (sprache == "GER") markiert = &Option2;
    if (sprache == "ITA") markiert = &Option3;
    if (sprache == "FRA") markiert = &Option4;
    if (sprache == "ESP") markiert = &Option5;
    markiert->SetValue(true);

    // Without the pipe-dimension file the folder can be browsed for.
    if (files::Datei_Laenge(Setup_Datei("Rohrdm.dat")) <= 0) Command7.SetVisible(true);

    Picture4.LoadPicture(Setup_Datei("QZsample.JPG"));
    Picture8.LoadPicture(Setup_Datei("QZsample.JPG"));
    LoadPicture(Setup_Datei("QZ_Bk011.JPG"));
    Picture1.LoadPicture(Setup_Datei("iceCube.bmp"));
    Picture2.LoadPicture(Setup_Datei("pic4.bmp"));
    Picture3.LoadPicture(Setup_Datei("iceCube.bmp"));
    Picture5.LoadPicture(Setup_Datei("pic3.bmp"));
    Frame3.LoadPicture(Setup_Datei("QZ_Back01.jpg"));
    Frame1.LoadPicture(Setup_Datei("QZ_Back01.jpg"));
    Frame2.LoadPicture(Setup_Datei("QZ_Back01.jpg"));
    for (ui::PictureButton* b : {&Command5, &Command1, &Command3})
        b->LoadPicture(Setup_Datei("OKcap.bmp"));
    for (ui::PictureButton* b : {&Command6, &Command2, &Command4})
        b->LoadPicture(Setup_Datei("abcap.bmp"));
    Command7.LoadPicture(Setup_Datei("stcap.bmp"));

    // Runs last, after the pictures are loaded, so that Ergebnisseite_einpassen and Form_Resize
    // measure the loaded pictures.
    Texte_Sprache(Setup_Sprache);
}

// Empties both progress bars and sets the start percentage before anything is copied.
void Start::Form_Activate() {
    Shape2.SetWidth(0);
    Combo1.AddItem(System_Name());
    Bild_zeigen("backg01.bmp");
    Label3.SetCaption(" 1 %");
    Combo1.SetText(System_Name());
    Shape9.SetWidth(0);
}

void Start::Form_Resize() {
    const double H = Height();
    const double W = Width();
    // Each page is centred horizontally but placed at a different height. The language page
    // divides the spare height by 2.2, so it sits a little above centre. The finish page divides
    // by 1.6, so it sits lower: H 9000 and page 6855 give 2145 / 1.6 ≈ 1341 instead of 1072.
    Frame1.Move((W - Frame1.Width()) / 2, (H - Frame1.Height()) / 2);
    Frame3.Move((W - Frame3.Width()) / 2, (H - Frame3.Height()) / 2.2);
    Frame2.Move((W - Frame2.Width()) / 2, (H - Frame2.Height()) / 1.6);
    Picture2.SetTop(H - Picture2.Height() - 900);
    Picture5.SetLeft((Frame2.Width() - Picture5.Width()) / 2);
    // The log spans the window, so that its lines can be read whole; its close button stands beside it.
    List1.SetWidth(std::max(4035.0, W - 2 * List1.Left() - Command8.Width()));
    Command8.Move(List1.Left() + List1.Width() + 60, List1.Top());
}

// Is called before the run, when Lauf_Fehler is 0 and the finished text is used, and again after
// it. The finish text then takes the failure text and, in this order, the notes on write-protected
// files, the logo, skipped shortcuts and moved files.
void Start::Texte_Sprache(const std::string& code) {
    rt::SetDialogLanguage(code);
    Seiten_Sprache = code;
    const Seitentexte t = Texte_der_Sprache(code, Prog_Name, setupZustand.Ziel_Ordner, setupZustand.Systemweit);
    Command1_l.SetCaption(t.Weiter);
    Command5_l.SetCaption(t.Weiter);
    Command2_l.SetCaption(t.Abbrechen);
    Command6_l.SetCaption(t.Abbrechen);
    Command7_l.SetCaption(t.Suchen);
    Label1.SetCaption(t.Ordner_Titel);
    std::string ergebnis =
        Lauf_Fehler ? Fehler_Text(code, Prog_Name, setupZustand.Ziel_Ordner, Lauf_Fehler) : t.Fertig_Text;
    if (Schreibgeschuetzte) ergebnis += " " + Schreibschutz_Text(code);
    if (Logo_Mangel != Bildmangel::Keiner) ergebnis += " " + Logo_Text(code, Setup_Datei(kLogo), Logo_Mangel);
    for (const Verknuepfungsort& ort : Ausgelassene_Verknuepfungen)
        ergebnis += "\r\n\r\n" + Verknuepfung_Text(code, ort);
    if (!Verschobene_Dateien.empty())
        ergebnis += "\r\n\r\n" + Verschoben_Text(code, Projektordner, Verschobene_Dateien);
    label6.SetCaption(ergebnis);
    Ergebnisseite_einpassen();
    Label4.SetCaption("DOVO-Wendrasol");
    Label9.SetCaption("DOVO-Wendrasol");
    Command3_l.SetCaption("Start Wendrasol");
    Label7.SetCaption(t.Beschreibung);
}

// Schreibhindernis reports in geprueft the path it actually tested; only when that differs from
// the folder is it named before the reason. Returns 0 when the folder can be written.
int Start::Schreibrecht_loggen(const std::string& ordner, const char* art, std::string& geprueft) {
    const int fehler = Schreibhindernis(ordner, &geprueft);
    const std::string wo = geprueft == ordner ? std::string() : geprueft + ": ";
    List1.AddItem(ordner + ":  " + art + (fehler == 0 ? ": it can be written."
                                                      : ": it cannot be created or written by this user (" + wo +
                                                            Fehlergrund(fehler) + ")."));
    return fehler;
}

// A refused write check the user accepts counts one failure in Fehler_Zahl. Installieren later
// adds the run's failures to it, and any nonzero count opens the log on the finish page.
bool Start::IsAdmin() {
    const std::string ordner = Absoluter_Ordner(Text1.Text());
    std::string geprueft;
    const int fehler = Schreibrecht_loggen(ordner, "Proposed install folder", geprueft);
    if (fehler == 0) return true;
    if (rt::MsgBox(Schreibrecht_Frage(Seiten_Sprache, ordner, geprueft, fehler), rt::vbYesNo,
                   Prog_Name + ":  Installation Setup") == rt::vbNo) {
        ui::End();
        return false;
    }
    ++Fehler_Zahl;
    return true;
}

void Start::Installieren() {
    SetMousePointer(ui::vbHourglass);
    Label3.SetVisible(true);
    Label11.SetVisible(true);
    // The folder as typed may be relative or start with "~": the shortcuts and the finish page need it whole.
    setupZustand.Ziel_Ordner = Absoluter_Ordner(Text1.Text());
    Text1.SetText(setupZustand.Ziel_Ordner);
    Command2.SetVisible(false);
    Command1.SetVisible(false);
    Frame1.SetVisible(true);
    Label11.SetCaption("Searching for ...");
    Dir1.SetVisible(false);

    Picture7.SetVisible(true);
    Picture17.SetVisible(true);
    std::string geprueft;
    // Only logged: the installation goes ahead whatever the result, and the copy reports its own
    // failures.
    Schreibrecht_loggen(setupZustand.Ziel_Ordner, "Install folder used", geprueft);
    Installation lauf{setupZustand.Quelle.Ordner, setupZustand.Quelle.Programm, setupZustand.Quelle.Starter,
                      setupZustand.Ziel_Ordner, "", setupZustand.Systemweit};
    // Checked before copying, so the finish text can say why the logo is missing or unusable.
    lauf.Logo_Mangel = Bildmangel_von(draw::FaultOf(Setup_Datei(kLogo)));
    Dateien_Kopieren(lauf, *this);

    // The shortcuts and the start button only once the program they start is there.
    const bool angekommen = Programm_angekommen(lauf);
    // Without the program file in place, no shortcut is made; one failure is logged instead.
    if (angekommen) {
        Verknuepfungen_anlegen(lauf, Prog_Name, Link_Name, GetSpecialFolder(kMenueOrdner),
                               GetSpecialFolder(kDesktopOrdner), *this);
    } else {
        Fehlschlag(lauf, *this, Pfad_in(lauf.Ziel_Ordner, kProgrammdatei) + ":  Program missing, no shortcuts.");
    }
    SetMousePointer(ui::vbDefault);

    // Texte_Sprache reads these members rather than the run, so they must be copied before it is
    // called below.
    Lauf_Fehler = lauf.Fehler;
    Schreibgeschuetzte = lauf.Schreibgeschuetzte;
    Projektordner = lauf.Projektordner;
    Verschobene_Dateien = lauf.Verschobene_Dateien;
    Logo_Mangel = lauf.Logo_Mangel;
    Ausgelassene_Verknuepfungen = lauf.Ausgelassene_Verknuepfungen;
    // Adds the run's failures to any counted by IsAdmin, kept within the field's 16-bit type.
    Fehler_Zahl = static_cast<std::int16_t>(Fehler_Zahl + lauf.Fehler);
    Texte_Sprache(Setup_Sprache);
    if (Lauf_Fehler) {
        Picture5.LoadPicture(Setup_Datei("Fehler.bmp"));
        // The error picture can have another width than the one replaced, so the auto-sized box is
        // centred again.
        Picture5.SetLeft((Frame2.Width() - Picture5.Width()) / 2);
    }
    // The installer for every user runs as the administrator, who starts nothing in a user's home folder: each user
    // starts the program from the menu entry, as the finish text says.
    const bool startbar = angekommen && !setupZustand.Systemweit;
    Command3.SetVisible(startbar);
    Frame1.SetVisible(false);
    Frame2.SetVisible(true);
    // Any failure, including an accepted refused write check, opens the log over the finish page.
    if (Fehler_Zahl != 0) Log_zeigen(true);
    if (startbar)
        Command3.SetFocus();
    else
        Command4.SetFocus();
}

// Only a log line; no library is registered.
void Start::Reg_Machen() {
    List1.AddItem("Wendrasol uses the libraries of the Linux system: no libraries of its own are registered.");
}

void Start::start_QZ() {
    SetMousePointer(ui::vbHourglass);
    // Resolved again from the folder box, as Installieren does. The program is started with the
    // install folder as its working folder, and the installer ends whether or not anything was
    // started.
    setupZustand.Ziel_Ordner = Absoluter_Ordner(Text1.Text());
    // Installed for one user, the install folder is the program's data folder. The administrator's installer for
    // every user starts nothing.
    if (!setupZustand.Systemweit)
        sys::Programm_starten(files::detail::JoinFolder(setupZustand.Ziel_Ordner, kProgrammdatei),
                              setupZustand.Ziel_Ordner);
    ui::End();
}

void Start::Ergebnisseite_einpassen() {
    // The page as designed: the text's place ends above the buttons at 6030, the page 825 below them.
    const double knoepfe = std::max(6030.0, label6.Top() + std::max(label6.Height(), 2145.0) + 285);
    Command4.SetTop(knoepfe);
    Command3.SetTop(knoepfe);
    Frame2.SetHeight(knoepfe + 825);
    Form_Resize();
}

void Start::Log_zeigen(bool sichtbar) {
    List1.SetVisible(sichtbar);
    Command8.SetVisible(sichtbar);
    if (sichtbar) {
        // Brought to the front so that it lies over whichever page is showing.
        List1.ZOrder(0);
        Command8.ZOrder(0);
    }
}

// Fills the folder page's side picture; the path comes from Seitenbild_Pfad under the setup
// folder.
void Start::Bild_zeigen(const std::string& name) { Picture6.LoadPicture(Seitenbild_Pfad(setupZustand.Quelle.Ordner, name)); }

void Start::Schritt(const std::string& text) { Label11.SetCaption(text); }
// Scales by the bar box width: a fraction of 0.25 fills 0.25 × 10455 ≈ 2614.
void Start::Aktivitaet(double anteil) { Shape9.SetWidth(Picture17.Width() * anteil); }
void Start::Gesamt(double anteil) { Shape2.SetWidth(Picture7.Width() * anteil); }
void Start::Prozent(const std::string& text) { Label3.SetCaption(text); }
void Start::Seitenbild(const std::string& name) { Bild_zeigen(name); }
// Lets the window process pending events, so progress shows while the copy runs.
void Start::Ereignisse() { ui::DoEvents(); }
void Start::Log(const std::string& zeile) { List1.AddItem(zeile); }

void Start::Bild_Wechsel() {
    const std::string bild = Bild_waehlen(setupZustand.Quelle.Ordner, Zufallszahl, *this);
    // An empty choice leaves the current slideshow picture in place.
    if (!bild.empty()) Picture3.LoadPicture(bild);
}

}  // namespace setup
