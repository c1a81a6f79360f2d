// The toolkit's own texts in the program's language: the buttons of a real message box.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/runtime/msgbox.h"
#include "platform/ui/dialog_language.h"

namespace {

// Shows a message box with Yes, No and Cancel as the user sees it; returns its button texts and saves a
// picture of it. The box is answered with No.
QStringList Knoepfe(const std::string& sprache) {
    ui::SetDialogLanguage(sprache);
    QStringList texte;
    std::function<void()> antworten = [&] {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(fenster);
            if (!box || !box->isVisible()) continue;
            for (QAbstractButton* b : box->buttons()) texte << b->text();
            QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
            box->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/ui_message_box_" +
                             QString::fromStdString(sprache) + ".png");
            box->button(QMessageBox::No)->click();
            return;
        }
        QTimer::singleShot(10, antworten);  // not shown yet
    };
    QTimer::singleShot(0, antworten);
    EXPECT_EQ(rt::MsgBox("Programm beenden?", rt::vbYesNoCancel + rt::vbQuestion, "Dovo Wendrasol"), rt::vbNo);
    texte.sort();
    return texte;
}

TEST(DialogLanguage, AMessageBoxSpeaksTheProgramsLanguage) {
    EXPECT_EQ(Knoepfe("GER"), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    EXPECT_EQ(Knoepfe("ENG"), (QStringList{"&No", "&Yes", "Cancel"}));
    // A code that is no language of the program leaves the texts as they were.
    EXPECT_EQ(Knoepfe("XYZ"), (QStringList{"&No", "&Yes", "Cancel"}));
}

}  // namespace
