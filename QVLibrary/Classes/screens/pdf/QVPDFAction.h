#pragma once
// One action of a link or of a named destination: its type and where it leads. The page is
// resolved while the action is made, so the action keeps no hold on the document afterwards.

#include <string>

#include "Platform/CoreGraphics/CGPDFDocument.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFDestination.h"

class QVPDFAction : public NSObject {
  NS_CLASS(QVPDFAction, NSObject)
 public:
  // Applies every entry of the action dictionary: "S" the type, "F" the destination's file, "D" a
  // destination name (a string) or page (an explicit destination array).
  Ref<QVPDFAction> initWithPDFActionDictionaryDocument(const CGPDFObject& dictionary, const CGPDFDocumentRef& document);
  // The same for a dictionary; anything else is reported and gives nil.
  Ref<QVPDFAction> initWithPDFObjectDocument(const CGPDFObject& object, const CGPDFDocumentRef& document);

  const std::string& name() const { return name_; }
  const Ref<QVPDFDestination>& destination() const { return destination_; }
  const Ref<NSString>& string() const { return string_; }
  bool theBool() const { return theBool_; }
  int32_t pageNumberInLocalDocument() const;
  std::string description() const override;

 private:
  void applyActionEntry(const std::string& key, const CGPDFObject& value, const CGPDFDocumentRef& document);

  std::string name_;
  Ref<QVPDFDestination> destination_;
  Ref<NSString> string_;
  bool theBool_ = false;
};
