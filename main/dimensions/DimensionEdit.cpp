#include "dimensions/DimensionEdit.h"

#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/clsCommand.h"
#include "core/modOthers_text.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <algorithm>

namespace dimensions {
namespace {

plotwerk::Draw2D& editStore() { return core::mainWindow()->Draw2D1(); }

QString editRowText(double v)
{
    return numtext::Format(v, modOthers::DecimalsFormat(core::AppSettings.Decimals));
}

// A text as the save reads it: the user's decimal sign turned into ".".
modOthers::ExpressionValue editExpression(const QString& text)
{
    return modOthers::EvaluateExpression(engine::WithDecimalPoint(text));
}
modOthers::ExpressionValue editAngle(const QString& text)
{
    return modOthers::EvaluateAngleText(engine::WithDecimalPoint(text));
}

QString editInvalidText(const QString& what)
{
    return engine::KeyText(QStringLiteral("G25"), QStringLiteral("A value is not valid: enter a number or an expression."))
           + QStringLiteral(" (") + what + QLatin1Char(')');
}

QString editFlag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

void editRecordTols(const DimEditRow& r)
{
    engine::RecordMacro(QStringLiteral("  EditDim"), QStringLiteral("Tols"), editFlag(r.shown),
                        engine::WithDecimalPoint(r.nominal), engine::WithDecimalPoint(r.upper),
                        engine::WithDecimalPoint(r.lower));
}

bool editReadsAsNumber(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok && !s.trimmed().isEmpty();
}

} // namespace

bool ReadDimEditValues(const QString& name, DimEditValues& out)
{
    plotwerk::Draw2D& d = editStore();
    if (!d.LoadPseqName(name) || d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM"))
        return false;
    const plotwerk::PSeq& e = *d.GetPSeq();
    using numtext::NumberText;
    out = DimEditValues{};
    out.x = NumberText(e.x), out.y = NumberText(e.y), out.z = NumberText(e.z);
    out.rif1 = e.Rif, out.rif2 = e.Rif1;
    out.family = QString::number(static_cast<int>(numtext::RoundHalfEven(e.C)));
    out.A = NumberText(e.a), out.B = NumberText(e.b), out.D = NumberText(e.d), out.E = NumberText(e.e),
    out.F = NumberText(e.f);
    for (const plotwerk::Point& p : e.points()) {
        DimEditRow r;
        r.shown = numtext::RoundHalfEven(p.x) != 0;
        r.nominal = editRowText(p.y);
        r.upper = editRowText(p.UT);
        r.lower = editRowText(p.LT);
        r.actual = editRowText(p.w);
        out.rows.push_back(r);
    }
    return true;
}

bool CheckDimEditValues(const DimEditValues& v, QString* failure)
{
    const std::pair<const QString*, const char*> fields[] = {
        {&v.x, "X"}, {&v.y, "Y"}, {&v.z, "Z"}, {&v.family, "Family"}, {&v.A, "A"},
        {&v.B, "B"}, {&v.D, "D"}, {&v.E, "E"}, {&v.F, "F"}};
    for (const auto& [text, what] : fields)
        if (editExpression(*text).isError()) {
            if (failure)
                *failure = editInvalidText(QString::fromLatin1(what) + QStringLiteral(": ") + *text);
            return false;
        }
    for (size_t i = 0; i < v.rows.size(); ++i) {
        const DimEditRow& r = v.rows[i];
        for (const QString* t : {&r.nominal, &r.upper, &r.lower})
            if (editAngle(*t).isError()) {
                if (failure)
                    *failure = editInvalidText(QStringLiteral("row %1: %2").arg(i + 1).arg(*t));
                return false;
            }
    }
    return true;
}

bool SaveDimData(const QString& name, const DimEditValues& v, bool writePanel)
{
    plotwerk::Draw2D& d = editStore();
    if (!d.HasPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name));
        return false;
    }
    QString failure;
    if (!CheckDimEditValues(v, &failure)) {
        engine::ReportFailure(failure, platform::vbExclamation);
        return false;
    }
    d.LoadPseqName(name);
    const int n = std::min(d.CountLines(), static_cast<int>(v.rows.size()));
    for (int i = 1; i <= n; ++i) {
        const DimEditRow& r = v.rows[static_cast<size_t>(i - 1)];
        d.SetValueOfLine(i, QStringLiteral("X"), r.shown ? 1 : 0);
        d.SetValueOfLine(i, QStringLiteral("Y"), editAngle(r.nominal).toDouble());
        d.SetValueOfLine(i, QStringLiteral("UT"), editAngle(r.upper).toDouble());
        d.SetValueOfLine(i, QStringLiteral("LT"), editAngle(r.lower).toDouble());
    }
    double u = 0, vv = 0, w = 1;
    plotwerk::dimtable::PlaneNormal(core::CurrentWorkPlane, u, vv, w);
    const std::pair<const char*, double> values[] = {
        {"X", editExpression(v.x).toDouble()},      {"Y", editExpression(v.y).toDouble()},
        {"Z", editExpression(v.z).toDouble()},      {"U", u},
        {"V", vv},                                  {"W", w},
        {"A", editExpression(v.A).toDouble()},      {"B", editExpression(v.B).toDouble()},
        {"C", editExpression(v.family).toDouble()}, {"D", editExpression(v.D).toDouble()},
        {"E", editExpression(v.E).toDouble()},      {"F", editExpression(v.F).toDouble()}};
    // The evaluations may look up other elements: the dimension is made current again.
    d.LoadPseqName(name);
    for (const auto& [prop, value] : values)
        d.SetDoubleProp(QString::fromLatin1(prop), value);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
    d.SetStringProp(QStringLiteral("Rif"), v.rif1);
    d.SetStringProp(QStringLiteral("Rif1"), v.rif2);
    if (writePanel)
        core::mainWindow()->UpDateCurveFlags(QString(), true);
    return true;
}

