/*
 * Describes the main dialog as constant data and hands it out through one function. Each row of
 * kMainControls gives a control's id, the id's name, its kind, its text, then x, y, width, height
 * and style flags; kMainDialog adds the title, size, font and icon. The rows stay within the
 * dialog's 345 x 401: IDC_PREVIEW, for one, ends at 206 + 138 = 344 across and 231 + 149 = 380
 * down. Table order is not always screen order, as IDC_UNDO comes last but sits at y 176.
 */
#include "dialog_template.h"

#include <QtGlobal>

#include "resource_ids.h"

namespace tessaly {
namespace {

using enum ControlKind;

// The flags shared by the Edit rows. The tab stop is left out on purpose of reuse: rows the user
// types in add kTabStop themselves, and IDC_START_NO and IDC_DIGITS also add kDigitsOnly and
// kTextRight. A flag added here reaches the folder fields too, because kFolderField is defined
// from this value.
constexpr std::uint32_t kEditField = kBorder | kAutoHScroll;
// Used as it stands by IDC_SRC_FOLDER, IDC_DST_FOLDER and IDC_BACKUP_FOLDER. Nothing is added to
// kEditField, so the read-only state is not part of the style and has to be set on the control at
// run time.
constexpr std::uint32_t kFolderField = kEditField;  // no tab stop; read-only while running
// Used by the IDC_FILE_LIST row alone. Unlike kEditField it already contains kTabStop, so the row
// adds nothing to it. Some of its flags serve other kinds of control as well: kBorder is in the
// edit fields, kAlignLeft in labels and kStaticEdge in the two delete buttons. Changing the value
// of such a flag therefore affects more than the list.
constexpr std::uint32_t kListStyle = kTabStop | kBorder | kReportView | kSingleSelection |
                                     kShowSelectionAlways | kAlignLeft | kNoSortHeader |
                                     kClientEdge | kStaticEdge;

// clang-format off
constexpr ControlTemplate kMainControls[] = {
    {IDC_BROWSE_SRC, "IDC_BROWSE_SRC", PushButton, QT_TRANSLATE_NOOP("Dialog", "元フォルダ参照"), 5, 2, 63, 14, kTabStop},
    {IDC_SRC_FOLDER, "IDC_SRC_FOLDER", Edit, "", 72, 2, 179, 14, kFolderField},
    {IDC_BROWSE_DST, "IDC_BROWSE_DST", PushButton, QT_TRANSLATE_NOOP("Dialog", "先フォルダ参照"), 5, 21, 63, 14, kTabStop},
    {IDC_DST_FOLDER, "IDC_DST_FOLDER", Edit, "", 72, 22, 179, 14, kFolderField},
    {IDC_NEW_FOLDER, "IDC_NEW_FOLDER", CheckBox, QT_TRANSLATE_NOOP("Dialog", "新規フォルダ作成"), 5, 44, 63, 8, kTabStop | kTextTop | kRightSide},
    {IDC_NEW_FOLDER_NAME, "IDC_NEW_FOLDER_NAME", Edit, "", 72, 41, 179, 14, kTabStop | kEditField},
    {IDC_DATE_FOLDERS, "IDC_DATE_FOLDERS", CheckBox, QT_TRANSLATE_NOOP("Dialog", "日付ごとのフォルダ"), 5, 63, 63, 8, kTabStop | kTextTop | kRightSide},
    {IDC_DATE_PATTERN, "IDC_DATE_PATTERN", Edit, "", 72, 60, 179, 14, kTabStop | kEditField},
    {IDC_BACKUP, "IDC_BACKUP", CheckBox, QT_TRANSLATE_NOOP("Dialog", "2つ目の保存先"), 5, 82, 63, 8, kTabStop | kTextTop | kRightSide},
    {IDC_BACKUP_FOLDER, "IDC_BACKUP_FOLDER", Edit, "", 72, 79, 179, 14, kFolderField},
    {IDC_BROWSE_BACKUP, "IDC_BROWSE_BACKUP", PushButton, QT_TRANSLATE_NOOP("Dialog", "参照"), 254, 79, 63, 14, kTabStop},
    {IDC_DELETE_SRC, "IDC_DELETE_SRC", CheckBox, QT_TRANSLATE_NOOP("Dialog", "元ファイルを削除する"), 254, 6, 85, 8, kTabStop},
    {IDC_SUBFOLDERS, "IDC_SUBFOLDERS", CheckBox, QT_TRANSLATE_NOOP("Dialog", "サブフォルダも検索する"), 254, 19, 79, 8, kTabStop},
    {IDC_NO_RENAME, "IDC_NO_RENAME", CheckBox, QT_TRANSLATE_NOOP("Dialog", "リネームしない"), 254, 32, 89, 8, kTabStop},
    {IDC_WRITE_LIST, "IDC_WRITE_LIST", CheckBox, QT_TRANSLATE_NOOP("Dialog", "更新テキストを作成する"), 254, 45, 84, 8, kTabStop},
    {IDC_STATIC, "", GroupBox, QT_TRANSLATE_NOOP("Dialog", "対象の選択方法"), 5, 96, 130, 92, 0},
    {IDC_STATIC, "", Label, QT_TRANSLATE_NOOP("Dialog", "拡張子指定"), 9, 108, 38, 8, kGroup | kAlignLeft},
    {IDC_EXT_JPG, "IDC_EXT_JPG", RadioButton, "jpg", 9, 117, 24, 10, kAutoRadio},
    {IDC_EXT_BMP, "IDC_EXT_BMP", RadioButton, "bmp", 38, 117, 28, 10, kAutoRadio},
    {IDC_EXT_TXT, "IDC_EXT_TXT", RadioButton, "txt", 71, 117, 25, 10, kAutoRadio},
    {IDC_EXT_GIF, "IDC_EXT_GIF", RadioButton, "gif", 101, 117, 23, 10, kAutoRadio},
    {IDC_EXT_OTHER, "IDC_EXT_OTHER", RadioButton, QT_TRANSLATE_NOOP("Dialog", "その他拡張子"), 9, 132, 54, 14, kAutoRadio},
    {IDC_OTHER_EXT, "IDC_OTHER_EXT", Edit, "", 67, 130, 42, 14, kTabStop | kEditField},
    {IDC_ALL_FILES, "IDC_ALL_FILES", RadioButton, QT_TRANSLATE_NOOP("Dialog", "全ファイル"), 9, 154, 43, 10, kAutoRadio},
    {IDC_MEDIA_FILES, "IDC_MEDIA_FILES", RadioButton, QT_TRANSLATE_NOOP("Dialog", "写真と動画"), 66, 154, 64, 10, kAutoRadio},
    {IDC_WILDCARD, "IDC_WILDCARD", RadioButton, QT_TRANSLATE_NOOP("Dialog", "ワイルドカード指定"), 9, 172, 64, 10, kAutoRadio},
    {IDC_WILDCARD_TEXT, "IDC_WILDCARD_TEXT", Edit, "", 79, 169, 50, 14, kTabStop | kEditField},
    {IDC_STATIC, "", GroupBox, QT_TRANSLATE_NOOP("Dialog", "リネーム規則"), 138, 97, 96, 75, 0},
    {IDC_STATIC, "", Label, QT_TRANSLATE_NOOP("Dialog", "接頭文字"), 141, 110, 30, 11, kGroup | kAlignRight | kCenterVertically},
    {IDC_PREFIX, "IDC_PREFIX", Edit, "", 175, 110, 54, 12, kTabStop | kEditField},
    {IDC_STATIC, "", Label, QT_TRANSLATE_NOOP("Dialog", "開始番号"), 141, 130, 30, 11, kGroup | kAlignRight | kCenterVertically},
    {IDC_START_NO, "IDC_START_NO", Edit, "", 175, 130, 28, 12, kTabStop | kEditField | kDigitsOnly | kTextRight},
    {IDC_NEXT_NUMBER, "IDC_NEXT_NUMBER", PushButton, QT_TRANSLATE_NOOP("Dialog", "続き"), 205, 129, 26, 14, kTabStop},
    {IDC_STATIC, "", Label, QT_TRANSLATE_NOOP("Dialog", "番号桁数"), 141, 150, 30, 11, kGroup | kAlignRight | kCenterVertically},
    {IDC_DIGITS, "IDC_DIGITS", Edit, "", 175, 150, 13, 12, kTabStop | kEditField | kDigitsOnly | kTextRight},
    {IDC_STATIC, "", GroupBox, QT_TRANSLATE_NOOP("Dialog", "拡張子変換"), 237, 97, 49, 75, 0},
    {IDC_CASE_KEEP, "IDC_CASE_KEEP", RadioButton, QT_TRANSLATE_NOOP("Dialog", "しない"), 243, 113, 33, 10, kGroup | kAutoRadio},
    {IDC_CASE_LOWER, "IDC_CASE_LOWER", RadioButton, QT_TRANSLATE_NOOP("Dialog", "小文字"), 243, 132, 33, 10, kAutoRadio},
    {IDC_CASE_UPPER, "IDC_CASE_UPPER", RadioButton, QT_TRANSLATE_NOOP("Dialog", "大文字"), 243, 151, 33, 10, kAutoRadio},
    {IDC_STATIC, "", GroupBox, QT_TRANSLATE_NOOP("Dialog", "ソート順"), 289, 97, 50, 75, 0},
    {IDC_SORT_NAME, "IDC_SORT_NAME", RadioButton, QT_TRANSLATE_NOOP("Dialog", "名前順"), 293, 109, 38, 10, kGroup | kAutoRadio},
    {IDC_SORT_NATURAL, "IDC_SORT_NATURAL", RadioButton, QT_TRANSLATE_NOOP("Dialog", "自然順"), 293, 121, 38, 10, kAutoRadio},
    {IDC_SORT_DATE, "IDC_SORT_DATE", RadioButton, QT_TRANSLATE_NOOP("Dialog", "更新日"), 293, 133, 38, 10, kAutoRadio},
    {IDC_SORT_TAKEN, "IDC_SORT_TAKEN", RadioButton, QT_TRANSLATE_NOOP("Dialog", "撮影日時"), 293, 145, 42, 10, kAutoRadio},
    {IDC_SORT_NONE, "IDC_SORT_NONE", RadioButton, QT_TRANSLATE_NOOP("Dialog", "ソート無し"), 293, 157, 42, 10, kAutoRadio},
    {IDC_GROUP_SHOTS, "IDC_GROUP_SHOTS", CheckBox, QT_TRANSLATE_NOOP("Dialog", "同じ名前の組を同じ番号にする"), 141, 173, 145, 8, kTabStop},
    {IDC_SKIP_IMPORTED, "IDC_SKIP_IMPORTED", CheckBox, QT_TRANSLATE_NOOP("Dialog", "取り込み済みを除く"), 141, 182, 145, 8, kTabStop},
    {IDC_VERIFY, "IDC_VERIFY", CheckBox, QT_TRANSLATE_NOOP("Dialog", "コピーを検証する"), 209, 191, 80, 8, kTabStop},
    {IDC_VIDEO_TIME, "IDC_VIDEO_TIME", ComboBox, "", 291, 191, 52, 14, kTabStop},
    {IDC_REFRESH, "IDC_REFRESH", PushButton, QT_TRANSLATE_NOOP("Dialog", "リスト更新"), 5, 191, 40, 14, kTabStop},
    {IDC_DELETE_SELECTED, "IDC_DELETE_SELECTED", PushButton, QT_TRANSLATE_NOOP("Dialog", "選択ファイル削除"), 83, 191, 58, 14, kStaticEdge},
    {IDC_DELETE_TARGETS, "IDC_DELETE_TARGETS", PushButton, QT_TRANSLATE_NOOP("Dialog", "対象ファイル削除"), 141, 191, 58, 14, kStaticEdge},
    {IDC_STATUS, "IDC_STATUS", Label, QT_TRANSLATE_NOOP("Dialog", "未検索"), 12, 206, 187, 9, kGroup | kAlignLeft | kCenterVertically},
    {IDC_FILE_LIST, "IDC_FILE_LIST", ListView, "", 5, 216, 195, 161, kListStyle},
    {IDC_FILE_NAME, "IDC_FILE_NAME", Label, QT_TRANSLATE_NOOP("Dialog", "ファイル名"), 209, 211, 123, 8, kGroup | kAlignLeft},
    {IDC_IMAGE_INFO, "IDC_IMAGE_INFO", Label, QT_TRANSLATE_NOOP("Dialog", "画像情報エリア"), 209, 220, 123, 8, kGroup | kAlignLeft | kCenterVertically},
    {IDC_PREVIEW, "IDC_PREVIEW", Label, QT_TRANSLATE_NOOP("Dialog", "プレビューエリア"), 206, 231, 138, 149, kGroup | kAlignLeft | kNotify},
    {IDC_STATIC, "", Label, QT_TRANSLATE_NOOP("Dialog", "進捗状況"), 5, 384, 31, 12, kGroup | kAlignLeft | kCenterVertically},
    {IDC_PROGRESS, "IDC_PROGRESS", ProgressBar, "", 41, 382, 206, 14, kSmooth},
    {IDC_EXECUTE, "IDC_EXECUTE", PushButton, QT_TRANSLATE_NOOP("Dialog", "実行"), 251, 382, 42, 14, kTabStop},
    {IDC_EXIT, "IDC_EXIT", PushButton, QT_TRANSLATE_NOOP("Dialog", "終了"), 294, 382, 42, 14, kTabStop},
    {IDC_FOLDER_NAME, "IDC_FOLDER_NAME", Label, QT_TRANSLATE_NOOP("Dialog", "フォルダ名"), 209, 202, 80, 8, kGroup | kAlignLeft},
    {IDC_UNDO, "IDC_UNDO", PushButton, QT_TRANSLATE_NOOP("Dialog", "元に戻す"), 289, 176, 47, 14, kTabStop},
};
// clang-format on

constexpr DialogTemplate kMainDialog = {
    IDD_MAIN_DIALOG, "Tessaly Ver 2.0", 345, 401, "MS UI Gothic", 8, 400, IDI_MAIN, kMainControls,
};

}  // namespace

// The returned reference stays valid for the whole run, and the caller owns nothing. The template
// is constexpr, so it is complete before any code runs and can be read during static
// initialisation or from several threads. Rows with IDC_STATIC share that one id and have an empty
// name, so a lookup by id cannot tell those group boxes and labels apart; a control that code must
// reach needs an id of its own.
const DialogTemplate& MainDialogTemplate() {
    // The texts in it are still the Japanese source strings. QT_TRANSLATE_NOOP only marks them for
    // the translation tools, so they must be looked up under the context "Dialog" when shown. The
    // title and labels such as "jpg" are not marked.
    return kMainDialog;
}

}  // namespace tessaly
