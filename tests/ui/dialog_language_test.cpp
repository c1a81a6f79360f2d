// The toolkit's own texts in the program's language: the buttons of a real message box and of a real file dialog.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "platform/runtime/msgbox.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/dialog_language.h"

namespace {

// Once the modal dialog of type D about to be shown is visible: saves a picture of it as `bild` and hands it to
// `antworten`, which closes it.
template <class D>
void Wenn_gezeigt(const QString& bild, std::function<void(D&)> antworten) {
    auto warten = std::make_shared<std::function<void()>>();
    *warten = [=] {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(fenster);
            if (!dialog || !dialog->isVisible()) continue;
            QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
            dialog->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/" + bild);
            antworten(*dialog);
            return;
        }
        QTimer::singleShot(10, *warten);  // not shown yet
    };
    QTimer::singleShot(0, *warten);
}

// Shows a message box with Yes, No and Cancel as the user sees it; returns its button texts and saves a
// picture of it. The box is answered with No.
QStringList Knoepfe(const std::string& sprache) {
    ui::SetDialogLanguage(sprache);
    QStringList texte;
    Wenn_gezeigt<QMessageBox>("ui_message_box_" + QString::fromStdString(sprache) + ".png", [&](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons()) texte << b->text();
        box.button(QMessageBox::No)->click();
    });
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

// Shows the platform's open dialog as the user sees it and returns the tool tips of its tool buttons and the texts
// of its push buttons; saves a picture of it. The dialog is cancelled.
QStringList Dateifenster(const std::string& sprache) {
    ui::SetDialogLanguage(sprache);
    QStringList texte;
    Wenn_gezeigt<QFileDialog>("ui_file_dialog_" + QString::fromStdString(sprache) + ".png", [&](QFileDialog& dialog) {
        for (const QToolButton* b : dialog.findChildren<QToolButton*>())
            if (!b->toolTip().isEmpty()) texte << b->toolTip();
        for (const QPushButton* b : dialog.findChildren<QPushButton*>()) texte << b->text();
        dialog.reject();
    });
    ui::CommonDialog dialog;
    dialog.DialogTitle = "Projekt laden";
    dialog.Filter = "Projekte|*.prj";
    dialog.InitDir = QDir::tempPath().toStdString();
    EXPECT_EQ(dialog.ShowOpen(), 0);
    return texte;
}

TEST(DialogLanguage, AFileDialogSpeaksTheProgramsLanguage) {
    const QStringList deutsch = Dateifenster("GER"), englisch = Dateifenster("ENG");
    EXPECT_TRUE(deutsch.contains("Neuen Ordner erstellen")) << deutsch.join(", ").toStdString();
    EXPECT_TRUE(deutsch.contains("Abbrechen")) << deutsch.join(", ").toStdString();
    EXPECT_TRUE(englisch.contains("Create New Folder")) << englisch.join(", ").toStdString();
    EXPECT_FALSE(deutsch.contains("Create New Folder")) << deutsch.join(", ").toStdString();
}

}  // namespace
