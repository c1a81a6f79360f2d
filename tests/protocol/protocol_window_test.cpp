// The protocol window and the print settings dialog, driven through the modal hook: the window draws the
// written protocol with its chart box, switches the page head, prints through the dialog, and closes; the
// dialog answers 1 or 0 and keeps the date format, the font and the paper size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "platform/draw/printer.h"
#include "platform/draw/printer_dialog.h"
#include "platform/runtime/msgbox.h"
#include "platform/runtime/str.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "protocol/forms/efficiency_chart.h"
#include "protocol/forms/page_head.h"
#include "protocol/forms/print_settings_form.h"
#include "protocol/date_text.h"
#include "plant/plant_lists.h"
#include "protocol_fixture.h"
#include "protocol/forms/protocol_window.h"
#include "real_click.h"
#include "user_input.h"
#include "sample_page.h"
#include "shell/language_loaders.h"
#include "temp_folder.h"

namespace protocol {

using shell::Texte_beim_Start_laden;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

struct ProtocolWindowTest : ::testing::Test {
    testing_files::TempDataFolder folder;
    ProtokollEingaben eingaben;
    std::function<void(ErgebEdit&)> fenster;
    std::function<void(DruckEInstell&)> dialog;
    // The printer dialog's answer: a PDF file to print into, or empty to cancel.
    std::string pdf;
    int druckerdialoge = 0;
    std::vector<std::string> meldungen;
    ui::ModalHook vorher;

    ProtocolWindowTest() {
        eingaben = Protokoll_Beispiel();
        kparam.Sprache = "GER";
        kparam.Prog_Version = "10.01.1";
        kparam.Druck_Font = "Arial";
        rt::Prog_Titel = "Dovo Wendrasol";
        Texte_beim_Start_laden();
        eingaben.Anlage.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart1);
        vorher = ui::SetModalHook([this](const ui::ModalEvent& e) -> int {
            if (e.message) {
                meldungen.push_back(e.message->prompt);
                return rt::vbOK;
            }
            if (e.dialog) {
                ++druckerdialoge;
                if (pdf.empty()) return rt::vbCancel;
                e.dialog->printerChoice->pdfFile = pdf;
                return rt::vbOK;
            }
            if (auto* f = dynamic_cast<ErgebEdit*>(e.form); f && fenster) fenster(*f);
            if (auto* d = dynamic_cast<DruckEInstell*>(e.form); d && dialog) dialog(*d);
            if (e.form->Loaded()) e.form->Unload();
            return 0;
        });
    }
    ~ProtocolWindowTest() override { ui::SetModalHook(vorher); }

    std::string Pdf_Datei(const std::string& name) {
        const std::string pfad = drawtest::OutputPath(name);
        QFile::remove(QString::fromStdString(pfad));
        return pfad;
    }
};

