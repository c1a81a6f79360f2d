// The order of two picks does not decide whether a plant can be calculated. At the first start (no working state)
// a user types the capacity and the pumps and picks the compressor control, then picks the plant type and the
// refrigerant in either order, answering the design-point question with Yes: no pick shows a refusal of a box the
// user has not reached, both orders end in the same plant, and it calculates, where the calculation's start refuses
// it only after a refusal that names a value which, typed, computes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "form_session.h"
#include "inputform/projektdaten.h"
#include "modal_recorder.h"
#include "plant/field_table.h"
#include "platform/runtime/number_text.h"
#include "program_start.h"
#include "project/plant_record.h"
#include "shell/language_texts.h"
#include "real_click.h"
#include "simulation/cycle_calculation.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

using testing_ui::ClickOn;
using testing_ui::Pick;
using testing_ui::TypeAndEnter;

namespace {

struct Ende {
    plant::Anlage anlage;             // after the two picks
    std::vector<std::string> fragen;  // the messages of the picks
    std::vector<std::string> meldungen;  // of the calculation
    std::string LeistZ;
};

// The fields of the field table in which two plants differ, with their texts.
std::string Unterschiede(const plant::Anlage& a, const plant::Anlage& b) {
    std::string text;
    for (const plant::Feld& feld : plant::Felder()) {
        const std::string x = plant::Text(a, feld, shell::texte), y = plant::Text(b, feld, shell::texte);
        if (x != y) text += std::string(feld.name) + ": \"" + x + "\" / \"" + y + "\"; ";
    }
    return text;
}

class PickOrderTest : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    PickOrderTest() {
        modal.antwort = rt::vbYes;
        modal.fenster = [](ui::Form& f) {
            if (auto* j = dynamic_cast<climate::JahresGang*>(&f); j && j->Loaded()) ClickOn(j->OKbutt_l);
        };
    }

    std::vector<std::string> Meldungen() {
        std::vector<std::string> texte;
        for (const rt::MsgBoxRequest& box : modal.boxen) texte.push_back(box.prompt);
        modal.boxen.clear();
        return texte;
    }

    // A first start in the data folder, the boxes the calculation cannot do without, the two picks, and the
    // calculation.
    Ende Waehlen(bool typ_zuerst) {
        testing_files::TempDataFolder daten;
        testing_program::Neu_beginnen("GER");
        const auto form = std::make_unique<inputform::Projektdaten>();
        form->Load();
        form->Show();
        const std::function<void()> typ = [&] {
            Pick(form->Rechart_combo, form->Rechart_combo.List(std::get<0>(GetParam()) - 1));
        };
        const std::function<void()> kaeltemittel = [&] { Pick(form->KaelteM, std::get<1>(GetParam())); };
        TypeAndEnter(form->Q0, "20");
        Ins_Bild(*form, form->RGart);
        Pick(form->RGart, form->RGart.List(0));
        Ins_Bild(*form, form->PumpCap);
        TypeAndEnter(form->PumpCap, "1");
        Ins_Bild(*form, form->KaelteM);
        Meldungen();
        Ende ende;
        (typ_zuerst ? typ : kaeltemittel)();
        (typ_zuerst ? kaeltemittel : typ)();
        ende.anlage = form->Anlage_lesen();
        ende.fragen = Meldungen();
        Ins_Bild(*form, form->Rechbutt_l);
        ClickOn(form->Rechbutt_l);
        ende.meldungen = Meldungen();
        ende.LeistZ = form->LeistZ.Caption();
        form->Hide();
        return ende;
    }

    ModalRecorder modal;
};

TEST_P(PickOrderTest, BothOrdersEndInTheSamePlantThatCalculates) {
    const Ende typ_zuerst = Waehlen(true);
    const Ende kaeltemittel_zuerst = Waehlen(false);
    for (const Ende* ende : {&typ_zuerst, &kaeltemittel_zuerst}) {
        // A pick asks its question and refuses nothing.
        for (const std::string& frage : ende->fragen) EXPECT_EQ(frage, simulation::Winterfrage::Text());
        EXPECT_TRUE(ende->meldungen.empty()) << ende->meldungen.front();
        EXPECT_GT(rt::NumberOf(ende->LeistZ), 0);
    }
    EXPECT_EQ(typ_zuerst.fragen, kaeltemittel_zuerst.fragen);
    EXPECT_EQ(typ_zuerst.LeistZ, kaeltemittel_zuerst.LeistZ);
    // The plants, as the calculation reads them and as a project file keeps them. A CO2 plant picked first at the
    // first start, whose condensing temperature is still blank, counts as transcritical until the plant type sets
    // one: the booster plant, which then does not run transcritical, keeps the gas-cooler pressure it got, which no
    // calculation of it reads.
    plant::Anlage b = kaeltemittel_zuerst.anlage;
    if (std::get<1>(GetParam()) == std::string("CO2")) b.P_gasK = typ_zuerst.anlage.P_gasK;
    EXPECT_TRUE(plant::Gleiche_Rechnung(typ_zuerst.anlage, b)) << Unterschiede(typ_zuerst.anlage, b);
    EXPECT_EQ(project::Satz_der_Anlage(typ_zuerst.anlage), project::Satz_der_Anlage(b))
        << Unterschiede(typ_zuerst.anlage, b);
}

INSTANTIATE_TEST_SUITE_P(EveryPlantType, PickOrderTest,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Values("PROPAN", "AMMONIAK", "CO2")),
                         [](const auto& info) {
                             return "Type" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace inputform_test
