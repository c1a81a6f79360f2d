// The installer's texts per language code.
#include <gtest/gtest.h>

#include "setup/page_texts.h"

namespace setup {

namespace {


const std::string P = "DOVO-Wendrasol";

TEST(PageTexts, LanguageCodesAreComparedExactly) {
    struct Fall {
        const char* code;
        const char* weiter;
        const char* abbrechen;
    };
    for (const Fall& f : {Fall{"GER", "Weiter >", "Abbrechen"}, Fall{"FRA", "Continue >", "Quitter"},
                          Fall{"ESP", "Continúe >", "Interrumpir"}, Fall{"ITA", "Continua >", "Interruzione"},
                          Fall{"ENG", "Continue >", "Break"}, Fall{"ger", "Continue >", "Break"},
                          Fall{"", "Continue >", "Break"}, Fall{"NDL", "Continue >", "Break"}}) {
        const Seitentexte t = Texte_der_Sprache(f.code, P, "");
        EXPECT_EQ(t.Weiter, f.weiter) << f.code;
        EXPECT_EQ(t.Abbrechen, f.abbrechen) << f.code;
    }
    const Seitentexte de = Texte_der_Sprache("GER", P, "");
    EXPECT_EQ(de.Ordner_Titel, P + " installieren in :");
    EXPECT_EQ(de.Admin_Meldung, "Sie haben keine Administrator Rechte!\r\nMöchten Sie trotzdem das Setup fortsetzen?");
}

TEST(PageTexts, FinishTextNamesTheInstallFolder) {
    EXPECT_EQ(Texte_der_Sprache("ENG", P, "").Fertig_Text,
              P + " Fullversion successfully installed in directory . Executable file is Wendrasol  . ");
    EXPECT_EQ(Texte_der_Sprache("ESP", P, "/opt/X").Fertig_Text,
              "Version Completa " + P + " instalada con éxito  en el directorio/opt/X. Archivo ejecutable en Wendrasol  . ");
    EXPECT_EQ(Texte_der_Sprache("FRA", P, "/opt/X").Fertig_Text,
              "Version complet de " + P + " installer a répertoire :\r\n\r\n   /opt/X.\r\n\r\n"
              "Le menu principal se trouve dans le repertoire sous Wendrasol  . ");
}

TEST(PageTexts, AfterFailedStepsTheFinishTextSaysHowMany) {
    EXPECT_EQ(Fehler_Text("GER", P, "/opt/X", 3),
              P + " wurde im Pfad /opt/X nicht vollständig installiert. Fehlgeschlagene Schritte: 3 (siehe Liste).");
    EXPECT_EQ(Fehler_Text("ger", P, "/opt/X", 1),
              P + " was not installed completely in directory /opt/X. Failed steps: 1 (see the log).");
    for (const char* code : {"ITA", "FRA", "ESP"}) {
        const std::string text = Fehler_Text(code, P, "/opt/X", 12);
        EXPECT_NE(text.find("/opt/X"), std::string::npos) << code;
        EXPECT_NE(text.find(": 12 "), std::string::npos) << code;
    }
}

TEST(PageTexts, TheDescriptionHasFiveParagraphs) {
    const std::string text = Texte_der_Sprache("ENG", P, "").Beschreibung;
    EXPECT_EQ(text.rfind(P + " Installation Software. \r\n\r\nThe SETUP", 0), 0u);
    const std::string letzter = "avoided. \r\n\r\n If you want to delete " + P + " on your computer, just delete this directory.";
    EXPECT_EQ(text.substr(text.size() - letzter.size()), letzter);
    EXPECT_NE(Texte_der_Sprache("FRA", P, "").Beschreibung.find(" C’est pourquoi"), std::string::npos);
}

}  // namespace

}  // namespace setup