TEST_F(ProtocolWindowTest, ShowsTheProtocolWithItsChartAndClosesWithOK) {
    bool gezeigt = false;
    fenster = [&](ErgebEdit& f) {
        gezeigt = true;
        f.Move(0, 0, 1500 * 15, 1000 * 15);
        f.Canvas().Cls();
        f.Protokoll_Ansicht();
        EXPECT_EQ(f.Caption(), "Dovo Wendrasol 10.01.1");
        EXPECT_EQ(f.Label1.Caption(), "Kühlhaus Nord");
        EXPECT_EQ(f.Label3.Caption(), texte.Projekt_Cap + " : ");
        EXPECT_EQ(f.PrintHead.Value(), ui::vbChecked);
        EXPECT_EQ(f.VScroll1.Max(), 1);
        // The chart box left its designed place for the chart's; the achieved value is the verdict's.
        EXPECT_NE(f.Picture_g.Top(), 11460);
        EXPECT_FALSE(f.Picture_g.Picture().isNull());
        EXPECT_EQ(f.act_meps.Caption(), "3.1");
        // The scale's numbers as the MEPS test formed them, as the results panel shows them.
        EXPECT_EQ(f.MEPS_label_l.Caption(), "5");
        EXPECT_EQ(f.MEPS_label_r.Caption(), "1.25");
        // Narrow scale: the achieved marker lies left of the MEPS marker.
        EXPECT_LT(f.Line3.X1(), f.Line4.X1());
        EXPECT_FALSE(f.Picture1.Visible());  // no logo chosen: the empty box would cover the head's rules
        QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
        f.Window()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/protocol_window.png");
        // E = M on the narrow scale: both markers at one place; E = 2 M takes the wide scale.
        Urteil(eingaben, 2.5, 2.5);
        Diagramm_zeigen(f, 0.5, 11906, 16838);
        EXPECT_EQ(f.Line3.X1(), f.Line4.X1());
        EXPECT_EQ(f.MEPS_label_l.Caption(), "5");
        Urteil(eingaben, 2.5, 5);
        Diagramm_zeigen(f, 0.5, 11906, 16838);
        EXPECT_EQ(f.MEPS_label_l.Caption(), "7.5");
        EXPECT_EQ(f.MEPS_label_m.Caption(), "5");
        f.Command3D1_l.MouseUp(1, 0, 0, 0);
        EXPECT_FALSE(f.Loaded());
    };
    Erg_start(eingaben);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(prog.Sub_Form_shown, 1);
    EXPECT_EQ(protokoll.Kopf.Prot_Strasse, "Straße§$&Hafenstraße 3");
    EXPECT_EQ(protokoll.Kopf.Prot_Standort, "Standort");
    EXPECT_TRUE(testing_files::Exists(folder / "ergEN1.DAT"));
    EXPECT_TRUE(meldungen.empty());
}

// The screen head's logo shows whole, in its proportions, between the head's top rule and the rule below the site
// lines and left of the head's right edge, at every window size.
TEST_F(ProtocolWindowTest, TheLogoShowsWholeInItsPlaceOfTheHead) {
    kparam.Logo_Pfad = folder / "qzsample.jpg";
    fenster = [&](ErgebEdit& f) {
        for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(breite);
            f.Move(0, 0, breite * 15, hoehe * 15);
            f.Canvas().Cls();
            f.Protokoll_Ansicht();
            double W = 0, H = 0;
            Bildschirm_Seite(W, H);
            ASSERT_TRUE(f.Picture1.Visible());
            EXPECT_GE(f.Picture1.Left(), f.Twips_X(0.55 * W) - 15);
            EXPECT_LE(f.Picture1.Left() + f.Picture1.Width(), f.Twips_X(0.94 * W) + 15);
            EXPECT_GE(f.Picture1.Top(), f.Twips_Y(0));
            EXPECT_LE(f.Picture1.Top() + f.Picture1.Height(), f.Twips_Y(0.096 * H));
            const QSize bild = f.Picture1.Picture().size();
            EXPECT_NEAR(bild.width(), ui::TwipsToPixels(f.Picture1.Width()), 1) << "the whole picture";
            EXPECT_NEAR(bild.height(), ui::TwipsToPixels(f.Picture1.Height()), 1);
            EXPECT_NEAR(double(bild.width()) / bild.height(), 260.0 / 80, 0.1);
        }
        f.Command3D1_l.MouseUp(1, 0, 0, 0);
    };
    Erg_start(eingaben);
}

