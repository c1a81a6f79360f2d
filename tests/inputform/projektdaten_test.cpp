// The plant input form in a copy of the shipped data folder: its design, the page scrolling and the tab
// jumps, the placement rules, the lists and captions of the language set-up, and pictures of the page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <string>
#include <vector>

#include "checked_plant_for_tests.h"
#include "dialogs/forms/heat_recovery_form.h"
#include "modal_recorder.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/state_reset.h"
#include "platform/ui/screen_clipboard.h"
#include "inputform/projektdaten.h"
#include "plant/field_table.h"
#include "project/plant_start.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_writer.h"
#include "refrigerant/name_range.h"
#include "real_click.h"
#include "shell/language_loaders.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/forms/start_form.h"
#include "temp_folder.h"

namespace inputform {

using shell::Caption_Texte;
using shell::Start;
using shell::StartForm;
using shell::Texte_beim_Start_laden;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// Copies a combo box's entries in list order, so a whole list can be compared with one EXPECT_EQ.
std::vector<std::string> Liste(const ui::ComboBox& c) {
    std::vector<std::string> eintraege;
    for (int i = 0; i < c.ListCount(); ++i) eintraege.push_back(c.List(i));
    return eintraege;
}

// Starts from a reset state with a fixed currency, program version and title. No language texts
// are loaded here; a test that needs them calls Sprache first.
struct ProjektdatenTest : ::testing::Test {
    ProjektdatenTest() {
        rt::ResetProgramState();
        prog.Trenn = " : ";
        kparam.Waehrung = "EUR";
        kparam.Prog_Version = "10.01.1";
        rt::Prog_Titel = "Dovo Wendrasol";
    }

    // The language texts of a language as the start-up reads them.
    void Sprache(const std::string& code) {
        kparam.Sprache = code;
        // Reloads the language texts as start-up does, reading the language from kparam.Sprache.
        Texte_beim_Start_laden();
    }

    // The form with every list filled, as the load leaves it before the rules run.
    void Eingerichtet() {
        // The lamella lists must be filled first; after them come the language captions and then
        // the refrigerant and expansion lists, the order Load uses before the rules run.
        form.DT_Lamellen_Listen_fuellen();
        form.Sprache_Anpass();
        form.KaelteM_Combo1_fuellen();
    }

