#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "batch_run.h"
#include "cards.h"
#include "file_catalog.h"
#include "folder_picker.h"
#include "message_box_sink.h"
#include "message_sink.h"
#include "open_file.h"
#include "progress_sink.h"

class QAbstractButton;
class QLineEdit;
class QProgressBar;

namespace tessaly {

class CCardBar;
class CFileListModel;
class CFileListView;
class CPreviewArea;

// The one window of the program, built from the dialog template. Every option
// is read from the controls when it is needed; the dialog keeps no copy.
class CMainDlg : public QDialog {
    Q_OBJECT

public:
    // The options a list refresh reads from the controls.
    struct ListOptions {
        std::string sourceFolder;
        ScanPatterns pattern;
        std::int32_t digits = 0;
        std::int32_t start = 0;
        SortMode sortMode = SortMode::SortNone;
        VideoTime videoTime = VideoTime::Auto;  // how 撮影日時 reads movie header times
        bool renameEnabled = true;
        bool subfolders = false;
        bool groupShots = false;    // 同じ名前の組を同じ番号にする
        bool skipImported = false;  // 取り込み済みを除く
    };

    // Messages go to `messages` and folders are chosen with `picker`; without
    // them the dialog uses message boxes and the toolkit's folder dialog.
    explicit CMainDlg(MessageSink* messages = nullptr, FolderPicker* picker = nullptr,
                      QWidget* parent = nullptr);
    ~CMainDlg() override;

    // Rebuilds the catalog from the options and shows it (the "リスト更新" command).
    void RefreshList();
    // Makes `folder` the source and lists it, as the program does when it is
    // started with a folder (a card inserted); the destination stays as it
    // is. Given a camera card's top folder, its DCIM folder (or a
    // camcorder's) becomes the source, with its subfolders searched.
    void OpenSource(const std::string& folder);
    // Shows the planned rows of the catalog with their clash marks.
    // targetFolder: the folder the batch goes into, under which the rows'
    // folders by date lie.
    void ShowRows(const RunPlan& plan, const std::string& targetFolder);

    // The files the list shows (tests and benchmarks look at them).
    [[nodiscard]] FileCatalog& Catalog() { return m_catalog; }
    // The list row the preview handled last: -1 at start and after every
    // list fill, so that the next selection is handled even on the same row.
    [[nodiscard]] int LastSelected() const { return m_lastSelected; }
    // The file last taken up by the preview or by the deletion of the
    // selected file; empty at start.
    [[nodiscard]] const std::string& SelectedPath() const { return m_selectedPath; }
    // Tells the user, once the window is up, what the start of the program
    // did (files of an interrupted run put back).
    void ShowStartMessage(const std::string& text);
    // Empties the preview holder; true when it held an image.
    bool ReleasePreviewImage();

    [[nodiscard]] ListOptions ReadListOptions() const;
    // Every option of a batch run, as the controls show them.
    [[nodiscard]] RunOptions ReadRunOptions() const;
    [[nodiscard]] ExtensionCase ReadExtensionCase() const;
    // How the 撮影日時 order reads movie header times, as the drop-down list shows it.
    [[nodiscard]] VideoTime ReadVideoTime() const;
    // The file name patterns of the filter group.
    [[nodiscard]] ScanPatterns BuildScanPattern() const;

    // The control with that identifier.
    [[nodiscard]] QWidget* Item(int id) const;

    // What ends the program after the exit question was answered Yes; the
    // default ends the event loop with that status.
    void SetExitAction(std::function<void(int)> action);

    // How a double click opens a file; nullptr gives back the desktop's own way.
    void SetOpener(FileOpener* opener);

    // A cancel (the window's close button, Alt+F4) asks whether to end the program.
    void reject() override;

    // Where the dialog learns of camera cards and ejects them; nullptr: the
    // desktop's own. Until one is set, no card is offered.
    void SetCardService(CardService* cards);
    // The bar that offers a mounted card.
    [[nodiscard]] CCardBar* CardBar() const { return m_cardBar; }

