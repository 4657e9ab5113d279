#include "core/modOthers_ui.h"

#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"

#include <QListWidget>

namespace modOthers {

bool SelectPrinterByName(const QString& name)
{
    core::PdfPrinterInstalled = false;
    bool found = false;
    for (const QString& device : plotwerk::PrinterDevice::printerNames()) {
        if (device == name) {
            core::CurrentPrinterName = device;
            found = true;
        }
        if (device == QLatin1String("PDFCreator"))
            core::PdfPrinterInstalled = true;
    }
    return found;
}

double FitTextFontSize(plotwerk::Draw2D& d, const QString& text, double width, const QString& fontName,
                       double fontSize, bool bold, bool italic)
{
    const auto estimate = [&](double size) {
        d.CharProp(fontName, size, bold, italic);
        return d.GetStringSize(QStringLiteral("X"), false) * text.size();
    };
    if (estimate(fontSize) <= width)
        return 0;
    double size = fontSize;
    for (int k = 1; fontSize - 0.25 * k > 0; ++k) {
        size = fontSize - 0.25 * k;
        if (estimate(size) < width)
            break;
    }
    return size;
}

float SetFontSize(plotwerk::Draw2D& d, const QString& text, double space, const QString& fontName, float fontSize,
                  bool bold, bool italic)
{
    const double fitted = FitTextFontSize(d, text, space, fontName, fontSize, bold, italic);
    return static_cast<float>(fitted == 0 ? fontSize : fitted);
}

QString SetFontSize1(plotwerk::Draw2D& d, QString& text, double space, const QString& fontName, float fontSize,
                     bool bold, bool italic)
{
    d.CharProp(fontName, fontSize, bold, italic);
    const double w = d.GetStringSize(QStringLiteral("X"), false);
    if (text.size() * w <= space)
        return text;
    // One measurement serves every try: the length alone changes.
    qsizetype n = text.size() - 1;
    while (n > 0 && n * w >= space)
        --n;
    text.truncate(n);
    return text;
}

bool SelectFileInListBox(QListWidget& list, const QString& name)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            list.setCurrentRow(i, QItemSelectionModel::Select);
            return true;
        }
    }
    return false;
}

bool MakeNestedDirs29(const QString& path) { return modMath::MakeNestedDirs(path, 29); }

} // namespace modOthers
