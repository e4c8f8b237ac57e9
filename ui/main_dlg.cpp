#include "main_dlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <algorithm>

#include "app_icon.h"
#include "card_bar.h"
#include "dialog_builder.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "field_text.h"
#include "file_list_model.h"
#include "file_list_view.h"
#include "preview_area.h"
#include "resource_ids.h"
#include "shown_time.h"

namespace tessaly {
namespace {

// Texts the labels show while the program runs; their rectangles hold them too.
constexpr RunTimeText kRunTimeTexts[] = {
    {IDC_STATUS, QT_TRANSLATE_NOOP("Dialog", "100,000個のファイルが対象です。")},
    {IDC_STATUS, QT_TRANSLATE_NOOP("Dialog", "100,000個が対象です（取り込み済み100,000個を除く）")},
    {IDC_STATUS,
     QT_TRANSLATE_NOOP("Dialog", "100,000個が対象です（取り込み済みと重複100,000個を除く）")},
    {IDC_IMAGE_INFO, QT_TRANSLATE_NOOP("Dialog", "このファイルはプレビューできません")},
    {IDC_PREVIEW, QT_TRANSLATE_NOOP("Dialog", "ファイル名を取得できませんでした。")},
    {IDC_EXECUTE, QT_TRANSLATE_NOOP("Dialog", "中止")},
};

constexpr AccessibleName kAccessibleNames[] = {
    {IDC_FILE_LIST, QT_TRANSLATE_NOOP("Dialog", "ファイル一覧")},
    {IDC_PREVIEW, QT_TRANSLATE_NOOP("Dialog", "プレビューエリア")},
    {IDC_NEXT_NUMBER, QT_TRANSLATE_NOOP("Dialog", "開始番号を先フォルダの続きにする")},
    {IDC_VIDEO_TIME, QT_TRANSLATE_NOOP("Dialog", "撮影日時順での動画の記録時刻の読み方")},
    {IDC_BROWSE_BACKUP, QT_TRANSLATE_NOOP("Dialog", "2つ目の保存先を選択")},
};

// The entries of the drop-down list of movie header times, in the order of VideoTime.
constexpr const char* kVideoTimes[] = {
    QT_TRANSLATE_NOOP("Dialog", "自動"),
    QT_TRANSLATE_NOOP("Dialog", "UTC"),
    QT_TRANSLATE_NOOP("Dialog", "現地"),
};

constexpr int kShareOfListWidth = 30;  // percent, for each of the first three columns
constexpr int kDateColumnWidth = 118;  // pixels
constexpr int kTimeCellMargins = 12;   // pixels

template <typename T>
T* As(QWidget* widget) {
    T* typed = qobject_cast<T*>(widget);
    Q_ASSERT(typed != nullptr);
    return typed;
}

}  // namespace

CMainDlg::CMainDlg(MessageSink* messages, FolderPicker* picker, QWidget* parent)
    : QDialog(parent),
      m_icon(AppIcon()),
      m_messageBoxes(this),
      m_messages(messages != nullptr ? messages : &m_messageBoxes),
      m_picker(picker != nullptr ? picker : &m_folderDialog),
      m_exitAction([](int status) { QCoreApplication::exit(status); }) {
    // Whether a run can be undone is looked for while the window is built.
    StartUndoLook();
    const DialogTemplate& dialog = MainDialogTemplate();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(dialog.caption));
    setFont(DialogFont(dialog));
    BuildControls();
    OnInitDialog();
    ConnectMessageMap();
    // Enter and Esc are dropped before any control of the dialog sees them.
    QCoreApplication::instance()->installEventFilter(this);
}

CMainDlg::~CMainDlg() {
    // A look for the run to undo ends at its next journal.
    m_undoLookStop = true;
    if (m_undoLook.joinable()) {
        m_undoLook.join();
    }
}

void CMainDlg::BuildControls() {
    const BuiltDialog built =
        BuildDialogControls(*this, MainDialogTemplate(), kRunTimeTexts, kAccessibleNames);
    setFixedSize(built.clientSize);

    // Radio buttons clear each other within a group, which runs from one
    // control marked as starting a group to the next.
    QButtonGroup* group = nullptr;
    for (const BuiltControl& builtControl : built.controls) {
        const ControlTemplate& control = *builtControl.control;
        if ((control.attributes & kGroup) != 0) {
            group = nullptr;
        }
        if (control.kind == ControlKind::RadioButton && (control.attributes & kAutoRadio) != 0) {
            if (group == nullptr) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(As<QAbstractButton>(builtControl.widget));
        }
        if (control.id != IDC_STATIC) {
            m_items.insert(control.id, builtControl.widget);
        }
    }

    m_preview = As<CPreviewArea>(Item(IDC_PREVIEW));
    m_editSource = As<QLineEdit>(Item(IDC_SRC_FOLDER));
    m_editDest = As<QLineEdit>(Item(IDC_DST_FOLDER));
    m_list = As<CFileListView>(Item(IDC_FILE_LIST));
    m_progress = As<QProgressBar>(Item(IDC_PROGRESS));
    m_listModel = new CFileListModel(this);
    m_list->setModel(m_listModel);

    // The card bar takes the top of the list's place while a card is offered,
    // and comes before the list in the tab order.
    m_listPlace = m_list->geometry();
    QWidget* beforeList = m_list->previousInFocusChain();
    m_cardBar = new CCardBar(this);
    m_cardBar->onTake = [this] { OnTakeCard(); };
    m_cardBar->onEject = [this] { OnEjectCard(); };
    QWidget::setTabOrder(beforeList, m_cardBar->TakeButton());
    QWidget::setTabOrder(m_cardBar->TakeButton(), m_cardBar->EjectButton());
    QWidget::setTabOrder(m_cardBar->EjectButton(), m_list);
}

