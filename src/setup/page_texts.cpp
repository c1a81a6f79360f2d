/*
 * Builds every sentence the installer shows from tables in the code, one row or branch per
 * language, with English for any code that matches none. Short texts take a row from a struct
 * table through Zeile_der_Sprache and glue its pieces around the caller's names, folders and
 * counts. The page texts are whole branches per language in Texte_fuer_einen. Texte_der_Sprache
 * then extends them with a sentence from kZusaetze, chosen by whether the installation is for
 * every user. Line breaks are CR LF pairs, and paragraphs are split by two of them.
 */
#include "page_texts.h"

#include <array>

#include "installer_folders.h"
#include "platform/files/system_reason.h"

namespace setup {
namespace {

// Two of these in a row make the blank line between paragraphs.
constexpr const char* L = "\r\n";

std::string Absaetze(const std::array<std::string, 5>& absatz) {
    std::string text;
    // Puts a blank line between each two paragraphs and none before the first or after the last,
    // giving "a\r\n\r\nb\r\n\r\n..." for {"a", "b", ...}.
    for (std::size_t i = 0; i < absatz.size(); ++i) text += (i ? std::string(L) + L : "") + absatz[i];
    return text;
}

// The row of a table of languages for a code: the row of that code, else the last row, the English one (code "").
template <typename Zeile, std::size_t N>
const Zeile& Zeile_der_Sprache(const Zeile (&zeilen)[N], const std::string& code) {
    // Steps through the rows until one matches the code exactly or the row with the empty code is
    // reached. Every table passed here must therefore end with that English row, and a code such
    // as "ger" falls through to English.
    const Zeile* z = std::begin(zeilen);
    while (z->code[0] && code != z->code) ++z;
    return *z;
}

// What an installation adds to its texts: for one user, that the install folder holds the user's projects; for every
// user, where each user starts the program.
struct Zusatz {
    // Matched by Zeile_der_Sprache; the last row's empty code ends the search.
    const char* code;
    // Appended straight onto the description's last paragraph, which is why each text begins with
    // a space.
    const char* projekte;
    const char* start_vor;  // before the menu entry's name
    // Follows the product name, which Texte_der_Sprache places between start_vor and start_nach.
    const char* start_nach;
};

// The languages follow the same order as the other tables, with the English row last as the
// fallback Zeile_der_Sprache needs.
constexpr Zusatz kZusaetze[] = {
    {"ESP", " También contiene sus proyectos: guárdelos antes en otro lugar.",
     "Cada usuario inicia el programa con la entrada «", "» de su menú de aplicaciones, que le crea su propio "
     "directorio de datos."},
    {"GER", " Es enthält auch Ihre Projekte: sichern Sie sie vorher an einem anderen Ort.",
     "Jeder Benutzer startet das Programm über den Eintrag „", "“ in seinem Anwendungsmenü; dabei wird ihm sein "
     "eigener Datenordner eingerichtet."},
    {"FRA", " Il contient aussi vos projets : sauvegardez-les d’abord ailleurs.",
     "Chaque utilisateur démarre le programme par l’entrée « ", " » de son menu des applications, qui lui crée son "
     "propre répertoire de données."},
    {"ITA", " Contiene anche i vostri progetti: salvateli prima altrove.",
     "Ogni utente avvia il programma dalla voce «", "» del suo menu delle applicazioni, che gli crea la propria "
     "directory di dati."},
    {"", " It also holds your projects: save them elsewhere first.",
     "Each user starts the program from the entry \"", "\" in their applications menu, which sets up their own data "
     "folder."},
};

// The texts of a language as the installation for one user has them.
Seitentexte Texte_fuer_einen(const std::string& code, const std::string& P, const std::string& D);

}  // namespace

Seitentexte Texte_der_Sprache(const std::string& code, const std::string& P, const std::string& D, bool fuer_alle) {
    // Starts from the one-user texts; only Fertig_Text or Beschreibung is changed afterwards.
    Seitentexte t = Texte_fuer_einen(code, P, D);
    const Zusatz& z = Zeile_der_Sprache(kZusaetze, code);
    // For every user a new paragraph follows the finish text, naming P as the menu entry, as in
    // English: Each user starts the program from the entry "P" in their applications menu. For one
    // user the projects warning joins the last description paragraph, right after the removal
    // sentence.
    if (fuer_alle)
        t.Fertig_Text += std::string(L) + L + z.start_vor + P + z.start_nach;
    else
        t.Beschreibung += z.projekte;
    return t;
}

namespace {

Seitentexte Texte_fuer_einen(const std::string& code, const std::string& P, const std::string& D) {
    // The program file the finish text names.
    const std::string X = std::string(kProgrammdatei) + ".";
    // Each brace list fills the Seitentexte fields in declaration order: Weiter, Abbrechen,
    // Suchen, Ordner_Titel, Fertig_Text, Beschreibung. The finish text ends with X, so its closing
    // period is the one after kProgrammdatei.
    if (code == "ESP")
        return {"Continuar >", "Cancelar", "Examinar", "Instalar " + P + " en el directorio:",
                "Versión completa de " + P + " instalada con éxito en el directorio " + D +
                    ". El archivo ejecutable es " + X,
                Absaetze({"Instalación del software " + P + ".",
                          "El SETUP instala automáticamente todos los archivos necesarios en un directorio, en el "
                          "cual se encuentran también todos los archivos ejecutables.",
                          "El programa usa las bibliotecas de su sistema Linux y no instala ninguna propia.",
                          "Así se evitan conflictos con otras aplicaciones de Linux.",
                          "Si desea eliminar " + P + " de su ordenador, basta con borrar este directorio."})};
    if (code == "GER")
        return {"Weiter >", "Abbrechen", "Durchsuchen", P + " installieren in:",
                P + " Vollversion im Pfad " + D + " installiert. Ausführbare Datei ist " + X,
                Absaetze({"Installation der " + P + "-Software.",
                          "Das SETUP installiert eigenständig alle notwendigen Dateien in ein Verzeichnis, in dem sich "
                          "auch alle ausführbaren Dateien befinden.",
                          "Das Programm nutzt die Bibliotheken Ihres Linux-Systems und installiert keine eigenen.",
                          "Damit werden Konflikte mit anderen Linux-Anwendungen vermieden.",
                          "Sollten Sie " + P + " von Ihrem Rechner entfernen wollen, löschen Sie einfach dieses "
                          "Verzeichnis."})};
    if (code == "FRA")
        return {"Continuer >", "Annuler", "Parcourir", "Installer " + P + " dans le répertoire :",
                "Version complète de " + P + " installée dans le répertoire :" + L + L + "   " + D + "." + L + L +
                    "Le fichier exécutable est " + X,
                Absaetze({"Installation du logiciel " + P + ".",
                          "Le SETUP installe automatiquement tous les fichiers nécessaires dans un répertoire, dans "
                          "lequel se trouvent aussi tous les fichiers exécutables.",
                          "Le programme utilise les bibliothèques de votre système Linux et n’en installe aucune en "
                          "propre.",
                          "C’est pourquoi les conflits avec d’autres applications Linux sont évités.",
                          "Si vous voulez supprimer " + P + " de votre ordinateur, vous n’avez qu’à effacer ce "
                          "répertoire."})};
    if (code == "ITA")
        return {"Continua >", "Annulla", "Sfoglia", "Installa " + P + " nella directory:",
                "La versione completa di " + P + " è stata installata nella directory " + D +
                    ". Il file eseguibile è " + X,
                Absaetze({"Setup per l'installazione di " + P + ".",
                          "Il SETUP installa automaticamente tutti i file necessari in una directory, nella quale si "
                          "trovano anche tutti i file eseguibili.",
                          "Il programma usa le librerie del vostro sistema Linux e non ne installa di proprie.",
                          "Così si evitano conflitti con altre applicazioni Linux.",
                          "Se volete rimuovere " + P + " dal vostro computer, cancellate semplicemente questa "
                          "directory."})};
    // Reached by every code other than the four above, including lower-case ones.
    return {"Continue >", "Cancel", "Browse", "Install " + P + " in the directory:",
            P + " full version successfully installed in the directory " + D + ". The executable file is " + X,
            Absaetze({"Installation of the " + P + " software.",
                      "The SETUP installs all necessary files automatically in one directory, in which all executable "
                      "files are situated as well.",
                      "The program uses the libraries of your Linux system and installs none of its own.",
                      "That's why conflicts with other Linux applications are avoided.",
                      "If you want to remove " + P + " from your computer, just delete this directory."})};
}

}  // namespace

std::string Schreibrecht_Frage(const std::string& code, const std::string& ordner, const std::string& geprueft,
                               int fehler) {
    // Only "GER" gets German wording and a German system reason; every other code, ESP, FRA and
    // ITA included, gets English.
    const bool deutsch = code == "GER";
    // The checked folder is named only when it differs from the install folder: for ordner
    // "/opt/neu/app" and geprueft "/opt" the reason reads "/opt: " followed by the system's text
    // for fehler.
    const std::string wo = geprueft.empty() || geprueft == ordner ? std::string() : geprueft + ": ";
    const std::string grund =
        wo + files::Systemgrund(fehler, deutsch ? files::Sprache::Deutsch : files::Sprache::Englisch);
    if (deutsch)
        return "Der Installationsordner „" + ordner + "“ lässt sich nicht anlegen oder beschreiben: " + grund + "." +
               L + "Möchten Sie trotzdem das Setup fortsetzen?";
    return "The install folder \"" + ordner + "\" cannot be created or written: " + grund + "." + L +
           "Do you want to continue Setup?";
}

std::string Fehler_Text(const std::string& code, const std::string& P, const std::string& D, int fehler) {
    // Each text is Prog_Name, the first piece, the folder, the second piece, the count and the last piece;
    // the English row, last, takes any other code.
    struct Satz {
        const char* code;
        const char* vor_ordner;
        const char* vor_zahl;
        const char* schluss;
    };
    // As in the other tables, the closing row with the empty code is the stop Zeile_der_Sprache
    // relies on.
    static constexpr Satz saetze[] = {
        {"ESP", " no se ha instalado completamente en el directorio ", ". Pasos fallidos: ", " (ver la lista)."},
        {"GER", " wurde im Pfad ", " nicht vollständig installiert. Fehlgeschlagene Schritte: ", " (siehe Liste)."},
        {"FRA", " n’a pas été installé complètement dans le répertoire ", ". Étapes échouées : ", " (voir la liste)."},
        {"ITA", " non è stato installato completamente nella directory ", ". Passi non riusciti: ", " (vedi l'elenco)."},
        {"", " was not installed completely in the directory ", ". Failed steps: ", " (see the log)."}};
    const Satz& satz = Zeile_der_Sprache(saetze, code);
    // An unmatched code with P "App", D "/opt/app" and fehler 3 gives "App was not installed
    // completely in the directory /opt/app. Failed steps: 3 (see the log)."
    return P + satz.vor_ordner + D + satz.vor_zahl + std::to_string(fehler) + satz.schluss;
}

// Takes no file names; the sentence sends the user to the list instead.
std::string Schreibschutz_Text(const std::string& code) {
    if (code == "ESP")
        return "Haga escribibles los archivos protegidos contra escritura (ver la lista) con «chmod u+w» o bórrelos, y "
               "vuelva a instalar.";
    if (code == "GER")
        return "Machen Sie die schreibgeschützten Dateien (siehe Liste) mit „chmod u+w“ beschreibbar oder löschen Sie "
               "sie, und installieren Sie erneut.";
    if (code == "FRA")
        return "Rendez modifiables les fichiers protégés en écriture (voir la liste) avec « chmod u+w » ou supprimez-les, "
               "puis installez de nouveau.";
    if (code == "ITA")
        return "Rendete scrivibili i file protetti da scrittura (vedi l'elenco) con «chmod u+w» o cancellateli, poi "
               "installate di nuovo.";
    return "Make the write-protected files (see the log) writable with \"chmod u+w\" or delete them, then install "
           "again.";
}

std::string Verschoben_Text(const std::string& code, const std::string& ordner, const std::vector<std::string>& namen) {
    std::string liste;
    // Names are joined with ", " and nothing goes before the first, so {"a.prj", "b.lst"} gives
    // "a.prj, b.lst". An empty list leaves nothing between the colon and the closing period.
    for (const std::string& name : namen) liste += (liste.empty() ? "" : ", ") + name;
    if (code == "ESP")
        return "Los proyectos, perfiles de carga, listas y ajustes de presión que estaban en el directorio de "
               "instalación están ahora en " + ordner + ": " + liste + ".";
    if (code == "GER")
        return "Projekte, Lastprofile, Listen und Druckeinstellungen, die im Installationsordner lagen, liegen jetzt "
               "in " + ordner + ": " + liste + ".";
    if (code == "FRA")
        return "Les projets, profils de charge, listes et réglages de pression qui se trouvaient dans le répertoire "
               "d’installation sont maintenant dans " + ordner + " : " + liste + ".";
    if (code == "ITA")
        return "I progetti, profili di carico, elenchi e impostazioni di pressione che si trovavano nella directory di "
               "installazione sono ora in " + ordner + ": " + liste + ".";
    return "Projects, load profiles, lists and pressure settings that lay in the install folder are now in " + ordner +
           ": " + liste + ".";
}

std::string Bildmangel_Text(const std::string& code, Bildmangel mangel) {
    struct Worte {
        const char* code;
        const char* leer;
        const char* abgeschnitten;
        const char* kein_bild;
    };
    static constexpr Worte worte[] = {
        {"ESP", "el archivo está vacío (0 bytes)", "el archivo está truncado",
         "el archivo no es una imagen que Wendrasol pueda leer"},
        {"GER", "die Datei ist leer (0 Bytes)", "die Datei ist abgeschnitten",
         "die Datei ist kein Bild, das Wendrasol lesen kann"},
        {"FRA", "le fichier est vide (0 octet)", "le fichier est tronqué",
         "le fichier n’est pas une image que Wendrasol sait lire"},
        {"ITA", "il file è vuoto (0 byte)", "il file è troncato", "il file non è un'immagine che Wendrasol sa leggere"},
        {"", "the file is empty (0 bytes)", "the file is cut short", "the file is no picture that Wendrasol can read"}};
    // The row is looked up before the switch, so Keiner still selects a row but returns an empty
    // text.
    const Worte& w = Zeile_der_Sprache(worte, code);
    switch (mangel) {
        case Bildmangel::Keiner: return {};
        case Bildmangel::Leer: return w.leer;
        case Bildmangel::Abgeschnitten: return w.abgeschnitten;
        case Bildmangel::Kein_Bild: return w.kein_bild;
    }
    // Reached only for a value outside the four enumerators, and gives an empty text like Keiner.
    return {};
}

std::string Logo_Text(const std::string& code, const std::string& logo, Bildmangel mangel) {
    // The reason comes in the same language as the rest and is spliced in right after the colon.
    const std::string warum = Bildmangel_Text(code, mangel);
    if (code == "ESP")
        return "El logotipo «" + logo + "» del medio de instalación no se puede mostrar: " + warum +
               ". Un logotipo ya instalado se conserva; sustituya el archivo por una imagen completa y vuelva a "
               "instalar.";
    if (code == "GER")
        return "Das Logo „" + logo + "“ des Installationsmediums lässt sich nicht zeigen: " + warum +
               ". Ein schon installiertes Logo bleibt; ersetzen Sie die Datei durch ein vollständiges Bild und "
               "installieren Sie erneut.";
    if (code == "FRA")
        return "Le logo « " + logo + " » du support d’installation ne peut pas être affiché : " + warum +
               ". Un logo déjà installé reste ; remplacez le fichier par une image complète et installez de nouveau.";
    if (code == "ITA")
        return "Il logo «" + logo + "» del supporto di installazione non si può mostrare: " + warum +
               ". Un logo già installato resta; sostituite il file con un'immagine completa e installate di nuovo.";
    return "The logo \"" + logo + "\" of the setup cannot be shown: " + warum +
           ". A logo already installed stays; replace the file with a whole picture and install again.";
}

std::string Verknuepfung_Text(const std::string& code, const Verknuepfungsort& ort) {
    // Each text is what was not created, the folder's quotes or the words of an unknown folder, and the last piece.
    struct Satz {
        const char* code;
        const char* menue;
        const char* desktop;
        const char* vor_ordner;
        const char* nach_ordner;
        const char* unbekannt;
        const char* schluss;
    };
    static constexpr Satz saetze[] = {
        {"ESP", "La entrada del menú de aplicaciones no se ha creado: ",
         "El acceso directo del escritorio no se ha creado: ", "el directorio «", "» no existe",
         "su directorio es desconocido", " (ver la lista)."},
        {"GER", "Der Eintrag im Anwendungsmenü wurde nicht angelegt: ",
         "Die Verknüpfung auf dem Schreibtisch wurde nicht angelegt: ", "der Ordner „", "“ ist nicht vorhanden",
         "sein Ordner ist unbekannt", " (siehe Liste)."},
        {"FRA", "L’entrée du menu des applications n’a pas été créée : ",
         "Le raccourci sur le bureau n’a pas été créé : ", "le répertoire « ", " » n’existe pas",
         "son répertoire est inconnu", " (voir la liste)."},
        {"ITA", "La voce nel menu delle applicazioni non è stata creata: ",
         "Il collegamento sul desktop non è stato creato: ", "la directory «", "» non esiste",
         "la sua directory è sconosciuta", " (vedi l'elenco)."},
        {"", "The entry in the applications menu was not created: ", "The desktop link was not created: ",
         "the folder \"", "\" does not exist", "its folder is unknown", " (see the log)."}};
    const Satz& satz = Zeile_der_Sprache(saetze, code);
    // ort.Menue chooses the menu or the desktop opening, and an empty ort.Ordner gives the
    // unknown-folder words instead of the quoted folder. For a desktop folder "/home/a/Desktop"
    // the English text is: The desktop link was not created: the folder "/home/a/Desktop" does not
    // exist (see the log).
    return std::string(ort.Menue ? satz.menue : satz.desktop) +
           (ort.Ordner.empty() ? std::string(satz.unbekannt) : satz.vor_ordner + ort.Ordner + satz.nach_ordner) +
           satz.schluss;
}

}  // namespace setup
