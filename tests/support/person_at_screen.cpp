// A person at the screen of a program a test starts: loaded into the program's process (LD_PRELOAD), it
// reads every message box and window that shows up, as a person would, and notes what it read in the file
// that WENDRASOL_TEST_SCREEN names, one line each, fields separated by tabs (line breaks, tabs and
// backslashes within a field written as \n, \t and \\):
//   box     <title>  <text>                         a message box; its default button is then pressed
//   window  <name>   <title>                        a window; its labels and buttons follow, then it is closed
//   text    <window> <name of the control> <text>   each label and button of the window that is on view
// With WENDRASOL_TEST_PICTURES set, a picture of each is saved in that folder (01_box.png, 02_Projektdaten.png);
// with WENDRASOL_TEST_LEAVE_OPEN set, the windows stay open once read. With WENDRASOL_TEST_PRESS set to
// "<window>/<control>", the person clicks the middle of that control once, the first time that window is read,
// before closing it (the press and the release go to the widget under the point, as on a screen), and notes
//   press   <window> <name of the control>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Time to let a window finish showing itself before it is read.
constexpr int kPause_ms = 300;

QString Feld(QString text) {
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

void Notieren(const QStringList& felder) {
    QFile datei(qEnvironmentVariable("WENDRASOL_TEST_SCREEN"));
    if (!datei.open(QIODevice::Append)) return;
    QStringList zeile;
    for (const QString& f : felder) zeile << Feld(f);
    datei.write((zeile.join('\t') + '\n').toUtf8());
}

void Bild(QWidget* fenster, const QString& name) {
    static int nummer = 0;
    const QString ordner = qEnvironmentVariable("WENDRASOL_TEST_PICTURES");
    if (ordner.isEmpty()) return;
    fenster->grab().save(QString("%1/%2_%3.png").arg(ordner).arg(++nummer, 2, 10, QChar('0')).arg(name));
}

void Meldung_lesen(QMessageBox* box) {
    Notieren({"box", box->windowTitle(), box->text()});
    Bild(box, "box");
    QAbstractButton* knopf = box->defaultButton();
    if (!knopf && !box->buttons().isEmpty()) knopf = box->buttons().front();
    if (knopf) QTest::mouseClick(knopf, Qt::LeftButton);
}

// The click WENDRASOL_TEST_PRESS asks for, when the window is the one it names.
void Druecken(QWidget* fenster) {
    static bool gedrueckt = false;
    const QStringList ziel = qEnvironmentVariable("WENDRASOL_TEST_PRESS").split('/');
    if (gedrueckt || ziel.size() != 2 || ziel[0] != fenster->objectName()) return;
    auto* knopf = fenster->findChild<QWidget*>(ziel[1]);
    if (!knopf || !knopf->isVisibleTo(fenster)) return;
    gedrueckt = true;
    const QPoint punkt = knopf->mapTo(fenster, knopf->rect().center());
    QWidget* unter = fenster->childAt(punkt);
    if (!unter) unter = fenster;
    const QPoint lokal = unter->mapFrom(fenster, punkt);
    Notieren({"press", fenster->objectName(), ziel[1]});
    QTest::mousePress(unter, Qt::LeftButton, {}, lokal);
    QTest::mouseRelease(unter, Qt::LeftButton, {}, lokal);
}

void Fenster_lesen(QWidget* fenster) {
    Notieren({"window", fenster->objectName(), fenster->windowTitle()});
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(fenster)) continue;
        if (const auto* label = qobject_cast<QLabel*>(w))
            Notieren({"text", fenster->objectName(), w->objectName(), label->text()});
        else if (const auto* knopf = qobject_cast<QAbstractButton*>(w))
            Notieren({"text", fenster->objectName(), w->objectName(), knopf->text()});
    }
    Bild(fenster, fenster->objectName());
    // The click may end the window.
    const QPointer<QWidget> bleibt(fenster);
    Druecken(fenster);
    if (bleibt && qEnvironmentVariableIsEmpty("WENDRASOL_TEST_LEAVE_OPEN")) bleibt->close();
}

class Person : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType()) return false;
        auto* fenster = static_cast<QWidget*>(objekt);
        if (!fenster->isWindow()) return false;
        QTimer::singleShot(kPause_ms, this, [fenster = QPointer<QWidget>(fenster)] {
            if (!fenster || !fenster->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(fenster.data()))
                Meldung_lesen(box);
            else
                Fenster_lesen(fenster);
        });
        return false;
    }
};

void Person_setzen() { QCoreApplication::instance()->installEventFilter(new Person); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Person_setzen)
