// Properties of the current element by name, and values of its points by field word.
#include "ElementStore.h"

#include <array>
#include <utility>

namespace plotwerk {
namespace {

template <typename T>
using Field = std::pair<QLatin1String, T PSeq::*>;

const std::array<Field<bool>, 11> kBoolProps{{
    {QLatin1String("Visible"), &PSeq::Visible},
    {QLatin1String("ShowPoints"), &PSeq::ShowPoints},
    {QLatin1String("ShowVectors"), &PSeq::ShowVectors},
    {QLatin1String("Closed"), &PSeq::Closed},
    {QLatin1String("Numbering"), &PSeq::Numbering},
    {QLatin1String("ShowTols"), &PSeq::ShowTols},
    {QLatin1String("UseGenTols"), &PSeq::UseGenTols},
    {QLatin1String("ShowDev"), &PSeq::ShowDev},
    {QLatin1String("ConnectDev"), &PSeq::ConnectDev},
    {QLatin1String("HighlightOut"), &PSeq::HighlightOut},
    {QLatin1String("ConnectPoints"), &PSeq::ConnectPoints},
}};

const std::array<Field<double>, 18> kDoubleProps{{
    {QLatin1String("Amp"), &PSeq::Amp},
    {QLatin1String("UT"), &PSeq::UT},
    {QLatin1String("LT"), &PSeq::LT},
    {QLatin1String("X"), &PSeq::x},
    {QLatin1String("Y"), &PSeq::y},
    {QLatin1String("Z"), &PSeq::z},
    {QLatin1String("U"), &PSeq::U},
    {QLatin1String("V"), &PSeq::V},
    {QLatin1String("W"), &PSeq::w},
    {QLatin1String("L"), &PSeq::L},
    {QLatin1String("M"), &PSeq::m},
    {QLatin1String("N"), &PSeq::n},
    {QLatin1String("A"), &PSeq::a},
    {QLatin1String("B"), &PSeq::b},
    {QLatin1String("C"), &PSeq::C},
    {QLatin1String("D"), &PSeq::d},
    {QLatin1String("E"), &PSeq::e},
    {QLatin1String("F"), &PSeq::f},
}};

const std::array<Field<QString>, 4> kStringProps{{
    {QLatin1String("EleType"), &PSeq::EleType},
    {QLatin1String("PSeqName"), &PSeq::PSeqName},
    {QLatin1String("Rif"), &PSeq::Rif},
    {QLatin1String("Rif1"), &PSeq::Rif1},
}};

template <typename T, size_t N>
T PSeq::*lookup(const std::array<Field<T>, N>& table, const QString& name,
                Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (const auto& [key, member] : table)
        if (QString::compare(name, key, cs) == 0)
            return member;
    return nullptr;
}

double Point::*fieldWord(const QString& word)
{
    static const std::array<std::pair<QLatin1String, double Point::*>, 10> kWords{{
        {QLatin1String("x"), &Point::x},
        {QLatin1String("y"), &Point::y},
        {QLatin1String("z"), &Point::z},
        {QLatin1String("i"), &Point::U},
        {QLatin1String("j"), &Point::V},
        {QLatin1String("k"), &Point::w},
        {QLatin1String("d"), &Point::d},
        {QLatin1String("ut"), &Point::UT},
        {QLatin1String("lt"), &Point::LT},
        {QLatin1String("a"), &Point::a},
    }};
    for (const auto& [key, member] : kWords)
        if (QString::compare(word, key, Qt::CaseInsensitive) == 0)
            return member;
    return nullptr;
}

} // namespace

double ElementStore::GetValueFromLine(int i, const QString& Descr)
{
    const Point& p = pointRead(i);
    const auto field = fieldWord(Descr);
    return field ? p.*field : 0.0;
}

void ElementStore::SetValueOfLine(int i, const QString& Descr, double Value)
{
    Point& p = pointAt(i);
    if (const auto field = fieldWord(Descr))
        p.*field = Value;
}

void ElementStore::SetBoolProp(const QString& Prop, bool Flag)
{
    if (const auto field = lookup(kBoolProps, Prop, Qt::CaseInsensitive))
        current().*field = Flag;
}

void ElementStore::SetDoubleProp(const QString& Prop, double Flag)
{
    if (const auto field = lookup(kDoubleProps, Prop))
        current().*field = Flag;
}

void ElementStore::SetIntProp(const QString& Prop, int Flag)
{
    if (Prop == QLatin1String("NumberingShowEach"))
        current().NumberingShowEach = Flag;
}

void ElementStore::SetLongProp(const QString& Prop, qint32 Flag)
{
    if (Prop == QLatin1String("Color"))
        current().Color = Flag;
}

void ElementStore::SetStringProp(const QString& Prop, const QString& Flag)
{
    if (const auto field = lookup(kStringProps, Prop)) {
        current().*field = Flag;
        if (field == &PSeq::PSeqName)
            namesChanged();
    }
}

bool ElementStore::GetBoolProp(const QString& Prop)
{
    const auto field = lookup(kBoolProps, Prop);
    return field ? current().*field : false;
}

double ElementStore::GetDoubleProp(const QString& Prop)
{
    const auto field = lookup(kDoubleProps, Prop);
    return field ? current().*field : 0.0;
}

int ElementStore::GetIntProp(const QString& Prop)
{
    return Prop == QLatin1String("NumberingShowEach") ? current().NumberingShowEach : 0;
}

qint32 ElementStore::GetLongProp(const QString& Prop)
{
    return Prop == QLatin1String("Color") ? current().Color : 0;
}

QString ElementStore::GetStringProp(const QString& Prop)
{
    const auto field = lookup(kStringProps, Prop);
    return field ? current().*field : QString();
}

} // namespace plotwerk
