// The command builders: each appends one command, or one small block, to the part program the
// link holds and fills its fields. They neither run nor save the program.
#include "measuring/modMRD.h"

#include "common/geometry/DegMath.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace modMRD {

namespace {

// How a builder places its command; the new command is then the current command.
enum class Place {
    AfterLastStepping,   // anchored after the last command, the current command steps onto it
    AfterLastReturned,   // anchored after the last command, the new command is the one returned
    Stepping,            // as AfterLastStepping without anchoring
    Returned,            // the command list's own insertion place, the new command returned
};

QString mrdNum(double v) { return numtext::NumberText(v); }

const meridel::MrdCommand& mrdPlace(int type, Place how, bool markNew = true, bool flag = true)
{
    MeridelLink& L = Link();
    if (how != Place::Returned)
        L.currentCommand = L.commandList.item(L.commandList.count());
    if (how == Place::AfterLastStepping || how == Place::AfterLastReturned)
        L.commandList.insertAfter(L.currentCommand);
    if (how == Place::AfterLastStepping || how == Place::Stepping) {
        L.commandList.add(type, true);
        L.currentCommand.stepNext();
    } else {
        L.currentCommand = L.commandList.add(type, how == Place::AfterLastReturned ? flag : true);
    }
    if (markNew)
        L.currentCommand.markNew();
    return L.currentCommand;
}

// One more counted command: it is the last of the program, and the link's own cursor goes there.
void mrdCount()
{
    MeridelLink& L = Link();
    ++L.addedCommands;
    L.lastAdded = L.commandList.item(L.commandList.count());
}

void mrdTexts(const meridel::MrdCommand& c, std::initializer_list<int> fields, const QString& text)
{
    for (int f : fields)
        c.setText(text, f);
}

void mrdVec(const meridel::MrdCommand& c, int firstField, double a, double b, double d)
{
    c.setText(mrdNum(a), firstField);
    c.setText(mrdNum(b), firstField + 1);
    c.setText(mrdNum(d), firstField + 2);
}

// The eighteen position and direction fields of a vector or alignment point.
void mrdPointFields(const meridel::MrdCommand& c, double x, double y, double z, double i, double j, double k)
{
    mrdVec(c, 22, x, y, z);
    mrdVec(c, 25, i, j, k);
    mrdVec(c, 7, x, y, z);
    mrdVec(c, 16, i, j, k);
    mrdVec(c, 19, x, y, z);
    mrdVec(c, 31, i, j, k);
}

// The leading fields of a circle or plane feature: point, direction, size, fields 103 to 105.
void mrdSurfaceFields(const meridel::MrdCommand& c, double x, double y, double z, double i, double j, double k,
                      double size)
{
    mrdVec(c, 7, x, y, z);
    mrdVec(c, 16, i, j, k);
    c.setText(mrdNum(size), 34);
    c.setText(QStringLiteral("1"), 103);
    mrdTexts(c, {104, 105}, QStringLiteral("0"));
    mrdVec(c, 19, x, y, z);
    mrdVec(c, 31, i, j, k);
}

// The point feature just counted keeps its result object.
void mrdKeepPointFeature(const meridel::MrdCommand& c)
{
    MeridelLink& L = Link();
    ++L.pointFeatures;
    L.featureResults.resize(size_t(L.pointFeatures));
    L.featureResults.back() = c.result();
}

void mrdMove(const meridel::MrdCommand& c, const QString& x, const QString& y, const QString& z, bool expression)
{
    const QString v[] = {x, y, z};
    for (int n = 0; n < 3; ++n) {
        if (expression)
            c.setExpression(v[n], 7 + n);
        else
            c.setText(v[n], 7 + n);
    }
}

// Alignment block commands after the first: the list's own insertion place.
void mrdAlignStep(int type, int toggle132, const QString& feature)
{
    const meridel::MrdCommand& c = mrdPlace(type, Place::Returned);
    c.setToggle(toggle132, 132);
    c.setText(feature, 3);
}

void mrdAlignStart(const QString& alignmentName)
{
    mrdPlace(1, Place::AfterLastReturned, true, true).setText(alignmentName, 2);
}

} // namespace

void AddTipCommand(const QString& tipName)
{
    if (Link().commandList.isNull())
        AttachActiveProgram();
    Link().application.options().call(2, {true});
    const meridel::MrdCommand& c = mrdPlace(60, Place::Returned);
    c.setText(tipName, 2);
    c.refresh();
}

