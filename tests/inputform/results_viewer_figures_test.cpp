// The results viewer's table agrees with the form's result grid: its defrost column shows the defrost energy the
// year counts, whatever the defrost kind, and its headings show whole.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "form_session.h"
#include "platform/draw/printer.h"
#include "printed_page.h"
#include "sample_page.h"
#include "shell/language_texts.h"
#include "shell/print_services.h"
#include "user_input.h"
#include "platform/runtime/number_text.h"
#include "real_click.h"
#include "results/forms/results_table.h"
#include "results/forms/results_window.h"
#include "platform/ui/twips.h"

namespace inputform_test {

namespace {

using testing_ui::ClickOn;

// The representative day of a month stands for 30.63 days, February's for 28.
double Tage(int monat) { return monat == 2 ? 28 : 30.63; }

using ResultsViewerFiguresTest = FormSession;

// The ammonia brine chiller without defrosting, and with each other defrost kind: the year's defrost energy summed
// from the table's hours (each hour standing for the days of its month) is the grid's defrost row, within the
// rounding of the file's hourly values to 0.01; every heading of the table shows whole.

TEST_F(ResultsViewerFiguresTest, TheDefrostColumnSumsToTheGridsDefrostRowForEveryDefrostKind) {
    Projekt_oeffnen("Beispiel Ammoniak Sole Prozesskaelte.prj");
    ASSERT_EQ(form.ohneAbt.Value(), true);
    for (ui::OptionButton* art : {&form.ohneAbt, &form.ELABTau, &form.HeissGAbt, &form.KaltGAbt,
                                  &form.Umluft_Abt, &form.WSoleAbt}) {
        SCOPED_TRACE(art->Name());
        Zeigen(*art);
        ClickOn(*art);
        Zeigen(form.Rechbutt_l);
        Berechnen();
        const double zeile = rt::NumberOf(form.ERG_Spread.TextMatrix(4, 2));
        double summe = 0, schranke = 1;
        bool ganz = true;
        bei["SUN"] = [&](ui::Form& f) {
            auto& sun = static_cast<results::SUN&>(f);
            ClickOn(sun.DataButt_l);
            const QFontMetricsF schrift(sun.Spread1.Widget()->font());
            for (int m = 1; m <= 12; ++m)
                for (int h = 1; h <= 24; ++h) {
                    summe += Tage(m) * rt::NumberOf(sun.Spread1.TextMatrix(30 * (m - 1) + 5 + h, 8));
                    schranke += Tage(m) * 0.01;
                }
            for (int z = 1; z <= 5; ++z)
                for (int c = 1; c < results::kTabellenSpalten; ++c)
                    ganz = ganz && schrift.horizontalAdvance(QString::fromStdString(sun.Spread1.TextMatrix(z, c))) <
                                       ui::TwipsToPixels(sun.Spread1.ColWidth(c));
            f.Unload();
        };
        Zeigen(form.DiaG_l);
        ClickOn(form.DiaG_l);
        bei.erase("SUN");
        if (art == &form.ohneAbt) {
            EXPECT_EQ(zeile, 0);
            EXPECT_EQ(summe, 0);
        } else {
            EXPECT_GT(zeile, 0);
        }
        EXPECT_NEAR(summe, zeile, schranke);
        EXPECT_TRUE(ganz) << "a heading cut";
    }
    EXPECT_TRUE(Meldungen().empty());
}

// The July chart of the 5,000 kW R744 cascade plant, printed from the results viewer as a user prints it: its hours
// draw up to 1062 kWh, wider than a slot of the printed month chart. Each of the 24 figures reads back from the page
// as a word of its own, under the hours' names, and no two of a row touch.
TEST_F(ResultsViewerFiguresTest, TheHourlyEnergiesOfALargePlantPrintApart) {
    const std::string datei = "r744_cascade_air_conditioning.prj";
    std::filesystem::copy_file(std::string(WENDRASOL_FIXTURES_DIR) + "/hours_judged/" + datei, daten / datei);
    Projekt_oeffnen(datei);
    Zeigen(form.Rechbutt_l);
    Berechnen();
    ASSERT_TRUE(form.Rechnung.Saisonwert_gueltig) << testing::PrintToString(Meldungen());
    const std::string pdf = drawtest::OutputPath("july_r744_cascade_5000kW.pdf");
    shell::druckDienste.Druck_Einst_zeig = [&]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    bei["SUN"] = [&](ui::Form& f) {
        auto& sun = static_cast<results::SUN&>(f);
        testing_ui::Pick(sun.Combo1, shell::texte.Monat_Txt(7));
        ClickOn(sun.Printbutt_l);
        ClickOn(sun.OKbutt_l);
    };
    Zeigen(form.DiaG_l);
    ClickOn(form.DiaG_l);
    const std::vector<testing_pdf::Wort> woerter = testing_pdf::Woerter(pdf);
    const auto erste_Stunde = std::find_if(woerter.begin(), woerter.end(),
                                           [](const testing_pdf::Wort& w) { return w.text == "1h"; });
    ASSERT_NE(erste_Stunde, woerter.end());
    const QRectF namen = erste_Stunde->box;
    std::vector<testing_pdf::Wort> energien;
    for (const testing_pdf::Wort& w : woerter)
        if (w.box.top() > namen.bottom() && w.box.top() < namen.bottom() + 3 * namen.height() &&
            w.text.find_first_not_of("0123456789") == std::string::npos)
            energien.push_back(w);
    ASSERT_EQ(energien.size(), 24u);
    EXPECT_EQ(std::count_if(energien.begin(), energien.end(), [](const auto& w) { return w.text == "1062"; }), 1);
    EXPECT_EQ(std::count_if(energien.begin(), energien.end(), [](const auto& w) { return w.text == "1011"; }), 2);
    for (std::size_t i = 0; i < energien.size(); ++i)
        for (std::size_t j = i + 1; j < energien.size(); ++j)
            EXPECT_FALSE(energien[i].box.adjusted(-1, 0, 1, 0).intersects(energien[j].box))
                << energien[i].text << " and " << energien[j].text;
}

}  // namespace
}  // namespace inputform_test
