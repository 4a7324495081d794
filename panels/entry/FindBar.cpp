#include "panels/entry/FindBar.h"

#include "analytics/AmountText.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace kinvarlet {

namespace {

// A count with its digits grouped by three, as the amounts are.
QString Grouped(size_t n) {
    return ToQString(FormatYen(static_cast<int64_t>(n)).substr(1));
}

} // namespace

QString FindCountText(size_t shown, size_t total) {
    return QStringLiteral("%1 / %2 件").arg(Grouped(shown), Grouped(total));
}

FindBar::FindBar(const Fonts& fonts, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findBar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("findField"));
    field_->setFont(fonts.FontNormal);
    field_->setPlaceholderText(QStringLiteral("日付・金額・区分・メモで検索"));
    field_->setAccessibleName(QStringLiteral("検索"));
    field_->installEventFilter(this);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("findCount"));
    count_->setFont(fonts.FontSmall);
    QPalette palette = count_->palette();
    palette.setColor(QPalette::WindowText, Theme::TextMuted);
    count_->setPalette(palette);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 2);
    row->setSpacing(8);
    row->addWidget(field_, 1);
    row->addWidget(count_);
    connect(field_, &QLineEdit::textChanged, this, &FindBar::QueryChanged);
    connect(field_, &QLineEdit::returnPressed, this, &FindBar::IntoList);
    hide();
}

void FindBar::showEvent(QShowEvent* event) {
    // The clear button's icon is looked up in the icon theme: on the first opening, not with
    // every entry panel at start-up.
    field_->setClearButtonEnabled(true);
    QWidget::showEvent(event);
}

void FindBar::SetCount(size_t shown, size_t total) {
    count_->setText(FindCountText(shown, total));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Down)) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape is the field's here, not the form's (which ends an edit with it).
        event->accept();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit CloseAsked();
    } else {
        emit IntoList();
    }
    return true;
}

void FindBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::CardFill);
}

} // namespace kinvarlet
