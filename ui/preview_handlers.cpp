// The preview of the selected row: which files it shows, loading the picture
// into the holder, and the texts above and in the preview area.

#include <QCoreApplication>

#include "field_text.h"
#include "file_list_view.h"
#include "main_dlg.h"
#include "preview_area.h"
#include "preview_image.h"
#include "resource_ids.h"
#include "text_routines.h"

namespace tessaly {
namespace {

QString NoPreview() {
    return QCoreApplication::translate("Dialog", "このファイルはプレビューできません");
}
// What the area says when a picture has no size to be drawn at (one side
// would be 0 pixels); its leading space sets it apart from the text above.
QString NotDrawn() {
    return QLatin1Char(' ') + NoPreview();
}

}  // namespace

void CMainDlg::OnListItemChanging() {
    PreviewSelectedRow();
}

void CMainDlg::OnListClick() {
    PreviewSelectedRow();
}

void CMainDlg::PreviewSelectedRow() {
    const int row = m_list->SelectionMark();
    // Both notifications of one click come here; the row is handled once.
    if (row == -1 || row == m_lastSelected || row >= m_catalog.count) {
        return;
    }
    const FileEntry& entry = m_catalog.At(row);
    if (IsPreviewName(entry.name)) {
        m_selectedPath = JoinPath(entry.folder, entry.name);
        LoadPreviewImage(m_selectedPath);
        SetLabelText(IDC_FOLDER_NAME, DisplayText(entry.folder));
        SetLabelText(IDC_FILE_NAME, DisplayText(entry.name));
    } else {
        SetLabelText(IDC_FOLDER_NAME, DisplayText(entry.folder));
        SetLabelText(IDC_FILE_NAME, DisplayText(entry.name));
        SetLabelText(IDC_IMAGE_INFO, NoPreview());
        SetLabelText(IDC_PREVIEW, QString());
        ReleasePreviewImage();
    }
    m_lastSelected = row;
}

void CMainDlg::LoadPreviewImage(const std::string& path) {
    ReleasePreviewImage();
    if (path.empty()) {
        SetLabelText(IDC_IMAGE_INFO, QString());
        SetLabelText(IDC_PREVIEW,
                     QCoreApplication::translate("Dialog", "ファイル名を取得できませんでした。"));
        return;
    }
    std::optional<PreviewPicture> picture = LoadPreviewFile(path);
    if (!picture) {
        return;  // unreadable, empty or read short: nothing to show, nothing said
    }
    m_image = std::move(picture->image);
    m_imageLoaded = 1;
    const int width = picture->size.width();
    const int height = picture->size.height();
    if (m_image->isNull() || width <= 0 || height <= 0) {
        // The file is no picture the decoders know.
        SetLabelText(IDC_PREVIEW, QString());
        SetLabelText(IDC_IMAGE_INFO, NoPreview());
        return;
    }
    SetLabelText(IDC_IMAGE_INFO, PreviewSizeText(width, height));
    const QSize drawn = PreviewDrawnSize(width, height);
    if (drawn.width() == 0 || drawn.height() == 0) {
        SetLabelText(IDC_PREVIEW, NotDrawn());
        return;
    }
    m_preview->SetPicture(*m_image, picture->size);
}

}  // namespace tessaly
