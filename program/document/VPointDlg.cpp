/*
 * Every handler of VPointDlg here has an empty body, so initialising, scrolling, applying and
 * setting a direction change no state.
 */
#include "document/VPointDlg.h"

#include "document/MONTAKView.h"

void VPointDlg::OnInitDialog() {}
void VPointDlg::OnShowWindow() {}
void VPointDlg::OnRealTime() {}
void VPointDlg::OnHScroll(int position) {}
void VPointDlg::OnVScroll(int position) {}
void VPointDlg::OnApply() {}
void VPointDlg::OnOK() {}
void VPointDlg::SetDirection(const Pt& d) {}
