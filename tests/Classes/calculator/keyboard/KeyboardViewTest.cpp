/*
 * Builds whole keyboards for different geometries, entering modes and model settings, and checks
 * their keys, titles, frames and backgrounds. Most tests follow one path: choose the device,
 * change the shared model, build the keyboard through the fixtures, then look up keys by
 * identifier or by position. The settings come before the build because the keys are made from
 * them. Later changes to the entry or the model show on the keys only after the matching update
 * call.
 */
#include "Classes/calculator/keyboard/KeyboardView.h"

#include <gtest/gtest.h>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "tests/Classes/calculator/keyboard/KeyboardFixtures.h"

namespace {
// The model is shared by the whole process, so it is replaced on both sides of each test: settings
// neither leak in from an earlier test nor out to a later one.
class KeyboardViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }
};

// Looks for the error marker in captured output, which is how a test learns that the keyboard
// complained while it was built.
bool reported(const std::string& out) { return out.find(QVErrorConditionText) != std::string::npos; }

// A missing key or image gives an empty name, so a wrong lookup fails the comparison instead of
// dereferencing null.
std::string backgroundOf(const Ref<CalculatorButton>& key) {
  auto image = key ? key->backgroundImageForState(UIControlStateNormal) : nullptr;
  return image ? image->resourceName() : "";
}