    // Declared before form, so the data folder copy exists when the form is constructed and is
    // removed only after the form is destroyed.
    testing_files::TempDataFolder folder;
    Projektdaten form;
};

// One expected design rectangle. It keeps a reference to the control, so each table lives no
// longer than the form it points into.
struct Entwurf {
    const char* name;
    const ui::Control& control;
    double left, top, width, height;
};

TEST_F(ProjektdatenTest, TheDesignPlacesPanelsAndGivesTheDesignValues) {
    EXPECT_EQ(form.Width(), 15300);
    EXPECT_EQ(form.Height(), 12615);
    EXPECT_EQ(form.BackColor(), 0xC0C0C0);
    EXPECT_EQ(form.Font().name, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(form.Font().size, 8.25);
    EXPECT_TRUE(form.Font().bold);

    // Controls with a top beyond the form height, such as Pn44 at 13980, sit on the scrolled
    // pages, not in the window.
    const Entwurf tabelle[] = {
        {"SSTab1", form.SSTab1, 0, 0, 12225, 315},          {"VScroll1", form.VScroll1, 12210, 0, 255, 11175},
        {"Frame3D4", form.Frame3D4, 12450, 0, 2835, 11115}, {"Panel3D3", form.Panel3D3, 840, 2340, 6255, 6855},
        {"Pn45", form.Pn45, 840, 9360, 10215, 4275},        {"Pn44", form.Pn44, 3060, 13980, 5475, 6045},
        {"Panel3D5", form.Panel3D5, 90, 5550, 6045, 825},   {"FreeCPN", form.FreeCPN, 4650, 150, 7335, 1575},
        {"WRGPN", form.WRGPN, 3390, 5070, 4395, 3015},      {"Picture3", form.Picture3, 90, 5910, 6945, 1350},
        {"ERG_Spread", form.ERG_Spread, 300, 240, 5115, 3735},
    };
    for (const Entwurf& e : tabelle) {
        EXPECT_EQ(e.control.Left(), e.left) << e.name;
        EXPECT_EQ(e.control.Top(), e.top) << e.name;
        EXPECT_EQ(e.control.Width(), e.width) << e.name;
        EXPECT_EQ(e.control.Height(), e.height) << e.name;
    }
    EXPECT_EQ(form.Pn45.BackColor(), 0xC0C0FF);
    EXPECT_EQ(form.Combo1.Left(), 210);
    EXPECT_EQ(form.Combo1.Top(), 17850);
    EXPECT_EQ(form.tSLeit.Left(), 10650);
    EXPECT_EQ(form.tSLeit.Top(), 17880);
    EXPECT_EQ(form.Abbrechen.Width(), 2415);
    EXPECT_EQ(form.Abbrechen.Height(), 495);

    EXPECT_EQ(form.VScroll1.Min(), 0);
    EXPECT_EQ(form.VScroll1.Max(), 15);
    EXPECT_EQ(form.VScroll1.SmallChange(), 1);
    EXPECT_EQ(form.VScroll1.LargeChange(), 1);
    EXPECT_EQ(form.VERFL_Eff_combo.Text(), "A");
    EXPECT_EQ(form.VERDA_Eff_combo.Text(), "B");
    EXPECT_EQ(form.Lamm_AB_combo.Text(), "7");
    EXPECT_TRUE(form.Dir_opt.Value());
    EXPECT_TRUE(form.ConstOpt.Value());
    EXPECT_TRUE(form.ELABTau.Value());
    EXPECT_EQ(form.Abbrechen_l.Caption(), "O.K.");
    EXPECT_EQ(form.Label5.Caption(), "to   /[°C]:");
    EXPECT_EQ(form.Q0.Alignment(), ui::vbRightJustify);
    EXPECT_EQ(form.ProjektNam.Alignment(), ui::vbLeftJustify);
    EXPECT_EQ(form.BetrKo.BackColor(), 0xFFFFFF);

    // These controls exist in the design but start hidden.
    for (const ui::Control* versteckt :
         std::initializer_list<const ui::Control*>{&form.ssPN, &form.AssitPN, &form.RechPN2, &form.RechKern_BackPN,
                                                   &form.WaermeD, &form.Check3D1, &form.P_gasK, &form.ParaL_Check,
                                                   &form.Druck_butt, &form.copy_butt, &form.kWh_butt,
                                                   &form.CityEdit, &form.Unterkbutt, &form.Check3D2})
        EXPECT_FALSE(versteckt->Visible()) << versteckt->Name();
    // The ambient level and the heat-recovery panel lie outside what their panels show.
    EXPECT_GT(form.AmbientT.Top(), form.Pn45.Height());
    // Both tops exceed the height of the panel that holds them, so a layout change that pulls them
    // into view breaks these checks.
    EXPECT_GT(form.WRGPN.Top(), form.SSPanel1.Height());
}

TEST_F(ProjektdatenTest, TheScrollBarMovesTheThreePagesIn16Positions) {
    form.Show();
    std::int16_t oben = 0;
    // Lays out the three pages once before scrolling, starting from a top of 0.
    form.PanellAnpass(oben);
    // Each of the 16 positions moves all three pages up by 1015. At n = 15 Frame3D1 sits at 315 -
    // 15225 = -14910, and SSPanel1 at 20675 - 15225 = 5450.
    for (std::int16_t n = 0; n <= 15; ++n) {
        // Shown again before every step, so that each move away from the top is seen to hide the
        // results panel.
        form.RechPN2.SetVisible(true);
        form.VScroll1.SetValue(n);
        const double d = n * 1015.0;
        EXPECT_EQ(form.Frame3D1.Top(), 315 - d) << n;
        EXPECT_EQ(form.SSPanel1.Top(), 315 + 20300 + 60 - d) << n;
        EXPECT_EQ(form.ssPN.Top(), 315 + 1935 + 20300 + 120 - d) << n;
        if (n > 0) {
            EXPECT_FALSE(form.RechPN2.Visible()) << n;
        }
    }
    // At the foot the whole second page is in view above the window's foot.
    EXPECT_LT(form.SSPanel1.Top() + form.SSPanel1.Height(), form.VScroll1.Height());
}

// The key code is passed by reference: a handled key comes back as 0, so the scroll bar's default
// handling does not move it a second time.
TEST_F(ProjektdatenTest, AltArrowsStepThePageAndStopAtBothEnds) {
    form.Show();
    int taste = 38;
    // With shift state 4, code 38 raises the value by one, to 1, which moves the page up by 1015.
    // Code 40 lowers it.
    form.VScroll1.KeyDown(taste, 4);
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(form.VScroll1.Value(), 1);
    EXPECT_EQ(form.Frame3D1.Top(), 315 - 1015);
    taste = 40;
    form.VScroll1.KeyDown(taste, 4);
    EXPECT_EQ(form.VScroll1.Value(), 0);
    taste = 40;
    // At 0 a further 40 is swallowed and the value stays 0; at 15 a further 38 stays at 15. The
    // range is clamped, not wrapped.
    form.VScroll1.KeyDown(taste, 4);
    EXPECT_EQ(form.VScroll1.Value(), 0);
    EXPECT_EQ(form.Frame3D1.Top(), 315);

    form.VScroll1.SetValue(15);
    taste = 38;
    form.VScroll1.KeyDown(taste, 4);
    EXPECT_EQ(form.VScroll1.Value(), 15);
    // Plain arrows and other shift states keep the scroll bar's own handling.
    for (auto [code, shift] : {std::pair{38, 0}, std::pair{40, 1}, std::pair{38, 6}}) {
        taste = code;
        form.VScroll1.KeyDown(taste, shift);
        EXPECT_EQ(taste, code);
    }
    EXPECT_EQ(form.VScroll1.Value(), 15);
}

TEST_F(ProjektdatenTest, TheTabsJumpToTheTopTheMiddleAndTheFoot) {
    form.Show();
    // Tab 2 jumps to the foot (15), tab 1 to the middle (8) and tab 0 to the top (0), and the
    // pages follow at 1015 per step.
    form.SSTab1.SetTab(2);
    EXPECT_EQ(form.VScroll1.Value(), 15);
    EXPECT_EQ(form.Frame3D1.Top(), 315 - 15 * 1015);
    form.SSTab1.SetTab(1);
    EXPECT_EQ(form.VScroll1.Value(), 8);
    EXPECT_EQ(form.Frame3D1.Top(), 315 - 8 * 1015);
    form.SSTab1.SetTab(0);
    EXPECT_EQ(form.VScroll1.Value(), 0);

    // A tab that matches the present position moves nothing and leaves the results in view.
    form.VScroll1.SetValue(8);
    form.RechPN2.SetVisible(true);
    // When the tab's position equals the current value there is no scroll, so nothing hides
    // RechPN2.
    form.SSTab1.SetTab(1);
    EXPECT_EQ(form.VScroll1.Value(), 8);
    EXPECT_TRUE(form.RechPN2.Visible());
}

TEST_F(ProjektdatenTest, ResizingCentresTheWindowAndKeepsTheSideButtonsAboveItsFoot) {
    form.Show();
    form.SetWidth(9000);
    form.SetHeight(7500);
    const double H = form.Height();
    // The scroll bar and the side frame follow the form height at 900 and 800 less, so at H = 7500
    // the scroll bar is 6600 high.
    EXPECT_EQ(form.VScroll1.Height(), H - 900);
    EXPECT_EQ(form.Frame3D4.Height(), H - 800);
    // Horizontally centred; vertically the window sits a quarter of the free height from the top.
    // The tolerance of 15 allows for rounding.
    EXPECT_NEAR(form.Left(), (ui::Screen::Width() - form.Width()) / 2, 15);
    EXPECT_NEAR(form.Top(), (ui::Screen::Height() - H) / 4, 15);
    // The seven side buttons stand 550 apart measured from the foot: Abbrechen at H - 1700, then
    // each further one 550 higher, up to DiaG at H - 5000.
    const std::pair<const ui::PictureButton*, double> knoepfe[] = {
        {&form.Abbrechen, 1700}, {&form.Command3D2, 2250}, {&form.Command3D3, 2800}, {&form.Printbutt, 3350},
        {&form.Command3D4, 3900}, {&form.Profilbutt, 4450}, {&form.DiaG, 5000}};
    for (const auto& [knopf, abstand] : knoepfe) EXPECT_EQ(knopf->Top(), H - abstand) << knopf->Name();
    EXPECT_EQ(form.Frame3D1.Left(), 1);
    EXPECT_EQ(form.SSPanel1.Left(), 1);
    EXPECT_EQ(form.RechPN2.Left(), 3800);
    EXPECT_EQ(form.RechKern_BackPN.Left(), 2800);
    EXPECT_EQ(form.RechKern_BackPN.Top(), 7400);
    // The results panel stands higher in a window too low for it at its place, but not above the tab strip; in a
    // window high enough it keeps its place.
    EXPECT_LT(form.RechPN2.Top(), 3000);
    // In the low window the results panel is raised until its top, in screen terms, meets the
    // lower edge of the tab strip.
    EXPECT_EQ(form.Frame3D1.Top() + form.RechPN2.Top(), form.SSTab1.Top() + form.SSTab1.Height());
    form.SetHeight(12615);
    EXPECT_EQ(form.RechPN2.Top(), 3000);
}

// The box and its caption label run the same action, as each side button's handlers do.
TEST_F(ProjektdatenTest, APersonsClickOnASideButtonsLabelOrEdgeActsOnceAndLeavesItFlat) {
    // Loads German texts and fills the lists so the side buttons' labels carry captions before the
    // clicks.
    Sprache("GER");
    Eingerichtet();
    form.Show();
    form.SetWidth(1024 * 15);
    form.SetHeight(840 * 15);
    const std::pair<ui::PictureButton*, ui::Label*> knoepfe[] = {
        {&form.DiaG, &form.DiaG_l},         {&form.Profilbutt, &form.Profilbutt_l},
        {&form.Command3D4, &form.Command3D4_l}, {&form.Printbutt, &form.Printbutt_l},
        {&form.Command3D3, &form.Command3D3_l}, {&form.Command3D2, &form.Command3D2_l},
        {&form.Abbrechen, &form.Abbrechen_l}};
    for (const auto& [knopf, beschriftung] : knoepfe) {
        int aktionen = 0;
        // One counter is shared by the button and its label, so a click that reached both would
        // count twice.
        knopf->Click = beschriftung->Click = [&] { ++aktionen; };
        // ClickOn returns the widget that took the real click. At the button's centre that is the
        // label lying over it, and the action still runs once.
        EXPECT_EQ(testing_ui::ClickOn(*knopf), beschriftung->Widget()) << knopf->Name();
        EXPECT_EQ(aktionen, 1) << knopf->Name() << " label";
        // At the point (1, 1) the click lands on the button itself, and the count goes to 2.
        EXPECT_EQ(testing_ui::ClickAt(*knopf, {1, 1}), knopf->Widget()) << knopf->Name();
        EXPECT_EQ(aktionen, 2) << knopf->Name() << " edge";
        // After both clicks the button is still flat, so the press left no raised or sunken look
        // behind.
        EXPECT_EQ(knopf->Appearance(), ui::vbFlat) << knopf->Name();
    }
}

// The words no language file holds are German in German and English in English, so that every list speaks the
// program's language.
TEST_F(ProjektdatenTest, TheListsHoldTheirEntriesInBothLanguages) {
    // Per language, the fixed words the lists add that come from no language file.
    const struct {
        const char* code;
        const char* aussen;
        const char* kuehlturm;
        const char* rechart5;
        const char* rollkolben;
        const char* teilueberflutet;
    } sprachen[] = {
        {"GER", " - Außenaufstellung", "Kühlturm", "Gewerbe-Klima-Prozesskälteanlagen AC (DX)", "Rollkolben",
         "Teilüberflutete Verdampfung"},
        {"ENG", " - outdoor installation", "Cooling tower",
         "Commercial air-conditioning and process cooling plants AC (DX)", "Rolling piston",
         "Partly flooded evaporation"},
    };
    for (const auto& [code, aussen, kuehlturm, rechart5, rollkolben, teilueberflutet] : sprachen) {
        SCOPED_TRACE(code);
        Projektdaten f;
        // Clears the texts of the previous loop pass, so an English list cannot pass on German
        // text left over from before.
        texte = {};
        Sprache(code);
        // Typed values that match no entry. After Anlage_zeigen the boxes show Rechart2_Txt and
        // Tempb_m6_Txt, so these typed values do not survive the set-up.
        f.Anlage.Rechart_combo = plant::Wahl::Getippt("   ");
        f.Anlage.Tempbereich = plant::Wahl::Getippt("irgendwas");
        f.DT_Lamellen_Listen_fuellen();
        f.Sprache_Anpass();
        project::Listen_einrichten(f.Anlage);
        f.Anlage_zeigen();
        f.KaelteM_Combo1_fuellen();
        const Caption_Texte& t = texte;
        ASSERT_FALSE(t.Rechart1_Txt.empty());

        // The refrigerant names are the same in both languages.
        EXPECT_EQ(Liste(f.KaelteM),
                  (std::vector<std::string>{"AMMONIAK", "CO2", "PROPAN", "PROPYLEN", "ETHAN", "ETHYLEN", "R1150", "R1270",
                                            "R170", "R290", "R290_600", "R600a", "R717", "R723", "R744"}));
        EXPECT_EQ(Liste(f.Rechart_combo),
                  (std::vector<std::string>{t.Rechart1_Txt, t.Rechart2_Txt, t.Rechart3_Txt, t.Rechart4_Txt, rechart5,
                                            t.Rechart6_Txt}));
        EXPECT_EQ(f.Rechart_combo.Text(), t.Rechart2_Txt);
        EXPECT_EQ(Liste(f.Tempbereich),
                  (std::vector<std::string>{t.Tempb_p4_Txt, t.Tempb_m6_Txt, t.Tempb_m28_Txt, t.Tempb_m40_Txt}));
        EXPECT_EQ(f.Tempbereich.Text(), t.Tempb_m6_Txt);
        EXPECT_EQ(f.AnwendBereich.ListCount(), 8);
        EXPECT_EQ(f.AnwendBereich.List(7), t.Profil21_Txt);
        EXPECT_EQ(f.Vfl_typ.ListCount(), 10);
        EXPECT_EQ(f.Vfl_typ.List(0), t.Verfluessiger_Cap + " " + t.Vfl_Luft_Txt + aussen);
        EXPECT_EQ(f.Vfl_typ.List(6), kuehlturm);
        EXPECT_EQ(f.Vfl_typ.List(9), t.Kaskade_Cap + " - " + t.Indirekt_Cap);

        // Steps of 2 from 44 down to -8 give (44 - (-8)) / 2 + 1 = 27 entries.
        const auto kw = Liste(f.t_K_wasser);
        ASSERT_EQ(kw.size(), 27u);
        EXPECT_EQ(kw.front(), "44");
        EXPECT_EQ(std::vector<std::string>(kw.end() - 5, kw.end()),
                  (std::vector<std::string>{"0", "-2", "-4", "-6", "-8"}));
        const auto amb = Liste(f.tambient);
        // Steps of 1 from 54 down to 12 give 43 entries.
        ASSERT_EQ(amb.size(), 43u);
        EXPECT_EQ(amb.front(), "54");
        EXPECT_EQ(amb.back(), "12");
        EXPECT_EQ(f.dtVerfl.ListCount(), 12);
        EXPECT_EQ(f.Leitungsdimension.List(0), " 1");
        EXPECT_EQ(f.Leitungsdimension.List(9), " 10");
        EXPECT_EQ(Liste(f.RGart), (std::vector<std::string>{t.RGart2_Txt, t.RGart4_Txt, t.RGart5_Txt, t.RGart3_Txt}));
        EXPECT_EQ(Liste(f.RGartL), (std::vector<std::string>{t.RGart2_Txt, t.RGart3_Txt}));
        const auto winter = Liste(f.WinterRGart);
        ASSERT_EQ(winter.size(), 12u);
        EXPECT_EQ(winter.front(), "43 °C");
        EXPECT_EQ(winter[10], "10 °C");
        // The last winter entry is the "without" text; entries 0 to 10 are temperatures, with "10
        // °C" at index 10.
        EXPECT_EQ(winter.back(), t.WinterRG_ohne_Txt);
        EXPECT_EQ(Liste(f.verdichter_typ),
                  (std::vector<std::string>{t.VerdTyp1_Txt, rollkolben, "Scroll", t.VerdTyp2_Txt, "Turbo"}));
        EXPECT_EQ(Liste(f.VERDA_Eff_combo), (std::vector<std::string>{"A+", "A", "B", "C", "D", "E", "F"}));
        EXPECT_EQ(f.Anlagenart_Combo.List(2), t.Anlagenart23_Cap + " - " + t.Zweistufig_Cap);
        EXPECT_EQ(Liste(f.DT_v_combo).front(), "3");
        EXPECT_EQ(Liste(f.DT_v_combo).back(), "15");
        EXPECT_EQ(Liste(f.Lamm_AB_combo), (std::vector<std::string>{"2", "3", "4", "7", "10", "12"}));
        EXPECT_EQ(f.Combo1.List(2), teilueberflutet);
        EXPECT_EQ(f.Combo3_1.ListCount(), 4);
        EXPECT_EQ(f.Combo2_1.ListCount(), 3);
        // Lists that keep the text the design gave them.
        EXPECT_EQ(f.VERFL_Eff_combo.Text(), "A");
        // No German letter in any English list.
        if (code == std::string("ENG")) {
            // Walks every combo box of the form's window, including those no check above names.
            for (const QComboBox* liste : f.Window()->findChildren<QComboBox*>())
                for (int i = 0; i < liste->count(); ++i)
                    EXPECT_FALSE(liste->itemText(i).contains(QRegularExpression("[äöüÄÖÜß]")))
                        << liste->objectName().toStdString() << ": " << liste->itemText(i).toStdString();
        }
    }
}

// The room a combo box's field leaves for its text, in pixels.
int Textraum(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.frame = box.hasFrame();
    // Subtracted from the edit field's width, so an entry counts as fitting only with its margins
    // kept free.
    constexpr int kRaender = 4;  // the text's margins inside the field
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width() -
           kRaender;
}

// Every list the user sees, with its longest entry shown, is checked and pictured in both languages.
TEST_F(ProjektdatenTest, EveryComboOnThePagesIsWideEnoughForItsLongestEntryInBothLanguages) {
    const QString ordner = QString::fromUtf8(WENDRASOL_TEST_OUTPUT_DIR);
    QDir().mkpath(ordner);
    for (const char* code : {"GER", "ENG"}) {
        SCOPED_TRACE(code);
        Projektdaten f;
        // Same clearing as in the lists test, so each language starts from empty texts.
        texte = {};
        Sprache(code);
        f.DT_Lamellen_Listen_fuellen();
        f.Sprache_Anpass();
        f.KaelteM_Combo1_fuellen();
        f.Show();
        int geprueft = 0;
        for (QComboBox* box : f.Window()->findChildren<QComboBox*>()) {
            // Hidden lists and those outside their panel are never seen.
            if (!box->isVisibleTo(f.Window()) || !box->parentWidget()->rect().contains(box->geometry())) continue;
            int laengster = -1, breite = 0;
            for (int i = 0; i < box->count(); ++i) {
                // Each entry's width in pixels with the box's own font must fit the text room. The
                // widest entry is remembered.
                const int b = box->fontMetrics().horizontalAdvance(box->itemText(i));
                EXPECT_LE(b, Textraum(*box)) << box->objectName().toStdString() << ": " << box->itemText(i).toStdString();
                if (b > breite) laengster = i, breite = b;
            }
            // Selects the widest entry so the saved pictures show the worst case in each box.
            if (laengster >= 0) box->setCurrentIndex(laengster);
            // Only boxes with entries count. Fewer than 20 would mean the filter above skipped
            // most of the lists.
            geprueft += box->count() > 0;
        }
        EXPECT_GE(geprueft, 20);
        std::int16_t oben = 0;
        f.PanellAnpass(oben);
        // One picture per language at the top, the middle and the foot, the same positions the
        // tabs jump to.
        for (auto [position, teil] : {std::pair{0, "oben"}, std::pair{8, "mitte"}, std::pair{15, "unten"}}) {
            f.VScroll1.SetValue(position);
            EXPECT_TRUE(f.Window()->grab().save(ordner + "/projektdaten_listen_" + code + "_" + teil + ".png"));
        }
    }
}

TEST_F(ProjektdatenTest, TheWindowsRecordsTakeTheFieldsAsTheyAreShown) {
    Sprache("GER");
    Eingerichtet();
    form.SetCaption("Wendrasol Kühlhaus");
    form.ProjektNam.SetText("Kühlhaus Nord");
    form.Str_Hnr.SetText("Hafenstraße 3");
    form.PLZ_ort.SetText("20457 Hamburg");
    // Indirect system is on, so the record read later has Indir_opt set.
    form.Indir_opt.SetValue(true);  // before t0: switching the system on computes t0 from the use temperature
    form.t0.SetText("-10");
    form.Tc.SetText("40");
    form.P_gasK.SetText("90");
    form.Combo1.SetText(form.Combo1.List(2));
    form.RGart.SetText(form.RGart.List(1));
    form.WinterRGart.SetText(form.WinterRGart.List(10));
    form.Anlagenart_Combo.SetText(form.Anlagenart_Combo.List(2));
    form.Check3D1.SetValue(ui::vbChecked);
    form.kWstunden.SetText("91000");
    form.LeistZ.SetCaption("3,10");
    form.BetrKo.SetCaption("1200");
    form.WRGEinsp[0].SetCaption("Ersparnis");
    form.WRGspar.SetCaption("830.5");
    form.WRgCO2.SetCaption("2.4");
    form.Q_heat.SetText("40");
    form.T_heat.SetText("55");
    form.ERG_Spread.SetRows(14);
    form.ERG_Spread.SetCols(4);
    form.ERG_Spread.SetTextMatrix(1, 1, "Verdichter");
    // The grid on the form holds other text than the calculation below, so the checks show which
    // source each record takes.
    form.ERG_Spread.SetTextMatrix(13, 3, "12,1");
    // The results of the last calculation, which the protocol and the results viewer take, not the captions.
    form.Rechnung.Eff_Kennzahl = "SEPR";
    form.Rechnung.Jahr.Saison_Wert = 2.734;
    form.Rechnung.Saisonwert_gueltig = true;
    form.Rechnung.Jahr.WRG_Ersparnis = 830.5;
    form.Rechnung.Jahr.WRG_CO2 = 2.4;
    form.Rechnung.ERG_Spread[1][1] = {"Verdampfer : "};
    form.Rechnung.ERG_Spread[13][3] = {" 12.3 %", 12.3};
    form.Rechnung.Meps.gezeigt = true;
    form.Rechnung.Meps.MEPS_Wert = 2.5;

    // The diagram takes its numbers from the plant as the input check admits it.
    const diagram::DiagrammEingaben d = form.Eingaben_fuer_Diagramm(Geprueft(form.Anlage_lesen()));
    EXPECT_EQ(d.t0, -10);
    EXPECT_EQ(d.Tc, 40);
    EXPECT_EQ(d.P_gasK, 90);
    EXPECT_EQ(d.Combo1, plant::Expansion::Teilueberflutet);
    EXPECT_EQ(d.WinterRGart, 10);
    EXPECT_EQ(d.Anlagenart_Combo, plant::Anlagenart::Zweistufig);
    EXPECT_TRUE(d.Check3D1);
    EXPECT_FALSE(d.ECO_OPT);

    // The protocol takes the window caption, the plant and the page header from the fields, and
    // the results from Rechnung.
    const protocol::ProtokollEingaben p = form.Eingaben_fuer_Protokoll();
    EXPECT_EQ(p.Caption, "Wendrasol Kühlhaus");
    const plant::Anlage& pa = p.Anlage;
    EXPECT_EQ(pa.ProjektNam, "Kühlhaus Nord");
    EXPECT_EQ(p.Kopf.Proj_Name, "Kühlhaus Nord");
    // The header stores the address as label and value joined by "§$&".
    EXPECT_EQ(p.Kopf.Prot_Strasse, "Straße, Hausnummer :§$&Hafenstraße 3");
    EXPECT_EQ(p.Kopf.Prot_Ort, "PLZ, Ort :§$&20457 Hamburg");
    EXPECT_EQ(pa.t0.text + "/" + pa.Tc.text, "-10/40");
    EXPECT_EQ(plant::Text(pa, &plant::Anlage::Combo1), "Teilüberflutete Verdampfung");
    EXPECT_EQ(plant::Text(pa, &plant::Anlage::RGart), form.RGart.List(1));
    EXPECT_TRUE(pa.Indir_opt);
    EXPECT_EQ(pa.kWstunden.text, "91000");
    EXPECT_EQ(p.Ergebnis.Eff_Kennzahl, "SEPR");
    // The season value is given to two decimals: 2.734 becomes 2.73.
    EXPECT_EQ(p.Ergebnis.Saisonwert(), 2.73);
    // Rechnung's "Verdampfer : " appears, not the "Verdichter" typed into the form's grid.
    EXPECT_EQ(p.Ergebnis.ERG_Spread[1][1].text, "Verdampfer : ");
    EXPECT_EQ(p.Ergebnis.ERG_Spread[13][3], (plant::GridCell{" 12.3 %", 12.3}));
    EXPECT_EQ(p.Ergebnis.Meps.MEPS_Wert, 2.5);

    const results::ErgebnisEingaben r = form.Eingaben_fuer_Ergebnisse();
    EXPECT_EQ(r.Combo1, plant::Text(pa, &plant::Anlage::Combo1));
    EXPECT_EQ(r.RGart, plant::Text(pa, &plant::Anlage::RGart));
    // The saving caption is joined to the currency unit, so with EUR the text reads "Ersparnis
    // EUR/a".
    EXPECT_EQ(r.WRGEinsp0 + " " + r.Label_t3, "Ersparnis EUR/a");
    EXPECT_EQ(r.WRG_Ersparnis, 830.5);
    EXPECT_EQ(r.WRG_CO2, 2.4);
    // Every printed page names the plant on the form.
    for (const shell::Seitenkopf& kopf : {p.Kopf, r.Kopf, d.Kopf}) {
        EXPECT_EQ(kopf.Proj_Name, "Kühlhaus Nord");
        EXPECT_EQ(kopf.Prot_Ort, "PLZ, Ort :§$&20457 Hamburg");
    }

    const dialogs::WRG_Eingaben w = form.Eingaben_fuer_WRG();
    EXPECT_EQ(w.Q_heat + "/" + w.T_heat, "40/55");

    // The calculation's record with the values the rules keep on the form.
    form.Anlage.Indirekt_Anlage = 1;
    form.Gleitopt.SetValue(true);
    const plant::Anlage a = form.Anlage_lesen();
    EXPECT_EQ(a.t0.text + "/" + a.Tc.text + "/" + a.P_gasK.text, "-10/40/90");
    EXPECT_EQ(a.Combo1, d.Combo1);
    EXPECT_EQ(a.RGart, pa.RGart);
    // Entry 10 of the winter list is read back as the Grad10 choice.
    EXPECT_EQ(a.WinterRGart, plant::Wahl::Eintrag(plant::Winterregelung::Grad10));
    EXPECT_EQ(a.Check3D1, ui::vbChecked);
    EXPECT_EQ(a.ECO_OPT, ui::vbUnchecked);
    EXPECT_TRUE(a.Gleitopt);
    EXPECT_EQ(a.Indirekt_Anlage, 1);
    EXPECT_TRUE(a.Indir_opt);
    EXPECT_EQ(a.Q_heat.text + "/" + a.T_heat.text, "40/55");
    EXPECT_EQ(a.kWstunden.text, "91000");
    // Some defrost option is always set in the read record, even though this test picks none.
    EXPECT_NE(a.Abtauoption, plant::Abtauung::ohneAbt);
}

// The protocol prints the design point's pressures of the last calculation beside the temperatures, and the
// defrost the form's options choose.
TEST_F(ProjektdatenTest, TheProtocolsRecordTakesTheDesignPressuresAndTheDefrostOfTheForm) {
    struct Fall {
        const char* KaelteM;
        const char* Tc;
        // Values as the saturation tables give them. The pc/po in the winter line is pc_min over
        // p0: 9.52075 / 3.938856 = 2.417, printed "2.41"; for CO2, 9.52075 / 29.6644 = 0.321,
        // printed "0.32".
        double p0, pc;  // the saturation tables at -6 °C and at Tc; transcritical CO2 at its gas-cooler pressure
        const char* Verdampfung;     // after "Temperatur Verdampfung : "
        const char* Verfluessigung;  // after "Temperatur Verflüssigung : "
        const char* Winter;          // after "pc min = "
    };
    // Pressures are cut, not rounded, to two decimals: 3.938856 prints "3.93" and 13.6942 prints
    // "13.69". A whole 89 prints without decimals.
    const Fall faelle[] = {
        {"R290", "40", 3.938856, 13.6942, "-6 °C/ 3.93 bar  ", "40 °C / 13.69 bar    ", " 9.52 bar, pc / po =  2.41"},
        {"R744", "35", 29.6644, 89, "-6 °C/ 29.66 bar  ", "35 °C / 89 bar    ", " 9.52 bar, pc / po =  0.32"},
        {"R744", "25", 29.6644, 64.3424, "-6 °C/ 29.66 bar  ", "25 °C / 64.34 bar    ", " 9.52 bar, pc / po =  0.32"},
    };
    Sprache("GER");
    Eingerichtet();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.KaelteM) + " " + f.Tc);
        form.t0.SetText("-6");
        form.Tc.SetText(f.Tc);
        form.P_gasK.SetText("89");
        form.HeissGAbt.SetValue(true);
        // The protocol record copies these pressures unchanged, whatever the temperatures on the
        // form give.
        form.Rechnung.Druecke = {f.p0, f.pc};
        form.Rechnung.pc_min = 9.52075;
        form.Rechnung.Abtau_Art = 0;  // what a run without hours leaves from before
        const protocol::ProtokollEingaben p = form.Eingaben_fuer_Protokoll();
        EXPECT_EQ(p.p0, f.p0);
        EXPECT_EQ(p.pc, f.pc);
        EXPECT_EQ(p.pc_min, 9.52075);
        // The hot-gas option selected on the form overrides the 0 left in Rechnung, so the record
        // carries 1.
        EXPECT_EQ(p.Abtau_Art, 1);

