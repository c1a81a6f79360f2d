#pragma once
// The installer's window: the language page, the folder page and the finish page stacked at one place
// and shown one at a time, with the installation run, the finishing steps and the log list.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"
#include "setup/install_display.h"

namespace setup {

class Start : public ui::Form, private Installations_Anzeige {
public:
    Start();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // The page texts of a language code (compared exactly; any unknown code gives English).
    void Texte_Sprache(const std::string& code);
    // The installation run: shortcuts, copying, then the finish page.
    void Installieren();
    // The step after the run while the (hidden) registration box is ticked: a Linux installation registers no
    // libraries of its own, since the program uses the system's, which the log says.
    void Reg_Machen();
    // Starts the installed program in the install folder and ends the installer. After an installation for every
    // user, which the administrator runs, it starts nothing: each user starts the program from the menu entry.
    void start_QZ();

    std::string Setup_Sprache;
    // The language code of the page texts shown (the option last clicked, then Setup_Sprache after the run).
    std::string Seiten_Sprache;
    std::string Prog_Name;
    std::string Link_Name;
    std::int16_t Fehler_Zahl = 0;
    // The steps of the installation run that failed; the finish page says so when there are any, and what to do
    // about files that stayed write-protected.
    int Lauf_Fehler = 0;
    int Schreibgeschuetzte = 0;
    // The files of users the run moved out of the install folder, and where to: the finish page names them.
    std::string Projektordner;
    std::vector<std::string> Verschobene_Dateien;
    // Why the setup's logo cannot be shown, and the shortcuts the run left out: the finish page names them.
    Bildmangel Logo_Mangel = Bildmangel::Keiner;
    std::vector<Verknuepfungsort> Ausgelassene_Verknuepfungen;

    // Language page.
    ui::PictureBox Frame3{*this, "Frame3"};
    ui::Label Label4{Frame3, "Label4"}, Label10{Frame3, "Label10", "Edition 6/2023"}, Label7{Frame3, "Label7"};
    ui::PictureBox Picture1{Frame3, "Picture1"}, Picture8{Frame3, "Picture8"};
    ui::Shape Shape1{Frame3, "Shape1"};
    ui::OptionButton Option5{Frame3, "Option5", "Español"}, Option3{Frame3, "Option3", "Italiano"},
        Option1{Frame3, "Option1", "English"}, Option4{Frame3, "Option4", "Français"},
        Option2{Frame3, "Option2", "German"};
    ui::PictureButton Command6{Frame3, "Command6"}, Command5{Frame3, "Command5"};
    ui::Label Command6_l{Command6, "Command6_l"}, Command5_l{Command5, "Command5_l"};

    // Folder page.
    ui::PictureBox Frame1{*this, "Frame1"};
    ui::PictureBox Picture6{Frame1, "Picture6"}, Picture3{Frame1, "Picture3"};
    ui::Label Label1{Frame1, "Label1"}, Label12{Frame1, "Label12", "Pluvrane Documents:"},
        Label13{Frame1, "Label13", "System:"}, Label14{Frame1, "Label14"},
        Label11{Frame1, "Label11", "In Process:"}, Label3{Frame1, "Label3"};
    ui::ComboBox Text1{Frame1, "Text1"}, Combo1{Frame1, "Combo1"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::DirListBox Dir1{Frame1, "Dir1"};
    ui::CheckBox Check1{Frame1, "Check1"};
    ui::PictureButton Command7{Frame1, "Command7"}, Command2{Frame1, "Command2"}, Command1{Frame1, "Command1"};
    ui::Label Command7_l{Command7, "Command7_l"}, Command2_l{Command2, "Command2_l"}, Command1_l{Command1, "Command1_l"};
    ui::PictureBox Picture17{Frame1, "Picture17"}, Picture7{Frame1, "Picture7"};
    ui::Shape Shape9{Picture17, "Shape9"}, Shape2{Picture7, "Shape2"};

    // Finish page.
    ui::PictureBox Frame2{*this, "Frame2"};
    ui::Label Label9{Frame2, "Label9"}, label6{Frame2, "label6"};
    ui::PictureBox Picture5{Frame2, "Picture5"};
    ui::PictureButton Command4{Frame2, "Command4"}, Command3{Frame2, "Command3"};
    ui::Label Command4_l{Command4, "Command4_l", "Ende"}, Command3_l{Command3, "Command3_l"};

    // On the window outside the pages.
    ui::PictureBox Picture4{*this, "Picture4"}, Picture2{*this, "Picture2"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command8{*this, "Command8", "X"};

private:
    // What the copying shows on the folder page.
    void Schritt(const std::string& text) override;
    void Aktivitaet(double anteil) override;
    void Gesamt(double anteil) override;
    void Prozent(const std::string& text) override;
    void Seitenbild(const std::string& name) override;
    void Bild_Wechsel() override;
    void Ereignisse() override;
    void Log(const std::string& zeile) override;

    // Whether the user may write the proposed install folder, which the log says; when not, asks whether to go on,
    // naming the folder and the system's reason. False when the installer is to end.
    bool IsAdmin();
    // The log's line on whether the user may write an install folder (`art` says which: the proposed one or the one
    // used); the system's error number of why not, 0 when the user may.
    int Schreibrecht_loggen(const std::string& ordner, const char* art, std::string& geprueft);
    void Log_zeigen(bool sichtbar);
    // The result text runs as long as it needs (a long install folder, moved projects): the finish page grows below
    // it, its buttons with it.
    void Ergebnisseite_einpassen();
    void Bild_zeigen(const std::string& name);
    std::string Setup_Datei(const std::string& name) const;
};

// The installer's window.
ui::FormSlot<Start>& StartForm();

}  // namespace setup
