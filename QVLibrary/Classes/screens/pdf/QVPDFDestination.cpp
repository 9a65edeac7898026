/*
 * Holds a page number, a file and a name, and announces itself by notification when followed. The
 * file takes precedence over the page whenever the local page is asked for.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFDestination.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFPageLookup.h"

NS_REGISTER_CLASS(QVPDFDestination);

Ref<QVPDFDestination> QVPDFDestination::initWithDocumentPdfObject(const CGPDFDocumentRef& document,
                                                                  const CGPDFObject& object) {
  pageNumber_ = pageNumberOfPDFObject(document, object);
  return self<QVPDFDestination>();
}

Ref<QVPDFDestination> QVPDFDestination::initWithDocumentPdfArray(const CGPDFDocumentRef& document,
                                                                 const CGPDFObject& array) {
  return initWithDocumentPdfObject(document, array.objectAtIndex(0));
}

Ref<QVPDFDestination> QVPDFDestination::initWithFileSpecification(const Ref<QVPDFFileSpecification>& file) {
  file_ = file;
  return self<QVPDFDestination>();
}

// With page 7 and no file this gives 7; once a file is set it gives 2147483647, though pageNumber_
// still holds 7.
int32_t QVPDFDestination::pageNumberInLocalDocument() const { return file_ ? QVPDFNotInThisDocument : pageNumber_; }

void QVPDFDestination::go() {
  // The destination travels as the notification's object, so a listener can read the page, file or
  // name from it.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(QVPDFDestinationNotification, self<NSObject>());
}

std::string QVPDFDestination::description() const {
  return NSStringWithFormat("QVPDFDestination %d %@ %@|", pageNumber_, file_, destinationName_);
}
