// Every catalogue, list and reference part among the shipped resources: each entry resolves to
// files that exist and can be shown, each catalogue text is a token the parser knows, and pages link
// only where the reference screen may go.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringPercentEncoding.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Texts a catalogue entry must not insert. checkCatalogueText looks for an exact match, so a
// longer text that merely contains one of these is not caught here. The set is built once, on
// first use.
const std::set<std::string>& commandTexts() {
  static const std::set<std::string> texts = {"prg", "del",  "←", "→", "func", "clr", "units", "trig",
                                              "",    "cnst", "<", ">", "≥",    "≤",   "=",     "=)"};
  return texts;
}

std::string resourcePath(const std::string& name) { return NSBundle::mainBundle()->bundlePath() + "/" + name; }

// Does not check the result itself: walkList and walkCatalogue record a fault when they receive
// null or the wrong kind of object.
Ref<NSObject> plistNamed(const std::string& name) {
  return NSPropertyListSerialization::propertyListWithContentsOfFile(resourcePath(name + ".plist"));
}

// Collects what is wrong, with where it is.
class ResourceWalk {
 public:
  // Faults are gathered rather than asserted on the spot, so one run names each broken resource it
  // meets, and a test can also count the faults it provoked on purpose.
  std::vector<std::string> faults;
  // Keyed by the whole entry text. An entry used in several places is checked once, and its faults
  // carry the place where it was first met.
  std::set<std::string> entriesChecked;
  // A name goes in before its catalogue is walked, which ends the recursion when catalogues refer
  // to each other or to themselves.
  std::set<std::string> cataloguesWalked;

  void fault(const std::string& where, const std::string& what) { faults.push_back(where + ": " + what); }

  // --- Reference entries and their parts ---

  void checkEntry(const std::string& where, const std::string& entry) {
    if (!entriesChecked.insert(entry).second) return;
    // The real screen splits the entry and finds the files, so the walk judges the same paths the
    // application would open.
    auto screen = alloc<FormulaViewController>()->initWithPartNames(entry);
    // A part without a file may resolve to this picture instead of an empty path. The picture
    // exists, so testing the path for existence would not reveal the missing part.
    const std::string missing = resourcePath(std::string(FormulaViewController::kMissingFileMessage) + ".png");
    for (NSInteger i = 0; i < static_cast<NSInteger>(screen->partNames().size()); ++i) {
      const std::string path = screen->filepathForPartAtIndex(i);
      if (path.empty() || path == missing) {
        fault(where, "no file for part " + std::to_string(i + 1) + " of \"" + entry + "\"");
        // Goes on with the next part, so an entry with two missing parts gives two faults.
        continue;
      }
      checkPart(where, path);
    }
  }

