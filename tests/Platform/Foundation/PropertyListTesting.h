#pragma once
// Property lists for the property-list tests: a dictionary holding a value of every kind, and the
// bytes libplist's own binary writer makes of a tree.

#include <plist/plist.h>

#include <string>

namespace PropertyListTesting {

// Every kind of value, the widths of integers, text in and beyond the basic plane, and nesting.
inline plist_t everyKindOfValue() {
  plist_t dict = plist_new_dict();
  plist_dict_set_item(dict, "true", plist_new_bool(1));
  plist_dict_set_item(dict, "false", plist_new_bool(0));
  plist_dict_set_item(dict, "small", plist_new_uint(7));
  plist_dict_set_item(dict, "two bytes", plist_new_uint(300));
  plist_dict_set_item(dict, "four bytes", plist_new_uint(70000));
  plist_dict_set_item(dict, "eight bytes", plist_new_uint(1ull << 40));
  plist_dict_set_item(dict, "negative", plist_new_uint(static_cast<uint64_t>(-5)));
  plist_dict_set_item(dict, "real", plist_new_real(-0.1));
  plist_dict_set_item(dict, "date", plist_new_date(600000000, 250000));
  plist_dict_set_item(dict, "data", plist_new_data("\0\1\2", 3));
  plist_dict_set_item(dict, "long data", plist_new_data(std::string(40, 'x').c_str(), 40));
  plist_dict_set_item(dict, "empty", plist_new_string(""));
  plist_dict_set_item(dict, "long text", plist_new_string("a string well past fifteen characters"));
  plist_dict_set_item(dict, "accents", plist_new_string("déjà vu × π"));
  plist_dict_set_item(dict, "beyond the basic plane", plist_new_string("x \xF0\x9F\x98\x80 y"));
  plist_dict_set_item(dict, "uid", plist_new_uid(258));
  plist_dict_set_item(dict, "$key", plist_new_string("$key"));
  plist_t array = plist_new_array();
  plist_array_append_item(array, plist_new_array());
  plist_array_append_item(array, plist_new_dict());
  plist_array_append_item(array, plist_new_string("déjà vu × π"));
  plist_dict_set_item(dict, "nested", array);
  return dict;
}

// The tree as libplist's binary writer writes it.
inline std::string libplistBinary(plist_t root) {
  char* bin = nullptr;
  uint32_t length = 0;
  plist_to_bin(root, &bin, &length);
  std::string out(bin, length);
  plist_to_bin_free(bin);
  return out;
}

}  // namespace PropertyListTesting
