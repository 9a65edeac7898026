#pragma once
// The named destinations of a document: each name with the action it leads to, in the order the
// tree lists them.

#include <set>
#include <string>
#include <utility>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"

class QVPDFNameTree : public NSObject {
  NS_CLASS(QVPDFNameTree, NSObject)
 public:
  // The deepest node read; a file's tree can be deeper than any stack allows, or loop.
  static constexpr int maximumDepth = 400;

  Ref<QVPDFNameTree> initWithPDFDocumentPdfDictionary(const CGPDFDocumentRef& document, const CGPDFObject& root);
  Ref<QVPDFNameTree> initEmpty();

  // A node: its "Names" pairs, else its "Kids" depth first. A node met again or deeper than the
  // limit is reported once and skipped; the rest of the tree still loads.
  void loadNamesWithDocumentFromDictionary(const CGPDFDocumentRef& document, const CGPDFObject& node);
  // A "Names" array of name and value pairs.
  void loadNamesWithDocumentFromArray(const CGPDFDocumentRef& document, const CGPDFObject& array);

  const Ref<NSMutableDictionary>& nameDictionary() const { return nameDictionary_; }
  // The first name, in the tree's order, that leads to the page of this document; nil when none.
  Ref<NSString> destinationNameForPageNumber(int32_t page) const;
  // "Unit N" for a name "unitN_title", otherwise the name up to its first "_".
  Ref<NSString> shortDestinationNameForPageNumber(int32_t page) const;
  // The number after "unit" of the unit name whose page is the last one not after the page;
  // 2147483647 when there is none.
  int32_t unitNumberForPageNumber(int32_t page) const;
  std::string description() const override;

 private:
  void loadNode(const CGPDFDocumentRef& document, const CGPDFObject& node, int depth);

  Ref<NSMutableDictionary> nameDictionary_ = NSMutableDictionary::dictionary();
  std::set<std::pair<int, int>> visited_;
};
