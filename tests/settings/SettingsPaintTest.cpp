/*
 * Checks what the settings panel draws and which command each of its buttons starts. Painted texts
 * are recorded with font, colour and position and compared with boxes from the layout, while
 * lines, borders and button faces are read as single pixels of a rendered image. The card is
 * tested on the bare panel; the buttons need the whole application, because the main window
 * creates them. The click tests queue refusals first, so that each command stops at its first
 * dialog.
 */
#include "SettingsTestSupport.h"

#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"

namespace kinvarlet {

namespace {

using namespace settingstest;

const QColor Heading{51, 51, 51};
const QColor Label{102, 102, 102};
const QColor Muted{136, 136, 136};
const QColor RuleGrey{204, 204, 204};
const QColor White{255, 255, 255};

struct PaintedText {
    QString text;
    QColor color;
    int pixelSize;
    bool bold;
    QRect box; // the text's line box lies inside
};

using SettingsPaintTest = SettingsPanelTest;

TEST_F(SettingsPaintTest, CardHeadingLabelsAndPath) {
    // Set directly in the store without telling the panel: the text is taken from there when the
    // panel paints. It is short enough to fit its box uncut.
    pc.store.paths.DatabasePath = u"/home/a/kinvarlet.db";
    const QList<RecordedText> texts = RecordTexts(panel);
    // In painting order, which the loop below relies on. The boxes are x, y, width, height for a
    // panel 860 wide: the title runs from 24 to 836, hence 812.
    const PaintedText expected[] = {
        {u"設定"_s, Heading, 16, true, QRect(24, 16, 812, 30)},
        {u"データ"_s, Label, 14, true, QRect(40, 70, 780, 22)},
        // Labels start at 40 and end before the value column at 186.
        {u"保存場所"_s, Label, 14, false, QRect(40, 102, 146, 36)},
        {u"バックアップ"_s, Label, 14, false, QRect(40, 138, 146, 36)},
        {u"全データ削除"_s, Label, 14, false, QRect(40, 174, 146, 36)},
        {u"バックアップから復元"_s, Label, 14, false, QRect(40, 210, 146, 36)},
        {u"/home/a/kinvarlet.db"_s, Muted, 12, false, QRect(186, 102, 220, 36)},
    };
    // Must stop the test on a mismatch, since the loop indexes texts by the expected count.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const PaintedText& e = expected[i];
        const RecordedText& t = texts[static_cast<qsizetype>(i)];
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_EQ(t.text, e.text);
        EXPECT_EQ(t.color, e.color);
        EXPECT_EQ(t.font.pixelSize(), e.pixelSize);
        EXPECT_EQ(t.font.bold(), e.bold);
        // The left edge must match exactly; Inside alone would accept a text that is indented or
        // centred.
        EXPECT_EQ(t.Bounds().left(), e.box.left());
        EXPECT_TRUE(t.Inside(e.box)) << "line box " << t.Bounds().x() << "," << t.Bounds().y() << " "
                                     << t.Bounds().width() << "x" << t.Bounds().height();
        // Single lines, vertically centred (the header sits on its own 30-px band).
        EXPECT_NEAR(t.Bounds().center().y(), e.box.center().y(), 1);
    }
}

TEST_F(SettingsPaintTest, RuleUnderTheHeadingFollowsTheWidth) {
    for (const int width : {860, 1200}) {
        panel.resize(width, 680);
        const QImage image = RenderWidget(panel);
        SCOPED_TRACE(width);
        // The rule is one pixel high and covers x from 40 up to, but not including, width - 40. At
        // 860 that is 40 to 819, so 819 is grey and 820 is white.
        EXPECT_EQ(PixelAt(image, 40, 94), RuleGrey);
        EXPECT_EQ(PixelAt(image, width - 41, 94), RuleGrey);
        EXPECT_EQ(PixelAt(image, width - 40, 94), White);
        EXPECT_EQ(PixelAt(image, 39, 94), White);
        // The rows just above and below stay white, which proves the thickness.
        EXPECT_EQ(PixelAt(image, 100, 93), White);
        EXPECT_EQ(PixelAt(image, 100, 95), White);
    }
}

TEST_F(SettingsPaintTest, LongPathIsCutWithAnEllipsisInsideItsBox) {
    const std::u16string longPath =
        u"/home/someone/ドキュメント/家計簿/とても長いフォルダの名前/もっと長いフォルダの名前/kinvarlet.db";
    pc.store.paths.DatabasePath = longPath;
    // Picked by position and not by text, because the shortened text is not known beforehand.
    const QList<RecordedText> texts = TextsInside(RecordTexts(panel), QRect(186, 102, 220, 36));
    ASSERT_EQ(texts.size(), 1);
    const QString shown = texts.front().text;
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Without the ellipsis the rest must be the beginning of the path, so the cut is at the end
    // and not in the middle.
    EXPECT_TRUE(QString::fromStdU16String(longPath).startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(texts.front().Bounds().left(), 186);
}

// The buttons as the main window creates them on the panel.
class SettingsButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserted, because the window and its panel are used by everything that follows.
        ASSERT_TRUE(app.Start());
        // Shows the settings panel before a test renders it or clicks on it.
        app.Window().ShowPanel(PanelSettings);
    }
    SettingsPanel& Panel() { return *app.Window().Settings(); }
    OwnerButton* Button(int id) {
        // Looks among the panel's direct children only, by the name derived from the control id;
        // the result is null when there is no such button.
        return Panel().findChild<OwnerButton*>(ControlName(id), Qt::FindDirectChildrenOnly);
    }
    TestApp app;
};

