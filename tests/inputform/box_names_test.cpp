// A message names a box by the caption the form shows beside it, in German and in English, without its unit and
// colon, for the plants whose captions differ: air-cooled, water-cooled, a cascade, a booster, a brine plant and a
// transcritical CO2 plant. Where two boxes would share a caption, the caption itself says which it is (the fans'
// powers "(Verflüssiger)" and "(Verdampfer)", the cascade's upper stage beside the condensing temperature); only the
// compressor's design and type, under one caption, are told apart by a word in brackets. No two boxes of a plant share
// a name. A message of a refused box shows the name, and a refused upper stage blames no other box through its old
// value.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "language_session.h"
#include "plant/field_table.h"
#include "plant/plant_lists.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/text_functions.h"
#include "platform/ui/label.h"
#include "shell/language_texts.h"
#include "simulation/box_names.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_ui::Pick;

// A caption as a message names its box: without the colon and the unit in brackets behind it.
std::string Ohne_Einheit(const std::string& caption) {
    std::string name = rt::RTrim(caption);
    if (name.ends_with(':')) name = rt::RTrim(name.substr(0, name.size() - 1));
    if (const auto einheit = name.rfind(" /["); einheit != std::string::npos && name.ends_with(']'))
        name.resize(einheit);
    return name;
}

// A box and the label the form shows beside it; the word in brackets that tells it from another box with the same
// caption.
struct Beschriftet {
    const char* feld;
    const char* label;
    const char* deutsch = nullptr;
    const char* englisch = nullptr;
};

const Beschriftet kBeschriftet[] = {
    {"KaelteM", "Label31"},
    {"Q0", "Label4"},
    {"Rechart_combo", "WRGEinsp(12)"},
    {"Tempbereich", "Label18"},
    {"AnwendBereich", "WRGEinsp(3)"},
    {"EnergKost", "Label22"},
    {"Spezco2emission", "Label24"},
    {"WartungI", "WRGEinsp(5)"},
    {"Leitungsdimension", "WRGEinsp(7)"},
    {"Anlagenart_Combo", "Label28"},
    {"Verdichterbauart", "Label33", "Bauart", "design"},
    {"verdichter_typ", "Label33", "Typ", "type"},
    {"RGart", "Label34"},
    {"Vfl_typ", "Label38"},
    {"VFlsize", "Label8"},
    {"dtVerfl", "Label50"},
    {"Tc", "Label6"},
    {"WinterRGart", "Label35"},
    {"P_gasK", "P_GK"},
    {"tambient", "Label9"},
    {"RGartL", "Label63"},
    {"Lueftcap", "Label40"},
    {"t_K_wasser", "Label44"},
    {"vdsize", "Label7"},
    {"LueftcapVerDa", "Label43"},
    {"Lamm_AB_combo", "Label46"},
    {"t_nutz", "t_Nutz_lab"},
    {"DT_v_combo", "Label12"},
    {"t0", "Label5"},
    {"Combo1", "Label36"},
    {"PumpCap", "Label37"},
    {"RGartP", "Label39"},
    {"dt_freeC", "FreeC_dt_Label"},
    {"Pel_freeCool", "Pel_freecool_label"},
};

// The boxes the form shows without a caption of their own: the fan classes under the fan powers, the annual energy
// beside its unit, the ambient level and the heat recovery, which the form never shows.
const std::set<std::string> kOhne_Beschriftung = {"VERFL_Eff_combo", "VERDA_Eff_combo", "kWstunden", "AmbientT",
                                                  "T_heat",          "Q_heat",          "T_enth",    "M_enth"};

struct BoxNamesTest : LanguageSession {
    const ui::Label& Label(const Beschriftet& b) const {
        return dynamic_cast<const ui::Label&>(*form.FindControl(b.label));
    }

    // Every box with a label shown is named by that label's caption, with its word in brackets where another box
    // shown shares the caption; no two boxes share a name.
    void Namen_pruefen(const std::string& anlage) {
        SCOPED_TRACE(anlage);
        std::map<std::string, int> captions;
        for (const Beschriftet& b : kBeschriftet)
            if (Label(b).Visible()) ++captions[Ohne_Einheit(Label(b).Caption())];
        std::set<std::string> namen;
        for (const plant::Feld& feld : plant::Felder()) {
            if (!feld.steuerelement || !feld.deutsch) continue;
            const std::string name = simulation::Boxname(form.Anlage, feld);
            EXPECT_TRUE(namen.insert(name).second) << feld.name << ": " << name;
        }
        for (const Beschriftet& b : kBeschriftet) {
            if (!Label(b).Visible()) continue;
            std::string caption = Ohne_Einheit(Label(b).Caption());
            if (b.deutsch && captions[caption] > 1) caption += " (" + De_En(b.deutsch, b.englisch) + ")";
            EXPECT_EQ(simulation::Boxname(form.Anlage, *plant::Feld_namens(b.feld)), caption) << b.feld;
        }
    }

    // The sample project with a cascade condenser, written as a file and opened by a form that never showed one.
    void Kaskade_oeffnen() {
        std::istringstream in(testing_files::ReadBytes(daten / GetParam().projekt));
        std::string datei;
        int zeile = 0;
        for (std::string z; std::getline(in, z); ++zeile) {
            if (zeile == plant::Feld_von(&plant::Anlage::Vfl_typ).item)
                z = "\"" + rt::Utf8ToAnsi(plant::Text(plant::Wahl::Eintrag(plant::Kondensator::Kaskade),
                                                        plant::Liste::Kondensator, shell::texte)) + "\"\r";
            datei += z + "\n";
        }
        testing_files::WriteBytes(daten / "Kaskade.prj", datei);
        Projekt_oeffnen("Kaskade.prj");
        Meldungen();
    }

