// Pages held by an object with static storage, destroyed at exit after the
// program's other statics: the list of the pages on a link is still there
// when they leave it. The program ends with status 0 only when every page
// left the list; under the sanitizers any touch of freed memory ends it
// with a report.

#include "examplepageform.h"
#include "ovparampage.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Made before main() runs, so destroyed after every static made later (the
// first page makes whatever the pages share), and after the application.
struct HeldAtExit
{
    QList<OvParamPage *> pages;
    ~HeldAtExit()
    {
        for (OvParamPage *page : pages) {
            delete page;
            if (OvParamPage::holdersOn(nullptr).contains(page)) {
                std::fprintf(stderr, "a page destroyed at exit is still among the holders\n");
                std::_Exit(3);
            }
        }
    }
} g_held;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    g_held.pages << new OvParamPage(nullptr, nullptr) << new ExamplePageForm(nullptr, nullptr)
                 << new OvParamPage(nullptr, nullptr);
    if (OvParamPage::holdersOn(nullptr) != g_held.pages) {
        std::fprintf(stderr, "the holders are not the pages made\n");
        return 1;
    }
    // The middle one goes before exit; the others at exit.
    delete g_held.pages.takeAt(1);
    if (OvParamPage::holdersOn(nullptr) != g_held.pages) {
        std::fprintf(stderr, "a page destroyed is still among the holders\n");
        return 2;
    }
    return 0;
}
