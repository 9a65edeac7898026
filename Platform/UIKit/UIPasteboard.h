#pragma once
// The general pasteboard: items of typed representations ("public.text" for text, or a type of the
// application's own holding archived data). It lives in this process; the window host hands the
// text representation to the desktop's clipboard when a window is open.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class NSData;

// The type of plain text.
inline const std::string UIPasteboardTypeText = "public.text";

class UIPasteboard : public NSObject {
  NS_CLASS(UIPasteboard, NSObject)
 public:
  // One item: its representations by type (an NSString for text, NSData for other types).
  using Item = std::map<std::string, Ref<NSObject>>;

  static Ref<UIPasteboard> generalPasteboard();

  // Replaces whatever the pasteboard held.
  void setItems(const std::vector<Item>& items);
  const std::vector<Item>& items() const { return items_; }
  NSInteger numberOfItems() const { return static_cast<NSInteger>(items_.size()); }

  // The first item's representation of the type, nil when no item has it.
  Ref<NSObject> valueForPasteboardType(const std::string& type) const;
  // The same, when it is data (text is given as its UTF-8 bytes).
  Ref<NSData> dataForPasteboardType(const std::string& type) const;
  // The first text representation, nil when there is none.
  std::optional<std::string> string() const;
  // One item holding only the text.
  void setString(const std::string& text);
  bool containsPasteboardType(const std::string& type) const;

  // Called with the text representation after every change (the window host's link to the
  // desktop's clipboard); an empty function removes the link.
  using TextObserver = std::function<void(const std::string& text)>;
  void setTextObserver(TextObserver observer) { textObserver_ = std::move(observer); }

 private:
  std::vector<Item> items_;
  TextObserver textObserver_;
};