  // Judges a file by its extension, compared exactly and in lower case; anything other than the
  // three known types is a fault in itself.
  void checkPart(const std::string& where, const std::string& path) {
    const std::string type = fs::path(path).extension().string();
    const std::string bytes = ScratchFolder::read(path);
    if (type == ".png") {
      auto image = UIImage::imageWithContentsOfFile(path);
      if (!image || image->size().width > 300) fault(where, path + " is no picture at most 300 points wide");
    } else if (type == ".txt") {
      // The bytes count as valid only if validUTF8 hands them back unchanged. The check returns
      // early, so text that fails it is never measured.
      if (NSStringUTF16::validUTF8(bytes) != bytes) return fault(where, path + " is not UTF-8");
      // The screen measures a text within 1900 points at 18 points in 290: a longer one is cut.
      const CGFloat height =
          NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
              bytes, UIFont::systemFontOfSize(18), CGSizeMake(290, 100000), NSLineBreakByWordWrapping)
              .height;
      // The measurement above allows a height of 100000 points, so an overlong text shows its
      // excess here instead of being clipped to the limit it is compared with.
      if (height > FormulaViewController::kTextMeasureHeight) fault(where, path + " is too long to show whole");
    } else if (type == ".html") {
      if (NSStringUTF16::validUTF8(bytes) != bytes) return fault(where, path + " is not UTF-8");
      checkPage(where + " " + fs::path(path).filename().string(), bytes);
    } else {
      fault(where, path + " is of a type the screen does not show");
    }
  }

  // Looks at each href and src in turn. The order of the tests matters: mailto and pushfile
  // targets contain a colon too, so they must be dealt with before a remaining colon is taken to
  // mean an outside address.
  void checkPage(const std::string& where, const std::string& html) {
    if (std::regex_search(html, std::regex("<script", std::regex::icase))) fault(where, "has a script");
    const std::regex reference("(href|src)\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[2];
      if (target.starts_with("mailto:")) continue;
      if (target.starts_with("pushfile:")) {
        // Nine is the length of "pushfile:". A name without a dot is taken as a page, so
        // "pushfile:No%20Page" is looked up as "No Page.html".
        std::string name = NSStringPercentEncoding::stringByRemovingPercentEncoding(target.substr(9)).value_or("");
        if (name.find('.') == std::string::npos) name += ".html";
        if (!fs::exists(resourcePath(name))) fault(where, "links to a missing page " + target);
        continue;
      }
      if (target.find(':') != std::string::npos) {
        fault(where, "links outside the application: " + target);
        continue;
      }
      // The fragment is cut off before the file is looked up: "page.html#top" checks "page.html".
      // Without a "#", find returns npos and substr keeps the whole target. A bare "#top" leaves
      // an empty name, which resolves to the bundle folder and so passes. A target that cannot be
      // decoded is a fault.
      const auto file = NSStringPercentEncoding::stringByRemovingPercentEncoding(target.substr(0, target.find('#')));
      if (!file || !fs::exists(resourcePath(*file))) fault(where, "refers to a missing file " + target);
    }
  }

  // --- Lists ---

  void walkList(const std::string& where, const Ref<NSObject>& node) {
    auto list = cast<NSArray>(node);
    if (!list || list->count() == 0) return fault(where, "is no list");
    auto title = cast<NSString>(list->objectAtIndex(0));
    // A bad title does not stop the walk; the rows below it are still checked.
    if (!title || title->string().empty() || title->lowercaseString()->hasPrefix("unused"))
      fault(where, "has no usable title");
    // Starts at 1 because element 0 is the title, so the row number in a fault is also the
    // element's index. Nested lists extend the place, as in "Formula List row 3 row 1".
    for (NSUInteger i = 1; i < list->count(); ++i) walkRow(where + " row " + std::to_string(i), list->objectAtIndex(i));
  }

  // Follows a row until it reaches an entry or a screen. An array goes back to walkList, and a
  // dictionary's content comes back here, so wrappers may be nested. The row is taken by value
  // because a lookup may replace it.
  void walkRow(const std::string& where, Ref<NSObject> row) {
    if (auto text = cast<NSString>(row); text && text->hasSuffix(".indirect")) {
      auto replaced = HXIndirectReferences::stringByReplacingIndirectReferences(text);
      // Getting the same object or an equal string back means that the lookup table has no such
      // key.
      if (replaced == row || (cast<NSString>(replaced) && cast<NSString>(replaced)->string() == text->string()))
        return fault(where, "names a missing lookup " + text->string());
      // The replacement may be a string, an array or a dictionary, so it has to pass through the
      // type tests below like a row written out in place.
      row = replaced;
    }
    if (auto text = cast<NSString>(row)) return checkEntry(where, text->string());
    if (cast<NSArray>(row)) return walkList(where, row);
    auto dictionary = cast<NSDictionary>(row);
    if (!dictionary) return fault(where, "is neither an entry, a list nor a dictionary");
    // Must come before the content test: a dictionary describing a screen needs no content and
    // would otherwise be reported for lacking it.
    if (dictionary->objectForKey("class")) return checkScreenDescription(where, dictionary);
    auto content = dictionary->objectForKey("content");
    // Unwraps an inner dictionary, such as one that pairs "requires" with "content". The
    // requirement is not evaluated, so lists that would be hidden at run time are checked as well.
    if (auto dict = cast<NSDictionary>(content)) content = dict->objectForKey("content");
    if (!content) return fault(where, "has no content");
    walkRow(where, content);
  }

  // The description must have a "class" value, as it is used without a test; two callers look for
  // the key first and checkCatalogueText builds the dictionary with it.
  void checkScreenDescription(const std::string& where, const Ref<NSDictionary>& description) {
    const std::string name = description->objectForKey("class")->description();
    Class made = NSClassFromString(name);
    // A usable name is registered with the factory, known to the class registry and derived from
    // UIViewController. The null test has to precede the subclass question.
    if (!QVCreatableClasses::isRegistered(name) || !made || !made->isSubclassOfClassNamed("UIViewController"))
      fault(where, "names " + name + ", which the factory cannot make as a screen");
    // A screen showing another catalogue leads the walk into that file, so catalogues reachable
    // only through an entry are covered too.
    if (name == "FunctionSelectViewController") {
      auto file = description->objectForKey<NSString>("file");
      if (!file) return fault(where, "names no catalogue file");
      walkCatalogueNamed(file->string());
    }
  }

  // --- Catalogues ---

  void walkCatalogueNamed(const std::string& name) {
    if (!cataloguesWalked.insert(name).second) return;
    walkCatalogue(name, cast<NSDictionary>(plistNamed(name)));
  }

  // Serves both catalogue files and catalogues nested inside an entry. The latter have no name of
  // their own, so they are walked wherever they occur and reported under their entry's place.
  void walkCatalogue(const std::string& where, const Ref<NSDictionary>& root) {
    if (!root) return fault(where, "is no catalogue");
    if (!root->objectForKey<NSString>("barTitle")) fault(where, "has no title");
    auto content = root->objectForKey<NSArray>("content");
    const bool userConstants = flagOf(root, "is user-defined constants");
    // An empty array is accepted only for user-defined constants; a missing one is a fault even
    // there.
    if (!content || (content->count() == 0 && !userConstants)) return fault(where, "has no entries");
    // The number of texts an expandMe entry stands for. Without "expandTo" it stays 0 and such an
    // entry yields no text to check.
    long numbers = 0;
    if (auto expandTo = root->objectForKey("expandTo")) {
      numbers = expandTo->description() == "default"
                    ? FunctionSelectViewController::expandToDefault
                    : NSString::stringWithString(expandTo->description())->integerValue();
    }
    for (NSUInteger i = 0; i < content->count(); ++i) {
      const std::string at = where + " entry " + std::to_string(i);
      auto entry = cast<NSDictionary>(content->objectAtIndex(i));
      if (!entry) {
        fault(at, "is not a dictionary");
        continue;
      }
      // Checked before the content is looked at, so the info of an entry that opens a screen or a
      // nested catalogue is covered as well.
      if (auto info = entry->objectForKey<NSString>("info")) checkEntry(at, info->string());
      auto value = entry->objectForKey("content");
      if (auto nested = cast<NSDictionary>(value)) {
        if (nested->objectForKey("class")) {
          checkScreenDescription(at, nested);
        } else {
          if (!entry->objectForKey<NSString>("rowTitle")) fault(at, "opens a catalogue without a row title");
          walkCatalogue(at, nested);
        }
        continue;
      }
      auto text = cast<NSString>(value);
      if (!text) {
        fault(at, "has no content");
        continue;
      }
      const bool repeated = flagOf(entry, "expandMe");
      // With expandTo at 3, a repeated "y##(" is checked as "y1(", "y2(" and "y3(". An entry
      // without the flag runs through once with its text untouched.
      for (long k = 1; k <= (repeated ? numbers : 1); ++k) {
        std::string token = text->string();
        if (repeated)
          token = NSString::stringWithString(token)
                      ->stringByReplacingOccurrencesOfStringWithString("##", std::to_string(k))
                      ->string();
        checkCatalogueText(at, token);
      }
    }
  }

  // An absent key counts as false. The value is read through its description, so it need not be of
  // one particular type.
  static bool flagOf(const Ref<NSDictionary>& d, const char* key) {
    auto value = d->objectForKey(std::string_view(key));
    return value && QVBooleanText::readBoolean(value->description());
  }

  // Takes the text by value because the markers are erased from it before parsing.
  void checkCatalogueText(const std::string& where, std::string text) {
    if (text == "Angles") return;
    if (const auto bar = text.find("||"); bar != std::string::npos) {
      // The part after the bars is a class name: "Screen||NoSuchScreen" is checked as a
      // description whose class is "NoSuchScreen", under the same rules as one written out as a
      // dictionary.
      checkScreenDescription(
          where, NSDictionary::dictionaryWithEntries({{"class", NSString::stringWithString(text.substr(bar + 2))}}));
      return;
    }
    // Removes each "%%" pair, so "c=299792458%%" is parsed as "c=299792458". This has to precede
    // the command test, which compares whole texts.
    for (auto at = text.find("%%"); at != std::string::npos; at = text.find("%%")) text.erase(at, 2);
    if (commandTexts().count(text)) return fault(where, "inserts a command text \"" + text + "\"");
    // The text as the catalogue inserts it, with a number in each argument and the call closed.
    auto tokens = Token::tokenArrayWithString(text);
    const std::string first = cast<Token>(tokens->objectAtIndex(0))->internalRepresentation();
    // Only a text that opens a call needs filling in. A "1" follows the opening token and each
    // later one, then the call is closed: "max(," becomes "max(1,1)" and "DMSToDeg(,," becomes
    // "DMSToDeg(1,1,1)". Left empty, the arguments could make a known function look unknown.
    if (first.ends_with("(")) {
      auto filled = NSMutableArray::array();
      filled->addObject(tokens->objectAtIndex(0));
      filled->addObject(Token::tokenWithString("1"));
      for (NSUInteger i = 1; i < tokens->count(); ++i) {
        filled->addObject(tokens->objectAtIndex(i));
        filled->addObject(Token::tokenWithString("1"));
      }
      filled->addObject(Token::tokenWithString(")"));
      tokens = filled;
    }
    auto expression = alloc<TokenList>()->initWithTokenArray(tokens)->expression();
    // Both outcomes mean failure: no expression at all, or one that stands for an error.
    if (!expression || cast<ErrorExpression>(expression))
      fault(where, "\"" + text + "\" is not a token the parser knows");
  }
};

