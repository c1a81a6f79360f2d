// The results viewer's table agrees with the form's result grid: its defrost column shows the defrost energy the
// year counts, whatever the defrost kind, and its headings show whole.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <string>

#include "form_session.h"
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

}  // namespace
}  // namespace inputform_test
