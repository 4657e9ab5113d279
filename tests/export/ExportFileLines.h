#pragma once
// The lines of a file the exports wrote, each checked to end with CR LF.
#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

inline QList<QByteArray> ExportFileLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
        l.chop(1);
    }
    return lines;
}
