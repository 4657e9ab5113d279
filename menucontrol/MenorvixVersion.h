#pragma once
#include <QtGlobal>
#if defined(MENORVIX_LIBRARY)
#define MENORVIX_EXPORT Q_DECL_EXPORT
#else
#define MENORVIX_EXPORT Q_DECL_IMPORT
#endif

namespace menorvix {
MENORVIX_EXPORT const char* version();
}