        // Writes the protocol file that Protokoll_Items reads back below.
        protocol::Protokoll_schreib(p, 0);
        // The printed two-column lines: label, a bar, value.
        std::string gedruckt;
        for (const std::string& item : protocol::Protokoll_Items(protocol::Protokoll_Datei)) {
            const protocol::Protokoll_Zeile z = protocol::Zeile_einordnen(item);
            // Only two-column lines are joined as left|right, one per line, so each search string
            // can pin a label to its column. The winter and defrost lines have an empty left
            // column.
            if (z.art == protocol::Protokoll_Zeile::Zweispaltig) gedruckt += z.links + "|" + z.rechts + "\n";
        }
        for (const std::string& zeile :
             {"Temperatur Verdampfung : " + std::string(f.Verdampfung) + "|",
              "Temperatur Verflüssigung : " + std::string(f.Verfluessigung) + "|",
              "|Winterregelung :  pc min = " + std::string(f.Winter) + "\n",
              "|Abtauung : " + texte.HeissGAbt_Cap + "\n"})
            EXPECT_NE(gedruckt.find(zeile), std::string::npos) << zeile << " in\n" << gedruckt;
    }
}

TEST_F(ProjektdatenTest, TheHeatRecoveryWindowHandsItsHeatingFieldsBackToTheForm) {
    Sprache("GER");
    Eingerichtet();
    form.Q_heat.SetText("40");
    form.T_heat.SetText("55");
    // The recorder takes the modal window in place of a real dialog and runs fenster on it.
    ModalRecorder modal;
    std::string gezeigt;
    modal.fenster = [&](ui::Form& fenster) {
        auto& wrg = dynamic_cast<dialogs::WRG&>(fenster);
        // Records what the dialog opened with, to prove the form's Q_heat and T_heat were passed
        // in.
        gezeigt = wrg.Qheiz.Text() + "/" + wrg.T_vorl.Text();
        wrg.Qheiz.SetText("65");
        wrg.T_vorl.SetText("45");
        wrg.tWasser.SetText("12");
        // Only the OK button hands the new values back; the form's fields are checked after the
        // click returns.
        testing_ui::ClickOn(wrg.OKbutt);
    };
    form.DtailsWRG.Click();
    EXPECT_EQ(gezeigt, "40/55");
    EXPECT_EQ(form.Q_heat.Text() + "/" + form.T_heat.Text(), "65/45");
    // The form's copy of the parameters follows the saved file, which the program's end writes back.
    EXPECT_EQ(form.tWasser.Text(), "12");
}

