#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/RuntimeLibrary.h"

// zlib stands for any system library: every Debian system has libz.so.1.
TEST(RuntimeLibrary, OpensASystemLibraryAndFindsItsFunction) {
  RuntimeLibrary zlib("libz.so.1");
  std::string error;
  const char* (*version)() = nullptr;
  ASSERT_TRUE(zlib.Find("zlibVersion", version, &error)) << error;
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(std::strncmp(version(), "1.", 2), 0) << version();
  EXPECT_TRUE(zlib.Open());
  EXPECT_EQ(zlib.Soname(), "libz.so.1");
}

TEST(RuntimeLibrary, SaysWhichLibraryOrFunctionIsMissing) {
  struct Case {
    const char* name;
    const char* soname;
    const char* function;
    bool opens;
    std::string expectedStart;
  };
  const Case cases[] = {
      {"missing library", "libmontak-none.so.0", "zlibVersion", false,
       "The library libmontak-none.so.0 cannot be opened: "},
      {"missing function", "libz.so.1", "montak_no_such_function", true,
       "The library libz.so.1 has no function montak_no_such_function"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RuntimeLibrary library(c.soname);
    std::string error;
    void (*function)() = reinterpret_cast<void (*)()>(1);
    EXPECT_FALSE(library.Find(c.function, function, &error));
    EXPECT_EQ(function, nullptr);
    EXPECT_EQ(error.rfind(c.expectedStart, 0), 0u) << error;
    // A library that does not open is not tried again and says the same each time.
    std::string again;
    EXPECT_EQ(library.Open(&again), c.opens);
    if (!c.opens) {
      EXPECT_EQ(again, error);
    }
  }
}
