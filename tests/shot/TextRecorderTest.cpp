/*
 * Renders widgets through the text recorder and checks which texts come out, where, and in what
 * font and colour. The tests go from a widget that paints its own texts, through Qt's styled
 * widgets and table cells, to a painter working directly on the recorder. The first two use
 * RecordTexts on a window that is not shown, and positions are then relative to that window. Glyph
 * sizes depend on the fonts, so most checks ask whether a text lies inside a rectangle, not for
 * its exact place.
 */
#include "tools/shot/TextRecorder.h"
#include "ui/Theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// A widget painting a few texts of its own, as the panels do.
class Painted : public QWidget {
public:
    explicit Painted(QWidget* parent) : QWidget(parent) {}
    Fonts fonts = CreateFonts();

protected:
    // Rect holds left, top, right and bottom, while the QRect in the test holds x, y, width and
    // height. With the widget at (30, 40), Rect{10, 5, 200, 25} becomes QRect(40, 45, 190, 20).
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DrawTextLine(p, Rect{10, 5, 200, 25}, u"今月の収入"_s, fonts.FontSmall, Theme::TextSecondary,
                     Qt::AlignLeft | Qt::AlignVCenter);
        DrawTextLine(p, Rect{10, 30, 200, 60}, u"+￥85,000"_s, fonts.FontLarge, Theme::Rise,
                     Qt::AlignLeft | Qt::AlignVCenter);
    }
};

TEST(TextRecorder, RecordsPaintedTextsInWindowPixels) {
    QWidget window;
    window.resize(400, 300);
    // Owned by the window, which deletes it.
    auto* painted = new Painted(&window);
    painted->setGeometry(30, 40, 220, 70);
    const QList<RecordedText> texts = RecordTexts(window);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, u"今月の収入"_s);
    EXPECT_EQ(texts[0].color, Theme::TextSecondary);
    EXPECT_EQ(texts[0].font.pixelSize(), 12);
    EXPECT_EQ(texts[0].topLeft.x(), 40); // 30 + 10: the child's offset is applied
    EXPECT_TRUE(texts[0].Inside(QRect(40, 45, 190, 20)));
    // One text even where two fonts paint it (the yen sign and the digits).
    EXPECT_EQ(texts[1].text, u"+￥85,000"_s);
    EXPECT_EQ(texts[1].color, Theme::Rise);
    EXPECT_TRUE(texts[1].Inside(QRect(40, 70, 190, 30)));
}

TEST(TextRecorder, CatchesStyledWidgetsAndListCells) {
    QWidget window;
    window.resize(500, 400);
    auto* label = new QLabel(u"金額"_s, &window);
    label->setGeometry(10, 10, 100, 20);
    auto* edit = new QLineEdit(u"3250000"_s, &window);
    edit->setGeometry(120, 10, 150, 24);
    auto* hidden = new QLabel(u"見えない"_s, &window);
    hidden->setGeometry(10, 40, 100, 20);
    // A hidden child is not painted, so its text must be missing from the record.
    hidden->hide();

    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({u"日付"_s, u"前回比"_s});
    model.setItem(0, 0, new QStandardItem(u"2026/04/03"_s));
    auto* change = new QStandardItem(u"+￥85,000"_s);
    change->setForeground(Theme::Rise);
    model.setItem(0, 1, change);
    model.setItem(1, 0, new QStandardItem(u"2026/02/15"_s));
    auto* fall = new QStandardItem(u"-￥35,000"_s);
    fall->setForeground(Theme::Fall);
    model.setItem(1, 1, fall);
    auto* table = new QTableView(&window);
    table->setGeometry(10, 80, 400, 200);
    // The row numbers of this header would be painted as texts too and upset the count of six at
    // the end.
    table->verticalHeader()->hide();
    // The view does not take ownership; the local model has to live until the recording is done.
    table->setModel(&model);

    const QList<RecordedText> texts = RecordTexts(window);
    // Expects exactly one match. With none, value(0) gives a default RecordedText instead of
    // reading past the end, so the test goes on and reports its other failures.
    auto one = [&texts](const QString& text) {
        const QList<RecordedText> found = FindTexts(texts, text);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    };
    EXPECT_TRUE(one(u"金額"_s).Inside(QRect(10, 10, 100, 20)));
    EXPECT_TRUE(one(u"3250000"_s).Inside(QRect(120, 10, 150, 24)));
    EXPECT_TRUE(FindTexts(texts, u"見えない"_s).isEmpty());
    EXPECT_TRUE(one(u"日付"_s).Inside(QRect(10, 80, 400, 40)));
    EXPECT_TRUE(one(u"前回比"_s).Inside(QRect(10, 80, 400, 40)));
    const RecordedText rise = one(u"+￥85,000"_s);
    EXPECT_EQ(rise.color, Theme::Rise);
    EXPECT_TRUE(rise.Inside(QRect(10, 80, 400, 200)));
    EXPECT_EQ(one(u"-￥35,000"_s).color, Theme::Fall);
    // The older date is in the second row, so it must lie lower.
    EXPECT_GT(one(u"2026/02/15"_s).topLeft.y(), one(u"2026/04/03"_s).topLeft.y());
    // Two column headers and four cells.
    EXPECT_EQ(TextsInside(texts, QRect(10, 80, 400, 200)).size(), 6);
}

// All three texts share font and colour, and the first two also share a line, so position alone
// tells them apart. They must not be joined, although the pieces of one text painted in two fonts
// are.
TEST(TextRecorder, KeepsSeparateTextsApart) {
    Fonts fonts = CreateFonts();
    TextRecorder recorder(QSize(300, 100));
    {
        // The block ends the painter before the recorder is read.
        QPainter p(&recorder);
        DrawTextLine(p, Rect{0, 0, 100, 20}, u"給与"_s, fonts.FontNormal, Theme::TextPrimary, Qt::AlignLeft);
        DrawTextLine(p, Rect{120, 0, 200, 20}, u"副収入"_s, fonts.FontNormal, Theme::TextPrimary, Qt::AlignLeft);
        DrawTextLine(p, Rect{0, 40, 100, 60}, u"その他"_s, fonts.FontNormal, Theme::TextPrimary, Qt::AlignLeft);
    }
    ASSERT_EQ(recorder.Texts().size(), 3);
    EXPECT_EQ(recorder.Texts()[0].text, u"給与"_s);
    EXPECT_EQ(recorder.Texts()[1].text, u"副収入"_s);
    EXPECT_EQ(recorder.Texts()[2].text, u"その他"_s);
    recorder.Clear();
    EXPECT_TRUE(recorder.Texts().isEmpty());
}

} // namespace

} // namespace kinvarlet
