#pragma once
#include <QtGlobal>

#if defined(PLOTWERK_LIBRARY)
#define PLOTWERK_EXPORT Q_DECL_EXPORT
#else
#define PLOTWERK_EXPORT Q_DECL_IMPORT
#endif
