#include "ZolvaneTest.h"

#include "platform/paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <clocale>

void ZolvaneTest::SetUp()
{
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    config_ = dir_->path() + QStringLiteral("/config");
    QDir().mkpath(config_);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
    // The user's data and state folders of this test: macros, rotor files and logs never reach
    // the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_->path() + QStringLiteral("/data")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir_->path() + QStringLiteral("/state")));
    const QString ex = dir_->path() + QStringLiteral("/exchange");
    qputenv("ZOLVANE_TEMP", QFile::encodeName(ex));
    QString error;
    exchange_ = platform::exchangeFolder(&error);
    ASSERT_FALSE(exchange_.isEmpty()) << error.toStdString();
}

void ZolvaneTest::TearDown()
{
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
}

QString ZolvaneTest::workDir() const { return dir_->path(); }

void ZolvaneTest::useLocale(const QString& name)
{
    QLocale::setDefault(QLocale(name));
    // The C library's numbers too (printf, strtod, streams): code that formats or parses through
    // them instead of the locale-free routines must fail here.
    // A locale with "." as its decimal sign shows nothing that "C" would not.
    const QByteArray c = name == QLatin1String("C") ? QByteArray("C") : name.toLatin1() + ".UTF-8";
    if (std::setlocale(LC_NUMERIC, c.constData()))
        return;
    std::setlocale(LC_NUMERIC, "C");
    if (QLocale(name).decimalPoint() != QLatin1String("."))
        ADD_FAILURE() << "the locale " << c.constData() << " is not installed";
}

QString ZolvaneTest::writeFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = dir_->path() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    f.write(content);
    return path;
}

QByteArray ZolvaneTest::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QString testData(const QString& relativePath)
{
    return QStringLiteral(ZOLVANE_TEST_DATA_DIR "/") + relativePath;
}

QString programFile(const QString& name)
{
    return QStringLiteral(ZOLVANE_PROGRAM_DIR "/") + name;
}
