#pragma once

#include "panels/dashboard/SummaryCards.h"
#include "ui/Accessibility.h"

#include <QWidget>

namespace kinvarlet {

struct Fonts;

// One of the dashboard's three summary cards as a window of its own. It paints the same card the
// panel paints underneath it, from the panel's texts, filling its whole client area.
class SummaryCardWidget : public QWidget, public AccessibleSummary {
    Q_OBJECT

public:
    // card and fonts belong to the panel and outlive the widget.
    SummaryCardWidget(const CardText& card, const Fonts& fonts, QWidget* parent);

    const CardText& Card() const { return card_; }

    // What the card tells besides what it paints (the current total's breakdown): its tooltip, and
    // the lines after its description. Empty for nothing.
    void SetDetail(const QString& detail);

    // The card's title names it; its figure and the line under it, then its detail, are its
    // description.
    QString AccessibleSummaryName() const override;
    QString AccessibleSummaryText() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CardText& card_;
    const Fonts& fonts_;
    QString detail_;
};

} // namespace kinvarlet
