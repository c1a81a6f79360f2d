#pragma once
// The project dialog: the user picks a drive, a folder and a file name, and on O.K. the dialog does the task of
// its mode itself: open a project into the plant of the input form (1), save that plant under a name (2),
// delete a project file (5) or choose the picture printed in the page heads (21). The mode comes in from the
// caller, and the dialog answers what it did.
//
// While it is open the folder it shows is the current folder; every way out returns to the folder that was
// current when it became active. A name is acted on only when it is a plain file name in the shown folder.
#include <cstdint>
#include <string>

#include "plant/plant_record.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/file_list_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/textbox.h"

namespace project {

// The dialog's modes.
inline constexpr std::int16_t kOeffnen = 1, kSpeichern_unter = 2, kLoeschen = 5, kLogo = 21;

// The answer of one showing of the dialog.
struct ProjLaden_Antwort {
    // 0 after open, save as and the cancel button; the mode after delete, the logo and the window's close box.
    std::int16_t Dlg_Modus = 0;
    // True once a project was read into the plant.
    bool Projekt_gelesen = false;
};

class ProjLaden : public ui::Form {
public:
    ProjLaden();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

    // The mode of this showing, and the plant that open and save as act on; without one they do nothing.
    void Aufgabe_setzen(std::int16_t modus, plant::Anlage* anlage);
    const ProjLaden_Antwort& Antwort() const { return antwort_; }

    // O.K.: the task of the mode; the dialog closes when it was done, and stays open when the name was refused
    // or the task failed (the user was told).
    void ProjLaden_OK();
    // The task of the mode for the name in the name box; false when it was refused or failed.
    bool ProjLaden_Aktion();
    // Fills the list with the shown folder's files of the mode's pattern; in the open and save modes only projects
    // whose head line carries the type text `typ`.
    void ProjLaden_Liste(const std::string& typ);
    // The new-folder panel's O.K.: makes the folder named in Text1 in the shown folder and closes the panel; a name
    // that is refused or a folder that cannot be made is reported and the panel stays.
    void New_Folder();

    ui::PictureBox Picture1{*this, "Picture1"};
    ui::PictureBox iceC{Picture1, "iceC"};
    ui::DriveListBox Drive1{Picture1, "Drive1"};
    ui::DirListBox Dir1{Picture1, "Dir1"};
    ui::Label Label1{Picture1, "Label1"};
    ui::TextBox ProNam{Picture1, "ProNam"};
    ui::CommandButton Command1{Picture1, "Command1", "New Folder"};
    ui::ListBox List1{Picture1, "List1", 1};
    ui::PictureButton Command3D1{Picture1, "Command3D1"}, Command3D2{Picture1, "Command3D2"};
    ui::Label Command3D1_l{Command3D1, "Command3D1_l", "O.K."}, Command3D2_l{Command3D2, "Command3D2_l"};
    // The new-folder panel: the shown folder above the name of the folder to create.
    ui::PictureBox Picture2{Picture1, "Picture2"};
    ui::Label Label2{Picture2, "Label2"};
    ui::TextBox Text1{Picture2, "Text1"};
    ui::PictureButton Ok_butt{Picture2, "Ok_butt"}, a_butt{Picture2, "a_butt"};
    ui::Label Ok_butt_l{Ok_butt, "Ok_butt_l", "O.K."}, a_butt_l{a_butt, "a_butt_l"};
    // Enumerates the shown folder's files of the mode's pattern; never seen.
    ui::FileListBox File1{Picture1, "File1"};

private:
    void Design_setzen();
    void Modus_einrichten();
    void Ordner_gewechselt();
    void Eintrag_gewaehlt();
    void Abbrechen();
    // The name box's text as the mode takes it, when it names a file in the shown folder; otherwise the user is
    // told and the result is empty.
    std::string Dateiname();
    std::string Im_Ordner(const std::string& name) const;
    bool Oeffnen(const std::string& name);
    bool Speichern_unter(const std::string& name);
    bool Loeschen(const std::string& name);

    std::int16_t modus_ = 0;
    plant::Anlage* anlage_ = nullptr;
    ProjLaden_Antwort antwort_;
};

ui::FormSlot<ProjLaden>& ProjLadenForm();

// Shows the dialog modally in mode `modus` for the plant `anlage`; returns its answer when it has closed.
ProjLaden_Antwort ProjLaden_zeigen(std::int16_t modus, plant::Anlage* anlage);

}  // namespace project
