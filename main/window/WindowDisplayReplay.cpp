// Replay of the element display and state commands: which element is visible, its appearance
// panel, its properties, and hiding, showing or removing elements by type or first letter.
#include "window/WindowReplayParts.h"

#include "core/AppSettings.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/ReplayValues.h"
#include "platform/numtext/NumText.h"
#include "window/ElementVisibility.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace mainwindow {
namespace {

using engine::ReplayOutcome;

// Sets a check box of the panel as a user would: its change handling writes the panel into
// the store's current element. No change, no handling.
void displaySetBox(QCheckBox* box, qint32 value)
{
    if (box->isChecked() != (value != 0))
        box->click();
}

// Puts a text into a field of the panel and runs the field's change handling.
void displaySetField(QLineEdit* field, const QString& text)
{
    field->setText(text);
    emit field->editingFinished();
}

// The element property and then its panel box, from one recorded flag.
bool displayFlag(frmMain& main, const clsCommand& line, const QString& text, const char* property, QCheckBox* box)
{
    const std::optional<qint32> v = macro::RecordedIntAt(line, text);
    if (!v)
        return false;
    main.Draw2D1().SetBoolProp(QString::fromLatin1(property), *v != 0);
    displaySetBox(box, *v);
    return true;
}

// An expression's value for a panel field; "Error" when it does not evaluate.
QString displayExpressionText(const std::optional<double>& v)
{
    return v ? engine::UserNumberText(*v) : QStringLiteral("Error");
}

bool displayAppearanceLine(frmMain& main, const clsCommand& c)
{
    if (!displayFlag(main, c, c.Arg2, "ShowPoints", main.chkShowPoints)
        || !displayFlag(main, c, c.Arg3, "ConnectPoints", main.chkConnectPoints)
        || !displayFlag(main, c, c.Arg4, "ShowVectors", main.chkShowVectors)
        || !displayFlag(main, c, c.Arg5, "Numbering", main.chkNumbering))
        return false;
    if (const std::optional<double> each = macro::RecordedExpression(c.Arg6)) {
        qint32 n = 0;
        if (numtext::RoundToInt32(std::floor(*each), &n)) {
            main.Draw2D1().SetIntProp(QStringLiteral("NumberingShowEach"), n);
            displaySetField(main.txtNumbering, c.Arg6.trimmed());
        }
    }
    return displayFlag(main, c, c.Arg7, "Closed", main.chkClosed);
}

bool displayDevTolsLine(frmMain& main, const clsCommand& c)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    if (const std::optional<double> amp = macro::RecordedNumber(c.Arg2))
        d.SetDoubleProp(QStringLiteral("Amp"), *amp);
    displaySetField(main.txtAmp, displayExpressionText(macro::RecordedExpression(c.Arg2)));
    if (!displayFlag(main, c, c.Arg3, "ShowTols", main.chkShowTols)
        || !displayFlag(main, c, c.Arg4, "UseGenTols", main.chkUseGenTols))
        return false;
    const QString* tolTexts[2] = {&c.Arg5, &c.Arg6};
    const char* tolProps[2] = {"UT", "LT"};
    QLineEdit* tolFields[2] = {main.txtUT, main.txtLT};
    for (int k = 0; k < 2; ++k)
        if (const std::optional<double> v = macro::RecordedExpression(*tolTexts[k])) {
            d.SetDoubleProp(QString::fromLatin1(tolProps[k]), *v);
            displaySetField(tolFields[k], displayExpressionText(v));
        }
    return displayFlag(main, c, c.Arg7, "ShowDev", main.chkShowDev)
           && displayFlag(main, c, c.Arg8, "ConnectDev", main.chkConnectDev)
           && displayFlag(main, c, c.Arg9, "HighlightOut", main.chkHighlightDev);
}

// Six reals of a line into six properties.
bool displaySixReals(plotwerk::Draw2D& d, const clsCommand& c, const char* const (&props)[6])
{
    const QString* texts[6] = {&c.Arg2, &c.Arg3, &c.Arg4, &c.Arg5, &c.Arg6, &c.Arg7};
    double values[6] = {};
    for (int k = 0; k < 6; ++k) {
        const std::optional<double> v = macro::RecordedNumberAt(c, *texts[k]);
        if (!v)
            return false; // nothing of the line is applied
        values[k] = *v;
    }
    for (int k = 0; k < 6; ++k)
        d.SetDoubleProp(QString::fromLatin1(props[k]), values[k]);
    return true;
}

bool displayOthersLine(frmMain& main, const clsCommand& c)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    const std::optional<qint32> colour = macro::RecordedIntAt(c, c.Arg2);
    if (!colour)
        return false;
    const QString current = d.GetPSeqName();
    const QString newName = c.Arg6.trimmed();
    if (newName != current && !engine::AcceptNewName(newName))
        return false;
    if (newName.isEmpty() || (newName != current && d.HasPseqName(newName))) {
        macro::ReportLineFailure(c, engine::KeyText(QStringLiteral("MERRM12"), QStringLiteral("An element named % already exists!"))
                                        .replace(QLatin1Char('%'), newName));
        return false;
    }
    d.SetLongProp(QStringLiteral("Color"), *colour);
    d.SetStringProp(QStringLiteral("Rif"), c.Arg3);
    d.SetStringProp(QStringLiteral("Rif1"), c.Arg4);
    d.SetStringProp(QStringLiteral("EleType"), c.Arg5.trimmed());
    if (newName != current) {
        d.RenamePseq(newName);
        if (main.ActiveName() == current)
            main.ActiveName() = newName;
    }
    return true;
}

