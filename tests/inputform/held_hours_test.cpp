// Isobutane on a booster with floating evaporation: the head-pressure control holds 159 of its hours above what its
// upper stage gives, and the method's factors rate some of its hours above the ideal (Carnot) cycle. The results
// panel says both beside the verdict, in the program's language, the held hours with the highest condensing
// temperature they were held at, whole in its box at 1024 and 1920 pixels; the protocol says it under the seasonal
// ratio. The shipped samples hold no hour and say nothing of it. A transcritical CO2 plant whose gas cooler stands in a
// room at 50 °C has every hour's gas-cooler pressure raised: nothing condenses, and the note names the highest
// gas-cooler pressure and outlet temperature by the captions of their boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <filesystem>
#include <string>

#include "form_session.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/str.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "sample_page.h"
#include "simulation/hour_energies.h"

namespace inputform_test {

namespace {

constexpr const char* kBooster = "isobutane_booster_floating.prj";
constexpr const char* kGaskuehler = "co2_parallel_indoor_50.prj";

struct HeldHours : FormSession, ::testing::WithParamInterface<const char*> {
    HeldHours()
        : FormSession(GetParam(), [](const std::string& daten) {
              for (const char* plant : {kBooster, kGaskuehler})
                  std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/" + plant,
                                             std::filesystem::path(daten) / plant);
          }) {}
    bool Deutsch() const { return std::string(GetParam()) == "GER"; }
    // The sentence for `n` hours held at up to `tc` °C, in the program's words.
    std::string Satz(int n, double tc) const {
        const std::string grad = rt::CStr(tc) + " °C";
        return Deutsch() ? "In " + std::to_string(n) +
                               " Stunden hält die Regelung den Verflüssigungsdruck über dem, den Luft oder Wasser "
                               "geben, auf dem niedrigsten, mit dem die Anlage läuft: Verflüssigung bei höchstens " +
                               grad + "."
                         : "In " + std::to_string(n) +
                               " hours the head-pressure control holds the condensing pressure above what the air or "
                               "water gives, at the lowest the plant runs at: condensing at " + grad + " at most.";
    }
    // The sentence for `n` transcritical hours raised to up to `pGK` bar, their gas cooler's outlet up to `tGK` °C.
    std::string Gaskuehler_Satz(int n, double pGK, double tGK) const {
        const std::string bar = rt::CStr(pGK) + " bar", grad = rt::CStr(tGK) + " °C";
        return Deutsch() ? "In " + std::to_string(n) +
                               " Stunden hebt das Hochdruckventil den Gaskühlerdruck über den, den Luft oder Wasser "
                               "geben, auf den niedrigsten, mit dem die Anlage läuft: Druck Gaskühler höchstens " +
                               bar + ", Temperatur Austritt Gaskühler höchstens " + grad + "."
                         : "In " + std::to_string(n) +
                               " hours the high-pressure valve raises the gas-cooler pressure above what the air or "
                               "water gives, to the lowest the plant runs at: Pressure Gas cooler at most " + bar +
                               ", Temperature outlet Gas cooler at most " + grad + ".";
    }
    // The results panel's note ends with `satz`, whole in its box above the scale's title and the scale, within the
    // panel, at 1024 and 1920 pixels; the pictures are kept as `bild`_<width>.png.
    void Am_Ende_der_Notiz(const std::string& satz, const std::string& bild) {
        const std::string beschriftung = form.Label2.Caption();
        ASSERT_GE(beschriftung.size(), satz.size());
        EXPECT_EQ(beschriftung.substr(beschriftung.size() - satz.size()), satz) << beschriftung;
        for (const int breite : {1024, 1920}) {
            form.Move(0, 0, breite * 15, 700 * 15);
            Zeigen(form.Label2);
            const QWidget* box = form.Label2.Widget();
            EXPECT_LE(box->fontMetrics()
                          .boundingRect(QRect(0, 0, box->width(), 10000), Qt::TextWordWrap,
                                        box->property("text").toString())
                          .height(),
                      box->height());
            EXPECT_LE(box->geometry().bottom(), form.Label45.Widget()->geometry().top());
            EXPECT_LE(form.Picture3.Widget()->geometry().bottom(), form.RechPN2.Widget()->height());
            const std::string datei = bild + "_" + GetParam() + "_" + std::to_string(breite) + ".png";
            form.Window()->grab().save(QString::fromStdString(drawtest::OutputPath(datei)));
        }
    }
    // The protocol's text lines joined by one blank each.
    std::string Protokoll() {
        std::string text;
        Protokoll_drucken(std::string("held_hours_protocol_") + GetParam(), [&](auto&) {
            for (const std::string& item : protocol::Protokoll_Items(protocol::Protokoll_Datei))
                text += protocol::Zeile_einordnen(item).links + " ";
        });
        std::string eins;
        for (const char c : text)
            if (c != ' ' || (!eins.empty() && eins.back() != ' ')) eins += c;
        return eins;
    }
};

TEST_P(HeldHours, AreSaidBesideTheFiguresWithTheHighestCondensingTemperatureOrGasCoolerPressure) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    Projekt_oeffnen(Deutsch() ? "Beispiel Propan Gewerbekaelte.prj" : "Sample propane commercial refrigeration.prj");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig);
    EXPECT_EQ(form.Rechnung.Jahr.Stunden_gehalten, 0);
    EXPECT_EQ(form.Label2.Caption(), form.Rechnung.Meps.Label2);

    Projekt_oeffnen(kBooster);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig);
    int n = 0;
    double tc = -1000;
    for (const simulation::HourRow& r : form.Rechnung.Stunden)
        if (r.p.L > 0 && r.p.gehalten) {
            ++n;
            tc = std::max(tc, r.p.tc);
        }
    EXPECT_EQ(n, 159);
    EXPECT_EQ(form.Rechnung.Jahr.Stunden_gehalten, n);
    EXPECT_EQ(form.Rechnung.Jahr.tc_gehalten, rt::Round1(tc));
    const std::string satz = Satz(n, rt::Round1(tc));
    ASSERT_GT(form.Rechnung.Jahr.Stunden_ueber_Carnot, 0);
    // The verdict, the hours above the ideal cycle and the held hours show whole in their box.
    Am_Ende_der_Notiz(satz, "held_hours_panel");
    EXPECT_NE(Protokoll().find(satz), std::string::npos);

    Projekt_oeffnen(kGaskuehler);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig);
    const plant::Jahreswerte& j = form.Rechnung.Jahr;
    EXPECT_EQ(j.Stunden_gehalten, 0);
    EXPECT_EQ(j.Stunden_gehalten_Gaskuehler, 288);
    const std::string gaskuehler = Gaskuehler_Satz(288, 144, 60.8);
    Am_Ende_der_Notiz(gaskuehler, "held_hours_gas_cooler_panel");
    const std::string protokoll = Protokoll();
    EXPECT_NE(protokoll.find(gaskuehler), std::string::npos);
    EXPECT_EQ(protokoll.find(Deutsch() ? "Verflüssigungsdruck über" : "condensing pressure above"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, HeldHours, ::testing::Values("GER", "ENG"));

}  // namespace
}  // namespace inputform_test
