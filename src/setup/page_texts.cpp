#include "page_texts.h"

#include <array>

#include "installer_folders.h"

namespace setup {
namespace {

constexpr const char* L = "\r\n";

std::string Absaetze(const std::array<std::string, 5>& absatz) {
    std::string text;
    for (std::size_t i = 0; i < absatz.size(); ++i) text += (i ? std::string(L) + L : "") + absatz[i];
    return text;
}

// What an installation adds to its texts: for one user, that the install folder holds the user's projects; for every
// user, where each user starts the program.
struct Zusatz {
    const char* code;
    const char* projekte;
    const char* start_vor;  // before the menu entry's name
    const char* start_nach;
};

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

const Zusatz& Zusatz_der_Sprache(const std::string& code) {
    const Zusatz* z = std::begin(kZusaetze);
    while (z->code[0] && code != z->code) ++z;
    return *z;
}

// The texts of a language as the installation for one user has them.
Seitentexte Texte_fuer_einen(const std::string& code, const std::string& P, const std::string& D);

}  // namespace

Seitentexte Texte_der_Sprache(const std::string& code, const std::string& P, const std::string& D, bool fuer_alle) {
    Seitentexte t = Texte_fuer_einen(code, P, D);
    const Zusatz& z = Zusatz_der_Sprache(code);
    if (fuer_alle)
        t.Fertig_Text += std::string(L) + L + z.start_vor + P + z.start_nach;
    else
        t.Beschreibung += z.projekte;
    return t;
}

namespace {

Seitentexte Texte_fuer_einen(const std::string& code, const std::string& P, const std::string& D) {
    // The program file the finish text names.
    const std::string X = std::string(kProgrammdatei) + "  . ";
    const std::string admin_englisch = std::string("You don't have Adimistrator Rights!") + L + "Do you want to continue Setup?";
    if (code == "ESP")
        return {"Continúe >", "Interrumpir", "Buscar", " Instalar " + P + " en directorio :",
                "Version Completa " + P + " instalada con éxito  en el directorio" + D + ". Archivo ejecutable en " + X,
                admin_englisch,
                Absaetze({" Instalación " + P + " Software. ",
                          "El SETUP instala automáticamente todos los archivos necesarios en un solo directorio, en el "
                          "cual se encuentran todos los archivos ejecutables. ",
                          "El programa usa las librerías de su sistema Linux y no instala ninguna propia.",
                          "Por esta razón se evitan conflictos con otras aplicaciones bajo Linux. ",
                          "Si desea borrar " + P + " de su ordenador, únicamente requiere borrar este directorio."})};
    if (code == "GER")
        return {"Weiter >", "Abbrechen", "Durchsuchen", P + " installieren in :",
                P + " Vollversion im Pfad " + D + " installiert. Ausführbare Datei ist " + X,
                std::string("Sie haben keine Administrator Rechte!") + L + "Möchten Sie trotzdem das Setup fortsetzen?",
                Absaetze({"Installation der " + P + " Software. ",
                          "Das SETUP installiert eigenständig alle notwendigen Dateien in ein Verzeichnis, in dem sich "
                          "auch alle ausführbaren Dateien befinden.",
                          "Das Programm nutzt die Bibliotheken Ihres Linux-Systems und installiert keine eigenen. ",
                          "Damit werden Konflikte mit anderen Linux-Anwendungen vermieden. ",
                          "Sollten Sie " + P + " von Ihrem Rechner entfernen wollen, löschen Sie einfach dieses "
                          "Verzeichnis."})};
    if (code == "FRA")
        return {"Continue >", "Quitter", "Chercher", "Installe " + P + " a répertoire :",
                "Version complet de " + P + " installer a répertoire :" + L + L + "   " + D + "." + L + L +
                    "Le menu principal se trouve dans le repertoire sous " + X,
                admin_englisch,
                Absaetze({"Installation du logiciel " + P + ". ",
                          "Le SETUP installe automatiquement tous les fichiers nécessaires dans un répertoire, dans "
                          "lequel tous les fichiers exécutables sont situés.",
                          "Le programme utilise les bibliothèques de votre système Linux et n’en installe aucune. ",
                          " C’est pourquoi les conflits avec d’autres applications Linux ou avec le système "
                          "lui-même sont évités. ",
                          " Si vous voulez supprimer " + P + " de votre ordinateur, vous n’avez qu’à effacer ce "
                          "répertoire."})};
    if (code == "ITA")
        return {"Continua >", "Interruzione", "Cercare", "Installa " + P + " nella directory :",
                "La versione completa di " + P + " è stata installata nella directory " + D + ". Executable file " + X,
                admin_englisch,
                Absaetze({"Setup per installazione di " + P + ". ",
                          "Il SETUP installerà automaticamente tutti i files in una directory, dove sarano scritti "
                          "tutti i files eseguibili. ",
                          "Il programma usa le librerie del vostro sistema Linux e non ne installa di proprie.",
                          "Questo per evitare conflitti con altre applicazioni Linux. ",
                          "Se volete cancellare " + P + ", cancellate questa directory."})};
    return {"Continue >", "Break", "Search", "Install " + P + " in directory :",
            P + " Fullversion successfully installed in directory " + D + ". Executable file is " + X, admin_englisch,
            Absaetze({P + " Installation Software. ",
                      "The SETUP installs automatic all necessary files in one directory, in wich all exicutable files "
                      "are situated. ",
                      "The program uses the libraries of your Linux system and installs none of its own.",
                      "That's why conflicts with other Linux applications are avoided. ",
                      " If you want to delete " + P + " on your computer, just delete this directory."})};
}

}  // namespace

std::string Fehler_Text(const std::string& code, const std::string& P, const std::string& D, int fehler) {
    // Each text is Prog_Name, the first piece, the folder, the second piece, the count and the last piece;
    // the English row, last, takes any other code.
    struct Satz {
        const char* code;
        const char* vor_ordner;
        const char* vor_zahl;
        const char* schluss;
    };
    static constexpr Satz saetze[] = {
        {"ESP", " no se ha instalado completamente en el directorio ", ". Pasos fallidos: ", " (ver la lista)."},
        {"GER", " wurde im Pfad ", " nicht vollständig installiert. Fehlgeschlagene Schritte: ", " (siehe Liste)."},
        {"FRA", " n’a pas été installé complètement dans le répertoire ", ". Étapes échouées : ", " (voir la liste)."},
        {"ITA", " non è stato installato completamente nella directory ", ". Passi non riusciti: ", " (vedi l'elenco)."},
        {"", " was not installed completely in directory ", ". Failed steps: ", " (see the log)."}};
    const Satz* satz = std::begin(saetze);
    while (satz->code[0] && code != satz->code) ++satz;
    return P + satz->vor_ordner + D + satz->vor_zahl + std::to_string(fehler) + satz->schluss;
}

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
    for (const std::string& name : namen) liste += (liste.empty() ? "" : ", ") + name;
    if (code == "ESP")
        return "Los proyectos, perfiles de carga y listas que estaban en el directorio de instalación están ahora en " +
               ordner + ": " + liste + ".";
    if (code == "GER")
        return "Projekte, Lastprofile und Listen, die im Installationsordner lagen, liegen jetzt in " + ordner + ": " +
               liste + ".";
    if (code == "FRA")
        return "Les projets, profils de charge et listes qui se trouvaient dans le répertoire d’installation sont "
               "maintenant dans " + ordner + " : " + liste + ".";
    if (code == "ITA")
        return "I progetti, profili di carico ed elenchi che si trovavano nella directory di installazione sono ora in " +
               ordner + ": " + liste + ".";
    return "Projects, load profiles and lists that lay in the install folder are now in " + ordner + ": " + liste + ".";
}

}  // namespace setup
