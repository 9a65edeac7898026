/*
 * Declares a date as a thin wrapper around one count of seconds. Factories that take other origins
 * convert to the reference date on entry, and the accessors convert back on the way out, so the
 * stored number has a single meaning throughout. Dates before 2001 are negative.
 */
#pragma once
// A moment in time: seconds since the reference date, 2001-01-01 00:00:00 UTC.

#include <string>

#include "Platform/Foundation/NSComparisonResult.h"
#include "Platform/Foundation/NSObject.h"

using NSTimeInterval = double;

// Seconds from 1970-01-01 to the reference date.
inline constexpr NSTimeInterval NSTimeIntervalSince1970 = 978307200.0;

class NSDate : public NSObject {
  NS_CLASS(NSDate, NSObject)
 public:
  NSDate() = default;
  explicit NSDate(NSTimeInterval sinceReferenceDate) : seconds_(sinceReferenceDate) {}

  static Ref<NSDate> date();
  static Ref<NSDate> dateWithTimeIntervalSinceNow(NSTimeInterval seconds);
  static Ref<NSDate> dateWithTimeIntervalSinceReferenceDate(NSTimeInterval seconds) { return alloc<NSDate>(seconds); }
  static Ref<NSDate> dateWithTimeIntervalSince1970(NSTimeInterval seconds) {
    // The offset is removed here and added back by timeIntervalSince1970; 0 is stored as
    // -978307200.
    return alloc<NSDate>(seconds - NSTimeIntervalSince1970);
  }
  static Ref<NSDate> distantPast() { return alloc<NSDate>(-63114076800.0); }   // 0001-01-01
  static Ref<NSDate> distantFuture() { return alloc<NSDate>(63113904000.0); }  // 4001-01-01
  // The current time as seconds since the reference date.
  static NSTimeInterval timeIntervalSinceReferenceDateNow();

  // Gives the current time, unlike the default constructor, which leaves the date at the reference
  // date itself.
  Ref<NSDate> init() { return initWithTimeIntervalSinceReferenceDate(timeIntervalSinceReferenceDateNow()); }
  Ref<NSDate> initWithTimeIntervalSinceReferenceDate(NSTimeInterval seconds) {
    // Changes this object in place. Since copy returns the same object, call it only on a newly
    // allocated date, or every holder sees its moment move.
    seconds_ = seconds;
    return self<NSDate>();
  }

  NSTimeInterval timeIntervalSinceReferenceDate() const { return seconds_; }
  NSTimeInterval timeIntervalSince1970() const { return seconds_ + NSTimeIntervalSince1970; }
  // Positive for a moment in the future, negative for one in the past; the clock is read at each
  // call.
  NSTimeInterval timeIntervalSinceNow() const { return seconds_ - timeIntervalSinceReferenceDateNow(); }
  NSTimeInterval timeIntervalSinceDate(const Ref<NSDate>& other) const;
  Ref<NSDate> dateByAddingTimeInterval(NSTimeInterval seconds) const { return alloc<NSDate>(seconds_ + seconds); }

  NSComparisonResult compare(const Ref<NSDate>& other) const;
  // Compares the doubles exactly, with no tolerance, so dates a fraction of a microsecond apart
  // differ.
  bool isEqualToDate(const Ref<NSDate>& other) const { return other && other->seconds_ == seconds_; }
  Ref<NSDate> earlierDate(const Ref<NSDate>& other) const;
  Ref<NSDate> laterDate(const Ref<NSDate>& other) const;

  // "YYYY-MM-DD HH:MM:SS +0000" in UTC in the proleptic Gregorian calendar, the seconds rounded down.
  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  bool respondsToCopy() const override { return true; }
  // No setter changes a finished date, so the object itself serves as its copy.
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(shared_from_this()); }

 private:
  NSTimeInterval seconds_ = 0;
};