TEST_F(ProjektdatenTest, APlantTypeReadBackStaysAsItIs) {
    Sprache("GER");
    // A typed plant type that matches no entry survives Sprache_Anpass, unlike the set-up in the
    // lists test, which replaced it.
    form.Rechart_combo.SetText("Eine andere Anlage");
    form.Sprache_Anpass();
    EXPECT_EQ(form.Rechart_combo.Text(), "Eine andere Anlage");
}

TEST_F(ProjektdatenTest, GermanCaptionsMenusAndPictures) {
    Sprache("GER");
    form.Sprache_Anpass();
    form.Anlage_zeigen();
    const Caption_Texte& t = texte;
    // The version of the start screen and of every other window.
    EXPECT_EQ(form.Caption(), "DOVO - Wendrasol-Software - Version 10.01.1");
    EXPECT_EQ(form.ProjLad.Caption(), "Projekt  &" + t.Laden_Cap);
    EXPECT_EQ(form.PrLoesch.Caption(), "Projekt  &" + t.Loeschen_Cap);
    EXPECT_EQ(form.SpeichUnt.Caption(), t.Speichern_Cap + "  &" + t.Unter_Cap);
    EXPECT_EQ(form.Proj.Caption(), "& Projekt");
    EXPECT_EQ(form.logphDia.Caption(), "h,log p &" + t.Diagramm_Cap);
    EXPECT_EQ(form.Label4.Caption(), t.Kaelteleistung_Cap + " /[kW]:");
    EXPECT_EQ(form.Label31.Caption(), t.Kaeltemittel_Cap + " : ");
    EXPECT_EQ(form.Label_t[9].Caption(), "EUR/kWh");
    EXPECT_EQ(form.WRGEinsp[3].Caption(), "Auslastungsprofil : ");
    EXPECT_EQ(t.Anwend_Cap, "Auslastungsprofil");
    EXPECT_EQ(form.WRGEinsp[9].Caption(), "Straße, Hausnummer :");
    EXPECT_EQ(form.Label12.Caption(), t.TempDiff_Cap + " " + t.Verdampfer_Cap + " /[K] : ");
    EXPECT_EQ(form.Label2_1.Caption(), t.AirCoCap_112 + "  /[°C]:");
    EXPECT_EQ(form.Command3D4_l.Caption(), "h,log p - " + t.Diagramm_Cap);
    EXPECT_EQ(form.ohneAbt.Caption(), "ohne Abtauung");
    EXPECT_FALSE(form.Label5.Caption().empty());
    for (const ui::PictureContainer* knopf :
         std::initializer_list<const ui::PictureContainer*>{&form.Abbrechen, &form.DiaG, &form.Rechbutt, &form.Pn47})
        EXPECT_FALSE(knopf->Picture().isNull()) << knopf->Name();
}

