/*
 * Turns a PDF action dictionary into a type name and a destination. The destination is made first,
 * and the entries then fill it one by one. An explicit page is looked up at once, while the
 * document is at hand; a named destination is kept as its name only.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFAction.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFPageLookup.h"

NS_REGISTER_CLASS(QVPDFAction);

Ref<QVPDFAction> QVPDFAction::initWithPDFActionDictionaryDocument(const CGPDFObject& dictionary,
                                                                  const CGPDFDocumentRef& document) {
  // This must come before the loop, since the "F" and "D" entries write into the destination. They
  // set separate fields, so their order does not matter.
  destination_ = alloc<QVPDFDestination>()->initWithFileSpecification(nullptr);
  for (const auto& key : dictionary.keys()) applyActionEntry(key, dictionary.objectForKey(key), document);
  return self<QVPDFAction>();
}

Ref<QVPDFAction> QVPDFAction::initWithPDFObjectDocument(const CGPDFObject& object, const CGPDFDocumentRef& document) {
  if (!object.isDictionary()) {
    reportErrorCondition();
    return nullptr;
  }
  return initWithPDFActionDictionaryDocument(object, document);
}

void QVPDFAction::applyActionEntry(const std::string& key, const CGPDFObject& value, const CGPDFDocumentRef& document) {
  if (key == "S") {
    value.getName(&name_);
  } else if (key == "F") {
    destination_->setFile(alloc<QVPDFFileSpecification>()->initWithPDFObject(value));
  } else if (key == "D") {
    std::string text;
    if (value.getString(&text)) {
      // The page stays 0 here, so a reader has to go by the destination's name.
      destination_->setDestinationName(NSString::stringWithString(text));
    } else if (value.isArray()) {
      // An empty array has no first element to look up; it is reported, and the action is still
      // made, with page 0.
      if (value.count() == 0) {
        reportErrorCondition();
        return;
      }
      destination_->setPageNumber(pageNumberOfPDFObject(document, value.objectAtIndex(0)));
    }
  }
}

int32_t QVPDFAction::pageNumberInLocalDocument() const {
  return destination_ ? destination_->pageNumberInLocalDocument() : QVPDFNotInThisDocument;
}

std::string QVPDFAction::description() const {
  return NSStringWithFormat("%@ %@ %@ %d", NSString::stringWithString(name_), destination_, string_, theBool_ ? 1 : 0);
}