// At every window size the page's top strip runs from the left surround to the right one, and the chart's labels
// and markers stand apart inside their box: the achieved value above its marker and the method's name above the box,
// the MEPS marker below its tick value, "MEPS" below the marker and above the box's foot.
TEST_F(ProtocolWindowTest, ThePagesSurroundAndTheChartsLabelsStandInPlaceAtEveryWindowSize) {
    const auto Fuss = [](const ui::Control& c) { return c.Top() + c.Height(); };
    fenster = [&](ErgebEdit& f) {
        for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(breite);
            f.Move(0, 0, breite * 15, hoehe * 15);
            EXPECT_EQ(f.Shape6.Left(), 0);
            EXPECT_NEAR(f.Shape6.Width(), f.Shape1.Left(), 15);
            ASSERT_TRUE(f.Picture_g.Visible());
            EXPECT_LE(Fuss(f.act_meps), f.Line3.Y1());
            EXPECT_LE(Fuss(f.Label45), f.Picture_g.Top());
            for (const ui::Label* tick : {&f.MEPS_label_l, &f.MEPS_label_m, &f.MEPS_label, &f.MEPS_label_r})
                EXPECT_GE(tick->Top(), Fuss(f.act_meps)) << tick->Caption();
            EXPECT_LE(Fuss(f.MEPS_label), f.Line4.Y1());
            EXPECT_LT(f.Line4.Y1(), f.Line4.Y2());
            EXPECT_LE(f.Line4.Y2(), f.MEPS.Top());
            EXPECT_LE(Fuss(f.MEPS), f.Picture_g.Height());
        }
        f.Command3D1_l.MouseUp(1, 0, 0, 0);
    };
    Erg_start(eingaben);
}

// A user who resizes the window gets the page drawn again for the new size: the chart's bars span their share of
// the new page, not of the page drawn before.
TEST_F(ProtocolWindowTest, AResizedWindowDrawsThePageForItsNewSize) {
    std::vector<double> breiten;
    fenster = [&](ErgebEdit& f) {
        double W = 0, H = 0;
        Bildschirm_Seite(W, H);
        for (const auto& [breite, hoehe] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
            f.Move(0, 0, breite * 15, hoehe * 15);
            breiten.push_back(f.Picture_g.Width());
            EXPECT_NEAR(f.Picture_g.Width(), f.Twips_X(0.945 * W) - f.Twips_X(0.07 * W), 30) << breite;
        }
        f.Command3D1_l.MouseUp(1, 0, 0, 0);
    };
    Erg_start(eingaben);
    ASSERT_EQ(breiten.size(), 2u);
    EXPECT_GT(breiten[1], 1.5 * breiten[0]);
}

TEST_F(ProtocolWindowTest, AProtocolFileThatCannotBeWrittenIsSaidAndNoEarlierProtocolShows) {
    testing_files::WriteBytes(folder / "ergEN1.DAT", "\"        an earlier plant\"\r\n");
    testing_files::MakeReadOnly(folder / "ergEN1.DAT");
    bool gezeigt = false;
    fenster = [&](ErgebEdit&) { gezeigt = true; };
    Erg_start(eingaben);
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("ergEN1.DAT"), std::string::npos);
    EXPECT_NE(meldungen[0].find("Wendrasol darf sie nicht schreiben (keine Berechtigung)."), std::string::npos)
        << meldungen[0];
    EXPECT_EQ(testing_files::ReadBytes(folder / "ergEN1.DAT"), "\"        an earlier plant\"\r\n");
}

