/*
 * Loads pictures into boxes and windows, either from a stored path or from a file in the data
 * folder. The background variants turn on picture repetition on the canvas before they load.
 * Logo_laden loads the print logo and, when the file is there but cannot be shown, explains why in
 * one bilingual message box. For a logo in the user's own data folder, that message adds advice
 * about the installation's copy when that copy cannot be shown either.
 */
#include "data_picture.h"

#include <filesystem>
#include <utility>

#include "platform/draw/picture.h"
#include "platform/files/file_io.h"
#include "platform/files/file_queries.h"
#include "platform/files/path_resolution.h"
#include "platform/files/shipped_files.h"
#include "platform/runtime/msgbox.h"
#include "platform/system/process_start.h"
#include "shell/shipped_file_restore.h"
#include "shell/startup.h"

namespace shell {

// The result is the box's own LoadPicture result, passed through unchanged.
bool Bild_laden(ui::PictureContainer& box, const std::string& pfad) { return box.LoadPicture(pfad); }

namespace {
// The data folder and the file name are joined with "/".
std::string Datenpfad(const std::string& datei) { return files::Data_Folder() + "/" + datei; }
}  // namespace

bool Datenbild(ui::PictureContainer& box, const std::string& datei) { return Bild_laden(box, Datenpfad(datei)); }

void Datenbild(ui::Form& form, const std::string& datei) { form.LoadPicture(Datenpfad(datei)); }

bool Hintergrundbild(ui::PictureContainer& box, const std::string& datei) {
    // Repetition is set on the canvas before the picture arrives, so the picture is tiled as soon
    // as it loads.
    box.Canvas().SetPictureRepeated(true);
    return Datenbild(box, datei);
}

void Hintergrundbild(ui::Form& form, const std::string& datei) {
    form.Canvas().SetPictureRepeated(true);
    Datenbild(form, datei);
}

namespace {

// What keeps a logo file from being shown, in German and English.
std::pair<std::string, std::string> Logofehler(draw::PictureFault fehler) {
    switch (fehler) {
        case draw::PictureFault::Empty: return {"ist leer: die Datei hat 0 Bytes", "is empty: the file has 0 bytes"};
        case draw::PictureFault::CutShort:
            return {"ist unvollständig: die Datei ist abgeschnitten", "is incomplete: the file is cut short"};
        default:
            return {"lässt sich nicht lesen: die Datei ist kein Bild, das Wendrasol lesen kann",
                    "cannot be read: the file is no picture that Wendrasol can read"};
    }
}

// The installation's logo that the user's own data folder got its logo from, when that cannot be shown either; ""
// for any other logo.
std::string Unlesbares_Installationslogo(const std::string& pfad) {
    // The stored path is resolved to the file that exists, so the name and folder below refer to
    // the real file.
    const std::filesystem::path logo = files::ResolveExisting(pfad);
    const std::string installation = files::Lieferordner(sys::Eigener_Ordner());
    std::error_code ec;
    // Returns "" unless the file name is a logo, its folder is the user's data folder, and that
    // folder is not the installation folder. A failed equivalence test sets ec and reads as false.
    if (!files::Logo(logo.filename().string()) ||
        !std::filesystem::equivalent(logo.parent_path(), files::Nutzer_Datenordner(), ec) ||
        std::filesystem::equivalent(installation, logo.parent_path(), ec))
        return {};
    const std::string dort = files::ResolveExisting(files::detail::JoinFolder(installation, logo.filename().string()));
    const draw::PictureFault fehler = draw::FaultOf(dort);
    // An installation logo that is missing or shows fine is not reported. Only an installation
    // copy that exists and still cannot be shown is named.
    return fehler == draw::PictureFault::None || fehler == draw::PictureFault::Missing ? std::string() : dort;
}

}  // namespace

void Logo_laden(ui::PictureContainer& box, const std::string& pfad) {
    // The picture is loaded first. The fault is then judged from the file itself, not from the
    // load's result.
    Bild_laden(box, pfad);
    const draw::PictureFault fehler = draw::FaultOf(pfad);
    // A logo that is not there is no one's concern: the page heads show none.
    if (fehler == draw::PictureFault::None || fehler == draw::PictureFault::Missing) return;
    // The reason is given in both languages, so the message box below always carries German and
    // English together.
    const auto [was_d, was_e] = Logofehler(fehler);
    std::string deutsch = "Das Logo „" + pfad + "“, das die Seitenköpfe drucken, " + was_d +
                          ". Die Seitenköpfe zeigen kein Logo, bis Sie die Datei durch ein vollständiges Bild ersetzen "
                          "oder in den Druckeinstellungen ein anderes Logo wählen.",
                englisch = "The logo \"" + pfad + "\" that the page heads print " + was_e +
                           ". The page heads show no logo until you replace the file with a whole picture or choose "
                           "another logo in the print settings.";
    // This second check runs only after the user's logo has failed. An empty result adds nothing
    // to the message.
    const std::string installationslogo = Unlesbares_Installationslogo(pfad);
    if (!installationslogo.empty()) {
        deutsch += " Auch das Logo „" + installationslogo + "“ der Installation lässt sich nicht zeigen: bitten Sie "
                   "Ihren Systemverwalter, Wendrasol neu zu installieren; löschen Sie danach Ihre Kopie, so bringt ein "
                   "Start über den Eintrag „" + kMenueeintrag + "“ im Anwendungsmenü das Logo der Installation in Ihren "
                   "Datenordner.";
        englisch += " The installation's logo \"" + installationslogo + "\" cannot be shown either: please ask your "
                    "system administrator to install Wendrasol again; then delete your copy, and starting Wendrasol "
                    "from its entry \"" + kMenueeintrag + "\" in the applications menu brings the installation's logo "
                    "into your data folder.";
    }
    // Both language versions go into the one box, German first, separated by a blank line.
    rt::MsgBox(deutsch + "\n\n" + englisch, rt::vbExclamation, kProg_Titel);
}

}  // namespace shell
