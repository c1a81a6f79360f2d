#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QCloseEvent>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include "platform/runtime/dialog_language.h"
#include "platform/ui/colors_fonts.h"
#include "platform/ui/dialog_language.h"
#include "platform/ui/display_loss.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/runtime/yield.h"

namespace ui {

namespace {
bool g_endRequested = false;

// Drops what a person does with keys, mouse buttons and the wheel, and their closing of windows.
class InputHold : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: case QEvent::ContextMenu:
                return true;
            case QEvent::Close: return event->spontaneous();
            default: return false;
        }
    }
};

QPalette DesktopPalette() {
    QPalette p;
    p.setColor(QPalette::Window, draw::ToQColor(draw::vbButtonFace));
    p.setColor(QPalette::WindowText, draw::ToQColor(draw::vbWindowText));
    p.setColor(QPalette::Base, draw::ToQColor(draw::vbWindowBackground));
    p.setColor(QPalette::AlternateBase, draw::ToQColor(draw::vb3DLight));
    p.setColor(QPalette::Text, draw::ToQColor(draw::vbWindowText));
    p.setColor(QPalette::Button, draw::ToQColor(draw::vbButtonFace));
    p.setColor(QPalette::ButtonText, draw::ToQColor(draw::vbButtonText));
    p.setColor(QPalette::Highlight, draw::ToQColor(draw::vbHighlight));
    p.setColor(QPalette::HighlightedText, draw::ToQColor(draw::vbHighlightText));
    p.setColor(QPalette::ToolTipBase, draw::ToQColor(draw::vbInfoBackground));
    p.setColor(QPalette::ToolTipText, draw::ToQColor(draw::vbInfoText));
    p.setColor(QPalette::Light, draw::ToQColor(draw::vb3DHighlight));
    p.setColor(QPalette::Midlight, draw::ToQColor(draw::vb3DLight));
    p.setColor(QPalette::Mid, draw::ToQColor(draw::vbButtonShadow));
    p.setColor(QPalette::Dark, draw::ToQColor(draw::vbButtonShadow));
    p.setColor(QPalette::Shadow, draw::ToQColor(draw::vb3DDKShadow));
    p.setColor(QPalette::Disabled, QPalette::Text, draw::ToQColor(draw::vbGrayText));
    p.setColor(QPalette::Disabled, QPalette::WindowText, draw::ToQColor(draw::vbGrayText));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, draw::ToQColor(draw::vbGrayText));
    return p;
}
}  // namespace

void InitApplication(QApplication& app) {
    if (QStyle* style = QStyleFactory::create("Fusion")) app.setStyle(style);
    app.setPalette(DesktopPalette());
    app.setFont(draw::ToQFont(FontSpec{}));
    SetDialogLocale(QLocale::system());
    rt::SetDialogLanguageHandler([](const std::string& code) { SetDialogLanguage(code); });
    InstallMsgBoxDialog();
    rt::SetYieldHandler([] { DoEvents(); });
    EndAtOnceWhenTheDisplayGoes();
}

void DoEvents(UserInput input) {
    if (input == UserInput::Process) {
        QCoreApplication::processEvents();
        return;
    }
    InputHold hold;
    QCoreApplication::instance()->installEventFilter(&hold);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&hold);
}

void End() {
    g_endRequested = true;
    for (Form* form : detail::AllForms()) {
        form->loaded_ = false;
        form->unloaded_ = true;
        form->Conceal();
    }
    QCoreApplication::exit(0);
}

bool EndRequested() { return g_endRequested; }

void ResetEnd() {
    if (!g_endRequested) return;
    g_endRequested = false;
    // End told every event loop to return at once; one run of the program's loop clears that, so that
    // the dialogs shown from here on wait for their answer again.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QTimer::singleShot(0, app, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

int Run(QApplication& app) { return g_endRequested ? 0 : app.exec(); }

}  // namespace ui
