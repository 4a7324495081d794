#pragma once

// The settings panel on its own, over a started store in a temporary per-user folder, with the
// refreshers written down in the order they run.

#include "panels/settings/SettingsPanel.h"
#include "store/OpenStore.h"
#include "store/Startup.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/AppContext.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinvarlet {

namespace settingstest {

using namespace Qt::StringLiterals;

// The texts the panel shows, as the user reads them.
inline const QString Caption = u"Kinvarlet"_s;
inline const QString Confirmation = u"確認"_s;
inline const QString ConfirmReset = u"すべてのデータを削除しますか？\nこの操作は元に戻せません。"_s;
inline const QString ConfirmDatabaseRestore =
    u"選択したファイルのデータ（資産・収入）を読み込み、現在のデータを上書きします。\nこの操作は元に戻せません。続行しますか？"_s;
inline const QString ConfirmCsvRestore =
    u"選択したのは旧形式の CSV です。資産のみを復元し、現在の収入データはそのまま残ります。\nこの操作は元に戻せません。続行しますか？"_s;
// Asked when the safety copy before a command that overwrites data cannot be made.
inline const QString NoCopyQuestion =
    u"元に戻すためのコピーを backups フォルダーに保存できませんでした。\nコピーなしで続行しますか？"_s;
inline const QString ReadFailed = u"ファイルの読み込みに失敗しました。"_s;

// A message box as the test expects it.
struct Shown {
    QString caption;
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
};

inline Shown Info(const QString& text) {
    return {Caption, text, MessageIcon::Information, MessageButtons::Ok};
}
inline Shown Error(const QString& text) {
    return {Caption, text, MessageIcon::Error, MessageButtons::Ok};
}
// The settings' questions: いいえ is their default, so that Return alone changes nothing.
inline Shown Question(const QString& text) {
    return {Confirmation, text, MessageIcon::Warning, MessageButtons::YesNoSafeNo};
}

// A command's success message telling where the data before it were kept.
inline QString DoneWithCopy(const QString& done, const QString& copyName) {
    return done + u"\n元のデータは backups フォルダーの "_s + copyName + u" に保存してあります。"_s;
}

// Every message so far, in order, each owned by owner.
inline void ExpectMessages(const FakeDialogs& dialogs, const QWidget* owner,
                           const std::vector<Shown>& expected) {
    const std::vector<MessageCall>& got = dialogs.Messages();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i));
        EXPECT_EQ(got[i].owner, owner);
        EXPECT_EQ(got[i].caption, expected[i].caption);
        EXPECT_EQ(got[i].text, expected[i].text);
        EXPECT_EQ(got[i].icon, expected[i].icon);
        EXPECT_EQ(got[i].buttons, expected[i].buttons);
    }
}

inline QString QPath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// What every change of the lists by the panel runs: the entry forms first, then the four views.
inline const std::vector<std::string> EndedAndRefreshed{"EndEdits", "RefreshRecentList", "RefreshAssetList",
                                                        "RefreshIncomeList", "RefreshGraphPanel"};

class SettingsPanelTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(StartData(pc.store)); // sample data in a new file
        file = std::filesystem::path(Utf16ToUtf8(pc.store.paths.DatabasePath));
        assetsBefore = pc.store.ledger.AssetList;
        incomesBefore = pc.store.ledger.IncomeList;
        Refreshers& r = pc.context.refreshers;
        r.recentList = [this] { calls.push_back("RefreshRecentList"); };
        r.assetList = [this] { calls.push_back("RefreshAssetList"); };
        r.incomeList = [this] { calls.push_back("RefreshIncomeList"); };
        r.graphPanel = [this] { calls.push_back("RefreshGraphPanel"); };
        r.endEdits = [this] { calls.push_back("EndEdits"); };
        panel.resize(860, 680);
    }

    // The lists and the file as they were before the command.
    void ExpectNothingChanged(const std::string& fileBefore) {
        EXPECT_TRUE(storetest::HoldsBytes(file, fileBefore));
        EXPECT_EQ(pc.store.ledger.AssetList, assetsBefore);
        EXPECT_EQ(pc.store.ledger.IncomeList, incomesBefore);
        EXPECT_TRUE(calls.empty());
    }

    std::filesystem::path Folder() const { return pc.appData.Root(); }

    // The path text the panel paints in its 220-px box.
    QString ShownPath() {
        const QList<RecordedText> texts = TextsInside(RecordTexts(panel), QRect(186, 102, 220, 36));
        return texts.size() == 1 ? texts.front().text : u"<%1 texts>"_s.arg(texts.size());
    }
    // A path as that box shows it: whole, or cut at its end with an ellipsis.
    QString AsShown(const std::filesystem::path& path) const {
        return ElideToWidth(QPath(path), pc.context.fonts.FontSmall, 220);
    }

    PanelContext pc;
    SettingsPanel panel{pc.context, nullptr};
    std::vector<std::string> calls;
    std::filesystem::path file;
    std::vector<AssetRecord> assetsBefore;
    std::vector<IncomeRecord> incomesBefore;
};

} // namespace settingstest

} // namespace kinvarlet
