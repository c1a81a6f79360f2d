// The protocol of a calculated plant as the applicant prints it: the air-cooled propane sample with heating from
// heat recovery and free cooling added, so that every energy row of a direct plant is filled, in German and in
// English. Each figure the protocol prints is the one the calculation gave or the form shows. The printout and the
// window's pages stay under build/test-output for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "platform/draw/printer.h"
#include "shell/print_services.h"
#include "printed_page.h"
#include "plant/plant_lists.h"
#include "shell/fixed_texts.h"
#include "shell/language_texts.h"
#include "platform/draw/printer_dialog.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/str.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/modal.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/forms/protocol_window.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_texts.h"
#include "real_click.h"
#include "shell/settings.h"
#include "sample_page.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using shell::texte;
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

// The printed protocol's words, every page's, joined by blanks.
std::string Gedruckt(const std::string& pdf) {
    std::string text;
    for (int seite = 1; seite <= drawtest::PdfPageCount(pdf); ++seite)
        for (const testing_pdf::Wort& w : testing_pdf::Woerter(pdf, seite)) text += w.text + " ";
    return text;
}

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
                                         form.Rechnung.Eff_Kennzahl + " : " + form.LeistZ.Caption() + " | " +
                                             protocol::Protokoll_Texte_jetzt().COP_Bereich + " [" +
                                             rt::StrZero(form.Rechnung.Jahr.COP_min) + " /" +
                                             rt::StrZero(form.Rechnung.Jahr.COP_max) + "]\n"};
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
    // Beside the seasonal ratio, which counts fans, pumps and defrosting too, the page says what the hours' COP range
    // covers: the compressors alone.
    const std::string cop = GetParam().sprache == std::string("GER") ? "Verdichter-COP je Stunde Min / Max ["
                                                                     : "Compressor COP per hour min / max [";
    EXPECT_NE(Gedruckt(pdf).find(cop + " " + rt::LTrim(rt::StrZero(form.Rechnung.Jahr.COP_min))), std::string::npos)
        << Gedruckt(pdf);
}

// The diagram of the plant on the form, opened and printed as a user does: whether its window shows a winter cycle (in
// light blue) and the words of its printed page.
struct Diagramm {
    bool winter_im_Fenster = false;
    std::string gedruckt;
};

