#include "panels/entry/EntryPanel.h"

#include "analytics/AmountText.h"
#include "panels/entry/AmountField.h"
#include "panels/entry/DatePicker.h"
#include "store/Records.h"
#include "ui/Accessibility.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/ControlName.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"
#include "ui/SaveReport.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>

#include <utility>

namespace kinvarlet {

namespace {

// Every control starts at (0, 0), 10 x 10, until the first layout places it.
template <typename Control> Control* Place(Control* control, int id, const QFont& font) {
    control->setObjectName(ControlName(id));
    control->setGeometry(0, 0, 10, 10);
    control->setFont(font);
    return control;
}

// Typed text is black-grey on white, as in every form of the program.
void SetFieldColors(QWidget* field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Theme::CardFill);
    palette.setColor(QPalette::Text, Theme::TextPrimary);
    field->setPalette(palette);
}

} // namespace

EntryPanel::EntryPanel(AppContext& context, const EntryPanelDescription& description, QWidget* parent)
    : QWidget(parent), context_(context), description_(description) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

EntryPanel::~EntryPanel() {
    // The history list reads its rows through this panel's hooks. A panel that is a window of its
    // own is hidden by QWidget's destructor, after the hooks are gone, and hiding the list makes
    // it read its rows: the list goes first, while nothing is hidden yet.
    delete historyList_;
}

void EntryPanel::CreateControls(std::function<void()> resetForm) {
    resetForm_ = std::move(resetForm);
    const Fonts& fonts = context_.fonts;
    const EntryControlIds& ids = description_.ids;

    datePicker_ = Place(new DatePicker(this), ids.datePicker, fonts.FontNormal);
    datePicker_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    datePicker_->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    const LocalTime today = context_.clock.Now();
    SetDate(today.year, today.month, today.day);

    amountField_ = Place(new AmountField(this), ids.amountField, fonts.FontNormal);
    SetFieldColors(amountField_);

    if (!description_.categories.isEmpty()) {
        categoryBox_ = Place(new QComboBox(this), ids.categoryBox.value_or(0), fonts.FontNormal);
        categoryBox_->setEditable(false);
        categoryBox_->addItems(description_.categories);
        categoryBox_->setCurrentIndex(0);
    }

    memoField_ = Place(new QPlainTextEdit(this), ids.memoField, fonts.FontNormal);
    memoField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoField_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoField_->setTabChangesFocus(true);
    SetFieldColors(memoField_);
    SetFieldBorder(*memoField_);

    registerButton_ = Place(new OwnerButton(ToQString(RegisterCaption), ButtonStyle::Primary, fonts, this),
                            ids.registerButton, fonts.FontNormal);
    cancelButton_ = Place(new OwnerButton(ToQString(CancelCaption), ButtonStyle::Secondary, fonts, this),
                          ids.cancelButton, fonts.FontNormal);
    cancelButton_->hide();

    historyList_ = Place(new ReportList(this), ids.historyList, fonts.FontNormal);
    historyList_->ShowRows(description_.columns, *this, 4);

    // The caption is painted with FontNormal all the same.
    exportButton_ = Place(new OwnerButton(ToQString(ExportCaption), ButtonStyle::Secondary, fonts, this),
                          ids.exportButton, fonts.FontSmall);

    NameControls();

    connect(registerButton_, &QAbstractButton::clicked, this, [this] { RegisterOrUpdate(); });
    connect(cancelButton_, &QAbstractButton::clicked, this, [this] { resetForm_(); });
    connect(exportButton_, &QAbstractButton::clicked, this, [this] { ExportCsv(); });
    connect(historyList_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { ListClicked(i); });
    CreateKeys();
    RefreshList();
}

void EntryPanel::NameControls() {
    // The painted labels name their fields for assistive technology: label i belongs to row i.
    const QStringList& labels = description_.labels;
    InstallAccessibility(); // the category box is named by its label, not its entry
    setAccessibleName(description_.title);
    datePicker_->setAccessibleName(labels.value(0));
    amountField_->setAccessibleName(labels.value(1));
    amountField_->setAccessibleDescription(ToQString(YenUnit));
    if (categoryBox_) {
        categoryBox_->setAccessibleName(labels.value(2));
    }
    memoField_->setAccessibleName(labels.value(labels.size() - 1));
    historyList_->setAccessibleName(ToQString(HistoryHeader));
    historyList_->setAccessibleDescription(QStringLiteral("編集・削除の列で Enter または Space"));
}

void EntryPanel::CreateKeys() {
    // Return in the amount field sends the form; the memo keeps Return for its line breaks.
    connect(amountField_, &QLineEdit::returnPressed, this, [this] { RegisterOrUpdate(); });
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] { CancelEditByKey(); });
    connect(historyList_, &ReportList::ActionPressed, this, [this](const QModelIndex& i) { ListClicked(i); });
}

QWidget* EntryPanel::FormFocusField() const {
    return amountField_;
}

