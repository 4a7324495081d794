/*
 * Lets the user edit a breakdown as a table of accounts and amounts and hands the lines back only
 * after checking them. The table's cells hold the working state as text; the constructor fills
 * them through SetLine, and the buttons and shortcuts change them in place. ShowTotal parses the
 * amounts again after a change and tolerates empty ones, while TryAccept is strict and stores the
 * lines in accepted_ only when the whole table passes. Adding, moving and accepting first call
 * CommitEditor, so that text still in an open cell editor counts.
 */
#include "panels/assets/BreakdownDialog.h"

#include "analytics/BreakdownText.h"
#include "store/Breakdown.h"
#include "ui/Dialogs.h"
#include "ui/ToQString.h"

#include <QAbstractItemDelegate>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include <limits>

namespace kinvarlet {

namespace {

constexpr int AccountColumn = 0;
constexpr int AmountColumn = 1;

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Return in a cell must never close the dialog: no button is a default one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QTableWidgetItem* AmountItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

BreakdownDialog::BreakdownDialog(const Breakdown& lines, const Fonts& fonts, Dialogs& dialogs, QWidget* owner)
    : QDialog(owner), dialogs_(dialogs) {
    setObjectName(QStringLiteral("BreakdownDialog"));
    setWindowTitle(QStringLiteral("内訳"));
    setFont(fonts.FontNormal);

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QString::fromLatin1(TableName));
    table_->setHorizontalHeaderLabels({QStringLiteral("口座"), QStringLiteral("金額")});
    table_->horizontalHeader()->setSectionResizeMode(AccountColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(AmountColumn, QHeaderView::Fixed);
    table_->setColumnWidth(AmountColumn, 150);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(true);
    table_->setAccessibleName(QStringLiteral("内訳"));
    // Filled before itemChanged is connected, since ShowTotal writes to total_, which doesn't
    // exist yet.
    for (const BreakdownLine& line : lines) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        SetLine(row, line);
    }

    total_ = new QLabel(this);
    total_->setObjectName(QString::fromLatin1(TotalName));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    QPushButton* add = Button(QStringLiteral("追加"), "breakdownAdd", this);
    QPushButton* remove = Button(QStringLiteral("削除"), "breakdownRemove", this);
    QPushButton* up = Button(QStringLiteral("上へ"), "breakdownUp", this);
    QPushButton* down = Button(QStringLiteral("下へ"), "breakdownDown", this);
    QPushButton* ok = Button(QStringLiteral("OK"), "breakdownOk", this);
    QPushButton* cancel = Button(QStringLiteral("キャンセル"), "breakdownCancel", this);

    auto* edits = new QHBoxLayout;
    for (QPushButton* b : {add, remove, up, down}) {
        edits->addWidget(b);
    }
    edits->addStretch();
    auto* answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(ok);
    answers->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(total_);
    layout->addLayout(edits);
    layout->addLayout(answers);
    resize(420, 360);

    connect(add, &QPushButton::clicked, this, &BreakdownDialog::AddLine);
    connect(remove, &QPushButton::clicked, this, &BreakdownDialog::RemoveLine);
    connect(up, &QPushButton::clicked, this, [this] { MoveLine(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveLine(1); });
    connect(ok, &QPushButton::clicked, this, &BreakdownDialog::TryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::itemChanged, this, [this] { ShowTotal(); });

    auto* insertKey = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    connect(insertKey, &QShortcut::activated, this, &BreakdownDialog::AddLine);
    // Delete removes the selected line only while no cell is being edited: a cell's editor keeps
    // the key for its own text.
    auto* deleteKey = new QShortcut(QKeySequence(Qt::Key_Delete), table_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &BreakdownDialog::RemoveLine);
    // Return on the main keys and Enter on the keypad are separate keys in Qt, so each needs its
    // shortcut.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* acceptKey = new QShortcut(keys, this);
        connect(acceptKey, &QShortcut::activated, this, &BreakdownDialog::TryAccept);
    }

