#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kinvarlet {

// The action cells every history list ends with.
inline constexpr int EditColumn = 4;
inline constexpr int DeleteColumn = 5;
inline constexpr std::u16string_view EditCellText = u"編集";
inline constexpr std::u16string_view DeleteCellText = u"削除";

// "編集" and "削除" in their columns, nothing elsewhere.
std::u16string ActionCellText(int column);

// What a click on a history list does, from the row and column under the pointer.
enum class ListClickAction { None, Edit, Delete };
ListClickAction MapListClick(int row, int column, int rowCount);

// The texts that change with the form's mode.
inline constexpr std::u16string_view NewEntryHeader = u"新規入力";
inline constexpr std::u16string_view EditingHeader = u"編集中";
inline constexpr std::u16string_view RegisterCaption = u"登録する";
inline constexpr std::u16string_view UpdateCaption = u"更新する";
inline constexpr std::u16string_view CancelCaption = u"キャンセル";
inline constexpr std::u16string_view ExportCaption = u"CSV エクスポート";
inline constexpr std::u16string_view HistoryHeader = u"入力履歴";
inline constexpr std::u16string_view YenUnit = u"円";

} // namespace kinvarlet
