/*
 * Reads the application catalogue and the texts and icons that belong to its entries. Each lookup
 * by number builds the whole dictionary from the property list and picks one entry, so changes
 * made to a returned entry do not reach later lookups. The entry's catalogue number then forms the
 * file names of its texts and icons. The only state shared between calls is the running
 * application's number, which thisApp resolves before its lookup.
 */
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"

#include <atomic>
#include <cctype>
#include <set>

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIImage.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(QVApp);

namespace {
// The value −1 stands for unknown and makes myIDOfThisApp read the information dictionary. Threads
// that find it at the same time may each do that read and store the result.
std::atomic<int32_t> thisAppID{-1};

constexpr std::string_view kTabletSuffix = "-ipad";
constexpr std::string_view kCampaignParameter = "&ct=";
constexpr std::string_view kNamePlaceholder = "#appname#";  // compared in any case

// The library's resource bundle inside the main bundle; nil when it is not there.
Ref<NSBundle> libraryBundle() {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType("QVLibraryResources", "bundle");
  return path.empty() ? nullptr : NSBundle::bundleWithPath(path);
}

// A number, or the leading number of a text; 0 for anything else.
int32_t integerValueOf(const Ref<NSObject>& object) {
  if (auto number = cast<NSNumber>(object)) return number->intValue();
  if (auto text = cast<NSString>(object)) return text->intValue();
  return 0;
}

std::optional<std::string> textOfFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  auto text = NSString::stringWithContentsOfFile(path);
  if (!text) return std::nullopt;
  return text->string();
}

std::optional<std::string> libraryText(const std::string& name) {
  auto bundle = libraryBundle();
  return bundle ? textOfFile(bundle->pathForResourceOfType(name, "txt")) : std::nullopt;
}

// The result is a format still waiting for the catalogue number: for number 5, size 72 leads to
// "icon5pad" and size 57 to "icon5small".
std::string iconPatternForSize(int size) {
  if (size >= 72 && size <= 113) return "icon%dpad";
  return "icon%dsmall";
}
}  // namespace

int32_t QVApp::myIDOfThisApp() {
  if (thisAppID.load() == -1) readMyIDFromInfoDictionary();
  return thisAppID.load();
}

void QVApp::setMyIDOfThisApp(int32_t identifier) { thisAppID.store(identifier); }

void QVApp::readMyIDFromInfoDictionary() {
  auto value = NSBundle::mainBundle()->objectForInfoDictionaryKey("myIDOfThisApp");
  // With no value the number stays as it was, so an unknown one is looked for again on the next
  // call.
  if (!value) return;
  // Going through the description lets a number 5 and a text "5" both give 5. Text without a
  // leading number gives 0, which then counts as known.
  thisAppID.store(NSString::stringWithString(value->description())->intValue());
}

Ref<NSDictionary> QVApp::appDictionary() {
  auto result = NSMutableDictionary::dictionary();
  auto bundle = libraryBundle();
  auto catalogue =
      bundle ? NSDictionary::dictionaryWithContentsOfFile(bundle->pathForResourceOfType("AppNamesAndIDs", "plist"))
             : nullptr;
  if (!catalogue) return result;
  const bool tablet = UIDevice_QVAdditions::qvIsPad();
  // Numbers already filled from a tablet key, so that an ordinary key met later cannot replace
  // them.
  std::set<int32_t> fromTabletKeys;
  for (const auto& [key, value] : *catalogue) {
    const std::string fullKey = key->description();
    const bool tabletKey = fullKey.ends_with(kTabletSuffix);
    if (tabletKey && !tablet) continue;
    // The suffix is cut off so that the shown name, and the campaign text made from it, are the
    // same for both variants.
    const std::string name = tabletKey ? fullKey.substr(0, fullKey.size() - kTabletSuffix.size()) : fullKey;
    auto app = alloc<QVApp>()->initWithNameDictionary(name, cast<NSDictionary>(value));
    if (!app) continue;
    // The tablet variant wins over an ordinary key of its number, whichever the file lists first.
    if (!tabletKey && fromTabletKeys.contains(app->myID())) continue;
    if (tabletKey) fromTabletKeys.insert(app->myID());
    // Replaces what is stored under the number. If "Foo" and "Foo-ipad" both carry 3 on a tablet,
    // the tablet entry overwrites an ordinary one met earlier, and the check above skips an
    // ordinary one met later.
    result->setObjectForKey(app, NSNumber::numberWithInt(app->myID()));
  }
  return result;
}

