#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace draw {

QString ResolveFontFamily(const std::string& name) {
    static const struct { const char* stored; const char* installed; } twins[] = {
        {"arial", "Liberation Sans"},          {"helvetica", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},  {"microsoft sans serif", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},         {"segoe ui", "Liberation Sans"},
        {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
        {"ms serif", "Liberation Serif"},
        {"courier new", "Liberation Mono"},    {"courier", "Liberation Mono"},
    };
    const QString wanted = QString::fromStdString(name).trimmed();
    for (const auto& twin : twins)
        if (wanted.compare(QLatin1String(twin.stored), Qt::CaseInsensitive) == 0) return QString::fromLatin1(twin.installed);
    return wanted;
}

QFont ToQFont(const FontSpec& wanted) {
    QFont font(ResolveFontFamily(wanted.name));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    font.setPointSizeF(wanted.size > 0 ? wanted.size : kDefaultFontSize);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

QRectF InkOf(const std::string& text, const QFontMetricsF& metrics) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    const QString letters = QString::fromStdString(text.substr(first, last - first + 1));
    const double before = metrics.horizontalAdvance(QString::fromStdString(text.substr(0, first)));
    return metrics.tightBoundingRect(letters).translated(before, metrics.ascent());
}

std::vector<std::string> FontNames() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

}  // namespace draw
