// Where Qt's own per-user settings go.
#include "app/Application.h"
#include "support/TempAppData.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// Points XDG_CONFIG_HOME at a temporary folder, calls UseProgramSettingsFolder and checks that a
// user-scope QSettings then names its file below that folder.
TEST(ProgramSettingsFolderTest, QtsUserSettingsGoToTheProgramsConfigFolder) {
    TempDir config;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv; previous
    // is afterwards only tested for null, which tells unset from empty.
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    UseProgramSettingsFolder();
    // The file the file dialogs keep their state in.
    const QSettings dialogsState(QSettings::UserScope, u"QtProject"_s);
    const QString expected = QString::fromStdString((config.Path() / "Kinvarlet" / "QtProject.conf").string());
    EXPECT_EQ(dialogsState.fileName(), expected);
    if (previous) {
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    UseProgramSettingsFolder();
}

} // namespace

} // namespace kinvarlet