TEST_F(ProjektdatenTest, FrenchMenusAndTheIndirectEvaporatorCaption) {
    Sprache("GER");
    // Switched after the German texts are loaded, so the French joining words wrap the German
    // texts.
    kparam.Sprache = "fra";
    form.Indir_opt.SetValue(true);
    // A button face file that is not an image.
    testing_files::WriteBytes(folder / "OKcap.bmp", "kein Bild");
    form.Sprache_Anpass();
    const Caption_Texte& t = texte;
    EXPECT_EQ(form.ProjLad.Caption(), t.Laden_Cap + " une " + t.Projekt_Cap);
    EXPECT_EQ(form.PrLoesch.Caption(), "&" + t.Loeschen_Cap + " une " + t.Projekt_Cap);
    EXPECT_EQ(form.CityEdit_l.Caption(), t.Bearbeiten_Cap + " des " + t.AirCoCap_86);
    // This caption is built from rt::Prog_Titel and the version joined by the separator, unlike
    // the German caption.
    EXPECT_EQ(form.Caption(), "Dovo Wendrasol 10.01.1 : " + t.Berechnung_Cap + " de " + t.Energiebedarf_Cap +
                                  " - Simulacion " + t.Emission_Cap + " CO2");
    EXPECT_EQ(form.Label12.Caption(), t.TempDiff_Cap + " " + t.Caption_13_Start + " /[K] : ");
    // An unreadable button face leaves that button without a picture; the others still load.
    EXPECT_TRUE(form.Abbrechen.Picture().isNull());
    EXPECT_FALSE(form.Command3D2.Picture().isNull());
}