// The winter control holds the condensing temperature of an air-cooled condenser: its line stands in the printed
// protocol with the plant's own temperature and the lowest condensing pressure of its year, and its diagram draws the
// winter cycle. A water-cooled condenser and the two cascade stages, the booster's and the indirect one, condense at
// their water's or upper stage's temperature whatever the winter control says: their protocols print no
// winter-control line, and their diagrams draw no winter cycle, neither in the window nor on paper; nor does the
// diagram of a plant without winter control, whose year the start refuses.
TEST_P(PlantProtocolTest, TheWinterControlLineAndCycleStandForACondenserItHoldsAlone) {
    const auto diagramm = [&](const std::string& name) {
        Diagramm d;
        d.gedruckt = Gedruckt(Diagramm_drucken(name, [&](diagram::logp_H& w) {
            w.Move(0, 0, 1366 * 15, 768 * 15);
            const QImage bild = w.Window()->grab().toImage();
            bild.save(QString::fromStdString(drawtest::OutputPath(name + ".png")));
            for (int y = 0; y < bild.height() && !d.winter_im_Fenster; ++y)
                for (int x = 0; x < bild.width() && !d.winter_im_Fenster; ++x)
                    d.winter_im_Fenster = bild.pixelColor(x, y) == QColor(0, 0, 255);
        }));
        return d;
    };
    // A winter pass writes its condensing pressure at its own level and heads the printed read-out's second column.
    const auto winterzyklus = [&](const Diagramm& d) {
        const bool gedruckt = d.gedruckt.find(" " + shell::Satzanfang(texte.AirCoCap_80) + " ") != std::string::npos;
        EXPECT_EQ(gedruckt, d.gedruckt.find("pc=") != d.gedruckt.rfind("pc=")) << d.gedruckt;
        EXPECT_EQ(d.winter_im_Fenster, gedruckt);
        return gedruckt;
    };
    modal.antwort = rt::vbYes;
    // The words of the line's two columns as read back, one blank between each.
    const std::string winter = shell::Satzanfang(texte.TalvCap_47) + " : ";
    Projekt_oeffnen(GetParam().projekt);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    double tc_min = 1000;
    for (const simulation::HourRow& stunde : form.Rechnung.Stunden)
        if (stunde.p.L > 0) tc_min = std::min(tc_min, stunde.p.tc);
    EXPECT_EQ(tc_min, 25) << "the lowest hour condenses at the winter control's temperature";
    const std::string luft = Gedruckt(Protokoll_drucken(std::string("winter_air_") + GetParam().sprache));
    EXPECT_NE(luft.find(winter + "t min = 25 °C "), std::string::npos) << luft;
    EXPECT_NE(luft.find(winter + "pc min = " + rt::LTrim(rt::Str(rt::Cut(form.Rechnung.pc_min, 2))) + " bar,"),
              std::string::npos)
        << luft;
    EXPECT_TRUE(winterzyklus(diagramm(std::string("winter_air_chart_") + GetParam().sprache)));

    // Without a winter control the start refuses the year, whose winter would fall below what the plant can run at:
    // no protocol prints a winter line, and the diagram draws no winter cycle either.
    Zeigen(form.WinterRGart);
    testing_ui::Pick(form.WinterRGart, form.WinterRGart.List(form.WinterRGart.ListCount() - 1));
    Meldungen();
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_EQ(Meldungen().size(), 1u);
    EXPECT_FALSE(form.Rechnung.Saisonwert_gueltig);
    EXPECT_FALSE(winterzyklus(diagramm(std::string("winter_none_chart_") + GetParam().sprache)));

    const plant::Kondensator gekuehlt[] = {plant::Kondensator::Wasser, plant::Kondensator::Booster,
                                           plant::Kondensator::Kaskade};
    for (const plant::Kondensator k : gekuehlt) {
        SCOPED_TRACE(static_cast<int>(k));
        Projekt_oeffnen(GetParam().projekt);
        testing_ui::Pick(form.Rechart_combo, form.Rechart_combo.List(5));
        Zeigen(form.Vfl_typ);
        testing_ui::Pick(form.Vfl_typ, form.Vfl_typ.List(static_cast<int>(k)));
        Meldungen();
        Zeigen(form.Rechbutt_l);
        Berechnen();
        ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig) << testing::PrintToString(Meldungen());
        const std::string gedruckt =
            Gedruckt(Protokoll_drucken(std::string("winter_cooled_") + std::to_string(static_cast<int>(k)) + "_" +
                                       GetParam().sprache));
        EXPECT_NE(gedruckt.find(form.LeistZ.Caption()), std::string::npos) << gedruckt;
        EXPECT_EQ(gedruckt.find(winter), std::string::npos) << gedruckt;
        EXPECT_FALSE(winterzyklus(diagramm(std::string("winter_cooled_chart_") +
                                           std::to_string(static_cast<int>(k)) + "_" + GetParam().sprache)));
    }
}

// The number that follows `vor` in a text, up to the next blank after it.
std::string Zahl_nach(const std::string& text, const std::string& vor, std::size_t ab = 0) {
    std::size_t von = text.find(vor, ab);
    if (von == std::string::npos) {
        ADD_FAILURE() << "\"" << vor << "\" not in: " << text;
        return "";
    }
    von = text.find_first_not_of(' ', von + vor.size());
    return text.substr(von, text.find(' ', von) - von);
}

// A plant as the applicant hands it in: its protocol and its diagram, printed in the language of the program.
struct Abgabe {
    const char* sprache;
    const char* projekt;
    const char* fixture = nullptr;  // a reference plant's folder under the fixtures, copied into the data folder
    const char* sammler = nullptr;  // a two-stage transcritical plant's design receiver as its diagram prints it
    // Its winter receiver where the method puts it under the evaporating pressure, before and after the year.
    std::pair<const char*, const char*> winter_sammler_unter_p0 = {nullptr, nullptr};
};

