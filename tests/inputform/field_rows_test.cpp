// Every row of the field table is checked on every road into the plant, as a user takes them: a value just outside
// its range, letters or a blank its row refuses (a text that is no entry of a list that takes only its entries) is
// refused naming the field and the text, typed with Enter, typed and then calculated on the form, in a project file
// the form opens and in the same file run by year_run; a number box gives the same reason on each road. No row
// exists unchecked.
#include <gtest/gtest.h>

#include <QProcess>
#include <optional>
#include <string>

#include "form_session.h"
#include "project/forms/project_dialog.h"
#include "real_click.h"
#include "row_cases.h"
#include "simulation/box_names.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_rows::Grund;
using testing_rows::Zeilenfall;

const char kZeile[] = "Zeile.prj";

struct FieldRowsTest : FormSession {
    // The sample of the case opened, with its condenser type chosen from the list.
    void Anlage_der_Zeile(const Zeilenfall& fall) {
        Projekt_oeffnen(fall.projekt);
        if (fall.verfluessiger) {
            Zeigen(form.Vfl_typ);
            testing_ui::Pick(form.Vfl_typ, testing_rows::Verfluessigertext(*fall.verfluessiger));
        }
        Meldungen();
        Fenster();
    }

    std::string Text_von(const ui::Control& box) {
        if (const auto* text = dynamic_cast<const ui::TextBox*>(&box)) return text->Text();
        return dynamic_cast<const ui::ComboBox&>(box).Text();
    }

    void Zuruecksetzen(ui::Control& box, const std::string& text) {
        if (auto* t = dynamic_cast<ui::TextBox*>(&box))
            t->SetText(text);
        else
            dynamic_cast<ui::ComboBox&>(box).SetText(text);
    }

    // The reason year_run gives for refusing the project file, which runs no year.
    std::optional<std::string> Jahreslauf(const Zeilenfall& fall) {
        QProcess programm;
        programm.start(YEAR_RUN_PROGRAM, {QString::fromStdString(daten.path()), QString::fromStdString(daten / kZeile)});
        EXPECT_TRUE(programm.waitForFinished(60000));
        EXPECT_EQ(programm.exitCode(), 2);
        EXPECT_EQ(programm.readAllStandardOutput().toStdString(), "");
        return Grund({programm.readAllStandardError().toStdString()}, Name(fall), fall.text);
    }

    // The reason of the refusal after a command, which then calculates nothing.
    std::optional<std::string> Nach_Berechnen(const Zeilenfall& fall) {
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Fenster().empty());
        return Grund(Meldungen(), Name(fall), fall.text);
    }

    // The field's name in a message about the plant on the form: its caption there.
    std::string Name(const Zeilenfall& fall) const { return simulation::Boxname(form.Anlage, *fall.feld); }
};

TEST_F(FieldRowsTest, EveryRowRefusesWhatItDoesNotAllowOnEveryRoadNamingTheFieldAndTheText) {
    for (const Zeilenfall& fall : testing_rows::Zeilenfaelle()) {
        SCOPED_TRACE(fall.Name() + ": \"" + fall.text + "\"");
        std::optional<std::string> enter, befehl, datei;

        // Typed with Enter, then typed and calculated, where a user reaches the box.
        Anlage_der_Zeile(fall);
        ui::Control& box = *form.FindControl(fall.feld->steuerelement);
        const bool erreichbar = Im_Bild(form, box);
        if (erreichbar) {
            const std::string vorher = Text_von(box);
            testing_ui::TypeAndEnter(box, fall.text);
            enter = Grund(Meldungen(), Name(fall), fall.text);
            EXPECT_TRUE(enter) << "Enter";
            Zuruecksetzen(box, vorher);
            testing_ui::TypeInto(box, fall.text);
            befehl = Nach_Berechnen(fall);
            EXPECT_TRUE(befehl) << "calculate";
        }

        // A project file that holds the text: refused when it is opened, or when a blank is calculated with; year_run
        // refuses it alike.
        if (fall.feld->item != 0 && fall.Datei_lehnt_ab()) {
            const std::string muster = testing_files::ReadBytes(daten / fall.projekt);
            testing_files::WriteBytes(daten / kZeile, testing_rows::Projekt_fuer(muster, fall, fall.feld->item, fall.text));
            Projekt_oeffnen(kZeile);
            datei = Grund(Meldungen(), Name(fall), fall.text);
            if (!datei) datei = Nach_Berechnen(fall);
            EXPECT_TRUE(datei) << "project file";
            const std::optional<std::string> jahr = Jahreslauf(fall);
            EXPECT_EQ(jahr, datei) << "year_run";
        }

        // A number box gives the same reason on every road; a list refuses a text typed as no entry of it.
        if (!fall.feld->nur_Eintraege) {
            if (enter && befehl) {
                EXPECT_EQ(*enter, *befehl);
            }
            if (enter && datei) {
                EXPECT_EQ(*enter, *datei);
            }
        }
        EXPECT_TRUE(erreichbar || datei) << "a row no road reaches";
    }
}

