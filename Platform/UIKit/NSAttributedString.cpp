/*
 * Keeps a text, its UTF-16 length and a list of attribute runs whose lengths add up to that
 * length. Edits clamp their range, split the runs at both its ends, replace or rewrite the runs
 * between and then join equal neighbours. The mutable class's text edits all end in
 * replaceCharactersInRangeWithAttributedString. Attribute dictionaries are copied when stored and
 * later replaced, not changed in place, which lets copies and substrings share them.
 */
#include "Platform/UIKit/NSAttributedString.h"

#include <cstdio>

#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringUTF16.h"

namespace {
Ref<NSDictionary> emptyAttributes() { return NSDictionary::dictionary(); }
// The copy keeps a caller's later changes to a mutable dictionary out of the run. Null becomes an
// empty dictionary, because the other methods use a run's attributes without a null check.
Ref<NSDictionary> frozen(const Ref<NSDictionary>& attributes) {
  return attributes ? cast<NSDictionary>(attributes->copy()) : emptyAttributes();
}
}  // namespace

Ref<NSAttributedString> NSAttributedString::initWithString(const std::string& text) {
  return initWithStringAttributes(text, nullptr);
}

Ref<NSAttributedString> NSAttributedString::initWithStringAttributes(const std::string& text,
                                                                     const Ref<NSDictionary>& attributes) {
  text_ = text;
  length_ = NSStringUTF16::length(text_);
  runs_.clear();
  // Empty text has no run at all, so attributes given with it are dropped.
  if (length_ > 0) runs_.push_back({length_, frozen(attributes)});
  return self<NSAttributedString>();
}

Ref<NSAttributedString> NSAttributedString::initWithAttributedString(const Ref<NSAttributedString>& other) {
  // A null string leaves this one as it was.
  if (other) copyFrom(*other);
  return self<NSAttributedString>();
}

void NSAttributedString::copyFrom(const NSAttributedString& other) {
  text_ = other.text_;
  length_ = other.length_;
  runs_ = other.runs_;
}

NSRange NSAttributedString::clampedRange(NSRange range, const char* operation) const {
  // Subtracting avoids the overflow that location + length could have with a huge length, and
  // testing the location first keeps the subtraction from wrapping below zero.
  if (range.location <= length_ && range.length <= length_ - range.location) return range;
  std::fprintf(stderr, "-[%s %s]: range {%lu, %lu} out of bounds; length %lu\n", className().c_str(), operation,
               range.location, range.length, length_);
  // With length 5, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
  NSUInteger location = std::min(range.location, length_);
  return NSMakeRange(location, std::min(range.length, length_ - location));
}

Ref<NSDictionary> NSAttributedString::attributesAtIndexEffectiveRange(NSUInteger index, NSRange* effective) const {
  NSUInteger start = 0;
  for (const auto& run : runs_) {
    // A run's end is exclusive: after a run of 3, index 3 belongs to the next one.
    if (index < start + run.length) {
      if (effective) *effective = NSMakeRange(start, run.length);
      // This is the run's own dictionary, shared and not a copy.
      return run.attributes;
    }
    start += run.length;
  }
  // Reached for an index equal to the length too, and so for any index into empty text.
  std::fprintf(stderr, "-[%s attributesAtIndex:effectiveRange:]: index %lu beyond length %lu\n", className().c_str(),
               index, length_);
  if (effective) *effective = NSMakeRange(index, 0);
  return emptyAttributes();
}

Ref<NSObject> NSAttributedString::attributeAtIndexEffectiveRange(const std::string& name, NSUInteger index,
                                                                 NSRange* effective) const {
  // The lookup above answers an empty dictionary when out of range, so the call on its result is
  // valid.
  return attributesAtIndexEffectiveRange(index, effective)->objectForKey(name);
}

Ref<NSAttributedString> NSAttributedString::attributedSubstringFromRange(NSRange range) const {
  range = clampedRange(range, "attributedSubstringFromRange:");
  auto copy = alloc<NSAttributedString>();
  copy->text_ = NSStringUTF16::substring(text_, range.location, range.length);
  copy->length_ = range.length;
  NSUInteger start = 0;
  for (const auto& run : runs_) {
    // Takes the overlap of the run and the range: runs of 3 and 4 with range {2, 3} give pieces of
    // 1 and 2. A run wholly outside has from >= to and adds nothing.
    NSUInteger from = std::max(start, range.location), to = std::min(start + run.length, NSMaxRange(range));
    if (from < to) copy->runs_.push_back({to - from, run.attributes});
    start += run.length;
  }
  return copy;
}

