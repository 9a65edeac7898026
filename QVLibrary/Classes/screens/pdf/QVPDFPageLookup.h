#pragma once
// Opening a PDF file and finding the page that a destination names.

#include <cstdint>
#include <string>

#include "Platform/CoreGraphics/CGPDFDocument.h"

// The document at the path; nil when it cannot be opened or has no pages, after writing
// "`PATH' needs at least one page!" (no line break) to standard output.
CGPDFDocumentRef openPDFDocument(const std::string& path);
// The number, from 1, of the first page whose dictionary is that very object; -1 when none is.
int32_t pageNumberOfPageDictionary(const CGPDFDocumentRef& document, const CGPDFObject& pageDictionary);
// The page a destination's first element names: a null gives -1, an integer its value, a page
// dictionary its number; a name or anything else is reported and gives -1.
int32_t pageNumberOfPDFObject(const CGPDFDocumentRef& document, const CGPDFObject& object);
