#pragma once
// Writes small PDF files for the PDF tests with qpdf: text pages, objects given in PDF syntax,
// named destinations and a title. Header only, so that every test executable can use it.

// Nothing here uses qpdf's old smart pointer; saying so keeps its headers quiet.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <string>

class PDFFixtureWriter {
 public:
  PDFFixtureWriter();
  // Adds pages of 612 by 792 points, each showing "Page N" in Helvetica near its top left.
  void addTextPages(int count);
  // The reference text ("12 0 R") of page n, from 1.
  std::string pageReference(int n);
  // An indirect object made from PDF syntax (which may name other objects by reference).
  QPDFObjectHandle indirect(const std::string& syntax);
  QPDFObjectHandle direct(const std::string& syntax);
  static std::string referenceTo(QPDFObjectHandle object);
  // The catalog's "Names" gets "Dests" with this root node.
  void setDestinationRoot(QPDFObjectHandle root);
  void setTitle(const std::string& title);
  void writeTo(const std::string& path);
  QPDF& pdf() { return pdf_; }

 private:
  QPDF pdf_;
  QPDFObjectHandle font_;
};

inline PDFFixtureWriter::PDFFixtureWriter() {
  pdf_.emptyPDF();
  font_ = indirect("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
}

inline void PDFFixtureWriter::addTextPages(int count) {
  QPDFPageDocumentHelper pages(pdf_);
  for (int i = 0; i < count; ++i) {
    const int number = static_cast<int>(pages.getAllPages().size()) + 1;
    auto contents = pdf_.newStream("BT /F1 36 Tf 72 700 Td (Page " + std::to_string(number) + ") Tj ET\n");
    auto page = indirect("<< /Type /Page /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + referenceTo(font_) +
                         " >> >> /Contents " + referenceTo(contents) + " >>");
    pages.addPage(QPDFPageObjectHelper(page), false);
  }
}

inline std::string PDFFixtureWriter::pageReference(int n) {
  return referenceTo(QPDFPageDocumentHelper(pdf_).getAllPages().at(n - 1).getObjectHandle());
}

inline QPDFObjectHandle PDFFixtureWriter::indirect(const std::string& syntax) {
  return pdf_.makeIndirectObject(direct(syntax));
}

inline QPDFObjectHandle PDFFixtureWriter::direct(const std::string& syntax) {
  return QPDFObjectHandle::parse(&pdf_, syntax);
}

inline std::string PDFFixtureWriter::referenceTo(QPDFObjectHandle object) {
  return std::to_string(object.getObjectID()) + " " + std::to_string(object.getGeneration()) + " R";
}

inline void PDFFixtureWriter::setDestinationRoot(QPDFObjectHandle root) {
  auto names = QPDFObjectHandle::newDictionary();
  names.replaceKey("/Dests", root);
  pdf_.getRoot().replaceKey("/Names", names);
}

inline void PDFFixtureWriter::setTitle(const std::string& title) {
  auto info = indirect("<< >>");
  info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
  pdf_.getTrailer().replaceKey("/Info", info);
}

inline void PDFFixtureWriter::writeTo(const std::string& path) {
  QPDFWriter writer(pdf_, path.c_str());
  writer.setStaticID(true);
  writer.write();
}