void RecordEditDimBlock(const QString& name, const DimEditValues& v)
{
    using engine::RecordMacro;
    using engine::WithDecimalPoint;
    const QString inner = QStringLiteral("  EditDim");
    RecordMacro(QStringLiteral("EditDim"), QStringLiteral("Start"), name);
    RecordMacro(inner, QStringLiteral("DimData"), name, WithDecimalPoint(v.x), WithDecimalPoint(v.y),
                WithDecimalPoint(v.z), v.rif1, v.rif2);
    RecordMacro(inner, QStringLiteral("AddRad"), v.D, v.E);
    RecordMacro(inner, QStringLiteral("Family"), v.family);
    for (const DimEditRow& r : v.rows)
        editRecordTols(r);
    RecordMacro(QStringLiteral("EditDim"), QStringLiteral("End"));
}

void RecordEditDimPositionBlock(const QString& name, const DimEditValues& v)
{
    engine::RecordMacro(QStringLiteral("EditDim"), QStringLiteral("Start"), name);
    engine::RecordMacro(QStringLiteral("  EditDim"), QStringLiteral("DimData"), name, v.x, v.y, v.z, v.rif1, v.rif2);
    engine::RecordMacro(QStringLiteral("EditDim"), QStringLiteral("End"));
}

bool ApplyToSelection(const QStringList& names, const std::vector<DimEditRow>& rows, const QString& familyText,
                      const ApplyChoice& choice)
{
    if (familyText.trimmed().isEmpty())
        return true;
    const auto family = editExpression(familyText);
    if (family.isError()) {
        engine::ReportFailure(QStringLiteral("Not allowed input for the family!"), platform::vbOKOnly);
        return false;
    }
    if (!choice.nominals && !choice.tolerances && !choice.family)
        return true;
    plotwerk::Draw2D& d = editStore();
    // Every value is checked before any dimension changes.
    for (const QString& name : names) {
        if (!d.LoadPseqName(name)) {
            engine::ReportFailure(engine::MissingElementText(name));
            return false;
        }
        const int n = std::min(d.CountLines(), static_cast<int>(rows.size()));
        for (int j = 0; j < n; ++j) {
            const DimEditRow& r = rows[static_cast<size_t>(j)];
            std::vector<const QString*> texts;
            if (choice.nominals)
                texts.push_back(&r.nominal);
            if (choice.tolerances) {
                texts.push_back(&r.upper);
                texts.push_back(&r.lower);
            }
            for (const QString* t : texts)
                if (editAngle(*t).isError()) {
                    engine::ReportFailure(editInvalidText(QStringLiteral("%1, row %2: %3").arg(name).arg(j + 1).arg(*t)),
                                          platform::vbExclamation);
                    return false;
                }
        }
    }
    for (const QString& name : names) {
        d.LoadPseqName(name);
        engine::RecordMacro(QStringLiteral("EditDim"), QStringLiteral("Start"), name);
        if (choice.family) {
            d.SetDoubleProp(QStringLiteral("C"), family.toDouble());
            engine::RecordMacro(QStringLiteral("  EditDim"), QStringLiteral("Family"), familyText);
        }
        if (choice.nominals || choice.tolerances) {
            const int count = d.CountLines();
            for (int j = 1; j <= count; ++j) {
                const bool fromDialog = j <= static_cast<int>(rows.size());
                DimEditRow out;
                const double x = d.GetValueFromLine(j, QStringLiteral("x"));
                out.shown = numtext::RoundHalfEven(x) != 0;
                out.nominal = numtext::NumberText(d.GetValueFromLine(j, QStringLiteral("y")));
                out.upper = numtext::NumberText(d.GetValueFromLine(j, QStringLiteral("ut")));
                out.lower = numtext::NumberText(d.GetValueFromLine(j, QStringLiteral("lt")));
                if (fromDialog) {
                    const DimEditRow& r = rows[static_cast<size_t>(j - 1)];
                    if (choice.nominals) {
                        d.SetValueOfLine(j, QStringLiteral("Y"), editAngle(r.nominal).toDouble());
                        d.SetValueOfLine(j, QStringLiteral("X"), r.shown ? 1 : 0);
                        out.nominal = r.nominal, out.shown = r.shown;
                    }
                    if (choice.tolerances) {
                        d.SetValueOfLine(j, QStringLiteral("UT"), editAngle(r.upper).toDouble());
                        d.SetValueOfLine(j, QStringLiteral("LT"), editAngle(r.lower).toDouble());
                        out.upper = r.upper, out.lower = r.lower;
                    }
                }
                editRecordTols(out);
            }
        }
        engine::RecordMacro(QStringLiteral("EditDim"), QStringLiteral("End"));
    }
    return true;
}

