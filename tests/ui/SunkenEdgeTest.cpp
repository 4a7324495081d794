// The sunken client edge at the scale factors of high-density screens: whole lines of even
// thickness, no pixel left unpainted between the edge and the client area, and at twice the size
// exactly the single-size edge doubled.
#include "ui/ReportList.h"
#include "ui/Theme.h"

#include "support/WidgetTestUtil.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <string>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

const QColor Unpainted{18, 52, 86};
const QColor Client{250, 250, 250};

// An edge drawn straight onto an image, at a place whose device pixels are fractional at every
// scale but 1 and 2, the client area painted after it as the charts do.
const QSize Canvas{120, 64};
const QRect EdgeRect{3, 5, 97, 45};

QImage DrawnEdge(qreal scale) {
    QImage image(qCeil(Canvas.width() * scale), qCeil(Canvas.height() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Unpainted);
    QPainter painter(&image);
    DrawSunkenEdge(painter, EdgeRect);
    painter.fillRect(EdgeRect.adjusted(2, 2, -2, -2), Client);
    return image;
}

class ReportListEdge {
public:
    ReportListEdge() {
        model.setColumnCount(2);
        model.appendRow({new QStandardItem(u"row"_s), new QStandardItem(u"x"_s)});
        list.setModel(&model);
        list.verticalHeader()->hide();
        list.resize(100, 48);
    }
    QImage Render(qreal scale) { return RenderWidgetScaled(list, scale, Unpainted); }

    QStandardItemModel model;
    ReportList list{nullptr};
};

class SunkenEdgeAtScale : public ::testing::TestWithParam<qreal> {};

TEST_P(SunkenEdgeAtScale, DrawnEdgeIsWholeAndMeetsTheClientArea) {
    const qreal scale = GetParam();
    EXPECT_EQ(SunkenEdgeFaults(DrawnEdge(scale), EdgeRect, scale, Unpainted).toStdString(), "");
}

TEST_P(SunkenEdgeAtScale, ReportListEdgeIsWholeAndMeetsTheRows) {
    const qreal scale = GetParam();
    ReportListEdge edge;
    EXPECT_EQ(SunkenEdgeFaults(edge.Render(scale), edge.list.rect(), scale, Unpainted).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Scales, SunkenEdgeAtScale, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return std::to_string(qRound(info.param * 100)); });

TEST(SunkenEdgeDoubled, DrawnEdgeIsTheSingleSizeEdgeDoubled) {
    EXPECT_EQ(DoubledBandFaults(DrawnEdge(1), DrawnEdge(2), EdgeRect).toStdString(), "");
}

TEST(SunkenEdgeDoubled, ReportListEdgeIsTheSingleSizeEdgeDoubled) {
    ReportListEdge edge;
    EXPECT_EQ(DoubledBandFaults(edge.Render(1), edge.Render(2), edge.list.rect()).toStdString(), "");
}

} // namespace

} // namespace kinvarlet
