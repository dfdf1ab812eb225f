#include "ovresources.h"

#include <QtCore/QtGlobal>

// Q_INIT_RESOURCE declares the registration function of "images.qrc"; it
// must be called outside any namespace.
static void initImages()
{
    Q_INIT_RESOURCE(images);
}

void ovInitResources()
{
    static const bool done = (initImages(), true);
    Q_UNUSED(done);
}
