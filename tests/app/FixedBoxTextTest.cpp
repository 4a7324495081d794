// Every caption and label of a box of fixed width ends inside that box in the window as it opens,
// whatever face the font falls back to: the texts as the picture tool records them, measured with
// the font they were painted with.
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "ui/OwnerButton.h"
#include "tools/shot/TextRecorder.h"
#include "panels/assets/AssetPanel.h"
#include "panels/graph/GraphTabButton.h"
#include "panels/incomes/IncomePanel.h"
#include "panels/settings/SettingsLayout.h"
#include "panels/settings/SettingsPanel.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// One text and the box, in window pixels, that holds it.
struct Box {
    QString text;
    QRect rect;
    int pixelSize = 0; // the size the text keeps however it is fitted; 0: not checked
};

struct PanelCase {
    const char* name;
    int panel;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedBoxTextTest : public ::testing::TestWithParam<PanelCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.Window().ShowPanel(GetParam().panel);
    }
    QRect InWindow(const QWidget& w, const QRect& r) {
        return r.translated(w.mapTo(&app.Window(), QPoint(0, 0)));
    }
    QRect InWindow(const QWidget& w, const Rect& r) { return InWindow(w, ToQRect(r)); }

    // The buttons' captions inside their 1-px borders, the tabs' inside the tab, the form and row
    // labels inside their label boxes.
    std::vector<Box> Boxes() {
        std::vector<Box> boxes;
        QWidget* panel = app.Window().Panel(GetParam().panel);
        for (const OwnerButton* b : panel->findChildren<OwnerButton*>()) {
            if (b->isVisibleTo(&app.Window())) {
                boxes.push_back({b->text(), InWindow(*b, b->rect().adjusted(1, 1, -1, -1)), b->CaptionFont().pixelSize()});
            }
        }
        for (const GraphTabButton* b : panel->findChildren<GraphTabButton*>()) {
            boxes.push_back({b->text(), InWindow(*b, b->rect())});
        }
        if (auto* entry = qobject_cast<EntryPanel*>(panel)) {
            const EntryPanelLayout l = entry->Layout();
            const QStringList& labels = entry->Description().labels;
            for (qsizetype i = 0; i < labels.size() && i < static_cast<qsizetype>(l.labels.size()); ++i) {
                boxes.push_back({labels[i], InWindow(*entry, l.labels[static_cast<size_t>(i)])});
            }
            boxes.push_back({u"円"_s, InWindow(*entry, l.yenLabel)});
        }
        if (auto* settings = qobject_cast<SettingsPanel*>(panel)) {
            const SettingsCardParts parts = LayoutSettingsCard(LayoutSettingsPanel(settings->width(), settings->height()));
            const QString labels[] = {u"保存場所"_s, u"バックアップ"_s, u"全データ削除"_s, u"バックアップから復元"_s};
            for (size_t i = 0; i < parts.rowLabels.size(); ++i) {
                boxes.push_back({labels[i], InWindow(*settings, parts.rowLabels[i]), 14});
            }
        }
        return boxes;
    }

    TestApp app;
};

TEST_P(FixedBoxTextTest, EveryCaptionAndLabelEndsInsideItsBox) {
    const std::vector<Box> boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    const QList<RecordedText> texts = RecordTexts(app.Window());
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.text.toStdString());
        // The text painted over this box (the same words may stand elsewhere in the window).
        QList<RecordedText> found;
        for (const RecordedText& t : FindTexts(texts, box.text)) {
            if (t.Bounds().intersects(box.rect)) {
                found.append(t);
            }
        }
        ASSERT_EQ(found.size(), 1);
        const RecordedText& t = found.front();
        // The line box is as high as the face's line, taller than its glyphs: only the width is
        // the box's to hold.
        EXPECT_GE(t.Bounds().left(), box.rect.left()) << t.Bounds().left() << " in " << box.rect.left();
        EXPECT_LE(t.Bounds().right(), box.rect.right()) << t.Bounds().right() << " in " << box.rect.right();
        if (box.pixelSize != 0) {
            EXPECT_EQ(t.font.pixelSize(), box.pixelSize);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, FixedBoxTextTest,
                         ::testing::Values(PanelCase{"AssetInput", PanelAssetInput},
                                           PanelCase{"IncomeInput", PanelIncomeInput},
                                           PanelCase{"Graphs", PanelGraphs},
                                           PanelCase{"Settings", PanelSettings}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
