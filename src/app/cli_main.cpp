// The command line alone: the exports and --help, linked without Qt Widgets.
#include "app/headless.h"

int main(int argc, char** argv) { return *shell::RunHeadless(argc, argv, shell::Windows::None); }