// A fin spacing its row refuses forms no evaporator fan power when a fan class is picked: the power stays as it
// was, and the command names the fin spacing instead of calculating with fans of 0 kW.
TEST_F(FieldRowsTest, NoFanPowerIsFormedFromAFinSpacingItsRowRefuses) {
    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    const std::string luefter = form.LueftcapVerDa.Text();
    for (const char* abstand : {"abc", "", "0", "-4", "500"}) {
        SCOPED_TRACE(abstand);
        Zeigen(form.Lamm_AB_combo);
        testing_ui::TypeInto(form.Lamm_AB_combo, abstand);
        Zeigen(form.VERDA_Eff_combo);
        testing_ui::Pick(form.VERDA_Eff_combo, "B");
        EXPECT_EQ(form.LueftcapVerDa.Text(), luefter);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        EXPECT_TRUE(Grund(Meldungen(), "Lamellenabstand", abstand));
        EXPECT_TRUE(Fenster().empty());
    }
    Zeigen(form.Lamm_AB_combo);
    testing_ui::TypeInto(form.Lamm_AB_combo, "7");
    Zeigen(form.VERDA_Eff_combo);
    testing_ui::Pick(form.VERDA_Eff_combo, "B");
    EXPECT_NE(form.LueftcapVerDa.Text(), luefter);
    EXPECT_GT(std::stod(form.LueftcapVerDa.Text()), 0);
}

// A blank saved reopens as the form reads it: a blank free-cooling difference is its 5 K on the form and in the
// file, a blank condenser fan power is refused on the form and after the file is opened again.
TEST_F(FieldRowsTest, ABlankSavedIsReadAgainAsTheFormReadsIt) {
    const auto speichern_und_oeffnen = [&](const std::string& datei) {
        bei["ProjLaden"] = [datei](ui::Form& f) {
            testing_ui::TypeAndEnter(static_cast<project::ProjLaden&>(f).ProNam, datei);
        };
        form.SpeichUnt.Action()->trigger();
        bei.erase("ProjLaden");
        Projekt_oeffnen(datei);
        Meldungen();
        Fenster();
    };
    Projekt_oeffnen("Beispiel Ammoniak Sole Prozesskaelte.prj");
    ASSERT_EQ(form.FreeC_Check.Value(), ui::vbChecked);
    Zeigen(form.dt_freeC);
    testing_ui::TypeInto(form.dt_freeC, "5");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    const std::string fuenf_Kelvin = form.LeistZ.Caption();
    ASSERT_NE(fuenf_Kelvin, "");
    Zeigen(form.dt_freeC);
    testing_ui::TypeInto(form.dt_freeC, "");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(form.LeistZ.Caption(), fuenf_Kelvin);
    speichern_und_oeffnen("Frei.prj");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(form.LeistZ.Caption(), fuenf_Kelvin);

    Projekt_oeffnen("Beispiel Propan Gewerbekaelte.prj");
    Zeigen(form.Lueftcap);
    testing_ui::TypeInto(form.Lueftcap, "");
    speichern_und_oeffnen("Leer.prj");
    EXPECT_EQ(form.Lueftcap.Text(), "");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Mit diesen Eingaben wird nicht gerechnet:\r\n"
                                                    "Leistung Lüfter (Verflüssiger): \"\" fehlt."});
    EXPECT_EQ(form.LeistZ.Caption(), "");
}

// A number with the thousands separator of the program's language may mean another number than the one read: it
// is refused, naming the box and the text, at Enter and at a command; the other separator is a decimal as ever.
TEST_F(FieldRowsTest, AThousandsSeparatorOfTheLanguageIsRefusedAsAmbiguous) {
    Projekt_oeffnen("Beispiel Ammoniak Sole Prozesskaelte.prj");
    Zeigen(form.PumpCap);
    testing_ui::TypeAndEnter(form.PumpCap, "1.200");
    EXPECT_EQ(Grund(Meldungen(), "Leistung Sekundärkreis Pumpen", "1.200"),
              "ist mehrdeutig: der Punkt kann Tausender abtrennen oder Dezimalstellen; bitte ohne Tausendertrennzeichen "
              "schreiben.");
    testing_ui::TypeAndEnter(form.PumpCap, "1,200");
    EXPECT_TRUE(Meldungen().empty());
}

struct EnglishFieldRowsTest : FormSession {
    EnglishFieldRowsTest() : FormSession("ENG") {}
};

TEST_F(EnglishFieldRowsTest, AThousandsSeparatorOfTheLanguageIsRefusedAsAmbiguous) {
    const std::string mehrdeutig =
        "is ambiguous: the comma may separate thousands or decimals; please write it without a thousands separator.";
    Projekt_oeffnen("Sample ammonia brine process cooling.prj");
    Zeigen(form.PumpCap);
    testing_ui::TypeAndEnter(form.PumpCap, "1,200");
    EXPECT_EQ(Grund(Meldungen(), "Power secondary circuit Pumps", "1,200"), mehrdeutig);
    testing_ui::TypeAndEnter(form.PumpCap, "7.5");
    Zeigen(form.Q0);
    testing_ui::TypeInto(form.Q0, "1,500");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Grund(Meldungen(), "Refrigerating capacity", "1,500"), mehrdeutig);
    EXPECT_TRUE(Fenster().empty());
    for (const char* zahl : {"1.2", "1,2", "1,25", "1,2500"}) {
        testing_ui::TypeAndEnter(form.PumpCap, zahl);
        EXPECT_TRUE(Meldungen().empty()) << zahl;
    }
    // The annual energy a back-calculation starts from alike.
    Zeigen(form.kWstunden);
    testing_ui::TypeAndEnter(form.kWstunden, "130,684");
    EXPECT_EQ(Grund(Meldungen(), "Annual energy demand", "130,684"), mehrdeutig);
    EXPECT_TRUE(Fenster().empty());
}

}  // namespace
}  // namespace inputform_test
