/*
 * Checks the line format of the painted-text list, then whole runs of WritePictures on a started
 * application. A successful run turns one window into nine pictures and texts.tsv; the test reads
 * those files back and compares sidebar pixels, chosen text lines and the state the window is left
 * in. The expected positions are pixels of a 1020 x 680 window, so a change to the layout of the
 * sidebar or the settings panel needs new numbers here.
 */
#include "app/MainWindow.h"
#include "panels/graph/GraphPanel.h"
#include "support/TestApp.h"
#include "tools/shot/Pictures.h"
#include "tools/shot/TextRecorder.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// Tab, line feed, carriage return and backslash would make a tab-separated line ambiguous, so each
// becomes a two-character escape. An empty text still leaves its empty fifth field.
struct TsvCase {
    QString text;
    QString escaped;
};

// gtest finds this by the namespace of TsvCase, so a failure shows the text instead of the bytes
// of the struct.
void PrintTo(const TsvCase& c, std::ostream* os) {
    *os << '"' << c.text.toStdString() << '"';
}

class TextsTsvLineTest : public ::testing::TestWithParam<TsvCase> {};

TEST_P(TextsTsvLineTest, FiveFieldsWithTheTextEscaped) {
    RecordedText text;
    text.text = GetParam().text;
    text.topLeft = QPoint(176, 61);
    text.color = QColor(187, 187, 187);
    // 187 is bb in hexadecimal, hence #bbbbbb.
    EXPECT_EQ(TextsTsvLine(u"dashboard.png"_s, text), u"dashboard.png\t176\t61\t#bbbbbb\t"_s + GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextsTsvLineTest,
                         ::testing::Values(TsvCase{u"資産入力"_s, u"資産入力"_s}, TsvCase{u"a\tb"_s, u"a\\tb"_s},
                                           TsvCase{u"1行目\n2行目\r\n"_s, u"1行目\\n2行目\\r\\n"_s},
                                           TsvCase{u"C:\\data\\kinvarlet.db"_s, u"C:\\\\data\\\\kinvarlet.db"_s},
                                           TsvCase{u""_s, u""_s}));

} // namespace

namespace {

TEST(WritePictures, EveryPanelAndItsTexts) {
    TestApp app;
    ASSERT_TRUE(app.Start());
    TempDir out;
    // The subfolder does not exist yet; making it is part of the run.
    const QString folder = QString::fromStdString((out.Path() / "shots").string());
    const PicturesResult result = WritePictures(app.Window(), folder);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();

    // The order counts: the files must be reported in it, and the index of a name also picks the
    // sidebar row below.
    const QStringList names{u"dashboard.png"_s, u"assets.png"_s,  u"incomes.png"_s,
                            u"graph-0.png"_s,   u"graph-1.png"_s, u"graph-2.png"_s,
                            u"graph-3.png"_s,   u"graph-4.png"_s, u"settings.png"_s,
                            u"texts.tsv"_s};
    ASSERT_EQ(result.files.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(result.files[i], folder + u'/' + names[i]);
    }
    // Stops before texts.tsv, the last name. The graph pictures share the fourth sidebar row:
    // graph-2.png has index 5, cut to 3, so the row is 50 + 132 = 182 and the pixel is taken at y
    // 192.
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        const QImage image(result.files[i]);
        // A picture that does not load is a null image of size 0 x 0 and fails here.
        EXPECT_EQ(image.size(), QSize(1020, 680)) << names[i].toStdString();
        // The sidebar's selection bar sits on the row of the panel shown.
        const int row = names[i] == u"settings.png"_s ? 636 : 50 + 44 * std::min<int>(static_cast<int>(i), 3);
        EXPECT_EQ(QColor(image.pixel(1, row + 10)), QColor(170, 170, 170)) << names[i].toStdString();
    }

    QFile tsv(result.files.back());
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(tsv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const auto has = [&lines](const QString& line) { return lines.contains(line); };
    // The selected item white, the others grey, the header dark: in every picture.
    EXPECT_TRUE(has(u"dashboard.png\t16\t62\t#ffffff\tダッシュボード"_s));
    EXPECT_TRUE(has(u"dashboard.png\t16\t106\t#bbbbbb\t資産入力"_s));
    EXPECT_TRUE(has(u"assets.png\t16\t106\t#ffffff\t資産入力"_s));
    EXPECT_TRUE(has(u"graph-3.png\t16\t194\t#ffffff\tグラフ表示"_s));
    // The year list's cells are painted texts too: the sample's current year runs to its latest
    // snapshot.
    const QRegularExpression yearCell(u"^graph-4\\.png\t\\d+\t\\d+\t#[0-9a-f]{6}\t2026（4/3まで）$"_s);
    EXPECT_EQ(lines.filter(yearCell).size(), 1);
    EXPECT_TRUE(has(u"settings.png\t16\t648\t#ffffff\t⚙ 設定"_s));
    const QRegularExpression settingsHeader(u"^settings\\.png\t184\t\\d+\t#333333\t設定$"_s);
    EXPECT_EQ(lines.filter(settingsHeader).size(), 1);
    const QRegularExpression reset(u"^settings\\.png\t(\\d+)\t(\\d+)\t#aa0000\tデータをリセット$"_s);
    const QStringList resetLines = lines.filter(reset);
    // Asserted, because front() below needs a line to be there.
    ASSERT_EQ(resetLines.size(), 1);
    const QRegularExpressionMatch m = reset.match(resetLines.front());
    // Inside the reset button: 160 + 186 .. 160 + 346, 179 .. 205.
    EXPECT_GT(m.captured(1).toInt(), 346);
    EXPECT_LT(m.captured(1).toInt(), 506);
    EXPECT_GE(m.captured(2).toInt(), 179);
    EXPECT_LT(m.captured(2).toInt(), 205);
    // Five fields have four tabs between them; an unescaped tab in a text would raise the count.
    for (const QString& line : lines) {
        EXPECT_EQ(line.count(u'\t'), 4) << line.toStdString();
    }

    // The pictures show other panels and tabs, yet the window must end on the dashboard, with the
    // asset trend tab current.
    EXPECT_EQ(app.Window().CurrentPanel(), PanelDashboard);
    EXPECT_EQ(app.Window().Graphs()->CurrentTab(), GraphTab::AssetTrend);
}

TEST(WritePictures, ReportsAFolderThatCannotBeMade) {
    TestApp app;
    ASSERT_TRUE(app.Start());
    TempDir out;
    // A plain file stands where the parent folder would be, so nothing can be made below it. The
    // temporary stream closes at the end of its statement, before WritePictures runs.
    const std::filesystem::path blocker = out.Path() / "file";
    std::ofstream(blocker) << "not a folder";
    const PicturesResult result =
        WritePictures(app.Window(), QString::fromStdString((blocker / "shots").string()));
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace

} // namespace kinvarlet