    ShowTotal();
    if (table_->rowCount() > 0) {
        // Gives RemoveLine and MoveLine a current row from the start; in an empty table it stays
        // -1 and both do nothing.
        table_->setCurrentCell(0, AmountColumn);
    }
    table_->setFocus();
}

void BreakdownDialog::SetLine(int row, const BreakdownLine& line) {
    table_->setItem(row, AccountColumn, new QTableWidgetItem(ToQString(line.account)));
    table_->setItem(row, AmountColumn, AmountItem(ToQString(FormatBreakdownAmount(line.amount))));
}

void BreakdownDialog::AddLine() {
    CommitEditor();
    const int current = table_->currentRow();
    // The new line goes below the current one, or at the end without a current one: with row 0
    // current of three, it becomes row 1.
    const int row = current >= 0 ? current + 1 : table_->rowCount();
    table_->insertRow(row);
    // editItem needs an item in the cell, so both are created before editing starts.
    table_->setItem(row, AccountColumn, new QTableWidgetItem);
    table_->setItem(row, AmountColumn, AmountItem(QString()));
    table_->setFocus();
    table_->setCurrentCell(row, AccountColumn);
    table_->editItem(table_->item(row, AccountColumn));
    ShowTotal();
}

void BreakdownDialog::RemoveLine() {
    const int row = table_->currentRow();
    if (row < 0) {
        return;
    }
    table_->removeRow(row);
    if (table_->rowCount() > 0) {
        // The line that moved up takes the selection, or else the new last one: removing row 2 of
        // rows 0 to 2 selects row 1.
        table_->setCurrentCell(std::min(row, table_->rowCount() - 1), table_->currentColumn() < 0 ? 0 : table_->currentColumn());
    }
    // Removing a row sends no itemChanged, so the total is refreshed by hand.
    ShowTotal();
}

void BreakdownDialog::MoveLine(int step) {
    // Text still being typed must be in its item before the items change places.
    CommitEditor();
    const int row = table_->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= table_->rowCount()) {
        return;
    }
    const int column = std::max(table_->currentColumn(), 0);
    for (int c = 0; c < table_->columnCount(); ++c) {
        // Both items are taken out first, as setItem deletes an item it replaces. takeItem passes
        // ownership to this code until setItem gives it back.
        QTableWidgetItem* a = table_->takeItem(row, c);
        QTableWidgetItem* b = table_->takeItem(to, c);
        table_->setItem(row, c, b);
        table_->setItem(to, c, a);
    }
    // The selection follows the line, so pressing the button again moves the same one further.
    table_->setCurrentCell(to, column);
}

// Needed for shortcuts such as Ctrl+Return, which don't take the focus from the cell and so don't
// make it store its text.
void BreakdownDialog::CommitEditor() {
    // A cell's editor is a child of the viewport, shown while it is open (a closed one is hidden
    // until it goes away).
    for (QWidget* editor : table_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible()) {
            // The view answers this signal by writing the editor's text into the item; the editor
            // itself stays open.
            emit table_->itemDelegate()->commitData(editor);
        }
    }
}

void BreakdownDialog::ShowTotal() {
    // Empty amounts count as nothing yet; a cell that is no amount leaves no total to show.
    std::optional<int64_t> sum = 0;
    for (int row = 0; row < table_->rowCount() && sum; ++row) {
        const QTableWidgetItem* item = table_->item(row, AmountColumn);
        const QString text = item ? item->text().trimmed() : QString();
        if (text.isEmpty()) {
            continue;
        }
        const std::optional<int64_t> amount = ParseBreakdownAmount(text.toStdU16String());
        // Overflow ends the sum like an unreadable amount: the loop stops and FormatBreakdownTotal
        // gets no value. Amounts of 1000 and 500 with an empty cell between them give 1500.
        if (!amount || __builtin_add_overflow(*sum, *amount, &*sum)) {
            sum.reset();
        }
    }
    total_->setText(ToQString(FormatBreakdownTotal(sum)));
}

// Selects the cell at fault before the message, so the user is there when it closes.
bool BreakdownDialog::Refuse(int row, int column, const QString& text) {
    table_->setFocus();
    table_->setCurrentCell(row, column);
    dialogs_.Message(this, ToQString(AppCaption), text, MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

// Checks row by row and stops at the first fault, with the dialog still open and accepted_
// unchanged. A table without rows passes and gives an empty breakdown.
void BreakdownDialog::TryAccept() {
    CommitEditor();
    Breakdown lines;
    int64_t sum = 0;
    bool inRange = true;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* name = table_->item(row, AccountColumn);
        const QTableWidgetItem* amountItem = table_->item(row, AmountColumn);
        const std::u16string account = TrimAccountName(name ? name->text().toStdU16String() : std::u16string());
        if (account.empty()) {
            Refuse(row, AccountColumn, QStringLiteral("口座名を入力してください。"));
            return;
        }
        if (account.size() > AccountNameCapacity) {
            Refuse(row, AccountColumn, QStringLiteral("口座名は %1 文字以内で入力してください。").arg(AccountNameCapacity));
            return;
        }
        // Unlike in ShowTotal, an empty amount isn't skipped but goes to the parser.
        const std::optional<int64_t> amount =
            ParseBreakdownAmount(amountItem ? amountItem->text().toStdU16String() : std::u16string());
        if (!amount) {
            Refuse(row, AmountColumn, QStringLiteral("金額を正しく入力してください。"));
            return;
        }
        // Once the sum has overflowed, inRange stays false and nothing more is added, but the
        // remaining rows are still checked, so a bad name or amount is reported before the range.
        inRange = inRange && !__builtin_add_overflow(sum, *amount, &sum);
        lines.push_back({account, *amount});
    }
    // The sum goes into the amount field, which takes 1 yen up to the 64-bit limit.
    if (!lines.empty() && (!inRange || sum <= 0)) {
        Refuse(0, AmountColumn,
               QStringLiteral("内訳の合計は 1 円から %1 円までにしてください。")
                   .arg(ToQString(FormatBreakdownAmount(std::numeric_limits<int64_t>::max()))));
        return;
    }
    // Stored before accept, whose accepted signal makes the asset panel read the lines at once.
    accepted_ = std::move(lines);
    accept();
}

} // namespace kinvarlet
