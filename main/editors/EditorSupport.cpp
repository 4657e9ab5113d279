#include "editors/EditorSupport.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "platform/numtext/NumText.h"

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QStringList>

namespace editors {
namespace {

ColourHook& colourHookSlot()
{
    static ColourHook hook;
    return hook;
}

OpenFileHook& openFileHookSlot()
{
    static OpenFileHook hook;
    return hook;
}

QString formatWithDecimals(double value, int decimals)
{
    return numtext::FileToUser(numtext::Format(value, modOthers::DecimalsFormat(decimals)));
}

// "Name (*.ext)|*.ext|All (*.*)|*.*" into the dialog's "Name (*.ext);;All (*.*)".
QString qtFilterOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        names << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                     + QLatin1Char(')');
    return names.join(QStringLiteral(";;"));
}

} // namespace

bool FieldValue(const LoadedField& loaded, const QString& text, double* value)
{
    if (text == loaded.shown) {
        *value = loaded.value;
        return true;
    }
    bool ok = false;
    const double v = numtext::ParseUserNumber(QStringView(text).trimmed(), &ok);
    if (!ok || text.trimmed().isEmpty())
        return false;
    *value = v;
    return true;
}

QString LoadFormatText(double value) { return formatWithDecimals(value, core::AppSettings.Decimals + 1); }

QString PickFormatText(double value) { return formatWithDecimals(value, core::AppSettings.Decimals); }

LoadedField LoadedNumber(double value) { return LoadedField{LoadFormatText(value), value}; }

QColor ColourOf(qint32 colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

qint32 ColourNumber(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

std::optional<qint32> ChooseColour(qint32 start, QWidget* parent)
{
    if (colourHookSlot())
        return colourHookSlot()(start);
    const QColor chosen = QColorDialog::getColor(ColourOf(start), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return ColourNumber(chosen);
}

ColourHook setColourHook(ColourHook hook)
{
    ColourHook previous = std::move(colourHookSlot());
    colourHookSlot() = std::move(hook);
    return previous;
}

QFrame* MakeColourSwatch(QWidget* parent)
{
    auto* swatch = new QFrame(parent);
    swatch->setFixedSize(24, 24);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    return swatch;
}

void ShowColour(QFrame* swatch, qint32 colour)
{
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ColourOf(colour));
    swatch->setPalette(p);
}

void ChooseColourInto(QLineEdit* box, QFrame* swatch, QWidget* parent)
{
    if (const std::optional<qint32> c = ChooseColour(box->text().toInt(), parent)) {
        box->setText(QString::number(*c));
        ShowColour(swatch, *c);
    }
}

void ReleaseEditorLocks(bool redraw)
{
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    main->SetTreeEnabled(true);
    core::PickDialogOpenFlag = false;
    if (redraw)
        main->DrawP(false);
}

QString ChooseOpenFile(const QString& filter, QWidget* parent)
{
    if (openFileHookSlot())
        return openFileHookSlot()(filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), qtFilterOf(filter));
}

OpenFileHook setOpenFileHook(OpenFileHook hook)
{
    OpenFileHook previous = std::move(openFileHookSlot());
    openFileHookSlot() = std::move(hook);
    return previous;
}

} // namespace editors
