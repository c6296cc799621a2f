#pragma once
// The design state of one project: what a document file carries and every joint of the
// document is designed with — the concrete and steel classes, the analysis options and the
// shear-element options (each joint holds its own shear-force line). The document owns it and binds its joints
// to it (CJoint::SetProject); the joints, their drawings and the report read it from there.
// Catalogs, materials, partial factors, the design code and the texts are program-wide and
// stay in the design context (DesignContext.h).
#include <string>

#include "model/QSROptions.h"

class JointDocument;

struct ProjectDesign {
  // Material classes by name (the material file's lists, DesignContext::FindConcrete).
  std::string ConcreteName = "C20/25";
  std::string SteelName = "B500B";
  // Analysis options, stored in [CJOINTSYSTEMS] (keys SelMONTAK(Sys) and OnlyOne): design
  // exactly one connection element; design all connection elements when needed.
  bool DesignOneElement = true;
  bool DesignAllElements = false;
  QSROptions QsrOptions;
  // The document that owns this design: its page layout and report language. Without one
  // no element layout is made.
  const JointDocument* Document = nullptr;

  // Everything but the owning document back to its defaults (a new document).
  void Reset() {
    const JointDocument* document = Document;
    *this = ProjectDesign();
    Document = document;
  }
};

// The design of a joint that belongs to no document: the defaults, without document.
const ProjectDesign& DefaultProjectDesign();