Ref<QVApp> QVApp::appWithMyID(int32_t myID) {
  return appDictionary()->objectForKey<QVApp>(NSNumber::numberWithInt(myID));
}

Ref<QVApp> QVApp::thisApp() { return appWithMyID(myIDOfThisApp()); }

Ref<QVApp> QVApp::initWithNameDictionary(const std::string& name, const Ref<NSDictionary>& dictionary) {
  if (!super::init()) return nullptr;
  name_ = name;
  // Without a dictionary the entry is still made, with its name, both numbers 0 and an empty link.
  if (!dictionary) return self<QVApp>();
  appleID_ = integerValueOf(dictionary->objectForKey("appleID"));
  myID_ = integerValueOf(dictionary->objectForKey("myID"));
  if (auto link = dictionary->objectForKey<NSString>("downloadLink")) {
    downloadLink_ = link->string();
    // A link that already names a campaign is kept as it is. Otherwise the name "Word Game" adds
    // "&ct=WordGame".
    if (downloadLink_.find(kCampaignParameter) == std::string::npos) {
      downloadLink_ += kCampaignParameter;
      for (const auto& word : NSString_QVAdditions::words(name_)) downloadLink_ += word;
    }
  }
  return self<QVApp>();
}

std::string QVApp::stringWithAppNameConverted(const std::string& text) const {
  // The placeholder is ASCII, so a byte-wise match in any case cannot cut a character in two.
  std::string result;
  std::size_t i = 0;
  while (i < text.size()) {
    // The length test keeps text[i + k] inside the text; the subtraction cannot wrap, because i is
    // below the size here.
    bool match = text.size() - i >= kNamePlaceholder.size();
    for (std::size_t k = 0; match && k < kNamePlaceholder.size(); ++k)
      match = std::tolower(static_cast<unsigned char>(text[i + k])) == kNamePlaceholder[k];
    if (match) {
      // The name goes straight to the result and the scan moves on past the placeholder, so a name
      // that itself contains the placeholder is not expanded again.
      result += name_;
      i += kNamePlaceholder.size();
    } else {
      result += text[i++];
    }
  }
  return result;
}

std::optional<std::string> QVApp::aboutText() const {
  auto text = libraryText(NSStringWithFormat("aboutApp%d", myID_));
  if (!text) return std::nullopt;
  return stringWithAppNameConverted(*text);
}

std::optional<std::string> QVApp::moreInfoText() const {
  return libraryText(NSStringWithFormat("moreInfoApp%d", myID_));
}

std::optional<std::string> QVApp::rateReviewText() const {
  std::string path = QVResourceFinder::pathForResourceOfType(NSStringWithFormat("reviewApp%d", myID_), "txt");
  // The generic text serves every application without a file of its own, and the placeholder puts
  // the right name into it. If this path is empty too, textOfFile returns none.
  if (path.empty()) path = QVResourceFinder::pathForResourceOfType("reviewAppGeneric", "txt");
  auto text = textOfFile(path);
  if (!text) return std::nullopt;
  return stringWithAppNameConverted(*text);
}

Ref<UIImage> QVApp::smallIconWithSize(int size) const {
  auto iconWithPattern = [this](const std::string& pattern) -> Ref<UIImage> {
    const std::string name = NSStringWithFormat(pattern, myID_);
    // Number 101 falls back to the icon of number 1; numbers up to 100 have no backup.
    const std::string backup = myID_ >= 101 ? NSStringWithFormat(pattern, myID_ - 100) : std::string();
    std::string path = QVResourceFinder::pathForResourceOfType(name, "png");
    if (path.empty() && !backup.empty()) path = QVResourceFinder::pathForResourceOfType(backup, "png");
    return path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
  };
  // For number 101 at size 72 the order is "icon101pad", "icon1pad", "icon101small", "icon1small".
  // At size 57 the small pattern has already been tried by the time the last line repeats it.
  if (auto icon = iconWithPattern(iconPatternForSize(size))) return icon;
  return iconWithPattern("icon%dsmall");
}
