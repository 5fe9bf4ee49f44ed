#include <cstdio>

int main() {
    std::puts("Zenkel TD: the engine is being built; nothing to play yet.");
    return 0;
}
