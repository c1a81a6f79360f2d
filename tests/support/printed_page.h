#pragma once
// A page of a printed PDF file read back as a reader sees it: its words with their boxes (pdftotext) and its
// picture (pdftoppm), both from poppler-utils. Positions are in points from the sheet's top left corner.
#include <QImage>
#include <QRectF>
#include <string>
#include <vector>

namespace testing_pdf {

struct Wort {
    QRectF box;
    std::string text;
};

// The words of page `seite` (from 1) in reading order; empty when the file cannot be read.
std::vector<Wort> Woerter(const std::string& pdf, int seite = 1);

// Page `seite` as a picture of `dpi` pixels per inch; a null picture when the file cannot be read.
QImage Seitenbild(const std::string& pdf, int seite, int dpi);

// Points of the sheet per pixel of a picture of `dpi`.
inline double Punkte(double pixel, int dpi) { return pixel * 72.0 / dpi; }

}  // namespace testing_pdf
