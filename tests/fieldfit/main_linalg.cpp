// Runs the linear-algebra and ring suite and returns its exit status.
int runLinalgSuite(int argc, char **argv);

int main(int argc, char **argv)
{
    return runLinalgSuite(argc, argv);
}