TEST_F(ProjektdatenTest, ToolTipsComeWithTheMouseOrTheFocus) {
    Sprache("GER");
    // Until a mouse moves over one of them, no WRGEinsp label has a tip.
    for (const ui::Label& l : form.WRGEinsp) EXPECT_EQ(l.ToolTipText(), "") << l.Name();
    form.WRGEinsp[0].MouseMove(0, 0, 0, 0);
    // One mouse move over label 0 fills the tips of 3, 5, 6, 7, 9, 10 and 12 at once, while 0
    // itself and the others stay empty.
    for (int i : {3, 5, 6, 7, 9, 10, 12}) EXPECT_FALSE(form.WRGEinsp[i].ToolTipText().empty()) << i;
    for (int i : {0, 1, 2, 4, 8, 11}) EXPECT_EQ(form.WRGEinsp[i].ToolTipText(), "") << i;
    EXPECT_EQ(form.WRGEinsp[7].ToolTipText().rfind("Wählen Sie bitte die zutreffende Anzahl aus.", 0), 0u);

    // A list that never had the focus has no tip; its label gets the same text from the mouse.
    EXPECT_EQ(form.RGart.ToolTipText(), "");
    // The label's mouse move and the list's focus both take place before the checks; afterwards
    // the two tips are the same text.
    form.Label34.MouseMove(0, 0, 0, 0);
    form.RGart.GotFocus();
    EXPECT_FALSE(form.Label34.ToolTipText().empty());
    EXPECT_EQ(form.RGart.ToolTipText(), form.Label34.ToolTipText());

    // The capacity's focus sets no tip (it puts a hint into the status line).
    form.Q0.GotFocus();
    EXPECT_EQ(form.Q0.ToolTipText(), "");

    form.Command3D1.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(form.Command3D1.ToolTipText(), texte.Diagramm_Cap + " : Januar-Dezember COP/kWhHier werden die Ergebnisse "
                                             "der Berechnungen und der Simulation in Jahres- und Tagesgängen angezeigt.");
    form.KaelteM.SetText("R290");
    // The tip is built at each mouse move from the refrigerant shown at that moment, so changing
    // KaelteM changes the next tip.
    form.Leistbutt.MouseMove(0, 0, 0, 0);
    EXPECT_NE(form.Leistbutt.ToolTipText().find(" R290Berechnung über"), std::string::npos);
    form.KaelteM.SetText("R717");
    form.Leistbutt.MouseMove(0, 0, 0, 0);
    EXPECT_NE(form.Leistbutt.ToolTipText().find(" R717Berechnung über"), std::string::npos);
    form.Label13.MouseMove(0, 0, 0, 0);
    EXPECT_NE(form.Label13.ToolTipText().find("ein,\r\n um zwischen"), std::string::npos);
}

