/*
 * Supplies the recording entry, the screen, the container and the device settings on which
 * keyboard tests run. The recording overrides write a line first and then call the real base
 * class, so a test can check both the requests and their effect on the entry. KeyboardUnderTest
 * joins the parts: it makes the screen, links it to the container, then builds and lays out the
 * keyboard inside. Device geometry and model settings are shared state, so a
 * ScopedKeyboardGeometry has to be in place before a keyboard is built.
 */
#include "tests/Classes/calculator/keyboard/KeyboardFixtures.h"

#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"

NS_REGISTER_CLASS(TestKeyboardContainer);
// The getter locks the weak field, so a reader gets null once the screen is gone.
NS_REGISTER_PROPERTY(
    TestKeyboardContainer, controller, "@",
    [](TestKeyboardContainer& c) -> Ref<NSObject> { return c.controller.lock(); }, nullptr);

namespace {
// A token is logged by its internal representation, any other object by its description, and null
// as "nil".
std::string describe(const Ref<NSObject>& element) {
  auto token = cast<Token>(element);
  return token ? token->internalRepresentation() : element ? element->description() : "nil";
}
}  // namespace

void RecordingEntry::insertToken(const Ref<NSObject>& element) {
  log.push_back("insert " + describe(element));
  ExpressionWithTokenArray::insertToken(element);
}

void RecordingEntry::insertTokenArray(const Ref<NSArray>& elements) {
  std::string line = "insert";
  // A null array skips the loop and is logged as a bare "insert", just like an empty one.
  for (NSUInteger i = 0; elements && i < elements->count(); ++i) line += " " + describe(elements->objectAtIndex(i));
  log.push_back(line);
  ExpressionWithTokenArray::insertTokenArray(elements);
}

bool RecordingEntry::qvDeleteBackward() {
  log.push_back("delete");
  return ExpressionWithTokenArray::qvDeleteBackward();
}

bool RecordingEntry::moveCursor(NSInteger offset) {
  log.push_back("move " + std::to_string(offset));
  return ExpressionWithTokenArray::moveCursor(offset);
}

void RecordingEntry::reset() {
  log.push_back("reset");
  ExpressionWithTokenArray::reset();
}

// Returns null when the base class fails to initialise. Otherwise the screen gets an entry of its
// own, so logs are not mixed between screens.
Ref<RecordingKeyboardScreen> RecordingKeyboardScreen::initWithEntering(int32_t entering) {
  if (!ViewControllerWithKeyboard::init()) return nullptr;
  mode = entering;
  entry = alloc<RecordingEntry>();
  entry->init();
  return self<RecordingKeyboardScreen>();
}

void RecordingKeyboardScreen::buttonPressedInDefineStateWithText(const std::optional<std::string>& text) {
  hooks.push_back("define " + text.value_or("(none)"));
  ViewControllerWithKeyboard::buttonPressedInDefineStateWithText(text);
}

void RecordingKeyboardScreen::qvHandleUserInputWithObject(const Ref<NSObject>& object) {
  auto text = cast<NSString>(object);
  // Only "+" on an empty entry counts as such an operator here. The answer goes in first and the
  // flag is set before the base class handles the "+", so that it can see what this keypress has
  // already inserted.
  if (answerBeforeOperators && text && text->string() == "+" && entry->count() == 0) {
    entry->insertToken(Token::tokenWithString("ans"));
    setInsertedAnsAndOperatorCurrentKeypress(true);
  }
  ViewControllerWithKeyboard::qvHandleUserInputWithObject(object);
}

// The current device is saved in the initialiser, before the body replaces it. Geometries 0 to 2
// are tablets, with 2 in landscape and 1 in display mode 1; the others are phones, and 3 adds
// large fonts.
ScopedKeyboardGeometry::ScopedKeyboardGeometry(int geometry) : previous_(HostCurrentDevice()) {
  const bool tablet = geometry <= 2;
  UIScreen::configureForDevice(tablet ? "tablet" : "phone375", geometry == 2, 2);
  Model::m()->setDisplayMode(tablet ? (geometry == 1 ? 1 : 0) : Model::kPhoneDisplayMode);
  Model::m()->setLargeFontsOnPhone(geometry == 3);
}

ScopedKeyboardGeometry::~ScopedKeyboardGeometry() {
  UIScreen::configureForDevice(previous_.model.name, previous_.landscape, previous_.scale);
  Model::m()->setLargeFontsOnPhone(false);
}

CGSize ScopedKeyboardGeometry::screen() const { return HostCurrentDevice().screenSize(); }

KeyboardUnderTest::KeyboardUnderTest(int32_t mode, CGRect frame) {
  screen = alloc<RecordingKeyboardScreen>()->initWithEntering(mode);
  container = alloc<TestKeyboardContainer>();
  // The default frame gives a container of 377 by 667: 367 + 10 wide and 356 + 300 + 11 high.
  container->initWithFrame(CGRectMake(0, 0, frame.size.width + 10, frame.origin.y + frame.size.height + 11));
  container->mode = mode;
  // The container holds the screen weakly, so the screen member is what keeps it alive.
  container->controller = screen;
  keyboard = alloc<KeyboardView>()->initWithParentFrame(container, frame);
  // Keys are made before they are laid out, because layoutButtons called directly on a keyboard
  // without keys leaves it empty.
  keyboard->createButtons();
  keyboard->layoutButtons();
}

Ref<CalculatorButton> KeyboardUnderTest::key(char16_t identifier) const {
  for (const auto& k : keyboard->buttonArray())
    if (k->buttonIdentifier() == identifier) return k;
  return nullptr;
}

std::vector<std::string> KeyboardUnderTest::faces() const {
  std::vector<std::string> out;
  for (const auto& k : keyboard->buttonArray()) {
    // A key outside the view hierarchy is a blank position. This is tested first, since a blank
    // may have an empty title too and would then read as an image key.
    if (!k->superview()) {
      out.push_back("_");
    } else if (k->titleString().empty()) {
      // The image faces.
      out.push_back(k->buttonIdentifier() == u'S' ? "root" : k->buttonIdentifier() == u'←' ? "left" : "right");
    } else {
      out.push_back(k->titleString());
    }
  }
  return out;
}

void KeyboardUnderTest::press(char16_t identifier) const {
  // An identifier that is not on this keyboard is ignored, so a test notices it only through its
  // later checks.
  if (auto k = key(identifier)) k->pressed();
}