// Splitting one run of 5 at 2 leaves runs of 2 and 3 and answers 1. An index already on a boundary
// changes nothing, and the end of the text answers runs_.size(), which is a valid place to insert.
size_t NSAttributedString::splitAt(NSUInteger index) {
  NSUInteger start = 0;
  for (size_t i = 0; i < runs_.size(); ++i) {
    if (index == start) return i;
    if (index < start + runs_[i].length) {
      // Built before the run is shortened, since it needs the old length.
      Run tail{start + runs_[i].length - index, runs_[i].attributes};
      runs_[i].length = index - start;
      runs_.insert(runs_.begin() + i + 1, tail);
      return i + 1;
    }
    start += runs_[i].length;
  }
  return runs_.size();
}

// Restores the rule that neighbouring runs differ and none is empty. isEqual and the effective
// ranges depend on it, so each edit that splits runs must end here.
void NSAttributedString::coalesce() {
  std::vector<Run> merged;
  for (auto& run : runs_) {
    if (run.length == 0) continue;
    if (!merged.empty() && merged.back().attributes->isEqual(run.attributes.get()))
      merged.back().length += run.length;
    else
      merged.push_back(run);
  }
  runs_ = std::move(merged);
}

std::string NSAttributedString::description() const {
  std::string out;
  NSUInteger start = 0;
  for (const auto& run : runs_) {
    out += NSStringUTF16::substring(text_, start, run.length) + run.attributes->description();
    start += run.length;
  }
  return out;
}

bool NSAttributedString::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const NSAttributedString*>(other);
  // Comparing run by run works because equal neighbours are joined, so the same attributes are
  // always divided the same way. A mutable and an immutable string can be equal.
  if (!o || o->text_ != text_ || o->runs_.size() != runs_.size()) return false;
  for (size_t i = 0; i < runs_.size(); ++i)
    if (runs_[i].length != o->runs_[i].length || !runs_[i].attributes->isEqual(o->runs_[i].attributes.get()))
      return false;
  return true;
}

// Strings that differ only in attributes share a hash; equal strings have equal text, so they hash
// alike as they must.
std::size_t NSAttributedString::hash() const { return std::hash<std::string>()(text_); }

Ref<NSObject> NSAttributedString::copy() const {
  auto c = alloc<NSAttributedString>();
  c->copyFrom(*this);
  return c;
}

Ref<NSObject> NSAttributedString::mutableCopy() const {
  auto c = alloc<NSMutableAttributedString>();
  c->copyFrom(*this);
  return c;
}

Ref<NSObject> NSMutableAttributedString::copy() const { return NSAttributedString::copy(); }

void NSMutableAttributedString::replaceCharactersInRangeWithString(NSRange range, const std::string& text) {
  // Clamped here so that the report names this method; the call below then gets a valid range and
  // reports nothing more.
  range = clampedRange(range, "replaceCharactersInRange:withString:");
  // New text takes the attributes of the first replaced character, else of the one before, else
  // of the one after.
  Ref<NSDictionary> attributes = emptyAttributes();
  if (length_ > 0) {
    // Inserting at 3 looks at index 2, and inserting at 0 looks at index 0.
    NSUInteger from = range.length > 0 ? range.location : range.location > 0 ? range.location - 1 : 0;
    attributes = attributesAtIndexEffectiveRange(std::min(from, length_ - 1), nullptr);
  }
  replaceCharactersInRangeWithAttributedString(range,
                                               alloc<NSAttributedString>()->initWithStringAttributes(text, attributes));
}

