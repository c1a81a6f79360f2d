// Linked with every library of the build whole (see CMakeLists.txt); running it starts and ends the program's
// static objects.
int main() { return 0; }
