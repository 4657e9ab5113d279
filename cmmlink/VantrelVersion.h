#pragma once
#include <QtGlobal>
#if defined(VANTRELCOM_LIBRARY)
#define VANTRELCOM_EXPORT Q_DECL_EXPORT
#else
#define VANTRELCOM_EXPORT Q_DECL_IMPORT
#endif

namespace vantrel {
VANTRELCOM_EXPORT const char* version();
}
