#include "display_loss.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace ui {
namespace {

QtMessageHandler g_previous = nullptr;

// The toolkit's X11 platform says this, and then ends the process, when the X server's connection is gone.
bool DisplayGone(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (DisplayGone(type, message)) {
        std::fflush(stderr);
        ::_exit(1);
    }
}

}  // namespace

void EndAtOnceWhenTheDisplayGoes() {
    static const bool installed = (g_previous = qInstallMessageHandler(&Handler), true);
    (void)installed;
}

}  // namespace ui
