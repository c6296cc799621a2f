#pragma once
// The document of a joint as the joint model sees it (ProjectDesign::Document). The document
// class implements it; tests answer it with a fake. A joint whose project has none lays no
// elements.
#include <string>

class JointDocument {
public:
  virtual ~JointDocument() = default;
  // The page layout's drawing-scale denominator N divided by 50.
  virtual double GetSectionScale() const = 0;
  // Language text n in the report language of the document.
  virtual std::string GetReportText(int n) const = 0;
};
