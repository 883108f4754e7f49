#include <cstdio>

int main() {
  std::fputs("usage: quorvix-tool lookup WORD... | fable N | check [DIR]\n", stderr);
  return 2;
}