    void Verfluessiger(int platz) {
        Zeigen(form.Vfl_typ);
        Pick(form.Vfl_typ, form.Vfl_typ.List(platz));
        Meldungen();
    }
};

TEST_P(BoxNamesTest, EveryBoxIsNamedByTheCaptionTheFormShowsBesideIt) {
    // Each box a message may name is in one of the two tables.
    for (const plant::Feld& feld : plant::Felder()) {
        if (!feld.steuerelement || !feld.deutsch) continue;
        const bool beschriftet = std::any_of(std::begin(kBeschriftet), std::end(kBeschriftet),
                                             [&](const Beschriftet& b) { return feld.name == std::string(b.feld); });
        EXPECT_NE(beschriftet, kOhne_Beschriftung.count(feld.name) == 1) << feld.name;
    }

    const std::string obere_Stufe = De_En(" (obere Stufe)", " (upper stage)");
    Kaskade_oeffnen();
    ASSERT_TRUE(form.t_K_wasser.Visible());
    EXPECT_EQ(Ohne_Einheit(form.Label44.Caption()), Ohne_Einheit(form.Label6.Caption()) + obere_Stufe);
    Namen_pruefen("cascade opened");
    Projekt_oeffnen(GetParam().projekt);
    Namen_pruefen("air-cooled outdoors");
    Verfluessiger(7);
    Namen_pruefen("water-cooled");
    Verfluessiger(9);
    Namen_pruefen("cascade");
    EXPECT_EQ(Ohne_Einheit(form.Label44.Caption()), Ohne_Einheit(form.Label6.Caption()) + obere_Stufe);
    Verfluessiger(8);
    Namen_pruefen("booster");
    Projekt_oeffnen(De_En("Beispiel Ammoniak Sole Prozesskaelte.prj", "Sample ammonia brine process cooling.prj"));
    Namen_pruefen("brine plant");
    Projekt_oeffnen(De_En("Beispiel CO2 transkritisch Parallelverdichtung.prj",
                          "Sample CO2 transcritical parallel compression.prj"));
    ASSERT_TRUE(form.P_GK.Visible());
    Namen_pruefen("transcritical CO2");
}

// A text typed into the condenser fans' control that names no entry is refused under the caption the form shows.
TEST_P(BoxNamesTest, AListRefusalNamesTheListByItsCaption) {
    Projekt_oeffnen(GetParam().projekt);
    Zeigen(form.RGartL);
    testing_ui::TypeAndEnter(form.RGartL, "xyz");
    const std::vector<std::string> meldungen = Meldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].find(Ohne_Einheit(form.Label63.Caption()) + ": \"xyz\" "), 0u) << meldungen[0];
}

// A booster's upper stage refused at 250 °C is named alone, under its caption: the evaporating temperature is not
// judged against the condensing temperature the old upper stage gave.
TEST_P(BoxNamesTest, ARefusedUpperStageBlamesNoOtherBox) {
    Projekt_oeffnen(GetParam().projekt);
    Verfluessiger(8);
    ASSERT_EQ(form.Tc.Text(), form.t0.Text());
    Zeigen(form.t_K_wasser);
    testing_ui::TypeInto(form.t_K_wasser, "250");
    Zeigen(form.Rechbutt_l);
    Berechnen();
    EXPECT_TRUE(Fenster().empty());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{De_En("Mit diesen Eingaben wird nicht gerechnet:",
                                                          "These inputs cannot be calculated with:") +
                                                    "\r\n" + Ohne_Einheit(form.Label44.Caption()) +
                                                    De_En(": \"250\" liegt über 200 °C.", ": \"250\" lies above 200 °C.")});
}

// The captions that say which of two boxes they stand beside read whole on screens 1024 and 1920 pixels wide, on two
// lines where they need them; pictures of the condenser and evaporator panels of the cascade opened, for a look.
TEST_P(BoxNamesTest, TheCaptionsThatTellTwoBoxesApartReadWhole) {
    Kaskade_oeffnen();
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    for (const int breite : {1024, 1920}) {
        SCOPED_TRACE(breite);
        form.Move(0, 0, breite * 15, (0.97 * (768 - 30) - 30) * 15);
        for (const ui::Label* label : {&form.Label44, &form.Label40, &form.Label43}) {
            Zeigen(*label);
            const auto* l = qobject_cast<const QLabel*>(label->Widget());
            ASSERT_NE(l, nullptr);
            ASSERT_TRUE(l->isVisible());
            const int breite_da = l->contentsRect().width();
            const int noetig = l->wordWrap() ? l->heightForWidth(breite_da) : l->fontMetrics().horizontalAdvance(l->text());
            const int vorhanden = l->wordWrap() ? l->contentsRect().height() : breite_da;
            EXPECT_LE(noetig, vorhanden) << l->text().toStdString();
            const QString bild = QString("%1/form_captions_%2_%3_%4.png")
                                     .arg(WENDRASOL_TEST_OUTPUT_DIR)
                                     .arg(GetParam().code)
                                     .arg(breite)
                                     .arg(QString::fromStdString(label->Name()));
            EXPECT_TRUE(form.Window()->grab().save(bild));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, BoxNamesTest,
                         Beide_Sprachen("Beispiel Propan Gewerbekaelte.prj",
                                        "Sample propane commercial refrigeration.prj"),
                         Sprachname);

}  // namespace

}  // namespace inputform_test
