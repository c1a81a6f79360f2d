/*
 * Reads a PDF page back by running poppler's pdftotext or pdftoppm into a temporary folder and
 * parsing what they write. Ausfuehren starts each tool and reports whether it succeeded. Woerter
 * turns the output into word boxes, and Seitenbild turns it into a picture.
 */
#include "printed_page.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testing_pdf {

namespace {

// Runs a poppler tool; a missing tool fails the test that needs it, naming what installs it.
bool Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    // Only a tool that cannot start adds a test failure; a nonzero exit only makes the caller
    // return empty.
    if (!p.waitForStarted()) {
        ADD_FAILURE() << programm.toStdString() << " cannot be started: scripts/setup-deps installs poppler-utils";
        return false;
    }
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString Entities_aufloesen(QString text) {
    // "&amp;" is replaced last, so an escaped "&amp;lt;" becomes the text "&lt;" rather than "<".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'").replace(
        "&amp;", "&");
}

}  // namespace

std::vector<Wort> Woerter(const std::string& pdf, int seite) {
    QTemporaryDir ordner;
    const QString html = ordner.filePath("woerter.html");
    const QString nummer = QString::number(seite);
    // The same number for -f and -l limits the output to that one page; -bbox writes each word as
    // a word element carrying its coordinates.
    if (!Ausfuehren("pdftotext", {"-bbox", "-f", nummer, "-l", nummer, QString::fromStdString(pdf), html})) return {};
    QFile datei(html);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    const QString inhalt = QString::fromUtf8(datei.readAll());
    // The lazy (.*?) ends each match at the first closing word tag, so neighbouring words on one
    // line stay separate.
    static const QRegularExpression wort(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>)re");
    std::vector<Wort> woerter;
    for (auto treffer = wort.globalMatch(inhalt); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        // The captures become opposite corners: xMin 72, yMin 100, xMax 110, yMax 112 give a 38 by
        // 12 box at (72, 100).
        woerter.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                           Entities_aufloesen(m.captured(5)).toStdString()});
    }
    return woerter;
}

QImage Seitenbild(const std::string& pdf, int seite, int dpi) {
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath("seite");
    const QString nummer = QString::number(seite);
    // With -singlefile the picture is written as stem + ".png" with no page-number suffix, which
    // is the name read below; a missing file gives a null image.
    if (!Ausfuehren("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", nummer, "-l", nummer, "-singlefile",
                                 QString::fromStdString(pdf), stamm}))
        return {};
    return QImage(stamm + ".png");
}

}  // namespace testing_pdf
