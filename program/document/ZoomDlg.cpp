/*
 * ZoomDlg's handlers have empty bodies; OnEditKillFocus returns false for any scale.
 */
#include "document/ZoomDlg.h"

#include "document/MONTAKView.h"

void ZoomDlg::OnShow() {}
void ZoomDlg::Apply() {}
void ZoomDlg::OnSlider(int position) {}
bool ZoomDlg::OnEditKillFocus(float scale) { return false; }
