#include "core/MainWindowLink.h"

namespace core {
namespace {
MainWindowLink* g_link = nullptr;
}

MainWindowLink::~MainWindowLink()
{
    if (g_link == this)
        g_link = nullptr;
}

MainWindowLink* mainWindow() { return g_link; }
void setMainWindow(MainWindowLink* link) { g_link = link; }

ExpressionBuilderEntry& ExpressionBuilder()
{
    static ExpressionBuilderEntry entry;
    return entry;
}

} // namespace core
