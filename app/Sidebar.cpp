/*
 * Paints the navigation column and turns mouse positions into items through the geometry of
 * app/Navigation.h, so that drawing and hit testing agree. Its changing state is the current panel
 * and the hovered item; a change of either schedules a repaint, in which PaintItem works out each
 * row's look from both. A click only emits PanelClicked: the selection moves when SetCurrentPanel
 * is called.
 */
#include "app/Sidebar.h"

#include "app/Navigation.h"
#include "ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace kinvarlet {

namespace {

constexpr int SelectionBarWidth = 3;
constexpr int TitleTextLeft = 12;
constexpr int ItemTextLeft = 16;
constexpr int TextRightInset = 4; // texts end this far inside the sidebar's right edge

} // namespace

AssetSidebar::AssetSidebar(const Fonts& fonts, QWidget* parent) : QWidget(parent), fonts_(fonts) {
    setObjectName(QStringLiteral("AssetSidebar"));
    // Qt no longer clears the background first, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is held, and hovering would not
    // highlight a row.
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("メニュー"));
}

void AssetSidebar::ActivateItem(int item) {
    // Also drops the -1 that HitTestSidebar gives between the upper items and the settings row.
    if (item >= 0 && item < PanelCount) {
        emit PanelClicked(SidebarItemPanel(item));
    }
}

void AssetSidebar::SetCurrentPanel(int panel) {
    if (panel == currentPanel_) {
        return;
    }
    currentPanel_ = panel;
    update();
}

void AssetSidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, h, Theme::SidebarBackground);
    painter.fillRect(0, SidebarTitleBottom - 1, w, 1, Theme::SidebarSeparator);
    DrawTextLine(painter, Rect{TitleTextLeft, 0, w - TextRightInset, SidebarTitleBottom}, QStringLiteral("Kinvarlet"), fonts_.FontBold,
                 Theme::SidebarActiveText, Qt::AlignLeft | Qt::AlignVCenter);
    for (int item = 0; item < SidebarSettingsIndex; ++item) {
        PaintItem(painter, item);
    }
    // One pixel above the settings row: at height 680 the row starts at 636 and the line is on
    // 635.
    painter.fillRect(0, h - SidebarRowHeight - 1, w, 1, Theme::SidebarSeparator);
    PaintItem(painter, SidebarSettingsIndex);
}

void AssetSidebar::PaintItem(QPainter& painter, int item) {
    const Rect row = SidebarRowRect(item, width(), height());
    const bool selected = SidebarItemPanel(item) == currentPanel_;
    const bool highlighted = selected || item == hover_;
    if (highlighted) {
        painter.fillRect(ToQRect(row), Theme::SidebarRowFill);
    }
    if (selected) {
        painter.fillRect(ToQRect(Rect{row.left, row.top, SelectionBarWidth, row.bottom}), Theme::SidebarSelectionBar);
    }
    DrawTextLine(painter, Rect{ItemTextLeft, row.top, row.right - TextRightInset, row.bottom}, SidebarItemText(item), fonts_.FontNormal,
                 highlighted ? Theme::SidebarActiveText : Theme::SidebarInactiveText, Qt::AlignLeft | Qt::AlignVCenter);
}

void AssetSidebar::mouseMoveEvent(QMouseEvent* event) {
    const int item = HitTestSidebar(qFloor(event->position().y()), height());
    if (item != hover_) {
        hover_ = item;
        update();
    }
}

void AssetSidebar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    ActivateItem(HitTestSidebar(qFloor(event->position().y()), height()));
}

void AssetSidebar::leaveEvent(QEvent* event) {
    // No move event follows once the pointer is outside, so the last row would stay highlighted.
    if (hover_ != -1) {
        hover_ = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace kinvarlet