// Keeps empty pieces and always returns at least one. For "a|b" the pieces are substr(0, 1) and
// substr(2, npos - 2); the second length is far too long, and substr cuts it at the end of the
// string.
std::vector<std::string> split(const std::string& faces) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t bar = faces.find('|');; bar = faces.find('|', start)) {
    out.push_back(faces.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

// The keyboard of a geometry's whole screen.
KeyboardUnderTest keyboardOn(const ScopedKeyboardGeometry& device, int geometry, int mode) {
  // The frame comes from both the geometry number and the device's screen, so the two must
  // describe the same geometry.
  return KeyboardUnderTest(mode,
                           CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(geometry, device.screen()));
}
}  // namespace

TEST_F(KeyboardViewTest, EveryLayoutFillsItsGridAndFindsItsColoursWithoutAFault) {
  int checked = 0;
  for (int geometry = 0; geometry <= 4; ++geometry) {
    ScopedKeyboardGeometry device(geometry);
    // Only geometries 0 and 2 use the wide layout. Geometry 1 is a tablet as well, but its key
    // counts are those of the phones.
    const bool wide = geometry == 0 || geometry == 2;
    for (bool iOnKeys : {false, true}) {
      Model::m()->setIOnMainKeyboard(iOnKeys);
      for (int mode = 0; mode <= 11; ++mode) {
        for (int which = 0; which <= 2; ++which) {
          // Both layout choices get the same value, so the chosen layout applies whichever of the
          // two a mode reads.
          Model::m()->setWhichKeyboard(which);
          Model::m()->setWhichKeyboardMatrixEntry(which);
          const std::string where = "geometry " + std::to_string(geometry) + " mode " + std::to_string(mode) +
                                    " layout " + std::to_string(which) + (iOnKeys ? " with i" : "");
          // Capturing starts before the keyboard is built, so complaints from the build are
          // included. A new capture for each combination ties a failure to its own settings.
          QVScopedOutputCapture capture;
          auto k = keyboardOn(device, geometry, mode);
          // Modes 7, 9 and 10 have no layout 2 and use layout 0 instead. Without this, a phone in
          // mode 9 with layout 2 would be expected to have 24 keys rather than 29.
          const int effective = which == 2 && (mode == 7 || mode == 9 || mode == 10) ? 0 : which;
          // The order of the choices matters: wide keyboards ignore the layout, and modes 6 and 7
          // have their own phone counts whatever the layout. Only the remaining phone modes fall
          // to 24 or 29.
          const size_t keys = wide ? (mode == 6 ? 35 : 31) : mode == 6 ? 34 : mode == 7 ? 33 : effective == 2 ? 24 : 29;
          EXPECT_EQ(k.keyboard->buttonArray().size(), keys) << where;
          auto layout = k.keyboard->buttonLayoutString();
          ASSERT_TRUE(layout) << where;
          // Only two layouts run past their keys: the matrix page's three spare characters, and
          // the blank the wide back key leaves.
          const size_t extra = !wide && mode == 10 ? 3 : wide && mode == 11 ? 1 : 0;
          EXPECT_EQ(layout->size(), keys + extra) << where;
          EXPECT_FALSE(reported(capture.standardOutput())) << where << "\n" << capture.standardOutput();
          for (const auto& key : k.keyboard->buttonArray()) {
            // A key with no identifier is a blank position, which needs neither a place in the
            // view nor a background.
            if (!key->buttonIdentifier()) continue;
            EXPECT_TRUE(key->superview()) << where;
            EXPECT_FALSE(backgroundOf(key).empty()) << where;
            if (!iOnKeys) {
              EXPECT_NE(key->buttonIdentifier(), u'i') << where;
            }
          }
          ++checked;
        }
      }
    }
  }
  // 360 combinations. The count proves that the loops ran in full, since an empty loop would
  // otherwise pass unnoticed.
  EXPECT_EQ(checked, 5 * 2 * 12 * 3);
}

TEST_F(KeyboardViewTest, PhoneAndWideKeyboardsShowTheirKeysInOrder) {
  struct Case {
    int geometry, which;
    bool iOnKeys;
    const char* faces;
  };
  // The "i" setting adds a second title to the decimal key on a phone, but fills a position of its
  // own on a wide keyboard, where "_" stands when it is off. Equals comes last in each list
  // although it reaches up beside the row above.
  const Case cases[] = {
      {4, 0, false, "left|right|del|clr|root|+|-|*|/|^|func|7|8|9|e E|cnst|4|5|6|π|trig|1|2|3|units|0|.|(|=)"},
      {4, 1, false, "left|right|e E|root|/|del|clr|π|^|*|func|7|8|9|-|cnst|4|5|6|+|trig|1|2|3|units|0|.|(|=)"},
      {4, 0, true, "left|right|del|clr|root|+|-|*|/|^|func|7|8|9|e E|cnst|4|5|6|π|trig|1|2|3|units|0|. i|(|=)"},
      {0, 0, true, "left|right|+|-|del|clr|*|/|func|cnst|^|root|trig|units|i|_|7|8|9|e E|4|5|6|π|1|2|3|0|.|(|=)"},
      {2, 0, false, "left|right|+|-|del|clr|*|/|func|cnst|^|root|trig|units|_|_|7|8|9|e E|4|5|6|π|1|2|3|0|.|(|=)"},
  };
  for (const auto& c : cases) {
    // The scope lasts for one case, so the device is put back before the next case chooses its
    // own.
    ScopedKeyboardGeometry device(c.geometry);
    Model::m()->setWhichKeyboard(c.which);
    Model::m()->setIOnMainKeyboard(c.iOnKeys);
    auto k = keyboardOn(device, c.geometry, 0);
    EXPECT_EQ(k.faces(), split(c.faces)) << c.faces;
  }
  // The wide layout: two 4 × 4 grids 50 points apart, the equals key two rows high at the right.
  ScopedKeyboardGeometry device(0);
  auto k = keyboardOn(device, 0, 0);
  const auto& keys = k.keyboard->buttonArray();
  // Each grid is (748 - 50) / 2 = 349 points wide. The first 16 keys fill the left grid, so key 16
  // opens the right one at 748 - 349 + 1 = 400, where the 1 is the margin inside its cell.
  const double strip = (748 - 50) / 2.0;
  EXPECT_EQ(keys[0]->frame().origin.x, 1);
  EXPECT_EQ(keys[16]->frame().origin.x, 748 - strip + 1);
  // Key 30 is the last of the 31 keys, the equals key: two rows of 65 less 3 give a height of 127.
  EXPECT_EQ(keys[30]->frame().size.height, 2 * 65 - 3);
}

TEST_F(KeyboardViewTest, EnteringScreensGiveTheirVariablesKeys) {
  {
    // An equation on a phone: the π key types x first.
    ScopedKeyboardGeometry device(4);
    auto k = keyboardOn(device, 4, 1);
    EXPECT_EQ(k.key(u'π')->titleArray(), (std::vector<std::string>{"x", "π"}));
    // Here x shares the π key, so no variable has a key to itself.
    EXPECT_EQ(k.keyboard->nVariablesWithKeys(), 0);
    EXPECT_EQ(backgroundOf(k.key(u'π')), "HXImages.bundle/buttonj");
    k.press(u'π');
    EXPECT_EQ(k.screen->entry->toInputDisplayString(), "x");
    // Lookup goes by identifier, which stays "=" while the title shown is "save".
    EXPECT_EQ(k.key(u'=')->titleString(), "save");
  }
  {
    // The same entry on a wide tablet: x has its own key, π is plain.
    ScopedKeyboardGeometry device(0);
    auto k = keyboardOn(device, 0, 1);
    // Asserted rather than expected, because the next line dereferences the key.
    ASSERT_TRUE(k.key(u'x'));
    EXPECT_EQ(k.key(u'x')->titleString(), "x");
    EXPECT_EQ(k.key(u'π')->titleString(), "π");
    EXPECT_EQ(backgroundOf(k.key(u'π')), "HXImages.bundle/buttonb");
  }
  {
    // An implicit function on a phone: seven rows, a three-row equals key, x and y at the bottom.
    ScopedKeyboardGeometry device(4);
    auto k = keyboardOn(device, 4, 7);
    EXPECT_EQ(k.keyboard->nRows(), 7);
    // Key frames are in the keyboard's own coordinates: 5 columns of 73, 7 rows of 42.
    EXPECT_EQ(k.key(u'=')->frame().size.height, 3 * 42 - 2);
    EXPECT_EQ(k.key(u'=')->frame().origin.y, 4 * 42 + 1);
    ASSERT_TRUE(k.key(u'x') && k.key(u'y'));
    // Row 6, counted from 0, is the last of the seven: 6 × 42 + 1 = 253. The y key stands in
    // column 3, at 3 × 73 + 1 = 220.
    EXPECT_EQ(k.key(u'x')->frame().origin.y, 6 * 42 + 1);
    EXPECT_EQ(k.key(u'y')->frame().origin.x, 3 * 73 + 1);
    EXPECT_EQ(k.key(u'π')->titleString(), "π");
  }
}

TEST_F(KeyboardViewTest, SignificantFiguresKeyOnlyOnTheMainCalculator) {
  ScopedKeyboardGeometry device(4);
  Model::m()->setSigFigsOnMainKeyboard(true);
  // Each check builds a new keyboard under the same setting, so the entering mode is the only
  // difference between them.
  EXPECT_EQ(keyboardOn(device, 4, 0).key(u'π')->titleString(), "π sig");
  EXPECT_EQ(keyboardOn(device, 4, 5).key(u'π')->titleString(), "π");
}

TEST_F(KeyboardViewTest, EqualsEAndDecimalKeysFollowTheEntry) {
  ScopedKeyboardGeometry device(4);
  auto k = keyboardOn(device, 4, 0);
  auto equals = k.key(u'=');
  ASSERT_EQ(equals, k.keyboard->equalsButton());
  // Three readings are followed here: "=)" for an empty entry, ")" while a bracket is open, and
  // "=" once "(2)" is balanced. The background changes along with the title.
  EXPECT_EQ(equals->titleString(), "=)");
  EXPECT_EQ(backgroundOf(equals), "HXImages.bundle/buttonc");
  k.press(u'(');
  // The test asks for the update itself, as it does after each change to the entry before it reads
  // the titles.
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(equals->titleString(), ")");
  EXPECT_EQ(backgroundOf(equals), "HXImages.bundle/buttonBTall");
  k.screen->entry->insertToken(Token::tokenWithString("2"));
  k.screen->entry->insertToken(Token::tokenWithString(")"));
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(equals->titleString(), "=");
  EXPECT_EQ(backgroundOf(equals), "HXImages.bundle/buttonc");

  // The "e" key offers "prg" when a programmable token stands left of the cursor, but not while
  // it is in the middle of its own cycle.
  auto keys = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(keys);
  // Turned on after the keys were made, so the "e" key still reads "e E" until a token is inserted
  // and the titles are updated.
  keys->setProgrammingEnabled(true);
  auto e = k.key(u'e');
  EXPECT_EQ(e->titleString(), "e E");
  k.screen->entry->insertToken(Token::tokenWithString("sin("));
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(e->titleString(), "e prg");
  k.screen->entry->reset();
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(e->titleString(), "e E");
  // This press sends "e" and moves the count to 1, so the next press is due to send "E". Changing
  // the titles now would turn that second press into "prg".
  k.press(u'e');
  k.screen->entry->insertToken(Token::tokenWithString("sin("));
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(e->titleString(), "e E");
  EXPECT_EQ(e->pressCount(), 1);

  // Without an editing object the equals key reads as for an empty entry.
  k.screen->entry = nullptr;
  k.keyboard->updateKeyTitles();
  EXPECT_EQ(equals->titleString(), "=)");
}

TEST_F(KeyboardViewTest, KeysThatCanTakeADefinitionAreHighlighted) {
  ScopedKeyboardGeometry device(4);
  auto keys = HXKeyboardUserStateModel::mainModel();
  keys->setProgrammingEnabled(true);
  // Defined before the keyboard is built, so the "*" key already has its second title when it is
  // made.
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("ln("), "*");
  auto k = keyboardOn(device, 4, 0);
  EXPECT_EQ(k.key(u'*')->titleArray(), (std::vector<std::string>{"*", "ln"}));
  keys->setKeyboardTemporaryState(1);
  keys->setDefiningToken(Token::tokenWithString("sin("));
  k.keyboard->updateButtonBackgrounds();
  // With a token waiting to be defined, all four keys are highlighted, whether or not they carry a
  // definition: "*" has one and "+" has none. The "-" key cannot take one and keeps its usual
  // background.
  for (char16_t c : {u'+', u'*', u'/', u'^'}) EXPECT_EQ(backgroundOf(k.key(c)), "HXImages.bundle/buttonq");
  EXPECT_EQ(backgroundOf(k.key(u'-')), "HXImages.bundle/buttona");
  // Removing a definition: only the keys that carry one.
  keys->setDefiningToken(nullptr);
  // Backgrounds are recomputed only by this call. With no defining token, "*" stays highlighted
  // because of its "ln(", and "+" goes back to its usual look.
  k.keyboard->updateButtonBackgrounds();
  EXPECT_EQ(backgroundOf(k.key(u'*')), "HXImages.bundle/buttonq");
  EXPECT_EQ(backgroundOf(k.key(u'+')), "HXImages.bundle/buttona");
}

