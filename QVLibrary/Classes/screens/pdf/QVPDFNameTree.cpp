/*
 * Flattens a PDF name tree into one dictionary from name to action, then answers page questions by
 * scanning that dictionary. Loading goes down from node to node in loadNode and ends in the
 * "Names" arrays; the set of visited nodes matters only during a load. The page queries go through
 * the entries in order, so their cost grows with the number of names and, among equals, the
 * earlier entry wins.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFNameTree.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include <cctype>

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFAction.h"

NS_REGISTER_CLASS(QVPDFNameTree);

namespace {
std::string lowercased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

Ref<QVPDFNameTree> QVPDFNameTree::initWithPDFDocumentPdfDictionary(const CGPDFDocumentRef& document,
                                                                   const CGPDFObject& root) {
  loadNamesWithDocumentFromDictionary(document, root);
  return self<QVPDFNameTree>();
}

Ref<QVPDFNameTree> QVPDFNameTree::initEmpty() { return self<QVPDFNameTree>(); }

void QVPDFNameTree::loadNamesWithDocumentFromDictionary(const CGPDFDocumentRef& document, const CGPDFObject& node) {
  // Emptied first so that a later load may read the same nodes again; names already in the
  // dictionary stay there.
  visited_.clear();
  loadNode(document, node, 0);
  visited_.clear();
}

void QVPDFNameTree::loadNode(const CGPDFDocumentRef& document, const CGPDFObject& node, int depth) {
  // A first number of 0 marks a direct object, which is not entered in the visited set.
  const auto reference = node.objectReference();
  // Direct objects are nested in the file's text and cannot loop; indirect ones can.
  if (depth > maximumDepth || (reference.first != 0 && !visited_.insert(reference).second)) {
    reportErrorCondition();
    return;
  }
  CGPDFObject names = node.objectForKey("Names");
  // A node with a "Names" array is treated as a leaf, and its "Kids" are not looked at.
  if (names.isArray()) {
    loadNamesWithDocumentFromArray(document, names);
    return;
  }
  CGPDFObject kids = node.objectForKey("Kids");
  for (size_t i = 0, n = kids.count(); i < n; ++i) {
    CGPDFObject kid = kids.objectAtIndex(i);
    if (kid.isDictionary()) loadNode(document, kid, depth + 1);
  }
}

void QVPDFNameTree::loadNamesWithDocumentFromArray(const CGPDFDocumentRef& document, const CGPDFObject& array) {
  const size_t n = array.count();
  // Steps by pairs: with five elements, the pairs at 0 and 2 are read and the lone name at 4 is
  // ignored. The test k + 1 < n also copes with an empty array, where n - 1 would wrap around.
  for (size_t k = 0; k + 1 < n; k += 2) {
    std::string name;
    if (!array.objectAtIndex(k).getString(&name)) continue;
    CGPDFObject value = array.objectAtIndex(k + 1);
    if (value.isNull()) {
      reportErrorCondition();
      continue;
    }
    if (auto action = alloc<QVPDFAction>()->initWithPDFObjectDocument(value, document)) {
      // A name that occurs twice keeps the action read last.
      nameDictionary_->setObjectForKey(action, name);
    }
  }
}

Ref<NSString> QVPDFNameTree::destinationNameForPageNumber(int32_t page) const {
  for (const auto& [key, value] : nameDictionary_->entries()) {
    auto action = cast<QVPDFAction>(value);
    if (action && action->pageNumberInLocalDocument() == page) return cast<NSString>(key);
  }
  return nullptr;
}

Ref<NSString> QVPDFNameTree::shortDestinationNameForPageNumber(int32_t page) const {
  auto name = destinationNameForPageNumber(page);
  if (!name) return nullptr;
  std::string part = name->string().substr(0, name->string().find('_'));
  // Lowercasing keeps the length, so the index found also fits the original text.
  // "Unit3_Fractions" is cut to "Unit3", "unit" is found at 0, and the result is "Unit 3".
  const size_t unit = lowercased(part).find("unit");
  if (unit == std::string::npos) return NSString::stringWithString(part);
  return NSString::stringWithString("Unit " + part.substr(unit + 4));
}

int32_t QVPDFNameTree::unitNumberForPageNumber(int32_t page) const {
  std::string chosen;
  bool found = false;
  int32_t chosenPage = 0;
  for (const auto& [key, value] : nameDictionary_->entries()) {
    auto action = cast<QVPDFAction>(value);
    auto text = cast<NSString>(key);
    if (!action || !text || lowercased(text->string()).find("unit") == std::string::npos) continue;
    const int32_t namePage = action->pageNumberInLocalDocument();
    // With unit names on pages 1 and 10, page 12 selects the one on page 10 and page 9 the one on
    // page 1. On equal pages the first name stays.
    if (namePage > page || (found && namePage <= chosenPage)) continue;
    chosen = text->string();
    chosenPage = namePage;
    found = true;
  }
  if (!found) return QVPDFNotInThisDocument;
  const std::string lower = lowercased(chosen);
  const std::string rest = lower.substr(lower.find("unit") + 4);
  if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0]))) return QVPDFNotInThisDocument;
  int64_t value = 0;
  // Stops as soon as the value passes INT32_MAX, so the 64-bit sum cannot overflow however many
  // digits follow; the result is then capped at INT32_MAX.
  for (size_t i = 0; i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) && value <= INT32_MAX; ++i) {
    value = value * 10 + (rest[i] - '0');
  }
  return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

std::string QVPDFNameTree::description() const { return super::description() + "\n" + nameDictionary_->description(); }
