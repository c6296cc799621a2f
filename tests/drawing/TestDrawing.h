#pragma once
// The drawing the drawing tests and the fuzz targets draw on: a document with two layers
// (Layer0: green, thickness 2, dash-dot at scale 0.5; Reinf: blue, thickness 8, solid), one
// text style and one dimension style (no decimals, in mm) at scale 1:10, its plan view as the
// active view, and the recording device.
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"

inline void SetUpTestDrawing(FakeDoc& doc, FakeView& view, FakeDevice& device) {
  Layer zero;
  zero.Name = "Layer0";
  zero.Color = Rgb(0, 255, 0);
  zero.LineThickness = 2;
  zero.LineType = 3;
  zero.LineTypeScale = 0.5;
  Layer reinf;
  reinf.Name = "Reinf";
  reinf.Color = Rgb(0, 0, 255);
  reinf.LineThickness = 8;
  doc.layers = {zero, reinf};
  doc.RebuildLayerMap();
  doc.textStyles = {TextStyle()};
  DimensionStyle dim;
  dim.Decimals = 0;
  dim.MeasurementFactor = 1000;
  doc.dimStyles = {dim};
  doc.activeView = &view;
  view.document = &doc;
  view.device = &device;
}
