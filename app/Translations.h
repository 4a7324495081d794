#pragma once

class QCoreApplication;

namespace kinvarlet {

// Loads Qt's own Japanese texts (standard buttons, file dialogs) whatever the machine's locale.
// Without the translation files installed the dialogs stay usable, in English.
void InstallJapaneseTranslations(QCoreApplication& app);

} // namespace kinvarlet
