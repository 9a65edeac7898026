/*
 * Walks a libplist tree depth first and hands each node to an NSBinaryPropertyListBuilder.
 * Children go first, because a container is made from the numbers its children were given, and the
 * number that comes back for the root is what the finished bytes name as their top object. The
 * input tree is only read.
 */
#include "Platform/Foundation/NSBinaryPropertyListWriter.h"

#include <cstdlib>
#include <vector>

#include "Platform/Foundation/NSBinaryPropertyListBuilder.h"

namespace NSBinaryPropertyListWriter {
namespace {

using Object = NSBinaryPropertyListBuilder::Object;

// The UID a dictionary {"CF$UID": integer} stands for.
bool isArchiveUid(plist_t dict, uint64_t& uid) {
  // A dictionary with further entries beside that key stays an ordinary dictionary.
  if (plist_dict_get_size(dict) != 1) return false;
  plist_t value = plist_dict_get_item(dict, "CF$UID");
  if (!value || plist_get_node_type(value) != PLIST_UINT) return false;
  plist_get_uint_val(value, &uid);
  return true;
}

Object add(NSBinaryPropertyListBuilder& builder, plist_t node, bool archiveUids) {
  switch (plist_get_node_type(node)) {
    case PLIST_ARRAY: {
      std::vector<Object> items;
      const uint32_t size = plist_array_get_size(node);
      items.reserve(size);
      for (uint32_t i = 0; i < size; ++i) items.push_back(add(builder, plist_array_get_item(node, i), archiveUids));
      return builder.array(items);
    }
    case PLIST_DICT: {
      // Checked only when asked for; otherwise such a dictionary is written as it stands.
      if (uint64_t uid = 0; archiveUids && isArchiveUid(node, uid)) return builder.uid(uid);
      std::vector<Object> keys, values;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &key, &value);
        if (!key) break;
        keys.push_back(builder.string(key));
        // The library allocated this copy of the key, and the builder has taken its text by now;
        // value still belongs to the tree and isn't freed.
        std::free(key);
        values.push_back(add(builder, value, archiveUids));
      }
      std::free(it);
      return builder.dictionary(keys, values);
    }
    case PLIST_STRING: {
      uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      return builder.string(text ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view());
    }
    case PLIST_DATA: {
      uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      return builder.data(bytes ? std::string_view(bytes, static_cast<std::size_t>(length)) : std::string_view());
    }
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return builder.boolean(value != 0);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return builder.integer(value);
    }
    case PLIST_UID: {
      uint64_t value = 0;
      plist_get_uid_val(node, &value);
      return builder.uid(value);
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return builder.real(value);
    }
    case PLIST_DATE: {
      int32_t seconds = 0, micro = 0;
      plist_get_date_val(node, &seconds, &micro);
      // Dividing by a double keeps the fraction: 5 seconds and 500000 microseconds give 5.5.
      return builder.date(seconds + micro / 1e6);
    }
    // Other node types become null, so that the parent still has one reference for each child and
    // keys and values stay in step.
    default: return builder.null();
  }
}

}  // namespace

std::string binaryPropertyList(plist_t root, bool archiveUids) {
  NSBinaryPropertyListBuilder builder;
  Object top = add(builder, root, archiveUids);
  return builder.bytes(top);
}

}  // namespace NSBinaryPropertyListWriter
