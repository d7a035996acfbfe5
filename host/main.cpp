#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "demo";
    std::cout << "torvo_host: " << cmd << "\n";
    return 0;
}
