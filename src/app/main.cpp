#include <cstdio>

int main() { std::puts("voltaryx"); return 0; }