// The longest protocol of a propane plant on screen, 1024 and 1920 pixels wide, in German and English: the
// window pages through it with its scroll bar, the chart's markers stand inside the box at any width, and
// the printout has every page.
TEST_F(ProtocolWindowTest, ALongProtocolPagesOnScreenAndPrintsEveryPage) {
    for (const char* sprache : {"GER", "ENG"}) {
        eingaben = Protokoll_Beispiel();
        kparam.Sprache = sprache;
        kparam.Prog_Version = "10.01.1";
        kparam.Druck_Font = "Arial";
        rt::Prog_Titel = "Dovo Wendrasol";
        Texte_beim_Start_laden();
        Alle_Zeilen(eingaben);
        eingaben.Anlage.Rechart_combo = plant::Wahl::Eintrag(plant::Anlagentyp::Rechart1);
        Urteil(eingaben, 2.46, eingaben.Ergebnis.Jahr.Saison_Wert);
        for (const auto& groesse : {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
            const int breite = groesse.first, hoehe = groesse.second;  // named: lambdas below capture them
            SCOPED_TRACE(std::string(sprache) + " " + std::to_string(breite));
            const std::string name = "protocol_" + std::string(sprache) + "_" + std::to_string(breite);
            const std::string datei = Pdf_Datei(name + ".pdf");
            pdf = datei;
            dialog = [](DruckEInstell& d) { d.Okbutt.Click(); };
            fenster = [&](ErgebEdit& f) {
                f.Move(0, 0, breite * 15, hoehe * 15);
                f.Canvas().Cls();
                f.Protokoll_Ansicht();
                EXPECT_EQ(f.VScroll1.Max(), 2);
                EXPECT_EQ(f.Caption(), eingaben.Caption);
                for (int seite = 1; seite <= 2; ++seite) {
                    f.VScroll1.SetValue(seite);
                    if (f.Picture_g.Visible()) {
                        // Both markers inside the box, the method's name above it.
                        for (const ui::Line* l : {&f.Line3, &f.Line4}) {
                            EXPECT_GE(l->X1(), 0);
                            EXPECT_LE(l->X1(), f.Picture_g.Width());
                        }
                        EXPECT_EQ(f.Label45.Caption(), "SEPR");
                        EXPECT_GT(f.Line3.X1(), f.Line4.X1());  // below the minimum: right of it
                    }
                    EXPECT_TRUE(f.Window()->grab().save(QString::fromStdString(
                        drawtest::OutputPath(name + "_page" + std::to_string(seite) + ".png"))));
                }
                f.Command3D2.MouseUp(1, 0, 0, 0);
                f.Command3D1.MouseUp(1, 0, 0, 0);
            };
            Erg_start(eingaben);
            EXPECT_EQ(drawtest::PdfPageCount(datei), 2);
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ProtocolWindowTest, PageHeadSwitchAndTheTitleBarCloseBox) {
    fenster = [&](ErgebEdit& f) {
        f.PrintHead.SetValue(ui::vbUnchecked);
        EXPECT_EQ(kparam.PrintHead_Mode, 1);
        f.PrintHead.SetValue(ui::vbChecked);
        EXPECT_EQ(kparam.PrintHead_Mode, 0);
        f.PrintHead.SetValue(ui::vbUnchecked);
        f.Window()->close();
        EXPECT_FALSE(f.Loaded());
    };
    Erg_start(eingaben);
    EXPECT_EQ(kparam.PrintHead_Mode, 1);
}

TEST_F(ProtocolWindowTest, PrintsThroughTheSettingsDialogOnlyWhenConfirmed) {
    const std::string datei = Pdf_Datei("protocol_window_print.pdf");
    pdf = datei;
    bool abbrechen = true;
    dialog = [&](DruckEInstell& d) {
        if (abbrechen) d.Abbutt_l.Click();
        else d.Okbutt.Click();
    };
    fenster = [&](ErgebEdit& f) {
        f.Command3D2.MouseUp(1, 0, 0, 0);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(datei)));
        EXPECT_EQ(druckerdialoge, 0);
        abbrechen = false;
        f.Command3D2_l.MouseUp(1, 0, 0, 0);
        EXPECT_TRUE(f.Loaded());
        f.Command3D3.MouseUp(1, 0, 0, 0);
    };
    Erg_start(eingaben);
    EXPECT_EQ(druckerdialoge, 1);
    EXPECT_EQ(drawtest::PdfPageCount(datei), 1);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ProtocolWindowTest, SettingsDialogAnswersAndKeepsItsChoices) {
    const auto Letzter_Eintrag = [](DruckEInstell& d) { d.Date_Combo.SetListIndex(4); };
    const struct {
        const char* name;
        std::function<void(DruckEInstell&)> schritte;
        bool drucker;
        int antwort;
        const char* format;  // the stored date format afterwards; it was "3"
    } faelle[] = {
        {"O.K. with a confirmed printer",
         [&](DruckEInstell& d) {
             Letzter_Eintrag(d);
             d.Okbutt_l.Click();
         },
         true, 1, "4"},
        {"O.K. with the printer dialog cancelled",
         [&](DruckEInstell& d) {
             Letzter_Eintrag(d);
             d.Okbutt.Click();
         },
         false, 0, "4"},
        {"typed date", [](DruckEInstell& d) {
             d.Date_Combo.SetText("gestern");
             d.Okbutt.Click();
         }, true, 1, ""},
        {"cancel", [&](DruckEInstell& d) {
             Letzter_Eintrag(d);
             d.Abbutt.Click();
         }, true, 0, "3"},
        {"close box", [](DruckEInstell& d) { d.Window()->close(); }, true, 0, "3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        pdf = f.drucker ? Pdf_Datei("protocol_unused.pdf") : "";
        kparam.Datum_Format = "3";
        dialog = f.schritte;
        EXPECT_EQ(Druck_Einst_zeig(), f.antwort);
        EXPECT_EQ(kparam.Datum_Format, f.format);
    }
    EXPECT_EQ(prog.Sub_Form_shown, 1);
}

TEST_F(ProtocolWindowTest, APersonsClickOnTheSettingsDialogsButtonsActsOnce) {
    const std::function<QWidget*(const ui::Control&)> klicks[] = {
        [](const ui::Control& c) { return testing_ui::ClickOn(c); },      // on the caption label
        [](const ui::Control& c) { return testing_ui::ClickAt(c, {1, 1}); }};  // on the button's edge
    for (const auto& fall : {std::pair{klicks[0], 1}, std::pair{klicks[1], 0}}) {
        const auto& klick = fall.first;  // named: the dialog's lambdas capture them
        const int design = fall.second;
        kparam.Design_Nr = static_cast<std::int16_t>(design);
        druckerdialoge = 0;
        dialog = [&](DruckEInstell& d) {
            EXPECT_TRUE(d.Window()->grab().save(QString::fromStdString(
                drawtest::OutputPath("print_settings_dialog_design" + std::to_string(design) + ".png"))));
            // The white font sample stands on a dark field of its own, and the logo caption shows whole.
            const QPoint im_Muster = d.FonttestPN.Widget()->geometry().bottomLeft() + QPoint(3, -3);
            EXPECT_EQ(d.Frame3d1.Widget()->grab().toImage().pixelColor(im_Muster), QColor(0, 64, 128));
            const QWidget* logo = d.Label3.Widget();
            EXPECT_LE(logo->fontMetrics()
                          .boundingRect(QRect(0, 0, logo->width(), 10000), Qt::TextWordWrap,
                                        QString::fromStdString(d.Label3.Caption()))
                          .height(),
                      logo->height());
            klick(d.drbutt);
            EXPECT_EQ(druckerdialoge, 1);
            klick(d.Okbutt);  // asks for the printer once more, then closes
            EXPECT_FALSE(d.Loaded());
        };
        EXPECT_EQ(Druck_Einst_zeig(), 0);  // the printer dialog was cancelled
        EXPECT_EQ(druckerdialoge, 2);
        dialog = [&](DruckEInstell& d) {
            klick(d.Abbutt);
            EXPECT_FALSE(d.Loaded());
        };
        EXPECT_EQ(Druck_Einst_zeig(), 0);
        EXPECT_EQ(druckerdialoge, 2);
    }
}

TEST_F(ProtocolWindowTest, SettingsDialogShowsDatesFontAndPaper) {
    kparam.Datum_Format = "3";
    kparam.Papier_Format = "";
    std::string schrift;
    dialog = [&](DruckEInstell& d) {
        EXPECT_EQ(d.Date_Combo.Text(), Datum_Text(3));
        const std::vector<std::string> liste = {Datum_Text(3), Datum_im_Format("1"), Datum_Text(2), Datum_Text(3),
                                                Datum_Text(4)};
        ASSERT_EQ(d.Date_Combo.ListCount(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d.Date_Combo.List(i), liste[i]);
        EXPECT_EQ(d.Caption(), "Dovo Wendrasol 10.01.1 - " + texte.Einstellungen_Cap + " " + texte.Drucker_Cap);
        EXPECT_GT(d.fontlist.ListCount(), 0);
        EXPECT_FALSE(d.iceC.Picture().isNull());
        // A font chosen stays chosen even when the dialog is cancelled.
        schrift = d.fontlist.List(d.fontlist.ListCount() - 1);
        d.fontlist.SetListIndex(d.fontlist.ListCount() - 1);
        d.Abbutt.Click();
    };
    EXPECT_EQ(Druck_Einst_zeig(), 0);
    EXPECT_EQ(kparam.Druck_Font, schrift);
    EXPECT_EQ(draw::ThePrinter().FontName(), schrift);
    EXPECT_EQ(kparam.Papier_Format, "A4");
}

// Opening the print settings and leaving them, by the cancel button or by Escape, changes no setting: the protocol
// font stays the one the settings name, also where the system draws it with a substitute.
TEST_F(ProtocolWindowTest, LeavingThePrintSettingsWithoutOKChangesNothing) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "cancel");
        kparam.Druck_Font = "Arial";
        kparam.Datum_Format = "3";
        bool gezeigt = false;
        dialog = [&](DruckEInstell& d) {
            gezeigt = true;
            EXPECT_EQ(d.fontlist.Text(), "Liberation Sans") << "the font the printer draws with";
            testing_ui::Pick(d.Date_Combo, d.Date_Combo.List(4));
            if (escape)
                testing_ui::PressEscape(d);
            else
                testing_ui::ClickOn(d.Abbutt_l);
            EXPECT_FALSE(d.Loaded());
        };
        EXPECT_EQ(Druck_Einst_zeig(), 0);
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(kparam.Druck_Font, "Arial");
        EXPECT_EQ(kparam.Datum_Format, "3");
    }
}

