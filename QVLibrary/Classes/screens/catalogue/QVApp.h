#pragma once
// One entry of the catalogue of the maker's applications, read from the property list
// "AppNamesAndIDs" of the library's resource bundle: its name, store identifier, catalogue number
// and store link, and the about, more-information and rating texts and icons kept per number.
// Nothing is cached: every lookup reads the file again and makes new entries.

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSObject.h"

class UIImage;

class QVApp : public NSObject {
  NS_CLASS(QVApp, NSObject)
 public:
  // Catalogue number to entry for every usable key of the catalogue; empty when the file is
  // missing or unreadable. On a tablet a key ending in "-ipad" names the tablet variant of an
  // entry, which wins over an ordinary key of the same number; on a phone such keys are skipped.
  static Ref<NSDictionary> appDictionary();
  static Ref<QVApp> appWithMyID(int32_t myID);
  static Ref<QVApp> thisApp();

  // The running application's catalogue number; −1 while unknown, in which case the information
  // dictionary's "myIDOfThisApp" is read first, on every call.
  static int32_t myIDOfThisApp();
  static void setMyIDOfThisApp(int32_t identifier);
  static void readMyIDFromInfoDictionary();

  // "appleID" and "myID" (numbers or numeric text, 0 when missing) and "downloadLink", which gets
  // the campaign parameter "&ct=" and the name without white space unless it has one already.
  Ref<QVApp> initWithNameDictionary(const std::string& name, const Ref<NSDictionary>& dictionary);

  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  int32_t appleID() const { return appleID_; }
  void setAppleID(int32_t appleID) { appleID_ = appleID; }
  int32_t myID() const { return myID_; }
  void setMyID(int32_t myID) { myID_ = myID; }
  const std::string& downloadLink() const { return downloadLink_; }
  void setDownloadLink(const std::string& link) { downloadLink_ = link; }
  const std::string& rateReviewLink() const { return downloadLink_; }

  // Read from their files on every call; none when the file is missing. The about and rating texts
  // have "#AppName#" replaced by the name; the more-information text is taken as it stands.
  std::optional<std::string> aboutText() const;
  std::optional<std::string> moreInfoText() const;
  std::optional<std::string> rateReviewText() const;

  // The icon for a size in points ("icon<N>small" below 72 and from 114, "icon<N>pad" between),
  // falling back from 100 + k to k, then to the small icons; nil when none is found.
  Ref<UIImage> smallIconWithSize(int size) const;
  // Every "#AppName#", in any case, replaced by the name.
  std::string stringWithAppNameConverted(const std::string& text) const;

 private:
  std::string name_;
  int32_t appleID_ = 0;
  int32_t myID_ = 0;
  std::string downloadLink_;
};
