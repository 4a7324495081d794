#include "panels/graph/GraphPanel.h"

#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphLayout.h"
#include "panels/graph/GraphTabButton.h"
#include "analytics/MonthlyCsv.h"
#include "panels/entry/ExportCommand.h"
#include "store/DataStore.h"
#include "ui/Accessibility.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QComboBox>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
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

GraphPanel::GraphPanel(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), yearRows_(context.store.ledger) {
    setObjectName(QStringLiteral("GraphPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(GraphHeaderText);
    InstallAccessibility();

    const Ledger& ledger = context_.store.ledger;
    for (const GraphTab tab : GraphTabs) {
        auto* button = new GraphTabButton(tab, state_, context_.fonts, this);
        connect(button, &QAbstractButton::clicked, this, [this, tab] { TabClicked(tab); });
        tabButtons_[TabIndex(tab)] = button;
    }
    for (const GraphTab tab : ChartTabs) {
        const size_t k = TabIndex(tab);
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

    // The year tab: its list, then its button, in the order Tab walks them.
    yearList_ = new ReportList(this);
    yearList_->setObjectName(ControlName(IdYearList));
    yearList_->setFont(context_.fonts.FontNormal);
    yearList_->setAccessibleName(ToQString(GraphTabCaptions[TabIndex(GraphTab::YearSummary)]));
    yearList_->ShowRows(YearListColumns, yearRows_, 4);
    yearList_->hide();
    csvButton_ = new OwnerButton(QStringLiteral("月次 CSV 出力"), ButtonStyle::Secondary, context_.fonts, this);
    csvButton_->setObjectName(ControlName(IdMonthlyCsvButton));
    csvButton_->hide();
    connect(csvButton_, &QAbstractButton::clicked, this, [this] { ExportMonthlyCsv(); });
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

QWidget* GraphPanel::FocusTarget() const {
    return IsChartTab(state_.currentGraphTab) ? CurrentTabButton() : yearList_;
}

void GraphPanel::StepTab(int step) {
    const GraphTab from = state_.currentGraphTab;
    const bool onPeriod = IsChartTab(from) && periodCombos_[TabIndex(from)]->hasFocus();
    const int index = static_cast<int>(from);
    TabClicked(GraphTabs[static_cast<size_t>((index + step + GraphTabCount) % GraphTabCount)]);
    const GraphTab to = state_.currentGraphTab;
    if (!IsChartTab(to)) {
        return; // the list has taken the focus
    }
    // The focus stays on the same kind of control: the old tab's period box is hidden now.
    QWidget* next = onPeriod ? periodCombos_[TabIndex(to)] : CurrentTabButton();
    next->setFocus(Qt::TabFocusReason);
}

GraphPanel::~GraphPanel() {
    // The year list reads its rows from this panel's member: it goes first, before QWidget's
    // destructor hides it (a shown list reads its rows while it is hidden).
    delete yearList_;
}

void GraphPanel::LayoutChildren() {
    const GraphLayout layout = LayoutGraphPanel(width());
    for (size_t k = 0; k < tabButtons_.size(); ++k) {
        tabButtons_[k]->setGeometry(ToQRect(layout.tabButtons[k]));
    }
    for (size_t k = 0; k < charts_.size(); ++k) {
        // A selector takes the rectangle's place and width at its own closed height.
        QComboBox* combo = periodCombos_[k];
        combo->setGeometry(layout.periodCombo.left, layout.periodCombo.top, layout.periodCombo.Width(),
                           combo->sizeHint().height());
        charts_[k]->setGeometry(ToQRect(layout.chart));
    }
    const YearPageLayout page = LayoutYearPage(width(), height(), csvButton_->sizeHint().width());
    yearList_->setGeometry(ToQRect(page.list));
    csvButton_->setGeometry(ToQRect(page.csvButton));
    update();
}

void GraphPanel::ShowGraphTab() {
    for (const GraphTab tab : ChartTabs) {
        const size_t k = TabIndex(tab);
        const bool shown = tab == state_.currentGraphTab;
        periodCombos_[k]->setVisible(shown);
        charts_[k]->setVisible(shown);
    }
    const bool years = state_.currentGraphTab == GraphTab::YearSummary;
    if (years && yearListStale_) {
        RefreshYearList();
    }
    yearList_->setVisible(years);
    csvButton_->setVisible(years);
}

void GraphPanel::RefreshGraphPanel() {
    // A hidden chart paints afresh from the Ledger whenever it is shown again.
    for (QWidget* chart : charts_) {
        chart->update();
    }
    // The year list is built when its tab is shown: the years are summed over the whole ledger.
    if (state_.currentGraphTab == GraphTab::YearSummary) {
        RefreshYearList();
    } else {
        yearListStale_ = true;
    }
    update();
}

void GraphPanel::RefreshYearList() {
    yearListStale_ = false;
    // The user reading an older year keeps it in view while the data change.
    const int top = yearList_->verticalScrollBar()->value();
    const int left = yearList_->horizontalScrollBar()->value();
    yearRows_.Refresh(context_.clock.Now());
    yearList_->RefreshRows();
    yearList_->verticalScrollBar()->setValue(top);
    yearList_->horizontalScrollBar()->setValue(left);
}

void GraphPanel::ExportMonthlyCsv() {
    // Built afresh for today's month, so that the file and the list show the same figures.
    RefreshYearList();
    const MonthlyEstimates& months = yearRows_.Months();
    RunCsvExportAs(this, context_.dialogs, MonthlyCsvName(context_.clock.Now()),
                   [&months](const std::filesystem::path& path) { return WriteMonthlyCsv(path, months); });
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
    if (tab == GraphTab::YearSummary) {
        // The list is what the tab is for: the arrow keys scroll it at once.
        yearList_->setFocus(Qt::OtherFocusReason);
    }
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
    if (IsChartTab(state_.currentGraphTab)) {
        DrawCard(painter, layout.card);
        DrawLegend(painter, layout.legend);
        return;
    }
    const YearPageLayout page = LayoutYearPage(width(), height(), csvButton_->sizeHint().width());
    DrawCard(painter, page.card);
    DrawTextLine(painter, page.note, ToQString(YearPageNote), context_.fonts.FontSmall, Theme::TextMuted,
                 Qt::AlignLeft | Qt::AlignVCenter);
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
