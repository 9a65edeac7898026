/*
 * Keeps user names in a vector beside the base list's expressions and falls back to a numbered
 * form for an empty name. A name lookup first pads a short vector to 50 entries, which is why the
 * vector is mutable; count() reports at least 50 without padding it.
 */
#include "Classes/expression/NamedExpressionList.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"

Ref<NamedExpressionList> NamedExpressionList::newUserConstantsList() {
  auto list = alloc<NamedExpressionList>()->initWithMax(kMaxUserConstants);
  list->setFunctionName("@k");
  list->setVariableNameString("");
  return list;
}

Ref<NamedExpressionList> NamedExpressionList::initWithMaxN(int32_t max, NSInteger n) {
  super::initWithMaxN(max, n);
  // A negative n is raised to 0, since the cast to size_t would turn it into a huge length.
  nameArray_.assign(static_cast<size_t>(std::max<NSInteger>(n, 0)), "");
  return self<NamedExpressionList>();
}

std::string NamedExpressionList::unnamedFunctionNameWithIndex(NSInteger i) const {
  const std::string& prefix = functionName();
  // The empty prefix is handled apart because substr(1) throws on an empty string. With "@k",
  // index 2 gives "k3".
  return (prefix.empty() ? "" : prefix.substr(1)) + std::to_string(static_cast<long long>(i) + 1);
}

std::string NamedExpressionList::fullFunctionNameWithIndex(NSInteger i) const {
  if (nameArray_.size() < kNamesHeld) nameArray_.resize(kNamesHeld, "");
  // An index past the names held (from an archive or the pasteboard) is named, never grown into.
  if (i < 0 || static_cast<size_t>(i) >= nameArray_.size()) return unnamedFunctionNameWithIndex(i);
  const std::string& name = nameArray_[static_cast<size_t>(i)];
  return name.empty() ? unnamedFunctionNameWithIndex(i) : name;
}

NSInteger NamedExpressionList::count() const { return static_cast<NSInteger>(std::max(nameArray_.size(), kNamesHeld)); }

NS_REGISTER_CLASS(NamedExpressionList);