void EntryPanel::CancelEditByKey() {
    resetForm_();
    amountField_->setFocus(Qt::ShortcutFocusReason);
}

EntryPanelLayout EntryPanel::Layout() const {
    return LayoutPanel(width(), height());
}

void EntryPanel::LayoutChildren() {
    const EntryPanelLayout l = Layout();
    datePicker_->setGeometry(ToQRect(l.datePicker));
    amountField_->setGeometry(ToQRect(l.amountField));
    if (categoryBox_ && l.categoryBox) {
        categoryBox_->setGeometry(ToQRect(*l.categoryBox));
    }
    memoField_->setGeometry(ToQRect(l.memoField));
    registerButton_->setGeometry(ToQRect(l.registerButton));
    cancelButton_->setGeometry(ToQRect(l.cancelButton));
    exportButton_->setGeometry(ToQRect(l.exportButton));
    historyList_->setGeometry(ToQRect(l.historyList));
    update();
}

void EntryPanel::RefreshList() {
    historyList_->RefreshRows();
}

void EntryPanel::ClearForm() {
    state_.EndEdit();
    amountField_->setText(QString());
    memoField_->setPlainText(QString());
    ShowMode();
}

void EntryPanel::SelectCategory(int i) {
    if (categoryBox_) {
        categoryBox_->setCurrentIndex(i);
    }
}

void EntryPanel::EndEdit() {
    if (state_.Editing()) {
        resetForm_();
    }
}

void EntryPanel::ShowMode() {
    registerButton_->setText(ToQString(state_.Editing() ? UpdateCaption : RegisterCaption));
    cancelButton_->setVisible(state_.Editing());
    cancelKey_->setEnabled(state_.Editing());
    update();
}

void EntryPanel::SetDate(int year, int month, int day) {
    // A date the picker cannot show (possible only from an old data file) leaves it as it is:
    // QDateEdit would quietly clamp one outside its range to the nearest end, and an update would
    // then store that made-up date.
    const QDate date(year, month, day);
    if (!date.isValid() || date < datePicker_->minimumDate() || date > datePicker_->maximumDate()) {
        return;
    }
    datePicker_->setDate(date);
}

std::optional<EntryValues> EntryPanel::ReadForm() {
    EntryValues v;
    const QDate date = datePicker_->date();
    v.year = date.year();
    v.month = date.month();
    v.day = date.day();
    const std::optional<int64_t> amount = ParseAmountText(amountField_->text().toStdU16String());
    if (!amount) {
        context_.dialogs.Message(this, ToQString(AppCaption),
                                 QStringLiteral("金額を正しく入力してください。"), MessageIcon::Warning,
                                 MessageButtons::Ok);
        return std::nullopt;
    }
    v.amount = *amount;
    if (categoryBox_) {
        const int selected = categoryBox_->currentIndex();
        v.category = selected >= 0 && selected < categoryBox_->count() ? selected : 0;
    }
    v.memo.Assign(memoField_->toPlainText().toStdU16String());
    return v;
}

bool EntryPanel::Confirm(const QString& question, const EntryValues& values, bool deleting) {
    const QString text =
        question.arg(ToQString(FormatSlashDate(values.year, values.month, values.day)));
    if (deleting) {
        return context_.dialogs.Message(this, QStringLiteral("削除確認"), text, MessageIcon::Warning,
                                        MessageButtons::YesNo) == MessageAnswer::Yes;
    }
    return context_.dialogs.Message(this, QStringLiteral("確認"), text, MessageIcon::Question,
                                    MessageButtons::OkCancel) == MessageAnswer::Ok;
}

std::optional<size_t> EntryPanel::LocateEdited() const {
    return state_.LocateEdited(RowCount(), [this](size_t i) { return RecordAt(i); });
}

void EntryPanel::EndLostEdit() {
    state_.EndEdit();
    ShowMode();
    context_.dialogs.Message(
        this, ToQString(AppCaption),
        QStringLiteral("編集していたデータが一覧に見つからないため、更新できませんでした。\n"
                       "入力した内容は新規入力として残っています。"),
        MessageIcon::Warning, MessageButtons::Ok);
}

void EntryPanel::RegisterOrUpdate() {
    const std::optional<EntryValues> values = ReadForm();
    if (!values) {
        return;
    }
    // The list changed under the form and the loaded record is not where it was: nothing is
    // replaced, and what the user typed stays in the form for a new entry. Checked before asking,
    // and again before acting in case the list changed while the question was open.
    const bool editing = state_.Editing();
    if (editing && !LocateEdited()) {
        EndLostEdit();
        return;
    }
    if (!Confirm(editing ? description_.updateQuestion : description_.registerQuestion, *values, false)) {
        return;
    }
    if (editing) {
        const std::optional<size_t> edited = LocateEdited();
        if (!edited) {
            EndLostEdit();
            return;
        }
        resetForm_();
        UpdateRecord(*edited, *values);
        return;
    }
    // Emptied by setting the texts, which also forgets their typing: Ctrl+Z then takes back the
    // registration rather than bringing the typing back.
    amountField_->setText(QString());
    memoField_->setPlainText(QString());
    const LocalTime today = context_.clock.Now();
    SetDate(today.year, today.month, today.day);
    amountField_->setFocus();
    RegisterRecord(*values);
}

