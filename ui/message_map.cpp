// The message table: which handler runs for which notification of which
// control. The connections are made from it in one loop.

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "file_list_view.h"
#include "main_dlg.h"
#include "preview_area.h"
#include "resource_ids.h"

namespace tessaly {

// One row of the table: when the control with this id sends this notification, the handler runs.
// Rows are filled by position, so the order of the fields matters.
struct CMainDlg::MessageEntry {
    enum Notification {
        Clicked,           // a button, check box or radio button, or the preview area
        ListItemChanging,  // the list's current row changes
        ListColumnClick,   // a column header is clicked
        ListClick,         // a row is clicked
        ListDblClk,        // a row is double-clicked
        ListRClick,        // a right click on the list
        ChoiceChanged,     // the user picks another entry of a drop-down list
    };

    // An id may stand in several rows, as IDC_FILE_LIST does with a different notification in
    // each.
    int id;
    Notification notification;
    // Takes no arguments, so a handler shared by several controls, such as OnFixedFilter, cannot
    // tell from the call which one was used; handlers read the state of the dialog instead.
    void (CMainDlg::*handler)();
};

// clang-format off
const CMainDlg::MessageEntry CMainDlg::kMessageMap[] = {
    {IDC_EXECUTE, MessageEntry::Clicked, &CMainDlg::OnExecute},
    {IDC_UNDO, MessageEntry::Clicked, &CMainDlg::OnUndo},
    {IDC_EXIT, MessageEntry::Clicked, &CMainDlg::OnExit},
    {IDC_BROWSE_SRC, MessageEntry::Clicked, &CMainDlg::OnBrowseSource},
    {IDC_BROWSE_DST, MessageEntry::Clicked, &CMainDlg::OnBrowseDest},
    {IDC_BROWSE_BACKUP, MessageEntry::Clicked, &CMainDlg::OnBrowseBackup},
    {IDC_REFRESH, MessageEntry::Clicked, &CMainDlg::OnRefreshList},
    {IDC_NO_RENAME, MessageEntry::Clicked, &CMainDlg::OnNoRename},
    {IDC_NEW_FOLDER, MessageEntry::Clicked, &CMainDlg::OnNewFolder},
    {IDC_DATE_FOLDERS, MessageEntry::Clicked, &CMainDlg::OnDateFolders},
    {IDC_SUBFOLDERS, MessageEntry::Clicked, &CMainDlg::OnSubfolders},
    {IDC_EXT_OTHER, MessageEntry::Clicked, &CMainDlg::OnOtherExtension},
    {IDC_WILDCARD, MessageEntry::Clicked, &CMainDlg::OnWildcard},
    {IDC_EXT_JPG, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_EXT_BMP, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_EXT_GIF, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_EXT_TXT, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_ALL_FILES, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_MEDIA_FILES, MessageEntry::Clicked, &CMainDlg::OnFixedFilter},
    {IDC_PREVIEW, MessageEntry::Clicked, &CMainDlg::OnPreviewClicked},
    {IDC_SORT_NAME, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_SORT_NATURAL, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_SORT_DATE, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_SORT_TAKEN, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_SORT_NONE, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_VIDEO_TIME, MessageEntry::ChoiceChanged, &CMainDlg::OnOrderOrCase},
    {IDC_CASE_KEEP, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_CASE_LOWER, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_CASE_UPPER, MessageEntry::Clicked, &CMainDlg::OnOrderOrCase},
    {IDC_GROUP_SHOTS, MessageEntry::Clicked, &CMainDlg::OnImportOption},
    {IDC_SKIP_IMPORTED, MessageEntry::Clicked, &CMainDlg::OnImportOption},
    {IDC_NEXT_NUMBER, MessageEntry::Clicked, &CMainDlg::OnNextNumber},
    {IDC_DELETE_SELECTED, MessageEntry::Clicked, &CMainDlg::OnDeleteSelected},
    {IDC_DELETE_TARGETS, MessageEntry::Clicked, &CMainDlg::OnDeleteTargets},
    {IDC_FILE_LIST, MessageEntry::ListItemChanging, &CMainDlg::OnListItemChanging},
    {IDC_FILE_LIST, MessageEntry::ListColumnClick, &CMainDlg::OnListColumnClick},
    {IDC_FILE_LIST, MessageEntry::ListClick, &CMainDlg::OnListClick},
    {IDC_FILE_LIST, MessageEntry::ListDblClk, &CMainDlg::OnListDblClk},
    {IDC_FILE_LIST, MessageEntry::ListRClick, &CMainDlg::OnListRClick},
};
// clang-format on

void CMainDlg::ConnectMessageMap() {
    // Run this once, after the controls exist: connections add up, so a second pass would make
    // each notification run its handler twice.
    for (const MessageEntry& entry : kMessageMap) {
        const auto handler = entry.handler;
        // Holds the dialog and the handler by value and drops whatever arguments the signal
        // carries. Passing this as the context object as well ends the connections when the dialog
        // is destroyed.
        const auto run = [this, handler] { (this->*handler)(); };
        QWidget* item = Item(entry.id);
        switch (entry.notification) {
            case MessageEntry::Clicked:
                // The clicked signal comes after a check box or radio button has taken its new
                // state, so handlers such as OnNewFolder already read the new value. Unlike
                // toggled, it is not sent by setChecked(), nor by the radio button that loses its
                // mark, so one choice runs one handler.
                if (auto* button = qobject_cast<QAbstractButton*>(item)) {
                    connect(button, &QAbstractButton::clicked, this, run);
                } else if (auto* area = qobject_cast<CPreviewArea*>(item)) {
                    // The preview area is a label, not a button, and so needs its own cast. A
                    // Clicked row whose control is neither kind gets no connection.
                    connect(area, &CPreviewArea::clicked, this, run);
                }
                break;
            case MessageEntry::ListItemChanging:
                // Sent for keyboard moves as well as clicks. The list must already have its model
                // here: setting another model gives the view a new selection model, and this
                // connection would stay with the old one. The list cases use m_list directly, not
                // the item found by id.
                connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                        run);
                break;
            case MessageEntry::ListColumnClick:
                connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, run);
                break;
            case MessageEntry::ListClick:
                // A click on the row that is already current changes no row, so this signal is
                // needed too. A click on a different row sends both, and PreviewSelectedRow skips
                // the second through m_lastSelected.
                connect(m_list, &QAbstractItemView::clicked, this, run);
                break;
            case MessageEntry::ListDblClk:
                connect(m_list, &QAbstractItemView::doubleClicked, this, run);
                break;
            case MessageEntry::ListRClick:
                connect(m_list, &CFileListView::rightClicked, this, run);
                break;
            case MessageEntry::ChoiceChanged:
                // The activated signal comes from the user's choice, not from code that sets the
                // index, so filling the list at start does not run the handler. The cast is not
                // tested: a ChoiceChanged row must name a combo box.
                connect(qobject_cast<QComboBox*>(item), &QComboBox::activated, this, run);
                break;
        }
    }
}

}  // namespace tessaly
