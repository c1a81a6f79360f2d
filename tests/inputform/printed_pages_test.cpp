// Pages printed as a user prints them from the input form, through the program's print path into PDF files, and read
// back as a reader sees them:
// - every page's head names the plant the page shows: the diagram and the year and month charts of two projects,
//   printed one after the other, the protocol never opened;
// - the English program prints English: no German word on the protocol, the diagram or the charts of an English
//   sample, beyond what the user typed (the name, the address, the location).
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "inputform/projektdaten.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_dialog.h"
#include "printed_page.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/forms/protocol_window.h"
#include "real_click.h"
#include "results/forms/results_window.h"
#include "sample_page.h"
#include "sample_projects.h"
#include "shell/language_texts.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_pdf::Wort;
using testing_ui::ClickOn;

// The words of every page of a PDF file, row by row from the top down and each row from the left, joined by blanks.
std::string Text(const std::string& pdf) {
    std::string text;
    for (int seite = 1;; ++seite) {
        std::vector<Wort> woerter = testing_pdf::Woerter(pdf, seite);
        if (woerter.empty()) break;
        std::stable_sort(woerter.begin(), woerter.end(), [](const Wort& a, const Wort& b) {
            if (std::abs(a.box.top() - b.box.top()) > 2) return a.box.top() < b.box.top();
            return a.box.left() < b.box.left();
        });
        for (const Wort& w : woerter) text += (text.empty() ? "" : " ") + w.text;
    }
    return text;
}

// The words of a text, split at blanks.
std::vector<std::string> Woerter(const std::string& text) {
    std::vector<std::string> woerter;
    std::string wort;
    for (const char c : text + " ") {
        if (c != ' ') {
            wort += c;
        } else if (!wort.empty()) {
            woerter.push_back(wort);
            wort.clear();
        }
    }
    return woerter;
}

// Prints what the input form offers on the plant it shows, as a user does it: the diagram, the year chart and the
// chart of July, and the protocol when `protokoll` is given; each into the PDF file named after `stamm`.
class Drucksitzung : public FormSession {
protected:
    explicit Drucksitzung(const std::string& sprache) : FormSession(sprache) {
        inputform::Eingabeform_anmelden();
        // The print settings dialog's O.K., then the next PDF file chosen in the printer dialog.
        bei["DruckEInstell"] = [](ui::Form& f) { ClickOn(static_cast<protocol::DruckEInstell&>(f).Okbutt_l); };
        modal.dialog = [this](const ui::CommonDialogEvent& d) {
            if (!d.printerChoice) return rt::vbCancel;
            d.printerChoice->pdfFile = naechste_;
            return rt::vbOK;
        };
        bei["logp_H"] = [this](ui::Form& f) {
            auto& w = static_cast<diagram::logp_H&>(f);
            naechste_ = Pdf("diagram");
            ClickOn(w.Command3D2_l);
            ClickOn(w.Command3D1_l);
        };
        bei["SUN"] = [this](ui::Form& f) {
            auto& s = static_cast<results::SUN&>(f);
            naechste_ = Pdf("year_chart");
            ClickOn(s.Printbutt_l);
            testing_ui::Pick(s.Combo1, shell::texte.Monat_Txt(7));
            naechste_ = Pdf("month_chart");
            ClickOn(s.Printbutt_l);
            ClickOn(s.OKbutt_l);
        };
        bei["ErgebEdit"] = [this](ui::Form& f) {
            auto& p = static_cast<protocol::ErgebEdit&>(f);
            naechste_ = Pdf("protocol");
            ClickOn(p.Command3D2_l);
            ClickOn(p.Command3D1_l);
        };
    }

    // Opens the project, calculates it and prints its pages; the names of the PDF files begin with `stamm`.
    std::vector<std::string> Drucken(const std::string& projekt, const std::string& stamm, bool protokoll) {
        stamm_ = stamm;
        gedruckt_.clear();
        Projekt_oeffnen(projekt);
        Berechnen();
        EXPECT_TRUE(form.RechPN2.Visible()) << "calculated";
        std::vector<ui::Control*> knoepfe{&form.Command3D4_l, &form.DiaG_l};
        if (protokoll) knoepfe.insert(knoepfe.begin(), &form.Printbutt_l);
        for (ui::Control* knopf : knoepfe) {
            Zeigen(*knopf);
            ClickOn(*knopf);
        }
        for (const std::string& meldung : Meldungen()) ADD_FAILURE() << meldung;
        for (const std::string& name : Fenster()) gezeigt.push_back(name);
        return gedruckt_;
    }

    std::vector<std::string> gezeigt;  // the windows the printing showed

private:
    std::string Pdf(const std::string& was) {
        const std::string pfad = drawtest::OutputPath("printed_" + stamm_ + "_" + was + ".pdf");
        QFile::remove(QString::fromStdString(pfad));
        gedruckt_.push_back(pfad);
        return pfad;
    }

