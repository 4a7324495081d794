/*
 * Runs an entry form together with the history list below it. RegisterOrUpdate reads the form,
 * asks the user and passes the values on to be stored; a click in the list loads a row into the
 * form or deletes it. The form state decides between new entry and edit, and ShowMode brings the
 * controls in line with it. While a find is open the list shows some rows only, so rows are
 * converted between shown and source positions. CreateControls must run before the other methods,
 * which use the controls it makes.
 */
#include "panels/entry/EntryPanel.h"

#include "analytics/AmountText.h"
#include "panels/entry/AmountField.h"
#include "panels/entry/DatePicker.h"
#include "panels/entry/FindBar.h"
#include "store/Records.h"
#include "ui/Accessibility.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/ControlName.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"
#include "ui/ReportListModel.h"
#include "ui/SaveReport.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>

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
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

EntryPanel::~EntryPanel() {
    // The history list reads its rows through this panel's hooks. A panel that is a window of its
    // own is hidden by QWidget's destructor, after the hooks are gone, and hiding the list makes
    // it read its rows: the list goes first, while nothing is hidden yet.
    delete historyList_;
}

void EntryPanel::CreateControls(std::function<void()> resetForm) {
    // Cancel, Escape, EndEdit, a finished update and the deletion of the edited row all go through
    // this function, so it has to be callable. It is also what must take the form out of edit
    // mode.
    resetForm_ = std::move(resetForm);
    const Fonts& fonts = context_.fonts;
    const EntryControlIds& ids = description_.ids;

    datePicker_ = Place(new DatePicker(this), ids.datePicker, fonts.FontNormal);
    datePicker_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // Set before the first SetDate, which checks its date against the picker's range.
    datePicker_->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    const LocalTime today = context_.clock.Now();
    SetDate(today.year, today.month, today.day);

    amountField_ = Place(new AmountField(this), ids.amountField, fonts.FontNormal);
    SetFieldColors(amountField_);

    if (!description_.categories.isEmpty()) {
        // Made only for a panel with categories; elsewhere the pointer stays null, and the code
        // that uses the box tests it first.
        categoryBox_ = Place(new QComboBox(this), ids.categoryBox.value_or(0), fonts.FontNormal);
        categoryBox_->setEditable(false);
        categoryBox_->addItems(description_.categories);
        categoryBox_->setCurrentIndex(0);
    }

    memoField_ = Place(new QPlainTextEdit(this), ids.memoField, fonts.FontNormal);
    memoField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoField_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of putting a tab character into the memo.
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

    findBar_ = new FindBar(fonts, this);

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
    // The memo's label is the last one in either form: index 2 of three labels without a category
    // row, index 3 of four with one.
    memoField_->setAccessibleName(labels.value(labels.size() - 1));
    historyList_->setAccessibleName(ToQString(HistoryHeader));
    historyList_->setAccessibleDescription(QStringLiteral("編集・削除の列で Enter または Space"));
}

void EntryPanel::CreateKeys() {
    // Return in the amount field sends the form; the memo keeps Return for its line breaks.
    connect(amountField_, &QLineEdit::returnPressed, this, [this] { RegisterOrUpdate(); });
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // ShowMode switches the shortcut on for the length of an edit. Left on during a new entry, it
    // would take Escape and reset what the user is typing.
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, [this] { CancelEditByKey(); });
    connect(historyList_, &ReportList::ActionPressed, this, [this](const QModelIndex& i) { ListClicked(i); });
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
    connect(findKey, &QShortcut::activated, this, [this] { OpenFind(); });
    connect(findBar_, &FindBar::QueryChanged, this, [this](const QString& q) { ApplyFind(q); });
    connect(findBar_, &FindBar::IntoList, this, [this] { EnterFoundRows(); });
    connect(findBar_, &FindBar::CloseAsked, this, [this] { CloseFind(); });
    historyList_->installEventFilter(this);
}

bool EntryPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only keys to the list while the bar is open are of interest; the cast to QKeyEvent below
    // relies on this test of the event type.
    if (watched != historyList_ || !FindOpen() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QWidget::eventFilter(watched, event);
    }
    // Qt offers a key as ShortcutOverride before it looks for shortcuts. Accepting that makes the
    // same Escape arrive again as a KeyPress, which closes the find; otherwise the cancel shortcut
    // could end a running edit instead.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the list's, for the bar, rather than the form's
    } else {
        CloseFind();
    }
    return true;
}

QWidget* EntryPanel::FormFocusField() const {
    return amountField_;
}

void EntryPanel::CancelEditByKey() {
    resetForm_();
    amountField_->setFocus(Qt::ShortcutFocusReason);
}

