#include "document/DocumentHost.h"

namespace document {
namespace {
DocumentHost* g_host = nullptr;
}

DocumentHost::~DocumentHost()
{
    if (g_host == this)
        g_host = nullptr;
}

DocumentHost* documentHost() { return g_host; }
void setDocumentHost(DocumentHost* host) { g_host = host; }

} // namespace document
