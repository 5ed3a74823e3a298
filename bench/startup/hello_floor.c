// The floor of a process start: a C program that prints one line and ends.
#include <stdio.h>

int main(void) {
  puts("hello");
  return 0;
}