void EntryPanel::ListClicked(const QModelIndex& index) {
    const int count = static_cast<int>(std::min<size_t>(RowCount(), INT_MAX));
    switch (MapListClick(index.isValid() ? index.row() : -1, index.column(), count)) {
    case ListClickAction::Edit:
        LoadForEdit(static_cast<size_t>(index.row()));
        // The form takes over, as when the panel is shown: the amount is what is changed most.
        amountField_->setFocus(Qt::OtherFocusReason);
        break;
    case ListClickAction::Delete:
        DeleteRow(static_cast<size_t>(index.row()));
        break;
    case ListClickAction::None:
        break;
    }
}

void EntryPanel::LoadForEdit(size_t row) {
    const EntryValues v = RecordAt(row);
    state_.BeginEdit(static_cast<int>(row), v);
    SetDate(v.year, v.month, v.day);
    amountField_->setText(QString::number(v.amount));
    memoField_->setPlainText(ToQString(v.memo.Str()));
    if (categoryBox_) {
        const int last = categoryBox_->count() - 1;
        categoryBox_->setCurrentIndex(v.category >= 0 && v.category <= last ? v.category : last);
    }
    ShowMode();
}

void EntryPanel::DeleteRow(size_t row) {
    if (!Confirm(description_.deleteQuestion, RecordAt(row), true)) {
        return;
    }
    if (row >= RowCount()) {
        return; // the list changed while the question was open
    }
    if (state_.RowDeleted(static_cast<int>(row))) {
        resetForm_();
    }
    DeleteRecord(row);
}

void EntryPanel::BeforeHistoryStep() {
    EndEdit();
}

void EntryPanel::ShowChange(ChangeResult saved, std::optional<StepRow> row) {
    if (row) {
        context_.refreshers.ShowPanel(this);
    }
    RefreshList();
    if (row) {
        SelectStepRow(*row);
    }
    context_.refreshers.RefreshRecentList();
    context_.refreshers.RefreshGraphPanel();
    if (saved.outcome == SaveOutcome::Dropped) {
        context_.dialogs.Message(this, ToQString(AppCaption), SaveDroppedText(), MessageIcon::Error,
                                 MessageButtons::Ok);
        return;
    }
    ReportIfNotSaved(static_cast<bool>(saved), context_.dialogs, this);
}

void EntryPanel::SelectStepRow(StepRow row) {
    QAbstractItemModel* model = historyList_->model();
    const int count = model->rowCount();
    if (count == 0) {
        return;
    }
    const int at = static_cast<int>(std::min<size_t>(row.index, static_cast<size_t>(count - 1)));
    const QModelIndex first = model->index(at, 0);
    if (row.present) {
        historyList_->selectionModel()->setCurrentIndex(
            first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // Nothing is picked where a row went away: Space or Enter must not act on its neighbour.
        historyList_->selectionModel()->clear();
    }
    historyList_->scrollTo(first);
}

void EntryPanel::TellHistoryLost() {
    context_.dialogs.Message(this, ToQString(AppCaption),
                             QStringLiteral("一覧がほかの操作で変わっていたため、元に戻す・やり直しはできませんでした。\n"
                                            "これまでの変更の履歴は消去しました。"),
                             MessageIcon::Warning, MessageButtons::Ok);
}

void EntryPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    const EntryPanelLayout l = Layout();
    const Fonts& fonts = context_.fonts;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    DrawSectionHeader(painter, l.title, description_.title, fonts);
    DrawCard(painter, l.inputCard);
    DrawCard(painter, l.historyCard);
    DrawTextLine(painter, l.formHeader, ToQString(state_.Editing() ? EditingHeader : NewEntryHeader),
                 fonts.FontBold, Theme::TextSecondary, left);
    DrawTextLine(painter, l.historyHeader, ToQString(HistoryHeader), fonts.FontBold, Theme::TextSecondary, left);
    for (qsizetype i = 0; i < description_.labels.size() && i < static_cast<qsizetype>(l.labels.size());
         ++i) {
        DrawTextLine(painter, l.labels[static_cast<size_t>(i)], description_.labels[i], fonts.FontNormal,
                     Theme::TextSecondary, Qt::AlignRight | Qt::AlignVCenter);
    }
    DrawTextLine(painter, l.yenLabel, ToQString(YenUnit), fonts.FontNormal, Theme::TextSecondary, left);
    if (l.note && !description_.note.isEmpty()) {
        DrawTextLine(painter, *l.note, description_.note, fonts.FontSmall, Theme::TextMuted, left, true);
    }
}

} // namespace kinvarlet