EntryPanelLayout EntryPanel::Layout() const {
    // LayoutChildren and paintEvent both start from this result, so the painted labels and cards
    // line up with the controls.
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
    QRect list = ToQRect(l.historyList);
    if (FindOpen()) {
        // The bar takes the bottom of the list's place, so that no row hides under it.
        const QRect bar(list.left(), list.bottom() + 1 - FindBar::Height, list.width(), FindBar::Height);
        findBar_->setGeometry(bar);
        // QRect::bottom() is the last line inside the rectangle, hence the +1 and -1. For a list
        // from 100 to 299 and a bar 30 high, the bar starts at 270 and the list ends at 269.
        list.setBottom(bar.top() - 1);
    }
    historyList_->setGeometry(list);
    PlaceFormExtras(l);
    // The cards, titles and labels are painted by the panel and not by child widgets, so moving
    // the children alone would leave them in their old places.
    update();
}

void EntryPanel::RefreshList() {
    // The rows come first, since the count shown in the bar is taken from the refreshed model.
    historyList_->RefreshRows();
    ShowFindCount();
}

bool EntryPanel::FindOpen() const {
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the whole panel is out of sight, and an open find would then pass for a closed one.
    return findBar_ != nullptr && !findBar_->isHidden();
}

void EntryPanel::OpenFind() {
    if (!FindOpen()) {
        // Noted only when the bar opens; Ctrl+F with the bar already open keeps the first note and
        // just returns to the field.
        pickedBeforeFind_ = PickedRow();
        findBar_->show();
        LayoutChildren();
        ShowFindCount();
    }
    findBar_->Field()->setFocus(Qt::ShortcutFocusReason);
    findBar_->Field()->selectAll();
}

void EntryPanel::CloseFind() {
    if (!FindOpen()) {
        return;
    }
    // A row picked during the find wins over the one picked before it. Both have to be read before
    // ClearFind, which removes the filter and forgets the earlier row.
    const std::optional<size_t> picked = PickedRow() ? PickedRow() : pickedBeforeFind_;
    // Asked before the bar is hidden, because hiding a widget that has the focus takes the focus
    // away from it. If the focus was elsewhere, it is left there.
    const bool hadFocus = findBar_->isAncestorOf(focusWidget());
    ClearFind();
    PickRow(picked);
    if (hadFocus) {
        historyList_->setFocus(Qt::OtherFocusReason);
    }
}

void EntryPanel::ClearFind() {
    {
        // Clearing the field would otherwise make the bar report a new query and run ApplyFind in
        // the middle of closing. The filter is taken off directly below.
        const QSignalBlocker quiet(findBar_);
        findBar_->Field()->clear();
    }
    historyList_->ListModel()->SetFilter(QString());
    findBar_->hide();
    // Laid out after the bar is hidden, so the list gets back the space the bar had.
    LayoutChildren();
    pickedBeforeFind_.reset();
}

void EntryPanel::ApplyFind(const QString& query) {
    // Kept as a row of the whole list, since the new filter renumbers the shown rows: source row 7
    // may be shown row 2 now and row 0 after the next letter. If the query leaves the row out,
    // PickRow clears the selection.
    const std::optional<size_t> picked = PickedRow();
    historyList_->ListModel()->SetFilter(query);
    PickRow(picked);
    ShowFindCount();
}