bool MoveToTheEnd(const QString& DimName)
{
    plotwerk::Draw2D& d = editStore();
    core::mainWindow()->ActiveName() = DimName;
    if (!d.LoadPseqName(DimName)) {
        engine::ReportFailure(engine::MissingElementText(DimName));
        return false;
    }
    // Saving a loaded element again moves the element itself to the end.
    d.SavePseq(DimName);
    d.LoadPseqName(DimName);
    return true;
}

QStringList SortedDimensionNames(const QStringList& names)
{
    QStringList out = names;
    std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        double x = 0, y = 0;
        const bool na = editReadsAsNumber(a, x), nb = editReadsAsNumber(b, y);
        if (na && nb)
            return x < y;
        if (na != nb)
            return na;
        return a < b;
    });
    return out;
}

QStringList DimensionNames()
{
    plotwerk::Draw2D& d = editStore();
    QStringList out;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e->EleType == QLatin1String("DIM"))
            out << e->PSeqName;
    }
    return out;
}

void SortAZ()
{
    for (const QString& name : SortedDimensionNames(DimensionNames()))
        MoveToTheEnd(name);
}

std::optional<engine::ReplayOutcome> ReplayEditorBlock(const std::vector<clsCommand>& block)
{
    using engine::ReplayOutcome;
    const QString command = block.front().CommandName.trimmed();
    core::MainWindowLink& main = *core::mainWindow();
    if (command == QLatin1String("SortDim")) {
        if (block.front().Arg2.trimmed() == QLatin1String("A-Z"))
            SortAZ();
        main.List_UpDate();
        return ReplayOutcome::Done;
    }
    if (command == QLatin1String("MoveDimToEnd")) {
        const bool ok = MoveToTheEnd(block.front().Arg2);
        main.List_UpDate();
        return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
    }
    if (command != QLatin1String("EditDim"))
        return std::nullopt;
    const QString name = block.front().Arg2;
    DimEditValues v;
    if (!ReadDimEditValues(name, v)) {
        engine::ReportFailure(engine::MissingElementText(name));
        return ReplayOutcome::Failed;
    }
    main.ActiveName() = name;
    // The panel shows the dimension's own flags, which the save writes back.
    main.SetCurveFlags(name);
    size_t row = 0;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("DimData")) {
            // The name of the line changes nothing: the editor never renames.
            v.x = c.Arg3, v.y = c.Arg4, v.z = c.Arg5, v.rif1 = c.Arg6, v.rif2 = c.Arg7;
        } else if (key == QLatin1String("AddRad")) {
            v.D = c.Arg2, v.E = c.Arg3;
        } else if (key == QLatin1String("Family")) {
            v.family = c.Arg2;
        } else if (key == QLatin1String("Tols")) {
            // The editor has seven rows; a row past them, or a show flag that is no number,
            // fails its line before anything is written.
            if (row >= static_cast<size_t>(kDimEditorRows)) {
                macro::ReportLineFailure(c, QStringLiteral("The dimension editor has %1 rows only.").arg(kDimEditorRows));
                return ReplayOutcome::Failed;
            }
            const std::optional<qint32> shown = macro::RecordedIntAt(c, c.Arg2);
            if (!shown)
                return ReplayOutcome::Failed;
            if (row < v.rows.size()) {
                DimEditRow& r = v.rows[row];
                r.shown = *shown != 0;
                r.nominal = c.Arg3, r.upper = c.Arg4, r.lower = c.Arg5;
            }
            ++row;
        }
    }
    // Recorded texts use "."; the save reads the user's decimal sign as well, so they stand.
    if (!SaveDimData(name, v, true))
        return ReplayOutcome::Failed;
    main.DrawP(false);
    return ReplayOutcome::Done;
}

} // namespace dimensions