void CMainDlg::OnInitDialog() {
    setWindowIcon(m_icon);
    m_editSource->setReadOnly(true);
    m_editDest->setReadOnly(true);
    SetReadOnly(IDC_BACKUP_FOLDER, true);  // chosen with its picker only, like the other folders
    SetFieldText(IDC_DIGITS, "5");
    SetFieldText(IDC_START_NO, "1");
    for (const int id :
         {IDC_EXT_JPG, IDC_SORT_NAME, IDC_CASE_LOWER, IDC_DELETE_SRC, IDC_NO_RENAME}) {
        SetChecked(id, true);
    }
    m_imageLoaded = 0;
    for (const int id : {IDC_FOLDER_NAME, IDC_FILE_NAME, IDC_IMAGE_INFO, IDC_PREVIEW}) {
        SetLabelText(id, QString());
    }
    auto* videoTime = As<QComboBox>(Item(IDC_VIDEO_TIME));
    for (const char* text : kVideoTimes) {
        videoTime->addItem(QCoreApplication::translate("Dialog", text));
    }
    // The list shows only the choice: what it is for is told by its tooltip
    // and to assistive technology.
    videoTime->setToolTip(QCoreApplication::translate(
        "Dialog",
        "撮影日時順で、動画の記録時刻をメーカーに合わせて読むか、UTCか現地時刻として読むか"));
    videoTime->setAccessibleDescription(videoTime->accessibleName());
    ApplyRenameRule();
    ApplyNewFolderRule();
    SetFieldText(IDC_DATE_PATTERN, RunOptions().datePattern);
    // What the pattern may hold is told by its tooltip.
    Item(IDC_DATE_PATTERN)
        ->setToolTip(QCoreApplication::translate(
            "Dialog",
            "%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、"
            "%% は %、/ で下のフォルダ"));
    ApplyDateFolderRule();
    ApplyFilterRule();
    // Offered once the look that starts with the window has answered.
    Item(IDC_UNDO)->setEnabled(false);

    // The list has no rows and no scroll bar yet, so its inner width is the
    // width the columns share.
    const int share = m_list->contentsRect().width() * kShareOfListWidth / 100;
    for (int column = 0; column < 3; ++column) {
        m_list->setColumnWidth(column, share);
    }
    // As wide as the longest time the language writes, with the cell's margins.
    const QLocale locale;
    const QString longestTime =
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), ListTimeFormat(locale));
    m_list->setColumnWidth(
        CFileListModel::kTimeColumn,
        std::max(kDateColumnWidth,
                 m_list->fontMetrics().horizontalAdvance(longestTime) + kTimeCellMargins));
    // The folder of each row has a column of its own only with folders by date.
    m_list->setColumnWidth(CFileListModel::kDestFolderColumn, share);
    m_list->setColumnHidden(CFileListModel::kDestFolderColumn, true);
    QPalette colours = m_list->palette();
    colours.setColor(QPalette::Base, QColor(150, 255, 200));
    colours.setColor(QPalette::Text, QColor(20, 0, 50));
    m_list->setPalette(colours);

    Item(IDC_BROWSE_SRC)->setFocus();
}

MessageSink& CMainDlg::Messages() {
    return *m_messages;
}

QWidget* CMainDlg::Item(int id) const {
    // Qt allows widgets on the window's own thread only: work on the worker
    // thread is handed the values it needs.
    if (QThread::currentThread() != thread()) {
        qFatal("control %d touched outside the window's thread", id);
    }
    return m_items.value(id, nullptr);
}

bool CMainDlg::IsChecked(int id) const {
    return As<QAbstractButton>(Item(id))->isChecked();
}

void CMainDlg::SetChecked(int id, bool checked) {
    As<QAbstractButton>(Item(id))->setChecked(checked);
}

void CMainDlg::SetReadOnly(int id, bool readOnly) {
    As<QLineEdit>(Item(id))->setReadOnly(readOnly);
}

std::string CMainDlg::FieldText(int id) const {
    return FieldBytes(As<QLineEdit>(Item(id)));
}

void CMainDlg::SetFieldText(int id, std::string_view bytes) {
    SetFieldBytes(As<QLineEdit>(Item(id)), bytes);
}

void CMainDlg::SetLabelText(int id, const QString& text) {
    As<QLabel>(Item(id))->setText(text);
}

void CMainDlg::SetExitAction(std::function<void(int)> action) {
    m_exitAction = std::move(action);
}

bool CMainDlg::ReleasePreviewImage() {
    if (m_imageLoaded != 1) {
        return false;
    }
    m_imageLoaded = 0;
    m_image.reset();
    m_preview->ClearPicture();
    return true;
}

bool CMainDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CMainDlg::showEvent(QShowEvent* event) {
    if (!m_placed) {
        // Centred in the work area of the primary screen when first shown.
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
    }
    QDialog::showEvent(event);
}

// The close button, the window menu's Close and Alt+F4 come here.
void CMainDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!m_busy) {
        OnExit();
    }
}

void CMainDlg::reject() {
    // While work runs on the worker thread the program cannot end.
    if (!m_busy) {
        OnExit();
    }
}

void CMainDlg::OnExit() {
    if (!Messages().Ask(QCoreApplication::translate("Dialog", "終了しますか？").toStdString())) {
        return;
    }
    ReleasePreviewImage();
    m_exitAction(0);
}

}  // namespace tessaly
