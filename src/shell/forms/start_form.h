#pragma once
// The start form: its load handler starts the program; when the plant input form cannot be opened it is
// the start screen, with a header of pictures, a panel of six picture buttons, a status line and menus.
#include <cstdint>

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"

namespace shell {

class Start : public ui::Form {
public:
    Start();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // Window title, button and menu captions, status line and button pictures.
    void Start_Caption_setz();
    // With art = 1 the four header pictures.
    void Start_Bilder(std::int16_t art);
    // The printer dialog: 1 when a printer was confirmed, 0 when cancelled.
    std::int16_t printCMsetup();
    // The exit with its question; Yes writes the settings and ends the program.
    void Start_Ende();

    ui::PictureBox Picture_l{*this, "Picture_l"}, Picture_m{*this, "Picture_m"}, Picture_r{*this, "Picture_r"},
        Picture_U{*this, "Picture_U"}, pic2{*this, "pic2"}, Pic3{*this, "Pic3"}, Picture_p{*this, "Picture_p"};
    ui::Label Label9{Picture_r, "Label9"}, Label8{*this, "Label8"}, Label11{*this, "Label11"},
        Label12{*this, "Label12"};

    ui::Panel InfoG_3{*this, "InfoG_3"};
    ui::Panel Panel3D4{InfoG_3, "Panel3D4"}, Panel3D5{InfoG_3, "Panel3D5"};
    ui::PictureBox Command3D6{Panel3D5, "Command3D6"}, PriButt{Panel3D5, "PriButt"}, Command3D1{Panel3D5, "Command3D1"},
        Command3D11{Panel3D5, "Command3D11"};
    ui::PictureButton DiagButt{Panel3D5, "DiagButt"}, FTPServ{Panel3D5, "FTPServ"};
    ui::Label Command3D6_l{Command3D6, "Command3D6_l"}, PriButt_l{PriButt, "PriButt_l"},
        DiagButt_l{DiagButt, "DiagButt_l"}, FTPServ_l{FTPServ, "FTPServ_l"}, Command3D1_l{Command3D1, "Command3D1_l"},
        Command3D11_l{Command3D11, "Command3D11_l"};

    ui::Panel InfoG_2{*this, "InfoG_2"};
    ui::Panel Panel3D1{*this, "Panel3D1"};
    ui::Label InfoPn2{Panel3D1, "InfoPn2"};

    ui::Menu ProjNix{*this, "ProjNix", ""};
    ui::Menu VorGab{*this, "VorGab", "&E"};
    ui::Menu Language{VorGab, "Language", ""};
    ui::Menu ENGlish{Language, "ENGlish", "&ENG"}, German{Language, "German", "&GER"},
        French{Language, "French", "&FRA"}, Spain{Language, "Spain", "&ESP"}, KaesKopp{Language, "KäsKopp", "&NDL"},
        PappaGallo{Language, "PappaGallo", "&ITA"}, Portuguese{Language, "Portuguese", "&POR"},
        swedish{Language, "swedish", "&SWE"};
    ui::Menu InfoP{*this, "InfoP", "&Info"}, Printset{*this, "Printset", ""}, StartHelp{*this, "StartHelp", ""},
        ende{*this, "ende", ""};

private:
    void Design_setzen();
    void Eingabeform_zeigen();
    void Hilfe_zeigen();
};

// Unloads every loaded form of the program, the start form included.
void Formen_entladen();

// The program's start form.
ui::FormSlot<Start>& StartForm();

}  // namespace shell
