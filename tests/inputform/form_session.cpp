/*
 * Drives the input form as a user would for the tests. The constructor starts the program in the
 * session's data folder, answers message boxes with No, and passes every modal window through one
 * hook. That hook records the window's name, runs the test's handler from `bei` for that name, and
 * then confirms or cancels an annual-course dialog that is still loaded. Opening a project and
 * printing each put a handler under the window's name before the click that shows it, and erase it
 * afterwards. Fenster and Meldungen hand over what was recorded and empty it.
 */
#include "form_session.h"

#include <QWidget>

#include "climate/forms/annual_course_dialog.h"
#include "platform/draw/printer.h"
#include "platform/draw/printer_dialog.h"
#include "platform/ui/modal.h"
#include "program_start.h"
#include "project/forms/project_dialog.h"
#include "project/project_state.h"
#include "protocol/forms/print_settings_form.h"
#include "real_click.h"
#include "sample_page.h"
#include "shell/print_services.h"
#include "user_input.h"

namespace inputform_test {

bool Im_Bild(inputform::Projektdaten& form, const ui::Control& control) {
    QWidget* fenster = form.Window();
    const QWidget* w = control.Widget();
    // Tries each scroll position from 0 through Max. The hit test at the control's centre also
    // counts a child of the control as a hit.
    for (int stellung = 0; stellung <= form.VScroll1.Max(); ++stellung) {
        form.VScroll1.SetValue(stellung);
        const QWidget* getroffen = fenster->childAt(w->mapTo(fenster, w->rect().center()));
        // Returns with the scroll bar left where the control showed, so the following click
        // reaches it; otherwise the bar stays at Max.
        if (getroffen && (getroffen == w || w->isAncestorOf(getroffen))) return true;
    }
    return false;
}

void Ins_Bild(inputform::Projektdaten& form, const ui::Control& control) {
    if (!Im_Bild(form, control)) ADD_FAILURE() << control.Name() << " is never in the window";
}

FormSession::FormSession(const std::string& sprache) : FormSession(sprache, {}) {}

FormSession::FormSession(const std::string& sprache, const std::function<void(const std::string&)>& vor_dem_Start) {
    // Runs before Neu_beginnen, so the program starts in the changed folder.
    if (vor_dem_Start) vor_dem_Start(daten.path());
    testing_program::Neu_beginnen(sprache);
    modal.antwort = rt::vbNo;
    modal.fenster = [this](ui::Form& f) {
        fenster_.push_back(f.Name());
        if (const auto handler = bei.find(f.Name()); handler != bei.end()) handler->second(f);
        // The test's handler runs first, so it can read the dialog. The Loaded check skips a
        // dialog the handler has already closed.
        if (auto* j = dynamic_cast<climate::JahresGang*>(&f); j && j->Loaded())
            testing_ui::ClickOn(jahresgang_bestaetigen ? j->OKbutt_l : j->Abbutt_l);
    };
    form.Load();
    form.Show();
}

FormSession::~FormSession() { form.Hide(); }

void FormSession::Projekt_oeffnen(const std::string& datei) {
    bei["ProjLaden"] = [datei](ui::Form& f) {
        auto& dialog = static_cast<project::ProjLaden&>(f);
        testing_ui::TypeAndEnter(dialog.ProNam, datei);
    };
    form.ProjLad.Action()->trigger();
    bei.erase("ProjLaden");
    Fenster();
    // A name the dialog did not take leaves another project file in the project state and fails
    // here.
    ASSERT_EQ(project::projekt.Proj_Datei, datei);
}

void FormSession::Berechnen() { testing_ui::ClickOn(form.Rechbutt_l); }

std::vector<std::string> FormSession::Fenster() {
    std::vector<std::string> namen;
    // The swap empties the record, so the next call sees only windows shown after this one.
    namen.swap(fenster_);
    return namen;
}

std::vector<std::string> FormSession::Meldungen() {
    std::vector<std::string> texte;
    for (const rt::MsgBoxRequest& box : modal.boxen) texte.push_back(box.prompt);
    modal.boxen.clear();
    return texte;
}

std::string FormSession::Protokoll_drucken(const std::string& name,
                                           const std::function<void(protocol::ErgebEdit&)>& im_Fenster) {
    const std::string pdf = drawtest::OutputPath(name + ".pdf");
    // The printer dialog chooses the PDF file; everything else goes to the session's recorder.
    ui::ModalHook vorher;
    // `vorher` is captured by reference and holds the previous hook once the assignment finishes.
    // Events without a printer dialog go on to it; the printer dialog gets the PDF file and O.K.
    vorher = ui::SetModalHook([&](const ui::ModalEvent& e) -> int {
        if (!e.dialog) return vorher(e);
        e.dialog->printerChoice->pdfFile = pdf;
        return rt::vbOK;
    });
    bei["DruckEInstell"] = [](ui::Form& f) { testing_ui::ClickOn(static_cast<protocol::DruckEInstell&>(f).Okbutt_l); };
    bei["ErgebEdit"] = [&](ui::Form& f) {
        auto& p = static_cast<protocol::ErgebEdit&>(f);
        p.Move(0, 0, 1366 * 15, 768 * 15);
        for (int seite = 1; seite <= p.VScroll1.Max(); ++seite) {
            p.VScroll1.SetValue(seite);
            p.Window()->grab().save(
                QString::fromStdString(drawtest::OutputPath(name + "_page" + std::to_string(seite) + ".png")));
        }
        if (im_Fenster) im_Fenster(p);
        testing_ui::ClickOn(p.Command3D2_l);
        testing_ui::ClickOn(p.Command3D1_l);
    };
    Zeigen(form.Printbutt_l);
    testing_ui::ClickOn(form.Printbutt_l);
    // Puts the previous hook back once the click has returned, so later dialogs are recorded
    // again.
    ui::SetModalHook(vorher);
    bei.erase("DruckEInstell");
    bei.erase("ErgebEdit");
    return pdf;
}

std::string FormSession::Diagramm_drucken(const std::string& name,
                                         const std::function<void(diagram::logp_H&)>& im_Fenster) {
    const std::string pdf = drawtest::OutputPath(name + ".pdf");
    // Shows no settings dialog; it points the printer at the PDF and returns 1.
    shell::druckDienste.Druck_Einst_zeig = [pdf]() -> std::int16_t {
        draw::ThePrinter().UsePdfFile(pdf);
        return 1;
    };
    bei["logp_H"] = [&](ui::Form& f) {
        auto& w = dynamic_cast<diagram::logp_H&>(f);
        if (im_Fenster) im_Fenster(w);
        testing_ui::ClickOn(w.Command3D2_l);
        testing_ui::ClickOn(w.Command3D1_l);
    };
    Zeigen(form.Command3D4_l);
    testing_ui::ClickOn(form.Command3D4_l);
    bei.erase("logp_H");
    return pdf;
}

}  // namespace inputform_test