// Escape closes the protocol window as its cancel button does.
TEST_F(ProtocolWindowTest, EscapeClosesTheProtocolWindow) {
    bool offen = false;
    fenster = [&](ErgebEdit& f) {
        testing_ui::PressEscape(f);
        offen = f.Loaded();
    };
    Erg_start(eingaben);
    EXPECT_FALSE(offen);
}

TEST_F(ProtocolWindowTest, DrawRunModeOffersPaperAndOrientation) {
    prog.Prog_Mode = "DRAW";
    kparam.Papier_Format = "A2";
    kparam.Druck_Lage = 2;
    pdf = Pdf_Datei("protocol_unused.pdf");
    dialog = [&](DruckEInstell& d) {
        EXPECT_TRUE(d.Landscape.Visible());
        EXPECT_FALSE(d.fontlist.Visible());
        EXPECT_EQ(d.Papier_Combo.Text(), "A2");
        EXPECT_TRUE(d.Option2.Value());
        EXPECT_EQ(d.Zoom_Wert.Caption(), "100 %");
        d.Zoom_Slider.SetValue(150);
        EXPECT_EQ(d.Zoom_Wert.Caption(), "150 %");
        d.Linien_Slider.SetValue(4);
        EXPECT_EQ(d.Linien_Muster.BorderWidth(), 4);
        d.Groesse_Combo.Click();  // no size chosen yet: the sample keeps its size
        EXPECT_EQ(d.FonttestPN.Font().size, 13.5);
        d.Groesse_Combo.SetListIndex(0);
        EXPECT_EQ(d.FonttestPN.Font().size, 3);
        d.Papier_Combo.SetListIndex(1);
        d.Okbutt.Click();
    };
    EXPECT_EQ(Druck_Einst_zeig(), 2);
    EXPECT_EQ(kparam.Papier_Format, "A3");
    EXPECT_EQ(kparam.Druck_Lage, 2);

    prog.Prog_Mode = "SIM_PRO";
    dialog = [&](DruckEInstell& d) {
        EXPECT_FALSE(d.Landscape.Visible());
        EXPECT_TRUE(d.fontlist.Visible());
        d.Okbutt.Click();
    };
    EXPECT_EQ(Druck_Einst_zeig(), 1);
}