TEST_F(ProjektdatenTest, FocusOnTheCapacityAndTheTemperaturesShowsAHintInTheStatusLine) {
    // The hint goes to the start form's InfoPn2, which must exist for the focus handlers to write
    // into it.
    Start& start = StartForm().Get();
    // Capacity, evaporating and condensing temperature show hints 38, 39 and 40 of the loaded
    // texts.
    for (auto [feld, hinweis] : {std::pair{&form.Q0, 38}, std::pair{&form.t0, 39}, std::pair{&form.Tc, 40}}) {
        feld->GotFocus();
        EXPECT_EQ(start.InfoPn2.Caption(), texte.Hinweis_Cap[hinweis]) << hinweis;
        EXPECT_FALSE(texte.Hinweis_Cap[hinweis].empty()) << hinweis;
    }
    // Unloads the start form again before the test ends.
    start.Unload();
}

TEST_F(ProjektdatenTest, PicturesOfThePage) {
    Sprache("GER");
    Eingerichtet();
    form.Show();
    std::int16_t oben = 0;
    // Lays out the pages once so the pictures show the scrolled layout.
    form.PanellAnpass(oben);
    const QString ordner = QString::fromUtf8(WENDRASOL_TEST_OUTPUT_DIR);
    QDir().mkpath(ordner);
    for (auto [position, datei] : {std::pair{0, "projektdaten_oben.png"}, std::pair{8, "projektdaten_mitte.png"},
                                   std::pair{15, "projektdaten_unten.png"}}) {
        // Each position moves the pages before the grab, so the three files show the top, the
        // middle and the foot.
        form.VScroll1.SetValue(position);
        const QPixmap bild = form.Window()->grab();
        ASSERT_FALSE(bild.isNull());
        EXPECT_TRUE(bild.save(ordner + "/" + datei));
    }
}

}  // namespace

}  // namespace inputform
