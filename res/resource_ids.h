/*
 * Gives the dialog, its icon and its controls their numbers as compile-time constants, the kind of
 * value the id fields of the dialog template hold. Being inline, each constant has one definition
 * shared by all the source files that include it. Apart from IDC_STATIC, no two controls have the
 * same number, so a number is enough to tell one control from another.
 */
#pragma once

// Numbers of the dialog, its icon and its controls. Handlers and tests name
// controls by these identifiers only.

inline constexpr int IDD_MAIN_DIALOG = 102;
inline constexpr int IDI_MAIN = 151;

// The labels and group boxes that the program never addresses.
inline constexpr int IDC_STATIC = -1;

// The control numbers rise from here to 1066 with gaps, such as 1003 and 1009, so a loop over the
// range meets numbers without a control. A new control needs a number that is not in the list yet.
inline constexpr int IDC_EXIT = 1001;
inline constexpr int IDC_PREFIX = 1002;
// The sort identifiers are not consecutive: 1004 to 1006 stand here, 1057 and 1058 further down. A
// test for the range 1004 to 1006 would miss the last two.
inline constexpr int IDC_SORT_NONE = 1004;
inline constexpr int IDC_SORT_NAME = 1005;
inline constexpr int IDC_SORT_DATE = 1006;
inline constexpr int IDC_EXECUTE = 1007;
inline constexpr int IDC_BROWSE_SRC = 1008;
inline constexpr int IDC_DIGITS = 1010;
inline constexpr int IDC_SRC_FOLDER = 1011;
inline constexpr int IDC_DST_FOLDER = 1012;
inline constexpr int IDC_BROWSE_DST = 1013;
inline constexpr int IDC_STATUS = 1014;
inline constexpr int IDC_ALL_FILES = 1016;
inline constexpr int IDC_EXT_JPG = 1017;
inline constexpr int IDC_EXT_BMP = 1018;
inline constexpr int IDC_EXT_GIF = 1019;
inline constexpr int IDC_EXT_TXT = 1020;
inline constexpr int IDC_EXT_OTHER = 1021;
inline constexpr int IDC_OTHER_EXT = 1022;
inline constexpr int IDC_REFRESH = 1023;
inline constexpr int IDC_DELETE_SRC = 1024;
inline constexpr int IDC_NEW_FOLDER = 1025;
inline constexpr int IDC_NEW_FOLDER_NAME = 1026;
inline constexpr int IDC_PROGRESS = 1027;
inline constexpr int IDC_START_NO = 1028;
inline constexpr int IDC_NO_RENAME = 1029;
inline constexpr int IDC_WRITE_LIST = 1030;
inline constexpr int IDC_WILDCARD = 1031;
inline constexpr int IDC_WILDCARD_TEXT = 1032;
inline constexpr int IDC_IMAGE_INFO = 1038;
inline constexpr int IDC_PREVIEW = 1040;
inline constexpr int IDC_CASE_KEEP = 1043;
inline constexpr int IDC_CASE_LOWER = 1044;
inline constexpr int IDC_CASE_UPPER = 1045;
inline constexpr int IDC_DELETE_SELECTED = 1047;
inline constexpr int IDC_DELETE_TARGETS = 1048;
inline constexpr int IDC_FILE_LIST = 1049;
inline constexpr int IDC_FILE_NAME = 1050;
inline constexpr int IDC_SUBFOLDERS = 1051;
inline constexpr int IDC_FOLDER_NAME = 1052;
inline constexpr int IDC_UNDO = 1053;
inline constexpr int IDC_NEXT_NUMBER = 1054;
inline constexpr int IDC_GROUP_SHOTS = 1055;
inline constexpr int IDC_SKIP_IMPORTED = 1056;
inline constexpr int IDC_SORT_NATURAL = 1057;
inline constexpr int IDC_SORT_TAKEN = 1058;
inline constexpr int IDC_MEDIA_FILES = 1059;
inline constexpr int IDC_VIDEO_TIME = 1060;
inline constexpr int IDC_VERIFY = 1061;
inline constexpr int IDC_DATE_FOLDERS = 1062;
inline constexpr int IDC_DATE_PATTERN = 1063;
inline constexpr int IDC_BACKUP = 1064;
inline constexpr int IDC_BACKUP_FOLDER = 1065;
inline constexpr int IDC_BROWSE_BACKUP = 1066;
