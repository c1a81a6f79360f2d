/*
 * Hands the program to QProcess::startDetached with an empty argument list and the given working
 * folder.
 */
#include "program_start.h"

#include <QProcess>
#include <QString>

namespace setup {

bool Programm_starten(const std::string& programm, const std::string& arbeitsordner) {
    return QProcess::startDetached(QString::fromStdString(programm), {}, QString::fromStdString(arbeitsordner));
}

}  // namespace setup
