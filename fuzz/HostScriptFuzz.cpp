// libFuzzer target for host scripts, the command files the offscreen host plays: the input is a
// script's text, read by HostScript::parse. Scripts are only read here, never played: playing
// writes snapshots where a script says.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Host/HostScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  HostScript::parse(std::string(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
