#pragma once
#include <wx/dialog.h>

#include <string>

// The picture window: one picture (a scheme, a detail or a photo) at a zoom the user changes
// with the wheel or the context menu. It ends only at Close or the window's close button.
class PopupDlg : public wxDialog {
public:
  explicit PopupDlg(wxWindow* parent);

  // UTF-8 path of the picture; empty: no picture.
  void SetImagePath(const std::string& path);
  // Zoom of the picture; 1.0 unless set.
  void SetZoom(double zoom);
  // Always wxID_CANCEL (Close or the window's close button).
  int ShowModal() override;

private:
  std::string imagePath_;
  double zoom_ = 1.0;
};
