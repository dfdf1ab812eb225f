// Runs the exported calibration suite and passes its exit status straight through.
int runMagCaliSuite(int argc, char **argv);

int main(int argc, char **argv)
{
    return runMagCaliSuite(argc, argv);
}