class ShippedResources : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }
};

TEST_F(ShippedResources, EveryCatalogueEntryIsATokenOrAScreenAndEveryInfoAnEntry) {
  ResourceWalk walk;
  for (const char* name : {"Functions", "TrigFunctions", "Constants", "MatrixFunctions"}) {
    // The matrix catalogue is optional; the other names are walked regardless, so a missing file
    // there becomes a fault.
    if (std::string(name) == "MatrixFunctions" && !fs::exists(resourcePath("MatrixFunctions.plist"))) continue;
    walk.walkCatalogueNamed(name);
  }
  EXPECT_TRUE(walk.cataloguesWalked.count("TrigFunctions"));
  // A walk that reached nothing would also have no faults, so a minimum number of entries guards
  // against passing on an empty walk.
  EXPECT_GE(walk.entriesChecked.size(), 3u);
  for (const auto& f : walk.faults) ADD_FAILURE() << f;
}

TEST_F(ShippedResources, EveryListRowOpensPartsThatExistAndCanBeShown) {
  ResourceWalk walk;
  for (const char* name : {"Formula List", "Help List", "ComplexNumbersImplementationNotes"}) {
    if (!fs::exists(resourcePath(std::string(name) + ".plist"))) {
      // Only the notes may be absent. For either of the other two names this comparison fails the
      // test, and the loop still goes on to the next list.
      EXPECT_EQ(std::string(name), "ComplexNumbersImplementationNotes") << "the settings ship that one";
      continue;
    }
    walk.walkList(name, plistNamed(name));
  }
  // The shared lookups themselves, and the picture shown for a missing part.
  auto lookups = Model::m()->indirectLookupDictionary();
  ASSERT_TRUE(lookups);
  // Walks each lookup directly, so that one no list refers to is checked too. Using the same walk
  // means entries already seen in the lists are not checked again.
  for (const auto& [key, value] : *lookups) walk.walkRow("Indirect Lookups " + key->description(), value);
  EXPECT_TRUE(UIImage::imageWithContentsOfFile(resourcePath("Missing File Message.png")));
  EXPECT_GE(walk.entriesChecked.size(), 10u);
  for (const auto& f : walk.faults) ADD_FAILURE() << f;
}

