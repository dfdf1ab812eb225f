// main() of a folder's suites in one program (see suiteregistry.h):
//   <program> <suite> [Qt Test arguments...]
#include "suiteregistry.h"

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    const auto &suites = GncSuites::registry();
    const auto suite = argc > 1 ? suites.find(argv[1]) : suites.end();
    if (suite == suites.end()) {
        std::fprintf(stderr, "usage: %s <suite> [Qt Test arguments]\nsuites:", argv[0]);
        for (const auto &entry : suites)
            std::fprintf(stderr, " %s", entry.first.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Qt Test sees the program and its own arguments, as in the suite's
    // own program.
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    const int count = int(args.size());
    args.push_back(nullptr);
    return suite->second(count, args.data());
}
