/*
 * Makes CFGSTORE_EXPORT export symbols when CFGSTORE_LIBRARY is defined and import them otherwise.
 */
#ifndef CFGSTORE_GLOBAL_H
#define CFGSTORE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(CFGSTORE_LIBRARY)
#  define CFGSTORE_EXPORT Q_DECL_EXPORT
#else
#  define CFGSTORE_EXPORT Q_DECL_IMPORT
#endif

#endif // CFGSTORE_GLOBAL_H
