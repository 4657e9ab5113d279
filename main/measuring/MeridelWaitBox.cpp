#include "measuring/MeridelWaitBox.h"

#include "platform/progress/ProgressBox.h"
#include "platform/meridel/MeridelConnect.h"

#include <memory>

namespace measuring {

void InstallMeridelWaitBox()
{
    auto box = std::make_shared<std::unique_ptr<platform::ProgressBox>>();
    meridel::SetWaiter([box](const meridel::MeridelWait& wait) {
        if (wait.done) {
            box->reset();
            return true;
        }
        if (!*box)
            *box = std::make_unique<platform::ProgressBox>(
                (wait.what.isEmpty() ? QStringLiteral("Waiting for Meridel") : wait.what) + QStringLiteral("..."),
                QStringLiteral("Meridel"), 300);
        return !(*box)->pump();
    });
}

} // namespace measuring