void AddModeCommand(const QString& mode)
{
    const meridel::MrdCommand& c = mrdPlace(103, Place::Returned);
    if (mode == QLatin1String("MAN"))
        c.setToggle(2, 58);
    else if (mode == QLatin1String("DCC"))
        c.setToggle(1, 58);
}

void AddMoveByExpression(const QString& x, const QString& y, const QString& z)
{
    ConnectMeridel(true);
    mrdMove(mrdPlace(150, Place::Stepping), x, y, z, true);
    mrdCount();
}

void AddMove(double x, double y, double z)
{
    ConnectMeridel(true);
    mrdMove(mrdPlace(150, Place::Stepping), mrdNum(x), mrdNum(y), mrdNum(z), false);
    mrdCount();
}

void AddVectorPoint(double x, double y, double z, double i, double j, double k, const QString& name, bool numbered,
                    double avoidance)
{
    const meridel::MrdCommand& c = mrdPlace(602, Place::AfterLastStepping);
    mrdPointFields(c, x, y, z, i, j, k);
    c.setToggle(1, 234);
    if (avoidance != 0) {
        c.setToggle(2, 45);
        c.setText(mrdNum(avoidance), 79);
    } else {
        c.setToggle(1, 45);
    }
    mrdCount();
    if (!name.isEmpty())
        c.setText(numbered ? name + QString::number(Link().pointFeatures) : name, 2);
    mrdKeepPointFeature(c);
}

void AddAlignmentPoint(double x, double y, double z, double i, double j, double k, const QString& name)
{
    const meridel::MrdCommand& c = mrdPlace(603, Place::AfterLastStepping);
    mrdPointFields(c, x, y, z, i, j, k);
    c.setToggle(1, 45);
    c.setToggle(1, 234);
    c.setText(QStringLiteral("3"), 73);
    c.setText(QStringLiteral("1"), 75);
    mrdCount();
    if (!name.isEmpty())
        c.setText(name, 2);
    mrdKeepPointFeature(c);
}

void AddOnOffCommand(const QString& state)
{
    mrdPlace(140, Place::Returned).setToggle(state.toUpper() == QLatin1String("OFF") ? 1 : 2, 228);
}

void AddConstructedLine(const QString& name, const QString& firstFeature, const QString& secondFeature)
{
    const meridel::MrdCommand& c = mrdPlace(541, Place::Returned);
    const char* const values[] = {"0", "0", "-225", "0", "0", "0", "0", "0", "1"};
    for (int n = 0; n < 9; ++n)
        c.setText(QString::fromLatin1(values[n]), 10 + n);
    c.setText(firstFeature, 3, 1);
    c.setText(secondFeature, 3, 2);
    c.setText(name, 2, 2);
    c.setToggle(2, 131);
}

void AddConstructedCircle(const QString& name, const QStringList& features)
{
    const meridel::MrdCommand& c = mrdPlace(520, Place::AfterLastReturned, true, false);
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1"), thirty = QStringLiteral("30");
    mrdTexts(c, {7, 8, 9, 16, 17}, zero);
    c.setText(one, 18);
    c.setText(thirty, 34);
    mrdTexts(c, {22, 23, 24, 25, 26}, zero);
    c.setText(one, 27);
    c.setText(thirty, 29);
    for (int n = 0; n < features.size(); ++n)
        c.setText(features[n], 3, n + 1);
    c.setText(name, 2);
    c.setToggle(1, 40);
}

void AddCircleFeature(double x, double y, double z, double i, double j, double k, double diameter, double angleA,
                      double angleB, int hits, const QString& name)
{
    const meridel::MrdCommand& c = mrdPlace(612, Place::AfterLastStepping);
    mrdSurfaceFields(c, x, y, z, i, j, k, diameter);
    c.setToggle(2, 40);
    c.setText(QString::number(hits), 70);
    mrdTexts(c, {72, 73}, QStringLiteral("0"));
    c.setText(mrdNum(angleA), 99);
    c.setText(mrdNum(angleB), 98);
    mrdCount();
    if (!name.isEmpty())
        c.setText(name, 2);
}

void AddPlaneFeature(double x, double y, double z, double i, double j, double k, double size, double, double, int hits,
                     const QString& name)
{
    const meridel::MrdCommand& c = mrdPlace(617, Place::AfterLastStepping);
    mrdSurfaceFields(c, x, y, z, i, j, k, size);
    c.setToggle(2, 519);
    c.setText(QString::number(hits), 70);
    c.setText(QStringLiteral("1"), 71);
    mrdTexts(c, {72, 73}, QStringLiteral("0"));
    if (!name.isEmpty())
        c.setText(name, 2);
}