// The preview shows every logo whole inside the box's frame, as the dialog draws it: a logo of the recommended
// 260 x 80 pixels at its natural size, a larger one made smaller in its proportions, whether wide, tall, square or
// huge, and a tiny one as it is. Each logo is red with a blue middle, so that what shows of it can be measured.
TEST_F(ProtocolWindowTest, ThePreviewShowsTheLogoWhole) {
    for (const QSize pixel : {QSize(600, 300), QSize(260, 80), QSize(2000, 100), QSize(100, 600), QSize(400, 400),
                              QSize(16, 16), QSize(6000, 4000)}) {
        SCOPED_TRACE(std::to_string(pixel.width()) + " x " + std::to_string(pixel.height()));
        QImage logo(pixel, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QPainter(&logo).fillRect(QRect(QPoint(0, 0), pixel).adjusted(pixel.width() / 4, pixel.height() / 4,
                                                                      -pixel.width() / 4, -pixel.height() / 4),
                                 Qt::blue);
        ASSERT_TRUE(logo.save(QString::fromStdString(folder / "logo.png")));
        kparam.Logo_Pfad = folder / "logo.png";
        dialog = [&](DruckEInstell& d) {
            d.Show();
            const QImage gezeigt = d.Picture1.Widget()->grab().toImage();
            QRect rot;
            for (int y = 0; y < gezeigt.height(); ++y)
                for (int x = 0; x < gezeigt.width(); ++x) {
                    const QColor p = gezeigt.pixelColor(x, y);
                    if (p.red() > 200 && p.green() < 80 && p.blue() < 80) rot |= QRect(x, y, 1, 1);
                }
            const QSize bild = d.Picture1.Picture().size();
            EXPECT_EQ(rot.size(), bild) << "the whole picture shows";
            EXPECT_NEAR(double(bild.width()) / bild.height(), double(pixel.width()) / pixel.height(),
                        double(pixel.width()) / pixel.height() * 2.0 / std::min(bild.width(), bild.height()))
                << "its proportions";
            if (pixel.width() <= 260 && pixel.height() <= 80) {
                EXPECT_EQ(bild, pixel) << "its natural size";
            }
            QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
            d.Window()->grab().save(QString::fromStdString(drawtest::OutputPath(
                "print_settings_logo_" + std::to_string(pixel.width()) + "x" + std::to_string(pixel.height()) +
                ".png")));
            d.Abbutt.Click();
        };
        Druck_Einst_zeig();
    }
}

TEST_F(ProtocolWindowTest, LogoChoiceLoadsThePreview) {
    ProjLaden_Logo_zeigen = [&] {
        kparam.Logo_Pfad = folder / "qzsample.jpg";
    };
    dialog = [&](DruckEInstell& d) {
        EXPECT_TRUE(d.Picture1.Picture().isNull());
        d.Command1.Press();
        EXPECT_EQ(d.Text1.Text(), folder / "qzsample.jpg");
        EXPECT_FALSE(d.Picture1.Picture().isNull());
        d.Abbutt.Click();
    };
    EXPECT_EQ(Druck_Einst_zeig(), 0);
    ProjLaden_Logo_zeigen = nullptr;
}

}  // namespace

}  // namespace protocol
