#include "engine/DialogSupport.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/settings/Settings.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace engine {
namespace {
const QString kApp = QStringLiteral("Quenby");
const QString kDefaults = QStringLiteral("Defaults");
} // namespace

QString KeyText(const QString& key, const QString& fallback)
{
    core::MainWindowLink* main = core::mainWindow();
    const QString text = main ? main->GetText(key) : QString();
    return text.isEmpty() ? fallback : text;
}

QString KeyTextWithName(const QString& key, const QString& fallback, const QString& name)
{
    QString t = KeyText(key, fallback);
    t.replace(QLatin1Char('%'), name);
    return t;
}

bool IsNumericText(const QString& text, double* value)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString WithDecimalPoint(const QString& text)
{
    QString t = text;
    t.replace(numtext::DecimalSeparator(), QLatin1Char('.'));
    return t;
}

QString UserNumberText(double value) { return numtext::FileToUser(numtext::NumberText(value)); }

void RecordMacro(const QString& command, const QString& arg1, const QString& arg2, const QString& arg3,
                 const QString& arg4, const QString& arg5, const QString& arg6, const QString& arg7,
                 const QString& arg8, const QString& arg9, const QString& arg10)
{
    if (!core::MacroRecordingFlag)
        return;
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    std::unique_ptr<clsMacro>& macro = main->MyMacro();
    if (!macro)
        macro = std::make_unique<clsMacro>();
    macro->AddCommand(command, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10);
}

void RecordWorkPlane()
{
    RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("Start"), core::CurrentWorkPlane);
    RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("End"));
}

QString DefaultsSetting(const QString& key) { return platform::GetSetting(kApp, kDefaults, key); }
void SaveDefaultsSetting(const QString& key, const QString& value) { platform::SaveSetting(kApp, kDefaults, key, value); }

QString ProposeResultName(const QString& base)
{
    return modOthers::ProposeName(core::mainWindow()->Draw2D1(), base.isEmpty() ? core::NameBaseCRV : base);
}

QStringList CurveNames(const QString& except)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.CountPSeq() > 0 ? d.GetPSeqName() : QString();
    QStringList names;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        const QString name = d.GetPSeqName();
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV") && name != except)
            names << name;
    }
    if (!current.isEmpty())
        d.LoadPseqName(current);
    return names;
}

QString FreeElementName(const plotwerk::ElementStore& store, const QString& base, const QStringList& avoid)
{
    auto free = [&](const QString& name) { return !store.HasPseqName(name) && !avoid.contains(name); };
    if (free(base))
        return base;
    for (qint64 n = 1;; ++n) {
        const QString name = base + QLatin1Char('_') + QString::number(n);
        if (free(name))
            return name;
    }
}

namespace {

QString nameRefusalText(const QString& shown)
{
    return KeyTextWithName(QStringLiteral("NAME01"),
                           QStringLiteral("The name \"%\" cannot be used: a name holds no comma, no line break or "
                                          "other control character, and no blank at its start or end."),
                           textparser::QuotedHead(shown));
}

} // namespace

QString NewNameRefusal(const QString& name)
{
    const bool ends = !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
    const bool inside = std::any_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category k = c.category();
        return c == QLatin1Char(',') || k == QChar::Other_Control || k == QChar::Separator_Line
               || k == QChar::Separator_Paragraph;
    });
    return ends || inside ? nameRefusalText(name) : QString();
}

bool AcceptNewName(const QString& name)
{
    const QString refusal = NewNameRefusal(name);
    if (refusal.isEmpty())
        return true;
    ReportFailure(refusal, platform::vbExclamation);
    return false;
}

bool AcceptNamePrefix(const QString& prefix)
{
    if (NewNameRefusal(prefix + QLatin1Char('1')).isEmpty())
        return true;
    ReportFailure(nameRefusalText(prefix), platform::vbExclamation);
    return false;
}

void ShowAsActive(const QString& name)
{
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = name;
    main->Draw2D1().LoadPseqName(name);
    main->SetCurveFlags(name);
    main->DrawP(false);
}

QHBoxLayout* ButtonRow(QPushButton* cancel, QPushButton* ok)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(ok);
    return row;
}

QGridLayout* FieldOptionsFrame(QGroupBox* frame, QLineEdit*& field, QRadioButton* (&options)[2], const QString& first,
                               const QString& second, QLabel*& picture)
{
    field = new QLineEdit(frame);
    field->setAlignment(Qt::AlignRight);
    picture = new QLabel(frame);
    picture->setFixedSize(43, 43);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(field, 0, 0);
    auto* group = new QButtonGroup(frame);
    const QString texts[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        options[k] = new QRadioButton(texts[k], frame);
        group->addButton(options[k], k);
        grid->addWidget(options[k], k + 1, 0);
    }
    grid->addWidget(picture, 0, 1, 3, 1);
    return grid;
}

QGroupBox* NominalMeasuredFrame(const QString& title, QRadioButton* (&buttons)[2], QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    buttons[0] = new QRadioButton(KeyText(QStringLiteral("ACNO16"), QStringLiteral("Nominal")), frame);
    buttons[1] = new QRadioButton(KeyText(QStringLiteral("ACNO17"), QStringLiteral("Measured")), frame);
    for (int k = 0; k < 2; ++k) {
        group->addButton(buttons[k], k);
        layout->addWidget(buttons[k]);
    }
    buttons[0]->setChecked(true);
    return frame;
}

void CentreOnScreen(QWidget& w)
{
    w.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        w.move(a.x() + (a.width() - w.width()) / 2, a.y() + (a.height() - w.height()) / 2);
    }
}

void PlaceTopLeft(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().topLeft());
}

} // namespace engine
