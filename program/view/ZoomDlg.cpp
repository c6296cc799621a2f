#include "view/ZoomDlg.h"

#include <algorithm>
#include <cmath>

#include "view/MONTAKView.h"

namespace {

// The entry the dialog scales from: the one before the current entry, or the current entry
// when it is the first. (The index is never moved here: a view at its first entry would
// otherwise make the next entry current without showing it, and the scale typed would be
// applied to the wrong factor.)
const Zoom* BaseEntry(CMONTAKView& view) {
  const ZoomList& list = view.GetZoomList();
  const int i = list.GetIndex();
  if (i > 0 && i <= list.GetCount()) return &list[i - 1];
  if (i == 0 && list.GetCount() > 0) return &list[0];
  return nullptr;
}

}  // namespace

void ZoomDlg::OnShow() {
  if (!View || !BaseEntry(*View)) return;
  RememberedScale = static_cast<float>(View->GetDisplayScale());
  if (const Zoom* current = View->GetCurrentZoom()) Factor = static_cast<float>(current->Factor);
  const int whole = static_cast<int>(RememberedScale);
  SliderPosition = whole;
  EnteredScale = RememberedScale;
  const int u = std::max(1, whole / 10);
  SliderMin = u;
  SliderMax = 100 * u;
  LineSize = u;
  PageSize = 10 * u;
  TickFrequency = 10 * u;
}

void ZoomDlg::Apply() {
  if (!View) return;
  const Zoom* base = BaseEntry(*View);
  if (!base) return;
  // Single precision, as the dialog's fields are.
  Factor = RememberedScale / EnteredScale * static_cast<float>(base->Factor);
  if (Zoom* current = View->GetCurrentZoom()) {
    current->Factor = Factor;
    View->UpdateTransform(false);
    if (Factor > 1.0f) {
      // The middle of the magnified drawing in view.
      const DeviceSize total = View->GetScrollExtent();
      const DeviceSize client = View->GetClientSize();
      current->ScrollX = total.cx / 2 - client.cx / 2;
      current->ScrollY = total.cy / 2 - client.cy / 2;
      View->SetScrollPosition(current->ScrollX, current->ScrollY);
      View->UpdateTransform(false);
    }
  }
  View->InvalidateIfDocument();
}

void ZoomDlg::OnSlider(int position) {
  EnteredScale = static_cast<float>(position);
  Apply();
}

bool ZoomDlg::OnEditKillFocus(float scale) {
  if (!(scale >= kMinScale && scale <= kMaxScale)) return false;
  EnteredScale = scale;
  if (scale >= static_cast<float>(SliderMin) && scale < static_cast<float>(SliderMax))
    SliderPosition = static_cast<int>(scale);
  Apply();
  return true;
}
