/*
 * Translates between value objects and property-list bytes by way of a temporary tree of libplist
 * nodes. Reading sends bytes through the bounded parser and then builds objects from the tree;
 * writing builds the tree from objects and lets libplist print it as XML or binary. Both
 * directions are all or nothing: one value that cannot be converted makes the whole list fail. The
 * file functions of dictionaries and arrays go through the same two paths, and what they write is
 * XML.
 */
#include "Platform/Foundation/NSPropertyListSerialization.h"

#include <cstdlib>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSPropertyListNodes.h"
#include "Platform/Foundation/NSString.h"

using NSPropertyListLimits::kMaxDepth;
using NSPropertyListLimits::OwnedPlist;

namespace {

// Nesting is bounded by the reader's limits, so the recursion is too.
Ref<NSObject> objectOf(plist_t node, int depth) {
  // The top node has depth 0. Null is refused here too, so a failed parse can be passed straight
  // in.
  if (!node || depth > kMaxDepth) return nullptr;
  switch (plist_get_node_type(node)) {
    case PLIST_ARRAY: {
      auto array = NSMutableArray::array();
      uint32_t n = plist_array_get_size(node);
      for (uint32_t i = 0; i < n; ++i) {
        Ref<NSObject> element = objectOf(plist_array_get_item(node, i), depth + 1);
        // One unreadable element abandons the whole array, since leaving it out would shift the
        // positions of those after it.
        if (!element) return nullptr;
        array->addObject(element);
      }
      return array;
    }
    case PLIST_DICT: {
      auto dictionary = NSMutableDictionary::dictionary();
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      bool complete = true;
      for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        // libplist hands over a newly allocated key that the caller must free, while the value
        // still belongs to the dictionary. A null value marks the end.
        plist_dict_next_item(node, it, &key, &value);
        if (!value) {
          std::free(key);
          break;
        }
        Ref<NSObject> object = objectOf(value, depth + 1);
        if (object && key) dictionary->setObjectForKey(object, std::string_view(key));
        // Freed before the failure test below, so that leaving the loop early does not leak the
        // key.
        std::free(key);
        if (!object) {
          complete = false;
          break;
        }
      }
      // Both ways out of the loop arrive here, which is why failure sets a flag instead of
      // returning at once.
      std::free(it);
      return complete ? dictionary : nullptr;
    }
    default: return NSPropertyListNodes::scalarObject(node);
  }
}

// Builds a node tree that the caller must free, or returns null. The depth test also ends the
// recursion for an array that contains itself, which would otherwise never stop.
plist_t nodeOf(const NSObject* object, int depth) {
  if (!object || depth > kMaxDepth) return nullptr;
  if (auto array = dynamic_cast<const NSArray*>(object)) {
    // Held by an owner while it is filled, so that an early return frees the array with the items
    // already appended.
    OwnedPlist out(plist_new_array());
    for (const auto& element : array->objects()) {
      plist_t item = nodeOf(element.get(), depth + 1);
      if (!item) return nullptr;
      // Appending hands the item to the array, which frees it later; item must not be freed
      // separately.
      plist_array_append_item(static_cast<plist_t>(out.get()), item);
    }
    // Ownership passes to the caller, either an enclosing container or an OwnedPlist at the top.
    return static_cast<plist_t>(out.release());
  }
  if (auto dictionary = dynamic_cast<const NSDictionary*>(object)) {
    OwnedPlist out(plist_new_dict());
    for (const auto& [key, value] : dictionary->entries()) {
      auto text = std::dynamic_pointer_cast<NSString>(key);
      // A key that is not a string leaves item null, so it is refused by the same test as a value
      // that cannot be converted.
      plist_t item = text ? nodeOf(value.get(), depth + 1) : nullptr;
      if (!item) return nullptr;
      plist_dict_set_item(static_cast<plist_t>(out.get()), text->UTF8String(), item);
    }
    return static_cast<plist_t>(out.release());
  }
  return NSPropertyListNodes::scalarNode(*object);
}

}  // namespace

// Validity is found by really building the tree and discarding it, so the answer follows the same
// rules as writing, at the cost of a full conversion. OpenStep format is refused, as it is when
// writing.
bool NSPropertyListSerialization::propertyListIsValidForFormat(const Ref<NSObject>& plist,
                                                               NSPropertyListFormat format) {
  if (format != NSPropertyListXMLFormat_v1_0 && format != NSPropertyListBinaryFormat_v1_0) return false;
  OwnedPlist node(nodeOf(plist.get(), 0));
  return node != nullptr;
}