TEST_F(KeyboardViewTest, ArchivedLayoutChoicesWithoutALayoutReadAsTheStandardOne) {
  ScopedKeyboardGeometry device(4);
  struct Case {
    int mode, which;
    size_t keys;
    bool reports;
  };
  // Choices 7 and -1 lie outside the known layouts and are reported. Choice 2 is a known layout
  // that modes 7, 9 and 10 lack, so they fall back without a report. Mode 7 keeps its own 33 keys,
  // the others have 29.
  const Case cases[] = {{0, 7, 29, true}, {0, -1, 29, true}, {7, 2, 33, false}, {9, 2, 29, false}, {10, 2, 29, false}};
  for (const auto& c : cases) {
    Model::m()->setWhichKeyboard(c.which);
    Model::m()->setWhichKeyboardMatrixEntry(c.which);
    QVScopedOutputCapture capture;
    auto k = keyboardOn(device, 4, c.mode);
    EXPECT_EQ(k.keyboard->buttonArray().size(), c.keys) << c.mode << " " << c.which;
    EXPECT_EQ(reported(capture.standardOutput()), c.reports) << c.mode << " " << c.which;
    // Several layouts have 29 keys, so the count alone does not tell them apart. Each mode is also
    // recognised by a key that its own layout must contain.
    if (c.mode == 9) {
      EXPECT_TRUE(k.key(u'✐'));
    } else if (c.mode == 10) {
      EXPECT_EQ(k.keyboard->buttonArray()[28], k.key(u'='));
    } else if (c.mode == 7) {
      EXPECT_TRUE(k.key(u'x') && k.key(u'y'));
    }
  }
}

