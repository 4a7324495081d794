#include "panels/graph/GraphTabButton.h"

#include "ui/ControlName.h"
#include "ui/KeyboardCues.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QPainter>

namespace kinvarlet {

GraphTabButton::GraphTabButton(GraphTab tab, const GraphState& state, const Fonts& fonts, QWidget* parent)
    : QAbstractButton(parent), tab_(tab), state_(state), fonts_(fonts) {
    setObjectName(ControlName(TabButtonId(tab)));
    setText(ToQString(GraphTabCaptions[TabIndex(tab)]));
    // The button fills its whole rectangle, so the panel behind it never needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    WatchKeyboardCues();
    InstallAccessibility();
}

bool GraphTabButton::IsActive() const {
    return state_.currentGraphTab == tab_;
}

void GraphTabButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    // Whether the button is held down plays no part: only the tab shown counts.
    const bool active = IsActive();
    const Rect caption{0, 0, width(), height() - 2};
    DrawTextLine(painter, caption, text(), active ? fonts_.FontBold : fonts_.FontNormal,
                 active ? Theme::TextPrimary : Theme::TextMuted, Qt::AlignCenter);
    if (active) {
        // The underline fills the button's last two rows, the same rows as the panel's tab rule.
        painter.fillRect(QRect(0, height() - 2, width(), 2), Theme::TextPrimary);
    }
    if (ShowsFocusCue(this)) {
        DrawFocusMark(painter, QRect(0, 0, width(), height() - 2), Theme::TextMuted, 2);
    }
}

} // namespace kinvarlet
