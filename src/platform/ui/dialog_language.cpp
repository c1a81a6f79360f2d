#include "dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace ui {

namespace {
std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
}  // namespace

void SetDialogLocale(const QLocale& locale) {
    static QString current;
    if (!QCoreApplication::instance() || locale.name() == current) return;
    current = locale.name();
    auto& installed = Installed();
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

void SetDialogLanguage(const std::string& code) {
    static const struct { const char* code; QLocale::Language language; } languages[] = {
        {"GER", QLocale::German}, {"ENG", QLocale::English},    {"FRA", QLocale::French},
        {"ESP", QLocale::Spanish}, {"NDL", QLocale::Dutch},     {"ITA", QLocale::Italian},
        {"POR", QLocale::Portuguese}, {"SWE", QLocale::Swedish}};
    const QString wanted = QString::fromStdString(code).trimmed().toUpper();
    for (const auto& l : languages)
        if (wanted == QLatin1String(l.code)) return SetDialogLocale(QLocale(l.language));
}

}  // namespace ui
