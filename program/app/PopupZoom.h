#pragma once
// The zoom of the picture window: which zoom steps it takes and how large it shows a picture.

// A width and height in screen pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The picture at a zoom factor: int(width × zoom) by int(height × zoom), cut toward zero.
PixelSize ScaledPictureSize(PixelSize picture, double zoom);

// Zoom in: taken while the zoom is at most 4.0 and the picture as shown now is at most
// 1600 pixels wide and 1200 high; it doubles the zoom (which can so reach 8). Otherwise the
// zoom comes back unchanged.
double ZoomedIn(double zoom, PixelSize shown);

// Zoom out: taken while the zoom is at least 0.5; it halves the zoom (which can so reach
// 0.25). Otherwise the zoom comes back unchanged.
double ZoomedOut(double zoom);

// The window around a picture shown at this size: 6 pixels wider and 30 pixels higher, for
// its borders and caption.
PixelSize PopupWindowSize(PixelSize shown);