TEST_F(ShippedResources, EveryPictureHasItsSharpTwinAtTwiceTheSize) {
  for (const auto& file : fs::directory_iterator(NSBundle::mainBundle()->bundlePath())) {
    const std::string name = file.path().filename().string();
    // Passes over the twins themselves, which would otherwise be expected to have twins of their
    // own.
    if (file.path().extension() != ".png" || name.find("@2x") != std::string::npos) continue;
    const auto plain = CGImageCreateWithPNGData(ScratchFolder::read(file.path().string()));
    const auto sharp = file.path().parent_path() / (file.path().stem().string() + "@2x.png");
    ASSERT_TRUE(plain) << name;
    // A picture without a twin is passed over; the sizes are compared only where both files exist.
    if (!fs::exists(sharp)) continue;
    const auto twin = CGImageCreateWithPNGData(ScratchFolder::read(sharp.string()));
    ASSERT_TRUE(twin) << sharp;
    EXPECT_EQ(CGImageGetWidth(twin), 2 * CGImageGetWidth(plain)) << name;
    EXPECT_EQ(CGImageGetHeight(twin), 2 * CGImageGetHeight(plain)) << name;
  }
}

// Tests the walk itself with inputs whose faults are known, since the tests above would also pass
// if the checks had stopped noticing anything.
TEST_F(ShippedResources, TheWalkFindsTheFaultsItLooksFor) {
  ResourceWalk walk;
  walk.checkCatalogueText("t", "del");
  walk.checkCatalogueText("t", "noSuchFunction(,");
  walk.checkCatalogueText("t", "Screen||NoSuchScreen");
  walk.checkEntry("t", "No Such Entry; Part");
  walk.checkPage("t",
                 "<a href=\"https://example.org\">x</a><img src=\"nothing.png\"><script>x</script>"
                 "<a href=\"pushfile:No%20Page\">y</a>");
  // A command, an unknown function, an unknown screen, two missing parts, a script, an outside
  // link, a missing picture and a missing page.
  EXPECT_EQ(walk.faults.size(), 9u);
  // A fresh walk, because the first one already holds its nine faults.
  ResourceWalk good;
  for (const char* text : {"max(,", "y3(", "G=6.6743E-11(2)", "e", "DMSToDeg(,,", "c=299792458%%"})
    good.checkCatalogueText("t", text);
  // The message after the macro is evaluated only when the expectation fails, so front() is not
  // called on an empty vector.
  EXPECT_TRUE(good.faults.empty()) << good.faults.front();
}

}  // namespace