TEST_F(SettingsButtonsTest, ResetStandsOutInDarkRedAndPressedButtonsDarken) {
    const QColor Red{170, 0, 0};
    const QColor Grey{187, 187, 187};
    const QColor Face{240, 240, 240};
    const QColor FacePressed{224, 224, 224};
    QImage image = RenderWidget(Panel());
    // Points on the left border, halfway down: the reset button spans y 179 to 205, so 192 is its
    // middle.
    EXPECT_EQ(PixelAt(image, 186, 192), Red) << "reset button border";
    EXPECT_EQ(PixelAt(image, 414, 120), Grey) << "change button border";
    EXPECT_EQ(PixelAt(image, 186, 156), Grey) << "backup button border";
    // Two pixels in and three down from the corner: inside the border and clear of the centred
    // caption.
    EXPECT_EQ(PixelAt(image, 188, 182), Face);

    // Only the pressed look is set. No click is sent, so the reset does not run.
    Button(IdResetData)->setDown(true);
    image = RenderWidget(Panel());
    EXPECT_EQ(PixelAt(image, 188, 182), FacePressed);
    // Pressing darkens the face and leaves the red border as it was.
    EXPECT_EQ(PixelAt(image, 186, 192), Red);

    const QList<RecordedText> texts = RecordTexts(Panel());
    const struct {
        QString caption;
        QColor color;
        QRect button;
    } captions[] = {
        {u"変更"_s, Label, QRect(414, 107, 160, 26)},
        {u"今すぐバックアップ"_s, Label, QRect(186, 143, 160, 26)},
        {u"データをリセット"_s, Red, QRect(186, 179, 160, 26)},
        {u"復元"_s, Label, QRect(186, 215, 160, 26)},
    };
    // The caption must be found exactly once before front() is used, and it must lie inside its
    // own button, so swapped captions fail.
    for (const auto& c : captions) {
        const QList<RecordedText> found = FindTexts(texts, c.caption);
        ASSERT_EQ(found.size(), 1) << c.caption.toStdString();
        EXPECT_EQ(found.front().color, c.color) << c.caption.toStdString();
        EXPECT_EQ(found.front().font.pixelSize(), 12) << c.caption.toStdString();
        EXPECT_TRUE(found.front().Inside(c.button)) << c.caption.toStdString();
    }
}

// Each button runs its own command: the first thing the command asks, answered with Cancel/No.
struct ClickCase {
    int button; // its control id
    std::optional<FileDialogKind> dialog; // the file dialog it opens, or none: a question first
    const char* title;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.button;
}

class ButtonClickTest : public SettingsButtonsTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, RunsItsCommand) {
    const ClickCase& c = GetParam();
    // Both refusals are queued for every button; which of them is used depends on what the command
    // asks first.
    app.dialogs.QueueFileName(std::nullopt);
    app.dialogs.QueueAnswer(MessageAnswer::No);
    Button(c.button)->click();
    if (c.dialog) {
        ASSERT_EQ(app.dialogs.FileDialogs().size(), 1u);
        EXPECT_EQ(app.dialogs.FileDialogs()[0].kind, *c.dialog);
        EXPECT_EQ(app.dialogs.FileDialogs()[0].request.title, QString::fromUtf8(c.title));
        EXPECT_EQ(app.dialogs.FileDialogs()[0].request.owner, &Panel());
        // A cancelled file dialog ends the command silently, without a question or an error.
        EXPECT_TRUE(app.dialogs.Messages().empty());
    } else {
        EXPECT_TRUE(app.dialogs.FileDialogs().empty());
        ExpectMessages(app.dialogs, &Panel(), {Question(ConfirmReset)});
        // The four sample records are still there, so the No stopped the reset.
        EXPECT_EQ(app.Store().ledger.AssetList.size(), 4u);
    }
}

// The reset case opens no file dialog, so its title is never compared.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickTest,
                         ::testing::Values(ClickCase{IdChangeSavePath, FileDialogKind::Save, "保存場所を選択"},
                                           ClickCase{IdBackupNow, FileDialogKind::Save, "バックアップ先を選択"},
                                           ClickCase{IdResetData, std::nullopt, ""},
                                           ClickCase{IdRestore, FileDialogKind::Open,
                                                     "復元元のファイルを選択"}),
                         [](const auto& info) { return ControlName(info.param.button).toStdString(); });

} // namespace

} // namespace kinvarlet