void PrintTo(const Abgabe& a, std::ostream* os) { *os << a.projekt << " " << a.sprache; }

class SharedFiguresTest : public FormSession, public ::testing::WithParamInterface<Abgabe> {
protected:
    SharedFiguresTest() : FormSession(GetParam().sprache) {}
};

// A number below 1 printed without its 0 (".05", "-.23").
const std::regex kOhne_Null("(^|[^0-9])[.,][0-9]");

// The two pages an applicant hands in together print one figure of each quantity they share: the design point's
// evaporating and condensing pressure, the year's lowest condensing pressure and the temperature it was held at, each
// cut to its last digit by one rule (the ammonia sample's 13.49 bar, not 13.5 on one page; the two-stage CO2 reference
// plant's winter at 22.41 °C and 60.69 bar). The diagram says which winter it draws: the winter control's before a year
// is calculated, the year's lowest condensing pressure after. A two-stage transcritical plant's diagram prints its
// design receiver at the design point's own intermediate pressure. No number below 1 prints without its 0. Both pages
// write their heads as a reader does: "Winter control", "Summer", "Winter" on English pages. A winter receiver the
// method puts under the evaporating pressure (the CO2 sample's at 28.42 bar, the two-stage reference plant's at
// 29.45 bar before its year and 29.89 bar after it) has no vapour content, and a line under the chart says why.
TEST_P(SharedFiguresTest, TheProtocolAndTheDiagramPrintOneFigureOfEachQuantity) {
    const std::string datei = GetParam().projekt;
    if (GetParam().fixture)
        std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/" + GetParam().fixture + "/" + datei,
                                   daten / datei);
    Projekt_oeffnen(datei);
    const bool englisch = GetParam().sprache == std::string("ENG");
    const std::string name = std::string("shared_") + datei.substr(0, datei.find('.')) + "_" + GetParam().sprache;
    const std::string vorher = Gedruckt(Diagramm_drucken(name + "_chart_before"));
    EXPECT_NE(vorher.find(englisch ? "Winter: winter control, " : "Winter: Winterregelung, "), std::string::npos)
        << vorher;

    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig) << testing::PrintToString(Meldungen());
    const std::string protokoll = Gedruckt(Protokoll_drucken(name + "_protocol"));
    const std::string diagramm = Gedruckt(Diagramm_drucken(name + "_chart"));
    EXPECT_NE(protokoll.find(englisch ? "Winter control : t min =" : "Winterregelung : t min ="), std::string::npos)
        << protokoll;
    EXPECT_NE(diagramm.find(englisch ? " Summer Winter " : " Sommer Winter "), std::string::npos) << diagramm;

    const std::string verdampfung = texte.Temperatur_Cap + " " + texte.Verdampfung_Cap + " :";
    const std::string verfluessigung = texte.Temperatur_Cap + " " + texte.Verfluessigung_Cap + " :";
    const std::string p0 = Zahl_nach(protokoll, "°C/", protokoll.find(verdampfung));
    const std::string pc = Zahl_nach(protokoll, "°C /", protokoll.find(verfluessigung));
    const std::string t_min = Zahl_nach(protokoll, "t min =");
    const std::string pc_min = Zahl_nach(protokoll, "pc min =");
    EXPECT_EQ(Zahl_nach(diagramm, "po="), p0);
    // The design pass's condensing pressure first, then the winter pass's; the read-out's columns the same.
    EXPECT_EQ(Zahl_nach(diagramm, "pc="), pc);
    const std::size_t winter_pc = diagramm.find("pc=", diagramm.find("pc=") + 1);
    ASSERT_NE(winter_pc, std::string::npos) << diagramm;
    EXPECT_EQ(Zahl_nach(diagramm, "pc=", winter_pc), pc_min);
    EXPECT_EQ(Zahl_nach(diagramm, "°C", diagramm.find("tc:")), t_min);
    EXPECT_NE(diagramm.find((englisch ? "Winter: lowest condensing pressure of the year, at "
                                      : "Winter: tiefster Verflüssigungsdruck des Jahres, bei ") +
                            t_min + " °C"),
              std::string::npos)
        << diagramm;
    if (GetParam().sammler) {
        EXPECT_NE(diagramm.find(GetParam().sammler), std::string::npos) << diagramm;
    }
    // A winter receiver under the evaporating pressure has no vapour content: its column and its text at the
    // evaporator print none, and the line under the chart says why.
    const auto [sammler_vorher, sammler_nachher] = GetParam().winter_sammler_unter_p0;
    for (const auto& [seite, sammler] : {std::pair{vorher, sammler_vorher}, std::pair{diagramm, sammler_nachher}}) {
        const std::string warum =
            sammler ? (englisch ? "Winter: the method puts the receiver at " + std::string(sammler) +
                                      " bar a, below the evaporating pressure of " + p0 + " bar a - no vapour content"
                                : "Winter: die Methode legt den Sammler mit " + std::string(sammler) +
                                      " bar a unter den Verdampfungsdruck von " + p0 + " bar a - kein Dampfgehalt")
                    : std::string(englisch ? "the method puts the receiver" : "die Methode legt den Sammler");
        EXPECT_EQ(seite.find(warum) != std::string::npos, sammler != nullptr) << seite;
        EXPECT_EQ(seite.find(texte.Dampfgehalt_Cap + ": —") != std::string::npos, sammler != nullptr) << seite;
        const std::size_t xd = seite.find("xd:");
        ASSERT_NE(xd, std::string::npos) << seite;
        const std::string design = Zahl_nach(seite, "xd:");
        EXPECT_EQ(Zahl_nach(seite, design, xd) == "—", sammler != nullptr) << seite;
    }
    for (const std::string& seite : {vorher, protokoll, diagramm}) {
        std::smatch ohne_Null;
        EXPECT_FALSE(std::regex_search(seite, ohne_Null, kOhne_Null)) << ohne_Null.str() << " in " << seite;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SamplesAndReferencePlant, SharedFiguresTest,
    ::testing::Values(Abgabe{"GER", "Beispiel Propan Gewerbekaelte.prj"},
                      Abgabe{"ENG", "Sample propane commercial refrigeration.prj"},
                      Abgabe{"GER", "Beispiel Ammoniak Sole Prozesskaelte.prj"},
                      Abgabe{"ENG", "Sample ammonia brine process cooling.prj"},
                      Abgabe{"GER", "Beispiel CO2 transkritisch Parallelverdichtung.prj", nullptr,
                             "p=34.65 bar a , t=-0.23 °C", {"28.42", "28.42"}},
                      Abgabe{"ENG", "Sample CO2 transcritical parallel compression.prj", nullptr,
                             "p=34.65 bar a , t=-0.23 °C", {"28.42", "28.42"}},
                      Abgabe{"GER", "co2_two_stage_minus4_95bar.prj", "diagram", "p=36.57 bar a , t=1.78 °C",
                             {"29.45", "29.89"}},
                      Abgabe{"ENG", "co2_two_stage_minus4_95bar.prj", "diagram", "p=36.57 bar a , t=1.78 °C",
                             {"29.45", "29.89"}}),
    [](const ::testing::TestParamInfo<Abgabe>& info) {
        std::string name = std::string(info.param.sprache) + "_" + info.param.projekt;
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

INSTANTIATE_TEST_SUITE_P(Languages, PlantProtocolTest,
                         ::testing::Values(Probe{"GER", "Beispiel Propan Gewerbekaelte.prj"},
                                           Probe{"ENG", "Sample propane commercial refrigeration.prj"}),
                         [](const ::testing::TestParamInfo<Probe>& info) { return std::string(info.param.sprache); });

}  // namespace
}  // namespace inputform_test