void AddPlaneCircleAlignment(const QString& planeFeature, const QString& circleFeature, const QString& alignmentName)
{
    mrdAlignStart(alignmentName);
    mrdAlignStep(2, 1, planeFeature);
    mrdAlignStep(4, 1, planeFeature);
    mrdAlignStep(4, 2, circleFeature);
    mrdAlignStep(4, 3, circleFeature);
    mrdPlace(19, Place::Returned);
}

void AddAlignment(const QString& alignmentName, const QString& levelFeature, const QString& rotateFeature,
                  const QString& originFeature2, const QString& originFeature3, const QString& originFeature1)
{
    mrdAlignStart(alignmentName);
    const struct {
        int type, toggle;
        const QString& feature;
    } steps[] = {{2, 1, levelFeature}, {3, 1, rotateFeature}, {4, 2, originFeature2}, {4, 3, originFeature3},
                 {4, 1, originFeature1}};
    for (const auto& s : steps)
        if (!s.feature.isEmpty())
            mrdAlignStep(s.type, s.toggle, s.feature);
    mrdPlace(19, Place::Returned);
}

void AddBestFitAlignment(const QString& alignmentName, const QString& firstFeature, const QString& secondFeature,
                         int mode)
{
    mrdAlignStart(alignmentName);
    const meridel::MrdCommand& c = mrdPlace(13, Place::Returned, false);
    c.setToggle(2, 52);
    c.setToggle(mode, 51);
    c.setText(firstFeature, 3, 1);
    c.setText(secondFeature, 3, 2);
    mrdPlace(19, Place::Returned);
}

void AddPrehitCommands(double distance)
{
    for (int type : {100, 101}) {
        mrdPlace(type, Place::AfterLastStepping).setText(mrdNum(distance), 155);
        mrdCount();
    }
}

void AddScanDensity(double density)
{
    mrdPlace(111, Place::AfterLastReturned).setText(mrdNum(density), 217);
    mrdCount();
}

void AddReadPosition(const QString& name)
{
    const meridel::MrdCommand& c = mrdPlace(192, Place::AfterLastStepping);
    mrdTexts(c, {7, 8, 9, 16, 17, 18, 22, 23, 24, 25, 26, 27}, QStringLiteral("0"));
    c.setText(name, 2);
    mrdCount();
}

void AddScanSpeed(const QVariant& speed)
{
    const bool number = speed.typeId() == QMetaType::Double || speed.typeId() == QMetaType::Float;
    mrdPlace(47, Place::Returned).setText(number ? mrdNum(speed.toDouble()) : speed.toString(), 97);
}

void AddMeridelScriptCommand(const QString& scriptPath, const QStringList& arguments, bool quote)
{
    if (quote)
        for (const QString& a : arguments)
            if (a.contains(QLatin1Char('"')))
                throw meridel::MeridelError(QStringLiteral("Command"), 80,
                                            QStringLiteral("a quoted script argument holds a double quote: ") + a);
    const meridel::MrdCommand& c = mrdPlace(12346, Place::Returned, false);
    c.setText(QStringLiteral("ZL_SCRIPT"), 2, 0);
    c.setText(QStringLiteral("Main"), 195, 1);
    c.setText(scriptPath, 152, 1);
    for (int n = 0; n < arguments.size(); ++n)
        c.setText(quote ? QLatin1Char('"') + arguments[n] + QLatin1Char('"') : arguments[n], 134, n + 1);
    c.refresh();
    c.prepare();
}

void AddExternalCommand(const QString& commandLine)
{
    for (const QChar ch : commandLine)
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch.unicode() == 0)
            throw meridel::MeridelError(QStringLiteral("Command"), 80,
                                        QStringLiteral("the command line holds a line break or NUL"));
    ConnectMeridel(true);
    const meridel::MrdCommand& c = mrdPlace(175, Place::Returned, false);
    c.setToggle(1, 256);
    c.setToggle(2, 257);
    c.setText(commandLine, 245);
}

void AddMoveAlongVector(double x, double y, double z, double i, double j, double k, double distance)
{
    AddMove(x + i * distance, y + j * distance, z + k * distance);
}

void AddRadialMove(double offset, const QString& mode, double x, double y, double z)
{
    if (mode == QLatin1String("REL"))
        GetCurrentPosition(x, y, z);
    const double a = geom::VectorAngleDeg(x, y);
    const double r = mode == QLatin1String("CEN") ? offset : std::sqrt(x * x + y * y) + offset;
    const double rad = geom::DegToRad(a);
    AddMove(r * std::cos(rad), r * std::sin(rad), z);
}

} // namespace modMRD
