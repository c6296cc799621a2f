#pragma once
// The current document as the joint model sees it: the document whose joints are designed
// (g_currentDocument). The document class implements it; tests answer it with a fake.
// While the design context holds none, no element layout is made.
#include <string>

class JointDocument {
public:
  virtual ~JointDocument() = default;
  // The page layout's drawing-scale denominator N divided by 50.
  virtual double GetSectionScale() const = 0;
  // Language text n in the report language of the document.
  virtual std::string GetReportText(int n) const = 0;
};
