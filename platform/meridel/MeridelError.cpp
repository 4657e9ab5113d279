#include "platform/meridel/MeridelError.h"

namespace meridel {

static std::string meridelErrorText(const QString& object, int member, const QString& cause)
{
    return QStringLiteral("%1 member %2: %3").arg(object).arg(member).arg(cause).toStdString();
}

MeridelError::MeridelError(QString object, int member, QString cause, MeridelFailure failure)
    : std::runtime_error(meridelErrorText(object, member, cause)), object_(std::move(object)), member_(member),
      cause_(std::move(cause)), failure_(failure)
{
}

QString MeridelError::describe() const { return QString::fromStdString(what()); }

} // namespace meridel