void NSMutableAttributedString::replaceCharactersInRangeWithAttributedString(NSRange range,
                                                                             const Ref<NSAttributedString>& text) {
  range = clampedRange(range, "replaceCharactersInRange:withAttributedString:");
  // Null text counts as empty, which turns the replacement into a deletion.
  auto insert = text ? text : alloc<NSAttributedString>()->initWithString("");
  // C++ allows access to the protected runs of another object only through this class's own type,
  // hence the mutable copy. It also holds the runs apart from this string's, so a string can be
  // inserted into itself.
  std::vector<Run> inserted = cast<NSMutableAttributedString>(insert->mutableCopy())->runs_;
  // The start is split first: the later split only adds a run at or after it, so first stays
  // valid. For one run of 5 and range {1, 2} the runs become 1, 2, 2, with first 1 and last 2, and
  // the middle one is erased.
  size_t first = splitAt(range.location);
  size_t last = splitAt(NSMaxRange(range));
  runs_.erase(runs_.begin() + first, runs_.begin() + last);
  runs_.insert(runs_.begin() + first, inserted.begin(), inserted.end());
  // The new text is put together apart from text_, which insert may share when it is this same
  // string, and moved in only when complete.
  std::string head = NSStringUTF16::substringToIndex(text_, range.location);
  NSStringUTF16::append(head, insert->string());
  NSStringUTF16::append(head, NSStringUTF16::substringFromIndex(text_, NSMaxRange(range)));
  text_ = std::move(head);
  length_ = NSStringUTF16::length(text_);
  coalesce();
}

void NSMutableAttributedString::deleteCharactersInRange(NSRange range) {
  replaceCharactersInRangeWithAttributedString(clampedRange(range, "deleteCharactersInRange:"), nullptr);
}

void NSMutableAttributedString::insertAttributedStringAtIndex(const Ref<NSAttributedString>& text, NSUInteger index) {
  // An index past the end is reported and clamped, so the text is then appended.
  replaceCharactersInRangeWithAttributedString(NSMakeRange(index, 0), text);
}

void NSMutableAttributedString::appendAttributedString(const Ref<NSAttributedString>& text) {
  replaceCharactersInRangeWithAttributedString(NSMakeRange(length_, 0), text);
}

void NSMutableAttributedString::setAttributedString(const Ref<NSAttributedString>& text) {
  replaceCharactersInRangeWithAttributedString(NSMakeRange(0, length_), text);
}

void NSMutableAttributedString::setAttributesRange(const Ref<NSDictionary>& attributes, NSRange range) {
  range = clampedRange(range, "setAttributes:range:");
  // Stops before the insertion below could add a run of length 0.
  if (range.length == 0) return;
  size_t first = splitAt(range.location), last = splitAt(NSMaxRange(range));
  runs_.erase(runs_.begin() + first, runs_.begin() + last);
  // One run replaces all those in the range, so their former attributes are gone; null attributes
  // clear them.
  runs_.insert(runs_.begin() + first, Run{range.length, frozen(attributes)});
  coalesce();
}

void NSMutableAttributedString::addAttributesRange(const Ref<NSDictionary>& attributes, NSRange range) {
  range = clampedRange(range, "addAttributes:range:");
  if (range.length == 0 || !attributes) return;
  size_t first = splitAt(range.location), last = splitAt(NSMaxRange(range));
  for (size_t i = first; i < last; ++i) {
    // Each run is merged separately to keep its other attributes; a name present in both takes the
    // new value. The result is a new dictionary because copies may share the old one.
    auto merged = cast<NSMutableDictionary>(runs_[i].attributes->mutableCopy());
    merged->addEntriesFromDictionary(attributes);
    runs_[i].attributes = frozen(merged);
  }
  coalesce();
}

void NSMutableAttributedString::addAttributeValueRange(const std::string& name, const Ref<NSObject>& value,
                                                       NSRange range) {
  // A null value is refused and does not remove the attribute; removeAttributeRange does that.
  if (!value) {
    std::fprintf(stderr, "-[%s addAttribute:value:range:]: nil value for %s\n", className().c_str(), name.c_str());
    return;
  }
  auto one = NSMutableDictionary::dictionary();
  one->setObjectForKey(value, name);
  addAttributesRange(one, range);
}

void NSMutableAttributedString::removeAttributeRange(const std::string& name, NSRange range) {
  range = clampedRange(range, "removeAttribute:range:");
  if (range.length == 0) return;
  size_t first = splitAt(range.location), last = splitAt(NSMaxRange(range));
  for (size_t i = first; i < last; ++i) {
    auto less = cast<NSMutableDictionary>(runs_[i].attributes->mutableCopy());
    less->removeObjectForKey(name);
    runs_[i].attributes = frozen(less);
  }
  // Removing an attribute can make neighbours equal: if only the first of two runs had it and they
  // otherwise match, they become one.
  coalesce();
}
