#pragma once
// A system library that the program opens only when it first needs it (dlopen by its soname,
// "libcurl.so.4"), so that the library and the ones it brings stay out of the program's
// start. Its functions are found by name (dlsym); a user keeps them in a table of typed
// function pointers, resolved once. Opening is thread-safe and tried once: a library that
// does not open is not tried again. An open library is never closed (what it registered, such
// as GObject types, lives until the program ends).
#include <mutex>
#include <string>
#include <utility>

class RuntimeLibrary {
public:
  explicit RuntimeLibrary(std::string soname) : soname_(std::move(soname)) {}
  RuntimeLibrary(const RuntimeLibrary&) = delete;
  RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

  const std::string& Soname() const { return soname_; }

  // Opens the library at the first call; false, and error says why (naming the library and
  // the loader's reason), when it cannot be opened.
  bool Open(std::string* error = nullptr);

  // The function name of the library (opened first); null, and error names the library and
  // the function, when the library does not open or has no such function.
  void* FindSymbol(const char* name, std::string* error = nullptr);

  // The function name as the type of function, which the caller declares from the library's
  // header (decltype(&zlibVersion)); false, with error, as FindSymbol.
  template <typename Function>
  bool Find(const char* name, Function& function, std::string* error = nullptr) {
    function = reinterpret_cast<Function>(FindSymbol(name, error));
    return function != nullptr;
  }

private:
  const std::string soname_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string openError_;
};

// A user's table of a library's functions (a struct of typed pointers), filled once by
// find(table, error), which returns false with error naming what is missing; Get hands the
// table out when it is whole, else null and the error.
template <typename Functions>
class RuntimeFunctions {
public:
  template <typename Find>
  explicit RuntimeFunctions(Find find) {
    complete_ = find(functions_, error_);
  }
  const Functions* Get(std::string* error) const {
    if (!complete_ && error) *error = error_;
    return complete_ ? &functions_ : nullptr;
  }

private:
  Functions functions_;
  bool complete_ = false;
  std::string error_;
};