void EntryPanel::EnterFoundRows() {
    const QAbstractItemModel* model = historyList_->model();
    if (model->rowCount() == 0) {
        return;
    }
    // A current row is kept; only without one does the first row get picked, so the arrow keys
    // have a place to start from.
    if (!historyList_->currentIndex().isValid()) {
        historyList_->selectionModel()->setCurrentIndex(
            model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    historyList_->setFocus(Qt::OtherFocusReason);
}

void EntryPanel::ShowFindCount() {
    if (!FindOpen()) {
        return;
    }
    const ReportListModel& model = *historyList_->ListModel();
    findBar_->SetCount(static_cast<size_t>(model.rowCount()), model.SourceRowCount());
}

std::optional<size_t> EntryPanel::PickedRow() const {
    const QModelIndex current = historyList_->currentIndex();
    // A view can have a current row that is not selected; that does not count as picked.
    if (!current.isValid() || !historyList_->selectionModel()->isRowSelected(current.row(), QModelIndex())) {
        return std::nullopt;
    }
    return historyList_->ListModel()->SourceRow(current.row());
}

void EntryPanel::PickRow(std::optional<size_t> row) {
    // The caller passes a source row. With no row, or one the filter hides, the selection and the
    // current index are both cleared.
    const std::optional<int> shown = row ? historyList_->ListModel()->ShownRow(*row) : std::nullopt;
    if (!shown) {
        historyList_->selectionModel()->clear();
        return;
    }
    const QModelIndex first = historyList_->model()->index(*shown, 0);
    historyList_->selectionModel()->setCurrentIndex(first,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    historyList_->scrollTo(first);
}

std::u16string EntryPanel::SearchText(size_t row) const {
    // Both histories show the amount second, as the user reads it ("￥250,000"); it is found
    // with or without its commas. The fields are kept apart by a character nobody types.
    constexpr int AmountColumn = 1;
    constexpr char16_t Apart = u'\x1f';
    const EntryValues v = RecordAt(row);
    const std::u16string amount = CellText(row, AmountColumn);
    std::u16string ungrouped = amount;
    std::erase(ungrouped, u',');
    std::u16string text = FormatSlashDate(v.year, v.month, v.day);
    // For "￥250,000" both that text and "￥250000" go in, so a query matches either spelling.
    for (const std::u16string_view field : {std::u16string_view(amount), std::u16string_view(ungrouped)}) {
        text += Apart;
        text += field;
    }
    if (!description_.categories.isEmpty()) {
        text += Apart;
        // value() gives an empty string for an index outside the list, so an odd category adds no
        // text.
        text += description_.categories.value(ShownCategory(v.category)).toStdU16String();
    }
    text += Apart;
    text += v.memo.View();
    return text;
}

void EntryPanel::ClearForm() {
    // The edit ends before ShowMode, which reads the state to choose the caption and to hide the
    // cancel button.
    state_.EndEdit();
    amountField_->setText(QString());
    memoField_->setPlainText(QString());
    FormCleared();
    ShowMode();
}

void EntryPanel::SetAmount(int64_t amount) {
    amountField_->setText(QString::number(amount));
}

void EntryPanel::SelectCategory(int i) {
    if (categoryBox_) {
        categoryBox_->setCurrentIndex(i);
    }
}

void EntryPanel::EndEdit() {
    // Without an edit nothing is reset, so a half-typed new entry survives the call.
    if (state_.Editing()) {
        resetForm_();
    }
}

void EntryPanel::ShowMode() {
    registerButton_->setText(ToQString(state_.Editing() ? UpdateCaption : RegisterCaption));
    cancelButton_->setVisible(state_.Editing());
    cancelKey_->setEnabled(state_.Editing());
    // The form's header is painted according to the mode and needs a repaint.
    update();
}

void EntryPanel::SetDate(int year, int month, int day) {
    // A date the picker cannot show (possible only from an old data file) leaves it as it is:
    // QDateEdit would quietly clamp one outside its range to the nearest end, and an update would
    // then store that made-up date.
    const QDate date(year, month, day);
    // isValid() turns down days that do not exist, such as 2026/2/30; the other two tests keep to
    // the picker's range.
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
    // The amount is the one field that can make reading fail. The warning is shown here, so a
    // caller just stops when it gets std::nullopt.
    if (!amount) {
        context_.dialogs.Message(this, ToQString(AppCaption),
                                 QStringLiteral("金額を正しく入力してください。"), MessageIcon::Warning,
                                 MessageButtons::Ok);
        return std::nullopt;
    }
    v.amount = *amount;
    if (categoryBox_) {
        const int selected = categoryBox_->currentIndex();
        // A box with nothing selected reports -1, which is stored as category 0.
        v.category = selected >= 0 && selected < categoryBox_->count() ? selected : 0;
    }
    v.memo.Assign(memoField_->toPlainText().toStdU16String());
    return v;
}

bool EntryPanel::Confirm(const QString& question, const EntryValues& values, bool deleting) {
    // The question text carries a place marker that the record's date fills.
    const QString text =
        question.arg(ToQString(FormatSlashDate(values.year, values.month, values.day)));
    if (deleting) {
        // Any answer but Yes, or Ok in the other question, counts as a refusal, and the callers
        // then leave list and form as they are.
        return context_.dialogs.Message(this, QStringLiteral("削除確認"), text, MessageIcon::Warning,
                                        MessageButtons::YesNo) == MessageAnswer::Yes;
    }
    return context_.dialogs.Message(this, QStringLiteral("確認"), text, MessageIcon::Question,
                                    MessageButtons::OkCancel) == MessageAnswer::Ok;
}

std::optional<size_t> EntryPanel::LocateEdited() const {
    // Gives a row only while the list still holds, at the edited index, a record equal to the
    // loaded one.
    return state_.LocateEdited(RowCount(), [this](size_t i) { return RecordAt(i); });
}

void EntryPanel::EndLostEdit() {
    // Ends the edit in the state alone. resetForm_ is not called here because it would take the
    // typed values away, and the message below promises that they remain.
    state_.EndEdit();
    ShowMode();
    context_.dialogs.Message(
        this, ToQString(AppCaption),
        QStringLiteral("編集していたデータが一覧に見つからないため、更新できませんでした。\n"
                       "入力した内容は新規入力として残っています。"),
        MessageIcon::Warning, MessageButtons::Ok);
}

void EntryPanel::RegisterOrUpdate() {
    std::optional<EntryValues> values = ReadForm();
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
    if (!CompleteForm(*values)) {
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
        // The values were copied out and the row was found before this, so the form can be emptied
        // first. The edit is thus over by the time the list changes and its index may no longer
        // fit.
        resetForm_();
        UpdateRecord(*edited, *values);
        return;
    }
    // Emptied by setting the texts, which also forgets their typing: Ctrl+Z then takes back the
    // registration rather than bringing the typing back.
    amountField_->setText(QString());
    memoField_->setPlainText(QString());
    FormCleared();
    const LocalTime today = context_.clock.Now();
    SetDate(today.year, today.month, today.day);
    amountField_->setFocus();
    // Comes last, when the form is already empty and back at today's date; the values to store are
    // in the local copy.
    RegisterRecord(*values);
}

void EntryPanel::ListClicked(const QModelIndex& index) {
    // The row as shown; while a find shows some rows only, it stands for another row of the list.
    const ReportListModel& model = *historyList_->ListModel();
    const int count = model.rowCount();
    // A click outside the rows is passed on as row -1.
    switch (MapListClick(index.isValid() ? index.row() : -1, index.column(), count)) {
    case ListClickAction::Edit:
        LoadForEdit(model.SourceRow(index.row()));
        // The form takes over, as when the panel is shown: the amount is what is changed most.
        amountField_->setFocus(Qt::OtherFocusReason);
        break;
    case ListClickAction::Delete:
        DeleteRow(model.SourceRow(index.row()));
        break;
    case ListClickAction::None:
        break;
    }
}

void EntryPanel::LoadForEdit(size_t row) {
    const EntryValues v = RecordAt(row);
    // The loaded values are kept with the row number; LocateEdited compares the list with them
    // before an update.
    state_.BeginEdit(static_cast<int>(row), v);
    SetDate(v.year, v.month, v.day);
    amountField_->setText(QString::number(v.amount));
    memoField_->setPlainText(ToQString(v.memo.Str()));
    FormFilled(v);
    if (categoryBox_) {
        const int last = categoryBox_->count() - 1;
        // A category the box does not have is shown as the last entry: with five entries, both 7
        // and -1 select index 4. Saving the form then stores the entry that is shown.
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
    // The state is told before the record goes, as it compares the row with an index into the list
    // as it still is. Deleting the edited record also empties the form; deleting another one
    // leaves the typing alone.
    if (state_.RowDeleted(static_cast<int>(row))) {
        resetForm_();
    }
    DeleteRecord(row);
}

void EntryPanel::BeforeHistoryStep() {
    // The edit ends first, since the step may change or move the record the form has loaded.
    EndEdit();
    // The step's row is shown in the whole list.
    if (FindOpen()) {
        ClearFind();
    }
}

void EntryPanel::ShowChange(ChangeResult saved, std::optional<StepRow> row) {
    // A row is given when the change should be brought to the user's attention: the panel is
    // shown, the list refreshed, and only then the row selected, because its index refers to the
    // refreshed list.
    if (row) {
        context_.refreshers.ShowPanel(this);
    }
    RefreshList();
    if (row) {
        SelectStepRow(*row);
    }
    context_.refreshers.RefreshRecentList();
    context_.refreshers.RefreshGraphPanel();
    // This outcome has a message of its own, so the usual save report is skipped. The lists and
    // the graph have been refreshed by then in either case.
    if (saved.outcome == SaveOutcome::Dropped) {
        context_.dialogs.Message(this, ToQString(AppCaption), SaveDroppedText(), MessageIcon::Error,
                                 MessageButtons::Ok);
        return;
    }
    ReportIfNotSaved(static_cast<bool>(saved), context_.dialogs, this);
}

void EntryPanel::SelectStepRow(StepRow row) {
    if (row.present) {
        PickRow(row.index);
        return;
    }
    // Nothing is picked where a row went away: Space or Enter must not act on its neighbour.
    historyList_->selectionModel()->clear();
    const int count = historyList_->model()->rowCount();
    if (count > 0) {
        // Scrolls to where the row was. If the last of ten rows, index 9, went away, nine remain
        // and the index is held at 8.
        historyList_->scrollTo(
            historyList_->model()->index(static_cast<int>(std::min<size_t>(row.index, static_cast<size_t>(count - 1))), 0));
    }
}

void EntryPanel::TellHistoryLost() {
    context_.dialogs.Message(this, ToQString(AppCaption),
                             QStringLiteral("一覧がほかの操作で変わっていたため、元に戻す・やり直しはできませんでした。\n"
                                            "これまでの変更の履歴は消去しました。"),
                             MessageIcon::Warning, MessageButtons::Ok);
}

void EntryPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Has to cover everything, since the panel is declared opaque and Qt clears nothing
    // beforehand.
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
    // Bounded by both lists, so a description with more labels than the layout has rows, or fewer,
    // reads past neither.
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