std::optional<std::string> NSPropertyListSerialization::bytesWithPropertyListFormat(const Ref<NSObject>& plist,
                                                                                    NSPropertyListFormat format) {
  if (format != NSPropertyListXMLFormat_v1_0 && format != NSPropertyListBinaryFormat_v1_0) return std::nullopt;
  OwnedPlist node(nodeOf(plist.get(), 0));
  if (!node) return std::nullopt;
  char* bytes = nullptr;
  uint32_t length = 0;
  if (format == NSPropertyListBinaryFormat_v1_0) {
    plist_to_bin(static_cast<plist_t>(node.get()), &bytes, &length);
  } else {
    plist_to_xml(static_cast<plist_t>(node.get()), &bytes, &length);
  }
  // The pointer was null before the call, so it is still null if libplist produced nothing.
  if (!bytes) return std::nullopt;
  // Copied by length because binary output can contain zero bytes. The copy also lets libplist's
  // buffer be released by its own function below.
  std::string out(bytes, length);
  if (format == NSPropertyListBinaryFormat_v1_0) {
    plist_to_bin_free(bytes);
  } else {
    plist_to_xml_free(bytes);
  }
  return out;
}

Ref<NSObject> NSPropertyListSerialization::propertyListWithBytes(std::string_view bytes, NSPropertyListFormat* format) {
  NSPropertyListLimits::Format read = NSPropertyListLimits::Format::none;
  OwnedPlist root = NSPropertyListLimits::parse(bytes, &read);
  Ref<NSObject> object = objectOf(static_cast<plist_t>(root.get()), 0);
  // The caller's format is set only on success; after a failed read it keeps its earlier value.
  if (format && object) {
    *format =
        read == NSPropertyListLimits::Format::binary ? NSPropertyListBinaryFormat_v1_0 : NSPropertyListXMLFormat_v1_0;
  }
  return object;
}

Ref<NSObject> NSPropertyListSerialization::propertyListWithContentsOfFile(const std::string& path) {
  // The cap of 64 MiB is the one parse applies, so a larger file could not be accepted later
  // anyway.
  auto bytes = NSAtomicFile::readBytes(path, NSPropertyListLimits::kMaxBytes);
  return bytes ? propertyListWithBytes(*bytes) : nullptr;
}

Ref<NSData> NSPropertyListSerialization::dataWithPropertyListFormat(const Ref<NSObject>& plist,
                                                                    NSPropertyListFormat format) {
  auto bytes = bytesWithPropertyListFormat(plist, format);
  return bytes ? NSData::dataWithString(*bytes) : nullptr;
}

Ref<NSObject> NSPropertyListSerialization::propertyListWithData(const Ref<NSData>& data, NSPropertyListFormat* format) {
  if (!data) return nullptr;
  return propertyListWithBytes(std::string_view(reinterpret_cast<const char*>(data->bytes()), data->length()), format);
}

// The file operations that the collections and strings declare.

Ref<NSDictionary> NSDictionary::dictionaryWithContentsOfFile(const std::string& path) {
  // The cast gives null when the top of the file is some other kind, such as an array.
  return std::dynamic_pointer_cast<NSDictionary>(NSPropertyListSerialization::propertyListWithContentsOfFile(path));
}

Ref<NSArray> NSArray::arrayWithContentsOfFile(const std::string& path) {
  return std::dynamic_pointer_cast<NSArray>(NSPropertyListSerialization::propertyListWithContentsOfFile(path));
}

namespace {
// Every file is written atomically, whatever the caller asks.
bool writePropertyList(const NSObject& plist, const std::string& path) {
  // shared_from_this requires the collection to be held by a Ref already. The const cast only fits
  // the parameter type, as the conversion just reads the object.
  auto bytes = NSPropertyListSerialization::bytesWithPropertyListFormat(
      std::const_pointer_cast<NSObject>(plist.shared_from_this()), NSPropertyListXMLFormat_v1_0);
  // When the conversion fails nothing is written, so a file already at the path is left alone.
  return bytes && NSAtomicFile::writeBytes(path, *bytes);
}

}  // namespace

bool NSDictionary::writeToFileAtomically(const std::string& path, bool) const { return writePropertyList(*this, path); }

bool NSArray::writeToFileAtomically(const std::string& path, bool) const { return writePropertyList(*this, path); }

Ref<NSString> NSString::stringWithContentsOfFile(const std::string& path) {
  auto bytes = NSAtomicFile::readBytes(path, NSPropertyListLimits::kMaxBytes);
  // Text that is not UTF-8 is refused rather than read with replacement characters.
  if (!bytes || NSStringUTF16::validUTF8(*bytes) != *bytes) return nullptr;
  return NSString::stringWithString(*bytes);
}
