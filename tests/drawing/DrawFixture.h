#pragma once
// A document with two layers, one text style and one dimension style at scale 1:10, in
// English with "." as decimal separator; a plan view of it at 100 pixels per model metre and
// 4000 pixels per metre of paper, grip size 4 and 32 circle vertices; and a recording device.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/DxfWriter.h"
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"
#include "TestDrawing.h"

class DrawFixture : public ::testing::Test {
protected:
  void SetUp() override { SetUpTestDrawing(doc, view, device); }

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