    std::string naechste_, stamm_;
    std::vector<std::string> gedruckt_;
};

struct GermanPrintTest : Drucksitzung {
    GermanPrintTest() : Drucksitzung("GER") {}
};

struct EnglishPrintTest : Drucksitzung {
    EnglishPrintTest() : Drucksitzung("ENG") {}
};

// What the head of a page of the plant on the form names whole: its name, street and place (a long description is
// cut to its row).
std::vector<std::string> Kopfangaben(const inputform::Projektdaten& form) {
    return {form.ProjektNam.Text(), form.Str_Hnr.Text(), form.PLZ_ort.Text()};
}

TEST_F(GermanPrintTest, TheDiagramAndChartsOfTwoProjectsEachNameTheirOwnPlant) {
    struct Projekt {
        std::string datei, stamm;
        std::vector<std::string> kopf, seiten;
    };
    std::vector<Projekt> projekte{{testing_samples::kPropan, "propane", {}, {}},
                                  {testing_samples::kAmmoniak, "ammonia", {}, {}}};
    for (Projekt& p : projekte) {
        p.seiten = Drucken(p.datei, p.stamm, false);
        p.kopf = Kopfangaben(form);
        ASSERT_EQ(p.seiten.size(), 3u);
    }
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), "logp_H"), 2);
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), "SUN"), 2);
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), "ErgebEdit"), 0) << "no protocol opened";
    for (std::size_t k = 0; k < projekte[0].kopf.size(); ++k) ASSERT_NE(projekte[0].kopf[k], projekte[1].kopf[k]);
    for (std::size_t i = 0; i < projekte.size(); ++i)
        for (const std::string& pdf : projekte[i].seiten) {
            SCOPED_TRACE(pdf);
            const std::string text = Text(pdf);
            ASSERT_FALSE(text.empty());
            for (const std::string& angabe : projekte[i].kopf)
                EXPECT_NE(text.find(angabe), std::string::npos) << angabe << " missing in: " << text.substr(0, 600);
            const Projekt& andere = projekte[1 - i];
            for (const std::string& angabe : andere.kopf)
                EXPECT_EQ(text.find(angabe), std::string::npos) << angabe;
        }
}

class EnglishSampleTest : public EnglishPrintTest, public testing::WithParamInterface<const char*> {};

TEST_P(EnglishSampleTest, EveryPrintedPageSpeaksEnglish) {
    const std::string projekt = GetParam();
    const std::string stamm = projekt.substr(7, projekt.find(' ', 7) - 7);  // the word after "Sample "
    const std::vector<std::string> seiten = Drucken(projekt + ".prj", stamm + "_ENG", true);
    ASSERT_EQ(seiten.size(), 4u);
    // What the user typed stands as it was given: the name, the address, the description, the city.
    std::set<std::string> eigene;
    for (const std::string& angabe : {form.ProjektNam.Text(), form.ProBeschr.Text(), form.Str_Hnr.Text(),
                                      form.PLZ_ort.Text(), form.Zus_Bez.Text()})
        for (const std::string& wort : Woerter(angabe)) eigene.insert(wort);
    // Words of the German texts of the protocol, the page heads, the diagram and the charts, and the words that make
    // a German sentence.
    const std::set<std::string> deutsch{
        "der",        "die",         "das",          "und",         "für",         "nicht",   "mit",
        "zum",        "im",          "des",          "ist",         "wird",        "Sie",     "bei",
        "oder",       "Anlage",      "Projekt",      "Beschreibung", "Datum",      "Seite",   "Standort",
        "Straße,",    "PLZ,",        "Ort",          "Summe",       "Jahresenergiebedarf", "Effizienzklasse",
        "Abtauung",   "Umluft",      "Verdampfer",   "Verflüssiger", "Verdichter", "Kältemittel",
        "Umsetzung",  "Spez.",       "Auslastungsprofil", "Zusätzliche", "Leistung", "Temperatur",
        "Verdampfung", "Verflüssigung", "Energiebedarf", "Monat", "Diagramm"};
    for (const std::string& pdf : seiten) {
        SCOPED_TRACE(pdf);
        const std::string text = Text(pdf);
        ASSERT_FALSE(text.empty());
        for (const std::string& wort : Woerter(text)) {
            if (eigene.count(wort)) continue;
            EXPECT_EQ(deutsch.count(wort), 0u) << wort;
            for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
                EXPECT_EQ(wort.find(umlaut), std::string::npos) << wort;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySample, EnglishSampleTest,
                         testing::Values("Sample ammonia brine process cooling",
                                         "Sample propane commercial refrigeration",
                                         "Sample CO2 transcritical parallel compression"));

}  // namespace

}  // namespace inputform_test
