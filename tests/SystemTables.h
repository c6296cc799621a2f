#pragma once
// Compile-time checks of the tests' tables by joint system: a table of hand-worked cases per
// system names every system of the registry, so that a system added to the registry makes
// the compiler name each table that lacks its cases (static_assert) instead of the test
// passing without them. The table is a constexpr array; systemOf gives a row's system (its
// member that holds the code, or a function of the row).
#include <cstddef>
#include <functional>

#include "model/JointSystems.h"

// Whether every system of the registry has at least one row (rows of variants of a system,
// or of no system, may come beside them).
template <class Row, std::size_t N, class SystemOf>
constexpr bool CoversJointSystems(const Row (&rows)[N], SystemOf systemOf) {
  for (const JointSystem& system : kJointSystems) {
    bool found = false;
    for (const Row& row : rows) found = found || std::invoke(systemOf, row) == system.code;
    if (!found) return false;
  }
  return true;
}

// Whether the table has exactly one row per system of the registry, in any order.
template <class Row, std::size_t N, class SystemOf>
constexpr bool HasOneRowPerJointSystem(const Row (&rows)[N], SystemOf systemOf) {
  return N == static_cast<std::size_t>(kSystemCount) && CoversJointSystems(rows, systemOf);
}
