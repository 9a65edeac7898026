// The converter's archived classes keep the object protocol over a few samples each.
#include <gtest/gtest.h>

#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/HXQuantityState.h"
#include "Classes/converters/HXUnitForConverter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/converters/ConverterTestSupport.h"
#include "tests/support/ObjectProtocol.h"

using object_protocol::Equality;

OBJECT_PROTOCOL_SAMPLES(HXUnitForConverter, Equality::identity) {
  auto fahrenheit = makeUnit("degree Fahrenheit", "0.55555555555555558", NSNumber::numberWithInt(32));
  fahrenheit->setStoredPluralUnitName("degrees Fahrenheit");
  fahrenheit->setStoredUnitAbbreviation("°F");
  // The three samples differ in the optional fields they hold: meter takes makeUnit's defaults,
  // factor "1" and a null offset; fahrenheit has a numeric offset and both stored names; smoot has
  // no factor and its offset is text.
  return {makeUnit("meter"), fahrenheit, makeUnit("smoot", std::nullopt, NSString::stringWithString("2.5"))};
}

OBJECT_PROTOCOL_SAMPLES(HXQuantity, Equality::identity) {
  auto length = alloc<HXQuantity>()->init();
  length->setQuantityName("Length");
  length->setMainUnitName(std::string("meter"));
  length->addUnitSort(makeUnit("meter", "1"), false);
  length->addUnitSort(makeUnit("league", "4828.032"), false);
  auto mine = alloc<HXQuantity>()->init();
  mine->setQuantityName("Mine");
  // From bare to full: a quantity straight from init, one with a main unit and two units, and one
  // with only a name.
  return {alloc<HXQuantity>()->init(), length, mine};
}

OBJECT_PROTOCOL_SAMPLES(HXQuantityState, Equality::identity) {
  auto state = alloc<HXQuantityState>()->init();
  state->setLeftSelectedUnitName("meter");
  state->setRightSelectedUnitName("league");
  state->setHiddenBySpecificSetting(true);
  state->setUnitNameToHidden("foot", true);
  // Only the left side is chosen here, so a state with one selection and no right one is covered
  // as well.
  auto left = alloc<HXQuantityState>()->init();
  left->setLeftSelectedUnitName("yard");
  return {alloc<HXQuantityState>()->init(), state, left};
}
