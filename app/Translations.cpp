/*
 * Adds Qt's Japanese texts to the application when their file loads.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kinvarlet {

void InstallJapaneseTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        // Otherwise the unused translator would stay until its parent app is destroyed.
        delete translator;
    }
}

} // namespace kinvarlet
