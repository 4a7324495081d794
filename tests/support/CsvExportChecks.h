#pragma once

// What every CSV export asks of the save dialog, checked alike wherever a list is exported.

#include "support/FakeDialogs.h"

#include <QString>

#include <gtest/gtest.h>

namespace kinvarlet {

// A save dialog owned by owner, without a title of its own, proposing defaultName among the CSV
// and all files, adding ".csv" to a name typed without it, asking before it replaces a file and
// taking only a folder that exists.
inline void ExpectCsvSaveDialog(const FileDialogCall& call, const QWidget* owner, const QString& defaultName) {
    EXPECT_EQ(call.kind, FileDialogKind::Save);
    EXPECT_EQ(call.request.owner, owner);
    EXPECT_TRUE(call.request.title.isEmpty());
    EXPECT_EQ(call.request.defaultName, defaultName);
    EXPECT_EQ(call.request.filters,
              (QList<FileFilter>{{QStringLiteral("CSV ファイル"), QStringLiteral("*.csv")},
                                 {QStringLiteral("すべてのファイル"), QStringLiteral("*.*")}}));
    EXPECT_EQ(call.request.defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(call.request.overwritePrompt);
    EXPECT_TRUE(call.request.pathMustExist);
}

} // namespace kinvarlet