// One line of a "ShowOptions" block after its "Start".
bool displayShowOptionsLine(frmMain& main, const clsCommand& c)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    const QString keyword = c.Arg1.trimmed();
    if (keyword == QLatin1String("Visible")) {
        const std::optional<qint32> v = macro::RecordedIntAt(c, c.Arg2);
        if (v)
            main.chkVisible_Macro(*v);
        return v.has_value();
    }
    if (keyword == QLatin1String("Appearance"))
        return displayAppearanceLine(main, c);
    if (keyword == QLatin1String("Dev&Tols"))
        return displayDevTolsLine(main, c);
    if (keyword == QLatin1String("ABCDEF"))
        return displaySixReals(d, c, {"A", "B", "C", "D", "E", "F"});
    if (keyword == QLatin1String("XYZIJK"))
        return displaySixReals(d, c, {"X", "Y", "Z", "U", "V", "W"});
    if (keyword == QLatin1String("Others"))
        return displayOthersLine(main, c);
    if (keyword == QLatin1String("Rif")) {
        d.SetStringProp(QStringLiteral("Rif"), c.Arg2);
        return true;
    }
    if (keyword == QLatin1String("A")) {
        const std::optional<double> v = macro::RecordedNumberAt(c, c.Arg2);
        if (v)
            d.SetDoubleProp(QStringLiteral("A"), *v);
        return v.has_value();
    }
    if (keyword == QLatin1String("Color")) {
        const std::optional<qint32> v = macro::RecordedIntAt(c, c.Arg2);
        if (v)
            d.SetLongProp(QStringLiteral("Color"), *v);
        return v.has_value();
    }
    return true; // "End" and lines of no meaning here
}

// Makes the element current and its panel show it, so that the panel's change handling
// writes the element's own values back and not those of the element shown before.
bool displayOpen(frmMain& main, const clsCommand& start, const QString& name)
{
    if (!ReplayMakeCurrent(main, start, name))
        return false;
    main.ActiveName() = name;
    main.SetCurveFlags(name);
    return true;
}

ReplayOutcome displayDeleteByInitial(frmMain& main, const QString& initial)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    QStringList names;
    if (initial.size() == 1)
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            const QString n = d.GetPSeqName();
            if (n.startsWith(initial))
                names << n;
        }
    for (const QString& n : names)
        d.DeletePseqName(n);
    main.List_UpDate();
    return ReplayOutcome::Done;
}

} // namespace

ReplayOutcome ReplayDisplayBlock(frmMain& main, const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return ReplayOutcome::NotEngineBlock;
    const QString name = start->CommandName.trimmed();
    plotwerk::Draw2D& d = main.Draw2D1();

    if (name == QLatin1String("Visible")) {
        const std::optional<qint32> flag = macro::RecordedIntAt(*start, start->Arg3);
        if (!flag || !displayOpen(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        main.chkVisible_Macro(*flag);
        for (const clsCommand& c : block)
            if (c.Arg1.trimmed() == QLatin1String("ChangeTo")) {
                const std::optional<qint32> again = macro::RecordedIntAt(c, c.Arg2);
                if (!again)
                    return ReplayOutcome::Failed;
                main.chkVisible_Macro(*again);
            }
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("ShowOptions")) {
        if (!displayOpen(main, *start, start->Arg2))
            return ReplayOutcome::Failed;
        bool edited = false;
        for (const clsCommand& c : block) {
            if (&c != start && !displayShowOptionsLine(main, c))
                return ReplayOutcome::Failed;
            const QString keyword = c.Arg1.trimmed();
            edited = edited || keyword == QLatin1String("XYZIJK") || keyword == QLatin1String("ABCDEF")
                     || keyword == QLatin1String("Others");
        }
        // An editor's OK files its element anew at the end of the document; so does the replay
        // of its block, or the document played would hold its elements in another order.
        if (edited) {
            const QString filed = d.GetPSeqName();
            d.SavePseq(filed);
            d.LoadPseqName(filed);
        }
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("ShowVectors")) {
        const std::optional<qint32> flag = macro::RecordedIntAt(*start, start->Arg2);
        if (!flag)
            return ReplayOutcome::Failed;
        const QString current = d.GetPSeqName();
        if (current.isEmpty() || !d.HasPseqName(current)) {
            macro::ReportLineFailure(*start, engine::KeyText(QStringLiteral("MACV03"), QStringLiteral("No element is current.")));
            return ReplayOutcome::Failed;
        }
        main.SetCurveFlags(current);
        displaySetBox(main.chkShowVectors, *flag);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("HideAll") || name == QLatin1String("ShowAll")) {
        const bool show = name == QLatin1String("ShowAll");
        SetVisibleByType(d, start->Arg2.trimmed(), show);
        if (show && core::AppSettings.MacroRunIsVisible == 1)
            main.DrawP(false);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("Delete_"))
        return displayDeleteByInitial(main, start->Arg2.trimmed());
    return ReplayOutcome::NotEngineBlock;
}

bool ReplayMakeCurrent(frmMain& main, const clsCommand& line, const QString& name)
{
    if (main.Draw2D1().HasPseqName(name) && main.Draw2D1().LoadPseqName(name))
        return true;
    macro::ReportLineFailure(line, engine::MissingElementText(name));
    return false;
}

} // namespace mainwindow
