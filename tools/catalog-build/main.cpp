#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    return catalog_build::RunCatalogBuild({argv + 1, argv + argc}, std::cout, std::cerr);
}
