#pragma once
// The words of a printed PDF with their boxes, as pdftotext -bbox reads them (points, from the
// top-left corner of each page), and the checks every printed page must pass: each word on its
// sheet, no two words over each other, every text whole or cut with the mark "…".
#include "PdfTools.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pdfboxes {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double height() const { return yMax - yMin; }
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
    QString text() const
    {
        QStringList t;
        for (const PdfWord& w : words)
            t << w.text;
        return t.join(QLatin1Char(' '));
    }
    // The words whose text is exactly `t`.
    std::vector<PdfWord> find(const QString& t) const
    {
        std::vector<PdfWord> out;
        for (const PdfWord& w : words)
            if (w.text == t)
                out.push_back(w);
        return out;
    }
};

inline std::vector<PdfPage> ReadPdfPages(const QString& pdf)
{
    const QString html = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfPage> pages;
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">(.*?)</word>"));
    qsizetype at = 0;
    for (;;) {
        const auto p = page.match(html, at);
        if (!p.hasMatch())
            break;
        const qsizetype end = html.indexOf(QStringLiteral("</page>"), p.capturedEnd());
        PdfPage pg;
        pg.width = p.captured(1).toDouble();
        pg.height = p.captured(2).toDouble();
        const QString body = html.mid(p.capturedEnd(), end < 0 ? -1 : end - p.capturedEnd());
        for (auto it = word.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            pg.words.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), m.captured(1).toDouble(),
                                m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        pages.push_back(std::move(pg));
        if (end < 0)
            break;
        at = end;
    }
    return pages;
}

// Words lying past the sheet's edges, as "page n: word".
inline QStringList WordsOffTheSheet(const std::vector<PdfPage>& pages)
{
    QStringList out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const PdfWord& w : pages[p].words)
            if (w.xMin < -0.01 || w.yMin < -0.01 || w.xMax > pages[p].width + 0.01 || w.yMax > pages[p].height + 0.01)
                out << QStringLiteral("page %1: %2").arg(p + 1).arg(w.text);
    return out;
}

// Pairs of words over each other by more than `tolerance` points both across and down.
inline QStringList OverlappingWords(const std::vector<PdfPage>& pages, double tolerance = 0.05)
{
    QStringList out;
    for (size_t p = 0; p < pages.size(); ++p) {
        std::vector<PdfWord> ws = pages[p].words;
        std::sort(ws.begin(), ws.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        for (size_t i = 0; i < ws.size(); ++i)
            for (size_t j = i + 1; j < ws.size() && ws[j].xMin < ws[i].xMax - tolerance; ++j) {
                const double across = std::min(ws[i].xMax, ws[j].xMax) - std::max(ws[i].xMin, ws[j].xMin);
                const double down = std::min(ws[i].yMax, ws[j].yMax) - std::max(ws[i].yMin, ws[j].yMin);
                if (across > tolerance && down > tolerance)
                    out << QStringLiteral("page %1: \"%2\" and \"%3\" (%4 x %5 pt)")
                               .arg(p + 1)
                               .arg(ws[i].text, ws[j].text)
                               .arg(across, 0, 'f', 2)
                               .arg(down, 0, 'f', 2);
            }
    }
    return out;
}

inline QString WithoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The printed lines of a page: words on one baseline joined without blanks, a gap wider than
// the words' height starting another line (a column beside it), in reading order.
inline QStringList PrintedLines(const PdfPage& page)
{
    std::vector<PdfWord> ws = page.words;
    std::sort(ws.begin(), ws.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMax - b.yMax) > 0.3 ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    QStringList lines;
    const PdfWord* last = nullptr;
    for (const PdfWord& w : ws) {
        if (last && std::abs(last->yMax - w.yMax) <= 0.3 && w.xMin - last->xMax < w.height())
            lines.last() += w.text;
        else
            lines << w.text;
        last = &w;
    }
    return lines;
}

// Whole, or a start of at least `least` characters followed by the cut mark "…" (blanks aside).
inline ::testing::AssertionResult WholeOrMarked(const QString& printed, const QString& text, int least = 20)
{
    const QString want = WithoutBlanks(text);
    if (printed == want)
        return ::testing::AssertionSuccess();
    const QChar mark(0x2026);
    if (printed.endsWith(mark) && printed.size() - 1 >= least && want.startsWith(printed.chopped(1)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "printed \"" << printed.toStdString() << "\" for \"" << want.toStdString()
                                         << "\"";
}

// A text among the printed lines, whole or cut with the mark (a start of `least` characters at
// least): which line took it, or a failure listing them.
inline ::testing::AssertionResult PrintedAmong(const QStringList& lines, const QString& text, int least = 20)
{
    for (const QString& l : lines)
        if (WholeOrMarked(l, text, std::min<int>(least, static_cast<int>(WithoutBlanks(text).size()))))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" not among: "
                                         << lines.join(QStringLiteral(" | ")).toStdString();
}

// Words printed smaller than `points` (by their box, which pdftotext makes about 1.12 times
// the font size high), as "page n: word".
inline QStringList WordsBelowSize(const std::vector<PdfPage>& pages, double points)
{
    QStringList out;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const PdfWord& w : pages[p].words)
            if (w.height() < 1.1 * points)
                out << QStringLiteral("page %1: %2 (%3 pt high)").arg(p + 1).arg(w.text).arg(w.height(), 0, 'f', 2);
    return out;
}

} // namespace pdfboxes
