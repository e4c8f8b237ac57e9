// Handlers whose commands are not built yet: their controls are wired through
// the message table, and each does nothing so far.

#include "main_dlg.h"

namespace tessaly {

void CMainDlg::OnExecute() {}

void CMainDlg::OnDeleteSelected() {}

void CMainDlg::OnDeleteTargets() {}

void CMainDlg::OnListDblClk() {}

}  // namespace tessaly
