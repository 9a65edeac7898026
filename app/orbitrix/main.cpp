// The orbitrix program. Until the application's screens exist it starts, reports, and exits cleanly.
#include <cstdio>

int main(int, char**) {
  std::printf("Orbitrix: the application's screens are not built yet.\n");
  return 0;
}
