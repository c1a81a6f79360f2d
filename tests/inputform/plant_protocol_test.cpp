// The protocol of a calculated plant as the applicant prints it: the air-cooled propane sample with heating from
// heat recovery and free cooling added, so that every energy row of a direct plant is filled, in German and in
// English. Each figure the protocol prints is the one the calculation gave or the form shows. The printout and the
// window's pages stay under build/test-output for a look.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "form_session.h"
#include "platform/draw/printer_dialog.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/modal.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/forms/protocol_window.h"
#include "protocol/protocol_lines.h"
#include "real_click.h"
#include "shell/settings.h"
#include "sample_page.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_ui::ClickOn;

struct Probe {
    const char* sprache;
    const char* projekt;
};

class PlantProtocolTest : public FormSession, public ::testing::WithParamInterface<Probe> {
protected:
    PlantProtocolTest() : FormSession(GetParam().sprache) {
        shell::kparam.Druck_Font = "Arial";  // the protocol font the settings file gives by default
    }

    // The two-column lines of the protocol file as "label | value", one a line.
    std::string Zweispaltig() {
        std::string zeilen;
        for (const std::string& item : protocol::Protokoll_Items(protocol::Protokoll_Datei)) {
            const protocol::Protokoll_Zeile z = protocol::Zeile_einordnen(item);
            if (z.art == protocol::Protokoll_Zeile::Zweispaltig) zeilen += z.links + " | " + z.rechts + "\n";
        }
        return zeilen;
    }
};

TEST_P(PlantProtocolTest, PrintsTheFiguresOfTheCalculation) {
    Projekt_oeffnen(GetParam().projekt);
    Zeigen(form.FreeC_Check);
    testing_ui::ClickBox(form.FreeC_Check);
    // Free cooling runs fans of its own.
    Zeigen(form.Pel_freeCool);
    testing_ui::TypeInto(form.Pel_freeCool, "0.05");
    // Heating from heat recovery as a project file gives it, at a flow temperature the condenser reaches: the panel
    // lies below the second page.
    form.HeizCheck.SetValue(ui::vbChecked);
    form.Q_heat.SetText("15");
    form.T_heat.SetText("20");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_EQ(form.Rechnung.Eingabe_geaendert, 0);
    Fenster();

    const std::string pdf = Protokoll_drucken(std::string("plant_protocol_") + GetParam().sprache);
    EXPECT_EQ(Fenster(), (std::vector<std::string>{"ErgebEdit", "DruckEInstell"}));
    EXPECT_GE(drawtest::PdfPageCount(pdf), 1);

    const std::string gedruckt = Zweispaltig();
    // The pressures of the design point at -6 and 40 °C, the lowest condensing pressure of the year (the winter
    // control's 25 °C) and its ratio to the evaporating pressure.
    std::vector<std::string> erwartet = {"-6 °C/ 3.93 bar ", "40 °C / 13.69 bar ",
                                         "pc min =  9.52 bar, pc / po =  2.41\n",
                                         rt::LTrim(form.kWstunden.Text()) + "   kWh/a\n",
                                         form.co2consum.Caption() + " t/a\r\n",
                                         form.Rechnung.Eff_Kennzahl + " : " + form.LeistZ.Caption() + " | COP Min / Max [" +
                                             rt::Str(form.Rechnung.Jahr.COP_min) + " /" + rt::Str(form.Rechnung.Jahr.COP_max) + "]\n"};
    // Every energy row with a figure, as the result grid shows it.
    int zeilen = 0;
    for (int z = 1; z <= 13; ++z) {
        std::string kwh = form.ERG_Spread.TextMatrix(z, 2), anteil = form.ERG_Spread.TextMatrix(z, 3);
        if (rt::Val_Komma(kwh) <= 0 && rt::Val_Komma(anteil) <= 0) continue;
        ++zeilen;
        erwartet.push_back(form.ERG_Spread.TextMatrix(z, 1) + " | " + rt::LTrim(kwh) + " / " + anteil + "\n");
    }
    EXPECT_EQ(zeilen, 8) << "compressor, condenser, evaporator, defrost, total, hot water, heating, free cooling";
    for (const std::string& zeile : erwartet) EXPECT_NE(gedruckt.find(zeile), std::string::npos) << zeile << gedruckt;
}

INSTANTIATE_TEST_SUITE_P(Languages, PlantProtocolTest,
                         ::testing::Values(Probe{"GER", "Beispiel Propan Gewerbekaelte.prj"},
                                           Probe{"ENG", "Sample propane commercial refrigeration.prj"}),
                         [](const ::testing::TestParamInfo<Probe>& info) { return std::string(info.param.sprache); });

}  // namespace
}  // namespace inputform_test
