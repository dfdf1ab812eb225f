#ifndef OVRESOURCES_H
#define OVRESOURCES_H

// Registers the pictures compiled into the station library (":/images/...").
// Resources of a static library are not registered by themselves: the
// program's main() and every test that shows pictures call this once before
// building any page. Further calls do nothing.
void ovInitResources();

#endif // OVRESOURCES_H
