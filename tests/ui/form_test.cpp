// Loading, showing, activating and unloading forms; the modal hook; message boxes; End; DoEvents.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/runtime/msgbox.h"
#include "platform/runtime/yield.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/textbox.h"
#include "hook_guard.h"

namespace {

std::vector<std::string> g_log;

class Dialog : public ui::Form {
public:
    Dialog() : ui::Form("Dialog") { Feld.SetText("Entwurf"); }
    ui::TextBox Feld{*this, "Feld"};
    int cancelQuery = 0;
    void Form_Load() override { g_log.push_back("Dialog.Load"); }
    void Form_Activate() override { g_log.push_back("Dialog.Activate"); }
    void Form_QueryUnload(int& cancel, int mode) override {
        g_log.push_back("Dialog.QueryUnload " + std::to_string(mode));
        cancel = cancelQuery;
    }
    void Form_Unload(int&) override { g_log.push_back("Dialog.Unload"); }
};

ui::FormSlot<Dialog> DialogForm;

class Main : public ui::Form {
public:
    Main() : ui::Form("Main") {}
    ui::CommandButton Oeffnen{*this, "Oeffnen"};
    void Form_Load() override { g_log.push_back("Main.Load"); }
    void Form_Activate() override { g_log.push_back("Main.Activate"); }
};

TEST(Forms, ActivateOnFirstShowAndAfterAModalChildNotOnARepeatedShow) {
    g_log.clear();
    HookGuard hook([](const ui::ModalEvent& e) {
        if (e.form) {
            static_cast<Dialog*>(e.form)->Feld.SetText("fertig");
            ui::Unload(*e.form);
        }
        return 0;
    });
    Main main;
    main.Show();
    main.Show();
    std::string seen;
    main.Oeffnen.Click = [&] {
        DialogForm->Show(ui::vbModal);
        seen = DialogForm->Feld.Text();  // a fresh instance: the dialog was unloaded
    };
    main.Oeffnen.Press();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Main.Load", "Main.Activate", "Dialog.Load", "Dialog.Activate",
                                               "Dialog.QueryUnload 1", "Dialog.Unload", "Main.Activate",
                                               "Dialog.Load"}));
    EXPECT_EQ(seen, "Entwurf");
    main.Unload();
}

TEST(Forms, AFormStaysLoadedWhileQueryUnloadCancels) {
    g_log.clear();
    Dialog d;
    d.Show();
    d.cancelQuery = 1;
    EXPECT_FALSE(d.Unload());
    EXPECT_TRUE(d.Loaded());
    QCoreApplication::sendEvent(d.Window(), new QCloseEvent);  // the close box
    EXPECT_TRUE(d.Visible());
    d.cancelQuery = 0;
    QCloseEvent close;
    QCoreApplication::sendEvent(d.Window(), &close);
    EXPECT_FALSE(d.Loaded());
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(g_log.back(), "Dialog.Unload");
    EXPECT_EQ(g_log[g_log.size() - 2], "Dialog.QueryUnload 0");
}

TEST(Forms, MessageBoxesGoThroughTheModalHook) {
    std::vector<rt::MsgBoxRequest> asked;
    HookGuard hook([&](const ui::ModalEvent& e) {
        asked.push_back(*e.message);
        return rt::vbNo;
    });
    EXPECT_EQ(rt::MsgBox("Speichern?", rt::vbYesNoCancel + rt::vbQuestion), rt::vbNo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, rt::Prog_Titel);
    EXPECT_EQ(asked[0].buttons, rt::vbYesNoCancel + rt::vbQuestion);
}

TEST(Forms, EndClosesEveryWindowWithoutUnloadEvents) {
    g_log.clear();
    Main main;
    Dialog d;
    main.Show();
    d.Show();
    ui::End();
    EXPECT_TRUE(ui::EndRequested());
    EXPECT_FALSE(main.Visible());
    EXPECT_FALSE(d.Loaded());
    d.Show();  // nothing opens once the program ends
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Dialog.Unload"), 0);
    ui::ResetEnd();
}

TEST(Forms, DoEventsDropsUserInputWhileACalculationRuns) {
    Main main;
    main.Show();
    int clicks = 0;
    main.Oeffnen.Click = [&] { ++clicks; };
    auto post = [&] {
        const QPointF at(5, 5);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(main.Oeffnen.Widget(),
                                        new QMouseEvent(type, at, main.Oeffnen.Widget()->mapToGlobal(at),
                                                        Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
    };
    post();
    ui::DoEvents();
    EXPECT_EQ(clicks, 0);
    post();
    ui::DoEvents(ui::UserInput::Process);
    EXPECT_EQ(clicks, 1);
    main.Unload();
}

TEST(Forms, RoutinesWithoutWindowsYieldThroughTheRuntimeAndHoldUserInputBack) {
    Main main;
    main.Show();
    int clicks = 0;
    main.Oeffnen.Click = [&] { ++clicks; };
    bool pending = false;
    QMetaObject::invokeMethod(qApp, [&] { pending = true; }, Qt::QueuedConnection);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(main.Oeffnen.Widget(),
                                    new QMouseEvent(type, QPointF(5, 5), main.Oeffnen.Widget()->mapToGlobal(QPointF(5, 5)),
                                                    Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    rt::DoEvents();
    EXPECT_TRUE(pending);
    EXPECT_EQ(clicks, 0);
    main.Unload();
}

}  // namespace

// A window the code places keeps its title bar and edges within the screen's work area once the system has framed
// it: placed above the top edge or reaching below the bottom, it is moved and fitted in; a maximised window fills
// the work area, frame and all.
TEST(Forms, TheFrameOfAWindowStaysWithinTheScreensWorkArea) {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const auto gerahmt = [](const ui::Form& f) {
        return QTest::qWaitFor([&] { return !f.Window()->windowHandle()->frameMargins().isNull(); });
    };
    Main hoch;
    hoch.Move(0, -15 * 15, 300 * 15, work.height() * 15);  // as high as the work area, its title bar above it
    hoch.Show();
    ASSERT_TRUE(gerahmt(hoch)) << "the system frames the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoch.Top() >= 0; }));
    QCoreApplication::processEvents();
    const QRect aussen = hoch.Window()->frameGeometry();
    EXPECT_EQ(aussen.top(), work.top());
    EXPECT_LE(aussen.bottom(), work.bottom());
    EXPECT_EQ(hoch.Height(), work.height() * 15.0) << "the frame comes off the inner area";
    hoch.Hide();

    Main gross;
    gross.SetWindowState(ui::vbMaximized);
    gross.Show();
    EXPECT_EQ(gross.WindowState(), ui::vbMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gross.Window()->frameGeometry() == work; }))
        << gross.Window()->frameGeometry().height() << " of " << work.height();
    gross.Hide();
}
