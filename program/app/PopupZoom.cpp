/*
 * Computes the picture popup's zoom steps and sizes. ZoomedIn doubles the zoom while the zoom and
 * the shown size stay within the limits below, ZoomedOut halves it down to a floor, and the window
 * size adds fixed border allowances.
 */
#include "app/PopupZoom.h"

namespace {

constexpr double kMaxZoomToEnlarge = 4.0;
constexpr double kMinZoomToShrink = 0.5;
constexpr int kMaxWidthToEnlarge = 1600;   // pixels
constexpr int kMaxHeightToEnlarge = 1200;  // pixels
constexpr int kBorderWidth = 6;            // pixels, both sides together
constexpr int kBorderHeight = 30;          // pixels, caption and borders

}  // namespace

PixelSize ScaledPictureSize(PixelSize picture, double zoom) {
  return {static_cast<int>(picture.width * zoom), static_cast<int>(picture.height * zoom)};
}

double ZoomedIn(double zoom, PixelSize shown) {
  // The limits are inclusive: zoom 4.0 at 1600×1200 still doubles to 8.0, but at 8.0 the test
  // fails and the zoom stays.
  if (zoom <= kMaxZoomToEnlarge && shown.width <= kMaxWidthToEnlarge && shown.height <= kMaxHeightToEnlarge)
    return zoom * 2.0;
  return zoom;
}

// Zoom 0.5 halves to 0.25, which is below 0.5, so the next call leaves it.
double ZoomedOut(double zoom) { return zoom >= kMinZoomToShrink ? zoom * 0.5 : zoom; }

PixelSize PopupWindowSize(PixelSize shown) { return {shown.width + kBorderWidth, shown.height + kBorderHeight}; }
