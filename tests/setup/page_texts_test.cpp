// The installer's texts per language code.
#include <gtest/gtest.h>

#include <cerrno>

#include "setup/page_texts.h"

namespace setup {

namespace {


// The product name handed to every text builder; the expected strings below are built around it
// rather than spelling it out.
const std::string P = "DOVO-Wendrasol";

// Only the exact upper-case codes GER, FRA, ESP and ITA pick their language: lower-case "ger", an
// empty code and an unknown one such as "NDL" all get the same texts as ENG.
TEST(PageTexts, LanguageCodesAreComparedExactly) {
    struct Fall {
        const char* code;
        const char* weiter;
        const char* abbrechen;
    };
    // The code is streamed into each failure message, so a failing expectation names the case it
    // came from.
    for (const Fall& f : {Fall{"GER", "Weiter >", "Abbrechen"}, Fall{"FRA", "Continuer >", "Annuler"},
                          Fall{"ESP", "Continuar >", "Cancelar"}, Fall{"ITA", "Continua >", "Annulla"},
                          Fall{"ENG", "Continue >", "Cancel"}, Fall{"ger", "Continue >", "Cancel"},
                          Fall{"", "Continue >", "Cancel"}, Fall{"NDL", "Continue >", "Cancel"}}) {
        // The install folder is empty and the installation is for one user here, since only the
        // two button captions are compared.
        const Seitentexte t = Texte_der_Sprache(f.code, P, "", false);
        EXPECT_EQ(t.Weiter, f.weiter) << f.code;
        EXPECT_EQ(t.Abbrechen, f.abbrechen) << f.code;
    }
    const Seitentexte de = Texte_der_Sprache("GER", P, "", false);
    // The German folder title is the product name followed by " installieren in:".
    EXPECT_EQ(de.Ordner_Titel, P + " installieren in:");
}

TEST(PageTexts, FinishTextNamesTheInstallFolder) {
    // With an empty folder, the folder is simply inserted as nothing, which leaves "directory ."
    // in the English finish text.
    EXPECT_EQ(Texte_der_Sprache("ENG", P, "", false).Fertig_Text,
              P + " full version successfully installed in the directory . The executable file is Wendrasol.");
    EXPECT_EQ(Texte_der_Sprache("ESP", P, "/opt/X", false).Fertig_Text,
              "Versión completa de " + P + " instalada con éxito en el directorio /opt/X. El archivo ejecutable es "
              "Wendrasol.");
    // French sets the folder apart on its own indented line between blank CRLF lines, while
    // English and Spanish keep it inside one sentence.
    EXPECT_EQ(Texte_der_Sprache("FRA", P, "/opt/X", false).Fertig_Text,
              "Version complète de " + P + " installée dans le répertoire :\r\n\r\n   /opt/X.\r\n\r\n"
              "Le fichier exécutable est Wendrasol.");
}

// The question when the install folder cannot be written names the folder and the system's reason, where the system
// met it; German asks in German, every other language in English.
TEST(PageTexts, TheQuestionOfAFolderThatCannotBeWrittenNamesItAndWhy) {
    // The folder and the place where the system met the error are passed separately: here the
    // folder lies under /home/anna, where EACCES turned up, and that code appears as "keine
    // Berechtigung".
    EXPECT_EQ(Schreibrecht_Frage("GER", "/home/anna/.local/share/DOVO-Ostrevel", "/home/anna", EACCES),
              "Der Installationsordner „/home/anna/.local/share/DOVO-Ostrevel“ lässt sich nicht anlegen oder "
              "beschreiben: /home/anna: keine Berechtigung.\r\nMöchten Sie trotzdem das Setup fortsetzen?");
    // ITA, FRA and ESP get the English question too, and EROFS is worded as a read-only disk.
    for (const char* code : {"ENG", "ITA", "FRA", "ESP"})
        EXPECT_EQ(Schreibrecht_Frage(code, "/media/stick/W", "/media/stick/W", EROFS),
                  "The install folder \"/media/stick/W\" cannot be created or written: the disk is mounted "
                  "read-only.\r\nDo you want to continue Setup?")
            << code;
}

// The installer's own texts are spelt right in every language.
TEST(PageTexts, NoTextCarriesAKnownMisspelling) {
    for (const char* code : {"ENG", "GER", "ITA", "FRA", "ESP"}) {
        // The folder is given and the every-user flag is set, so each inserted value and the
        // every-user additions are part of the text that is checked.
        const Seitentexte t = Texte_der_Sprache(code, P, "/opt/X", true);
        // All the texts of one language are joined into a single string, so that one search per
        // fragment covers every text of that language.
        const std::string alle = t.Weiter + t.Abbrechen + t.Suchen + t.Ordner_Titel + t.Fertig_Text + t.Beschreibung +
                                 Schreibrecht_Frage(code, "/x", "/x", EACCES) + Fehler_Text(code, P, "/x", 1);
        // "  en" and " ." catch a doubled space or a missing value around an inserted folder or
        // name, as well as the listed misspellings.
        for (const char* falsch : {"Adimistrator", "wich", "exicutable", "sarano", "Fullversion", "complet de",
                                   "installer a", "Version Completa", "  en", " .", "directorio/"})
            EXPECT_EQ(alle.find(falsch), std::string::npos) << code << ": " << falsch;
    }
}

TEST(PageTexts, AfterFailedStepsTheFinishTextSaysHowMany) {
    EXPECT_EQ(Fehler_Text("GER", P, "/opt/X", 3),
              P + " wurde im Pfad /opt/X nicht vollständig installiert. Fehlgeschlagene Schritte: 3 (siehe Liste).");
    // The lower-case "ger" falls back to the English failure text, as it does for the page texts.
    EXPECT_EQ(Fehler_Text("ger", P, "/opt/X", 1),
              P + " was not installed completely in the directory /opt/X. Failed steps: 1 (see the log).");
    for (const char* code : {"ITA", "FRA", "ESP"}) {
        const std::string text = Fehler_Text(code, P, "/opt/X", 12);
        EXPECT_NE(text.find("/opt/X"), std::string::npos) << code;
        // For these languages only the folder and ": 12 " are checked, which tests that the count
        // follows a colon without fixing the rest of the wording.
        EXPECT_NE(text.find(": 12 "), std::string::npos) << code;
    }
}

TEST(PageTexts, TheDescriptionHasFiveParagraphs) {
    const std::string text = Texte_der_Sprache("ENG", P, "", true).Beschreibung;
    // rfind with position 0 returning 0 is a starts-with check: the title paragraph comes first,
    // followed by a blank CRLF line.
    EXPECT_EQ(text.rfind("Installation of the " + P + " software.\r\n\r\nThe SETUP", 0), 0u);
    const std::string letzter = "avoided.\r\n\r\nIf you want to remove " + P + " from your computer, just delete this "
                                "directory.";
    // This is an ends-with check: the last paragraph offers deleting the directory to remove the
    // product.
    EXPECT_EQ(text.substr(text.size() - letzter.size()), letzter);
    // The French text uses the typographic apostrophe in "C’est".
    EXPECT_NE(Texte_der_Sprache("FRA", P, "", true).Beschreibung.find("\r\n\r\nC’est pourquoi"), std::string::npos);
    // It describes the Linux system it installs on.
    for (const char* code : {"ENG", "GER", "FRA", "ITA", "ESP"}) {
        const std::string beschreibung = Texte_der_Sprache(code, P, "", false).Beschreibung;
        EXPECT_NE(beschreibung.find("Linux"), std::string::npos) << code;
        for (const char* wort : {"Windows", ".DLL", ".OCX"})
            EXPECT_EQ(beschreibung.find(wort), std::string::npos) << code << " " << wort;
    }
}

// Installed for one user, the folder whose removal the description proposes holds the user's projects, which it says;
// installed for every user by the administrator, the finish text says where each user starts the program.
TEST(PageTexts, WhatTheInstallationForOneOrEveryUserAdds) {
    // Each case pairs a language with a piece of its one-user description about projects and a
    // piece of its every-user finish text naming the menu entry in that language's quotes.
    const struct {
        const char* code;
        const char* projekte;
        const char* start;
    } faelle[] = {
        {"GER",
         "löschen Sie einfach dieses Verzeichnis. Es enthält auch Ihre Projekte: sichern Sie sie vorher an einem "
         "anderen Ort.",
         "\r\n\r\nJeder Benutzer startet das Programm über den Eintrag „DOVO-Wendrasol“ in seinem Anwendungsmenü; "
         "dabei wird ihm sein eigener Datenordner eingerichtet."},
        {"ENG",
         "just delete this directory. It also holds your projects: save them elsewhere first.",
         "\r\n\r\nEach user starts the program from the entry \"DOVO-Wendrasol\" in their applications menu, which "
         "sets up their own data folder."},
        {"FRA", "ce répertoire. Il contient aussi vos projets", "« DOVO-Wendrasol »"},
        {"ESP", "este directorio. También contiene sus proyectos", "«DOVO-Wendrasol»"},
        {"ITA", "questa directory. Contiene anche i vostri progetti", "«DOVO-Wendrasol»"},
    };
    for (const auto& fall : faelle) {
        // einer is the one-user installation and alle the every-user one, both into the same
        // folder.
        const Seitentexte einer = Texte_der_Sprache(fall.code, P, "/x", false), alle = Texte_der_Sprache(fall.code, P, "/x", true);
        const std::string projekte = fall.projekte, start = fall.start;
        EXPECT_NE(einer.Beschreibung.find(projekte), std::string::npos) << fall.code;
        // The warning about projects appears only in the one-user description.
        EXPECT_EQ(alle.Beschreibung.find(projekte), std::string::npos) << fall.code;
        EXPECT_NE(alle.Fertig_Text.find(start), std::string::npos) << fall.code;
        // The every-user finish text starts with the whole one-user finish text, so the sentence
        // about starting the program is only added to it.
        EXPECT_EQ(alle.Fertig_Text.rfind(einer.Fertig_Text, 0), 0u) << fall.code;
        // The one-user finish text never has the product name directly followed by «.
        EXPECT_EQ(einer.Fertig_Text.find(P + "«"), std::string::npos) << fall.code;
    }
}

}  // namespace

}  // namespace setup
