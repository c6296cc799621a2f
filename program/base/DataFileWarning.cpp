#include "base/DataFileWarning.h"

#include "base/Messages.h"
#include "base/TextFile.h"

void ShowDataFileWarning(const std::filesystem::path& file, const std::string& what) {
  ShowDataFileWarning(file, what, "The rest of the file is used.");
}

void ShowDataFileWarning(const std::filesystem::path& file, const std::string& what, const std::string& outcome) {
  ShowWarning("The file " + file.string() + " is damaged: " + what + ". " + outcome);
}

int ReadSectionCount(TextStream& in, const std::string& section) {
  int count = 0;
  if (!in.Integer(count) || count < 0) {
    ShowDataFileWarning(in.Path(), "the number of entries of " + section + " is not a count");
    in.Clear();
    return 0;
  }
  return count;
}