    // Called on the worker thread at each file of a run, undo or deletion;
    // tests slow the work down with it.
    void SetWorkObserver(std::function<void(std::int32_t)> observer);
    // Whether the answer of the last look for the run to undo has arrived and
    // "元に戻す" shows it.
    [[nodiscard]] bool UndoAnswerKnown() const { return m_undoAnswered; }
    // Called on the worker thread before each look for the run to undo, by
    // every window made after it is set (a window looks as it is made);
    // tests hold the look with it.
    static void SetUndoLookObserver(std::function<void()> observer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The preview holder: empty, or loaded while m_imageLoaded is 1.
    std::optional<QImage> m_image;
    int m_imageLoaded = 0;

private:
    struct MessageEntry;
    static const MessageEntry kMessageMap[];

    void BuildControls();
    void OnInitDialog();
    void ConnectMessageMap();
    MessageSink& Messages();

    // Control access by identifier, as the handlers use it.
    [[nodiscard]] bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void SetReadOnly(int id, bool readOnly);
    [[nodiscard]] std::string FieldText(int id) const;
    void SetFieldText(int id, std::string_view bytes);
    void SetLabelText(int id, const QString& text);

    // The read-only rules of the edit fields.
    void ApplyRenameRule();
    void ApplyNewFolderRule();
    // The date pattern is open to typing only while 日付ごとのフォルダ is checked.
    void ApplyDateFolderRule();
    void ApplyFilterRule();

    // Handlers of the message table.
    // Work done on a worker thread; it reports to the sink and stops after
    // the file in progress once the flag is set.
    using BackgroundWork = std::function<void(ProgressSink&, const std::atomic<bool>&)>;
    // Runs work while the window keeps repainting and the progress bar
    // follows. A stoppable run disables every control but "実行", which
    // shows "中止" and stops it; other work only defers the user's input.
    void RunInBackground(const BackgroundWork& work, bool stoppable);

    void OnExecute();
    void OnUndo();
    // Looks on a worker thread whether a run has something left to undo;
    // "元に戻す" is disabled meanwhile and enabled once the answer says so.
    void UpdateUndoButton();
    void OnExit();
    void OnBrowseSource();
    void OnBrowseDest();
    void OnBrowseBackup();
    void OnRefreshList();
    void OnNoRename();
    void OnNewFolder();
    void OnDateFolders();
    void OnSubfolders();
    void OnOtherExtension();
    void OnWildcard();
    void OnFixedFilter();
    void OnPreviewClicked();
    void OnOrderOrCase();
    void OnImportOption();
    void OnNextNumber();
    void OnDeleteSelected();
    void OnDeleteTargets();
    void OnListItemChanging();
    void OnListColumnClick();
    void OnListClick();
    void OnListDblClk();
    void OnListRClick();

    // The card bar: offered while a card is mounted, above the list, which
    // gives it the room.
    void OfferCards();
    void OnTakeCard();
    void OnEjectCard();

    // The preview of the selected row (both list notifications come here).
    void PreviewSelectedRow();
    void LoadPreviewImage(const std::string& path);

    QIcon m_icon;
    CPreviewArea* m_preview = nullptr;
    QLineEdit* m_editSource = nullptr;
    QLineEdit* m_editDest = nullptr;
    CFileListView* m_list = nullptr;
    CFileListModel* m_listModel = nullptr;
    QProgressBar* m_progress = nullptr;

    QHash<int, QWidget*> m_items;
    CMessageBoxSink m_messageBoxes;
    CFolderDialogPicker m_folderDialog;
    DesktopOpener m_desktopOpener;
    MessageSink* m_messages;
    FolderPicker* m_picker;
    FileOpener* m_opener = &m_desktopOpener;
    std::function<void(int)> m_exitAction;
    bool m_placed = false;
    bool m_busy = false;  // work runs on the worker thread
    FileCatalog m_catalog;
    int m_lastSelected = -1;
    std::string m_selectedPath;
    std::atomic<bool> m_cancel{false};
    std::function<void(std::int32_t)> m_workObserver;
    std::unique_ptr<DesktopCards> m_desktopCards;
    CardService* m_cards = nullptr;
    CCardBar* m_cardBar = nullptr;
    QRect m_listPlace;  // the list's place while no card is offered

    // Starts a look for the run to undo on a worker thread, unless one runs.
    void StartUndoLook();
    // The answer of a look for the run to undo, on the window's thread.
    void OnUndoAnswer(int asked, bool offered);
    std::thread m_undoLook;
    std::atomic<bool> m_undoLookStop{false};
    int m_undoAsked = 0;         // looks asked for
    bool m_undoLooking = false;  // a look runs, or its answer is on its way
    bool m_undoAnswered = false;
};

}  // namespace tessaly
