// Qt Core headers most sources of the libraries and programs use, on top of the standard ones.
#include "std.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
