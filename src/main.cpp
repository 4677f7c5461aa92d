#include <cstdio>

// Placeholder until the driver lands: the executable exists so that the build and tests link.
int main() {
  std::puts("lumisalon: not yet playable");
  return 0;
}
