// The program as a user works it, offscreen: the start opens the input form with its default plant; the user
// picks a refrigerant and a plant type, types the capacity and the project's name, calculates with the annual
// course confirmed, reads the results and the verdict, prints the protocol with a logo into a PDF file, opens the
// diagram and prints it into a PDF file, opens the results viewer, and leaves with O.K. The PDF files and pictures
// of the windows stay under build/test-output for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "climate/forms/annual_course_dialog.h"
#include "diagram/forms/logph_window.h"
#include "form_session.h"
#include "platform/draw/printer_dialog.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "inputform/projektdaten.h"
#include "program_start.h"
#include "project/forms/project_dialog.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/forms/protocol_window.h"
#include "real_click.h"
#include "results/forms/results_window.h"
#include "sample_page.h"
#include "shell/forms/start_form.h"
#include "shell/settings.h"
#include "temp_folder.h"
#include "user_input.h"

namespace inputform_test {

namespace {

using testing_ui::ClickOn;

void Bild(const ui::Form& f, const std::string& name) {
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f.Window()->grab().save(QString::fromStdString(drawtest::OutputPath(name))));
}

std::string Neue_Pdf(const std::string& name) {
    const std::string pfad = drawtest::OutputPath(name);
    QFile::remove(QString::fromStdString(pfad));
    return pfad;
}

TEST(EndToEnd, FromTheStartToThePrintedProtocolTheDiagramAndTheResultsViewer) {
    testing_files::TempDataFolder daten;
    testing_program::Neu_beginnen("GER");
    // The firm's logo for the page heads, a picture of its own.
    QImage logo(260, 80, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter maler(&logo);
    maler.setPen(QColor(0, 70, 140));
    maler.setFont(QFont("Liberation Sans", 20, QFont::Bold));
    maler.drawText(logo.rect(), Qt::AlignCenter, "Kältebau Nord");
    maler.end();
    ASSERT_TRUE(logo.save(QString::fromStdString(daten / "Firmenlogo.jpg"), "JPG"));
    inputform::Eingabeform_anmelden();

    const std::string protokoll_pdf = Neue_Pdf("end_to_end_protocol.pdf");
    const std::string diagramm_pdf = Neue_Pdf("end_to_end_diagram.pdf");
    std::string drucken_in;  // the PDF file the printer dialog chooses next
    std::vector<std::string> fenster, meldungen;
    std::map<std::string, std::function<void(ui::Form&)>> bei;

    const ui::ModalHook vorher = ui::SetModalHook([&](const ui::ModalEvent& e) -> int {
        if (e.message) {
            meldungen.push_back(e.message->prompt);
            return rt::vbNo;  // the design-point question of the plant type: the operating point
        }
        if (e.dialog) {
            if (drucken_in.empty()) return rt::vbCancel;
            e.dialog->printerChoice->pdfFile = drucken_in;
            return rt::vbOK;
        }
        fenster.push_back(e.form->Name());
        if (const auto handler = bei.find(e.form->Name()); handler != bei.end()) handler->second(*e.form);
        if (e.form->Loaded()) e.form->Unload();
        return 0;
    });

    bei["JahresGang"] = [](ui::Form& f) { ClickOn(static_cast<climate::JahresGang&>(f).OKbutt_l); };
    // The print settings: the logo picked through the project dialog the first time, then printing into a PDF file.
    bool logo_gewaehlt = false;
    bei["DruckEInstell"] = [&](ui::Form& f) {
        auto& d = static_cast<protocol::DruckEInstell&>(f);
        if (!logo_gewaehlt) ClickOn(d.Command1);
        logo_gewaehlt = true;
        Bild(d, "end_to_end_print_settings.png");
        ClickOn(d.Okbutt_l);
    };
    bei["ProjLaden"] = [](ui::Form& f) {
        auto& d = static_cast<project::ProjLaden&>(f);
        testing_ui::TypeAndEnter(d.ProNam, "Firmenlogo.jpg");
    };
    // The protocol and the diagram window alike: open maximised, a picture, the print button into the window's PDF
    // file, O.K.
    const auto drucken_und_schliessen = [&](ui::Form& f, const std::string& bild, const std::string& pdf,
                                            const ui::Control& drucken, const ui::Control& ok) {
        EXPECT_EQ(f.WindowState(), ui::vbMaximized) << f.Name();
        Bild(f, bild);
        drucken_in = pdf;
        ClickOn(drucken);
        ClickOn(ok);
    };
    bei["ErgebEdit"] = [&](ui::Form& f) {
        auto& p = static_cast<protocol::ErgebEdit&>(f);
        drucken_und_schliessen(p, "end_to_end_protocol_window.png", protokoll_pdf, p.Command3D2_l, p.Command3D1_l);
    };
    bei["logp_H"] = [&](ui::Form& f) {
        auto& l = static_cast<diagram::logp_H&>(f);
        drucken_und_schliessen(l, "end_to_end_diagram_window.png", diagramm_pdf, l.Command3D2_l, l.Command3D1_l);
    };
    bei["SUN"] = [](ui::Form& f) {
        auto& s = static_cast<results::SUN&>(f);
        EXPECT_EQ(s.WindowState(), ui::vbMaximized);
        Bild(s, "end_to_end_results_viewer.png");
        ClickOn(s.OKbutt_l);
    };

    bool gearbeitet = false;
    bei["Projektdaten"] = [&](ui::Form& f) {
        auto& form = static_cast<inputform::Projektdaten&>(f);
        gearbeitet = true;
        form.Move(0, 0, 1280 * 15, 1000 * 15);
        // The default plant of a first start: no refrigerant, no plant type yet.
        EXPECT_EQ(form.KaelteM.Text(), "");
        testing_ui::TypeInto(form.ProjektNam, "Kühlhaus Süd – Erweiterung Normalkühlung");
        testing_ui::TypeInto(form.ProBeschr, "Verflüssigungssatz R290, luftgekühlt, auf dem Dach");
        testing_ui::TypeInto(form.Str_Hnr, "Hafenstraße 117");
        testing_ui::TypeInto(form.PLZ_ort, "60327 Frankfurt am Main");
        testing_ui::Pick(form.KaelteM, "R290");
        testing_ui::Pick(form.Rechart_combo, "Gewerbekälteanlagen Normalkühlung (DX)");
        // The rest of the plant as its data sheet gives it.
        testing_ui::TypeAndEnter(form.Q0, "25");
        testing_ui::TypeInto(form.Zus_Bez, "Kühlräume Obst/Gemüse und Molkerei");
        Ins_Bild(form, form.WartungI);
        testing_ui::TypeInto(form.WartungI, "22");
        for (auto [liste, eintrag] : {std::pair{&form.Leitungsdimension, " 3"},
                                      std::pair{&form.Verdichterbauart, "halbhermetisch"},
                                      std::pair{&form.verdichter_typ, "Hubkolben"}, std::pair{&form.RGart, "Ein/Aus"},
                                      std::pair{&form.Combo1, "elektronisch"}, std::pair{&form.vdsize, "mittel"},
                                      std::pair{&form.VFlsize, "mittel"}}) {
            Ins_Bild(form, *liste);
            testing_ui::Pick(*liste, eintrag);
        }
        for (auto [feld, wert] : {std::pair{&form.LueftcapVerDa, "0,8"}, std::pair{&form.Lueftcap, "1,1"}}) {
            Ins_Bild(form, *feld);
            testing_ui::TypeAndEnter(*feld, wert);
        }
        Ins_Bild(form, form.Rechbutt_l);
        meldungen.clear();

        // The winter control of the default plant is below what the compressor allows: the calculation says so;
        // the user sets the lowest condensing temperature of the winter and calculates again.
        ClickOn(form.Rechbutt_l);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("Winterregelung zu niedrig"), std::string::npos);
        meldungen.clear();
        Ins_Bild(form, form.WinterRGart);
        testing_ui::Pick(form.WinterRGart, "25 °C");
        Ins_Bild(form, form.Rechbutt_l);
        ClickOn(form.Rechbutt_l);
        EXPECT_EQ(fenster.back(), "JahresGang");
        ASSERT_TRUE(form.RechPN2.Visible());
        EXPECT_NE(form.MEPS_OK_Label.Caption(), "");
        EXPECT_GT(std::stod(form.LeistZ.Caption()), 1);
        Bild(form, "end_to_end_results.png");

        // The results belong to the inputs shown: the print button opens the protocol.
        ClickOn(form.Printbutt_l);
        ClickOn(form.Command3D4_l);
        ClickOn(form.DiaG_l);
        ClickOn(form.Abbrechen_l);
    };
    shell::StartForm().Get();
    ui::SetModalHook(vorher);
    EXPECT_TRUE(ui::EndRequested()) << "O.K. ends the program";
    ui::ResetEnd();
    if (shell::StartForm().Loaded()) shell::StartForm()->Unload();

    ASSERT_TRUE(gearbeitet);
    EXPECT_EQ(shell::kparam.Logo_Pfad, "") << "the logo is not kept for the next run";
    EXPECT_EQ(fenster, (std::vector<std::string>{"Projektdaten", "JahresGang", "ErgebEdit", "DruckEInstell",
                                                 "ProjLaden", "logp_H", "DruckEInstell", "SUN"}));
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(drawtest::PdfPageCount(protokoll_pdf), 1);
    EXPECT_EQ(drawtest::PdfPageCount(diagramm_pdf), 1);
    EXPECT_TRUE(testing_files::Exists(daten / "Temp_Sim.dat")) << "O.K. keeps the plant for the next start";
}

}  // namespace
}  // namespace inputform_test
