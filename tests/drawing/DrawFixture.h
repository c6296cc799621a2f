#pragma once
// A document with two layers, one text style and one dimension style at scale 1:10, a
// plan view of it at 100 pixels per model metre and 4000 pixels per metre of paper, and a
// recording device; the application object is fresh (grip size 4, 32 circle vertices,
// English).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "drawing/DxfWriter.h"
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"

class DrawFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    theApp().GuiLanguage = 0;
    theApp().DecimalSeparator = '.';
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
  void TearDown() override { ResetApp(); }

  FakeDoc doc;
  FakeView view;
  FakeDevice device;
};

// The group pairs of a DXF text: code and value line.
inline std::vector<std::pair<int, std::string>> DxfPairs(const DxfWriter& out) {
  std::vector<std::pair<int, std::string>> pairs;
  const std::string& t = out.Text();
  std::size_t pos = 0;
  auto line = [&]() {
    const std::size_t end = t.find("\r\n", pos);
    std::string s = t.substr(pos, end - pos);
    pos = end + 2;
    return s;
  };
  while (pos < t.size()) {
    const int code = std::stoi(line());
    pairs.emplace_back(code, line());
  }
  return pairs;
}

// The values of one group code, in order.
inline std::vector<std::string> DxfValues(const DxfWriter& out, int code) {
  std::vector<std::string> values;
  for (const auto& [c, v] : DxfPairs(out))
    if (c == code) values.push_back(v);
  return values;
}
