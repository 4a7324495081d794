#include "panels/graph/GraphPanel.h"

#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphLayout.h"
#include "panels/graph/GraphTabButton.h"
#include "store/DataStore.h"
#include "ui/Accessibility.h"
#include "ui/AppContext.h"
#include "ui/ControlName.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QComboBox>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

namespace kinvarlet {

namespace {

// One legend entry where PlaceLegendItem put it: the 10 x 10 swatch without outline, then the
// label in its box of fixed width.
void DrawLegendItem(QPainter& painter, const LegendItem& item, const QFont& font) {
    painter.fillRect(ToQRect(item.rects.swatch), item.entry.color);
    DrawTextLine(painter, item.rects.label, ToQString(item.entry.label), font,
                 Theme::TextMuted, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

GraphPanel::GraphPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("GraphPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(GraphHeaderText);
    InstallAccessibility();

    const Ledger& ledger = context_.store.ledger;
    for (const GraphTab tab : GraphTabs) {
        const size_t k = TabIndex(tab);
        auto* button = new GraphTabButton(tab, state_, context_.fonts, this);
        connect(button, &QAbstractButton::clicked, this, [this, tab] { TabClicked(tab); });
        tabButtons_[k] = button;

        // The selectors keep the system's font; only the buttons and charts paint with ours.
        auto* combo = new QComboBox(this);
        combo->setObjectName(ControlName(ControlIdOf(IdGraphPeriodCombo0, tab)));
        // Named as its painted label reads; the tab it belongs to describes it.
        combo->setAccessibleName(QStringLiteral("期間"));
        combo->setAccessibleDescription(ToQString(GraphTabCaptions[k]));
        combo->setEditable(false);
        for (const char16_t* text : GraphPeriodTexts) {
            combo->addItem(ToQString(text));
        }
        combo->setCurrentIndex(static_cast<int>(state_.PeriodOf(tab)));
        combo->hide();
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, tab](int index) { PeriodChosen(tab, index); });
        periodCombos_[k] = combo;

        QWidget* chart = nullptr;
        if (tab == GraphTab::AssetTrend) {
            chart = new GChartLine(ledger, state_, context_.fonts, this);
        } else {
            chart = new GChartBar(tab, ledger, state_, context_.fonts, this);
        }
        chart->hide();
        charts_[k] = chart;
    }
    ShowGraphTab();

    // Only while the focus is in the panel, so that the keys keep their meaning elsewhere.
    const std::array<std::pair<QKeySequence, int>, 2> steps{{
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
    }};
    for (const auto& [key, step] : steps) {
        auto* shortcut = new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepTab(step); });
    }
}

QWidget* GraphPanel::CurrentTabButton() const {
    return tabButtons_[TabIndex(state_.currentGraphTab)];
}

void GraphPanel::StepTab(int step) {
    const bool onPeriod = periodCombos_[TabIndex(state_.currentGraphTab)]->hasFocus();
    const int index = static_cast<int>(state_.currentGraphTab);
    TabClicked(GraphTabs[static_cast<size_t>((index + step + GraphTabCount) % GraphTabCount)]);
    // The focus stays on the same kind of control: the old tab's period box is hidden now.
    QWidget* next = onPeriod ? periodCombos_[TabIndex(state_.currentGraphTab)] : CurrentTabButton();
    next->setFocus(Qt::TabFocusReason);
}

void GraphPanel::LayoutChildren() {
    const GraphLayout layout = LayoutGraphPanel(width());
    for (int i = 0; i < GraphTabCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        tabButtons_[k]->setGeometry(ToQRect(layout.tabButtons[k]));
        // A selector takes the rectangle's place and width at its own closed height.
        QComboBox* combo = periodCombos_[k];
        combo->setGeometry(layout.periodCombo.left, layout.periodCombo.top, layout.periodCombo.Width(),
                           combo->sizeHint().height());
        charts_[k]->setGeometry(ToQRect(layout.chart));
    }
    update();
}

void GraphPanel::ShowGraphTab() {
    for (const GraphTab tab : GraphTabs) {
        const size_t k = TabIndex(tab);
        const bool shown = tab == state_.currentGraphTab;
        periodCombos_[k]->setVisible(shown);
        charts_[k]->setVisible(shown);
    }
}

void GraphPanel::RefreshGraphPanel() {
    // A hidden chart paints afresh from the Ledger whenever it is shown again.
    for (QWidget* chart : charts_) {
        chart->update();
    }
    update();
}

void GraphPanel::SelectTab(GraphTab tab) {
    if (TabIndex(tab) >= GraphTabs.size()) {
        return;
    }
    TabClicked(tab);
}

void GraphPanel::TabClicked(GraphTab tab) {
    const GraphTab before = state_.currentGraphTab;
    state_.currentGraphTab = tab;
    ShowGraphTab();
    // The whole panel, for the legend of the new tab; the buttons, for the underline.
    update();
    for (GraphTabButton* button : tabButtons_) {
        button->update();
    }
    if (before != tab) {
        NotifyAccessibleTabSelection(*tabButtons_[TabIndex(before)]);
        NotifyAccessibleTabSelection(*tabButtons_[TabIndex(tab)]);
    }
}

void GraphPanel::PeriodChosen(GraphTab tab, int index) {
    if (index < 0 || index >= GraphPeriodCount) {
        return;
    }
    state_.graphPeriods[TabIndex(tab)] = static_cast<GraphPeriod>(index);
    // Only that chart: the legend does not depend on the period.
    charts_[TabIndex(tab)]->update();
    for (GraphTabButton* button : tabButtons_) {
        button->update();
    }
}

void GraphPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    const GraphLayout layout = LayoutGraphPanel(width());
    DrawSectionHeader(painter, layout.title, GraphHeaderText, context_.fonts);
    // The rule under the tabs shows right of the buttons, which paint over their part of it.
    painter.fillRect(ToQRect(layout.tabRule), Theme::CardBorder);
    DrawCard(painter, layout.card);
    DrawLegend(painter, layout.legend);
}

void GraphPanel::DrawLegend(QPainter& painter, const Rect& legend) const {
    const QFont& font = context_.fonts.FontSmall;
    const GraphLegend layout = LayoutLegend(state_.currentGraphTab, legend);
    for (const LegendItem& item : layout.items) {
        DrawLegendItem(painter, item, font);
    }
    DrawTextLine(painter, layout.textRect, ToQString(layout.text), font, Theme::TextMuted,
                 Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kinvarlet