TEST_F(KeyboardViewTest, RebuildingForgetsTheFollowedKeys) {
  ScopedKeyboardGeometry device(4);
  auto k = keyboardOn(device, 4, 0);
  // This reference keeps the removed key alive, so that its superview can be checked afterwards.
  auto oldEquals = k.keyboard->equalsButton();
  ASSERT_TRUE(oldEquals && k.keyboard->eButton() && k.keyboard->decimalButton());
  k.keyboard->removeButtons();
  EXPECT_FALSE(k.keyboard->equalsButton() || k.keyboard->eButton() || k.keyboard->decimalButton());
  EXPECT_FALSE(oldEquals->superview());
  k.keyboard->updateKeyTitles();  // nothing to follow, nothing done
  // The matrix page's back key takes the equals place: there is no equals key to follow.
  k.container->mode = 11;
  k.keyboard->createButtons();
  EXPECT_FALSE(k.keyboard->equalsButton());
  EXPECT_EQ(k.keyboard->buttonArray()[28]->titleString(), "back");
}

TEST_F(KeyboardViewTest, AKeyboardMakesItsKeysWithinOneLayoutPass) {
  ScopedKeyboardGeometry device(4);
  // Put together by hand because KeyboardUnderTest would make the keys at once. This local also
  // keeps the screen alive, since the container holds it only weakly.
  auto screen = alloc<RecordingKeyboardScreen>()->initWithEntering(0);
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
  auto container = alloc<TestKeyboardContainer>();
  container->initWithFrame(window->bounds());
  container->controller = screen;
  window->addSubview(container);
  auto keyboard = alloc<KeyboardView>()->initWithParentFrame(container, CGRectMake(5, 356, 367, 300));
  EXPECT_TRUE(keyboard->buttonArray().empty());
  // These calls come from outside a window's layout pass. They raise the count to 3 without making
  // a key.
  keyboard->layoutButtons();
  keyboard->layoutButtons();
  keyboard->layoutButtons();
  EXPECT_TRUE(keyboard->buttonArray().empty()) << "three passes that miss the layout only count";
  EXPECT_EQ(keyboard->privateLayoutCount(), 3);
  // A real pass through the window makes the keys, places them and sets the count back to 0.
  window->layoutPass();
  ASSERT_EQ(keyboard->buttonArray().size(), 29u);
  EXPECT_EQ(keyboard->privateLayoutCount(), 0);
  // Columns are 73 wide and rows 50 high, so the equals key starts at 4 × 73 + 1 = 293 and 4 × 50
  // + 1 = 201. It is 73 - 2 = 71 wide and, over two rows, 2 × 50 - 2 = 98 high.
  EXPECT_TRUE(CGRectEqualToRect(keyboard->buttonArray()[28]->frame(), CGRectMake(293, 201, 71, 98)));
  // The delegate is held by its interface type, so both sides are cast to NSObject to compare the
  // objects themselves.
  EXPECT_EQ(cast<NSObject>(keyboard->delegate()), cast<NSObject>(screen));
}
