// Both suites in one executable, built with the library sources under
// AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer.
int runMagCaliSuite(int argc, char **argv);
int runLinalgSuite(int argc, char **argv);

int main(int argc, char **argv)
{
    const int api = runMagCaliSuite(argc, argv);
    const int layer = runLinalgSuite(argc, argv);
    return (api != 0 || layer != 0) ? 1 : 0;
}
