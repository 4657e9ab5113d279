#include "measuring/probe/ProbeConfiguration.h"

#include "common/geometry/InputLimits.h"
#include "common/savefile/SaveFileWrite.h"
#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/DecimalNumber.h"
#include "common/textparser/LineCursor.h"
#include "common/textparser/QuotedHead.h"
#include "common/textparser/TextEncoding.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The number fields of a tip by their file key (lower case).
double clsPRBTIP::*probeNumberField(const QString& key)
{
    static const struct {
        const char* key;
        double clsPRBTIP::*field;
    } fields[] = {{"x", &clsPRBTIP::xc}, {"y", &clsPRBTIP::yc}, {"z", &clsPRBTIP::zc},
                  {"i", &clsPRBTIP::uc}, {"j", &clsPRBTIP::vc}, {"k", &clsPRBTIP::wc},
                  {"a", &clsPRBTIP::a},  {"b", &clsPRBTIP::b},  {"d", &clsPRBTIP::d}};
    for (const auto& f : fields)
        if (key == QLatin1String(f.key))
            return f.field;
    return nullptr;
}

// Every key a tip of the file holds, as the writer writes them.
constexpr const char* kProbeFileKeys[] = {"ID", "D", "X", "Y", "Z", "I", "J", "K", "A", "B", "SNT"};

// The keys as a message lists them: "ID, D, ..., SNT".
QString probeFileKeyList()
{
    QStringList keys;
    for (const char* key : kProbeFileKeys)
        keys << QLatin1String(key);
    return keys.join(QStringLiteral(", "));
}

QString* probeTextField(clsPRBTIP& tip, const QString& key)
{
    if (key == QLatin1String("snt"))
        return &tip.snt;
    if (key == QLatin1String("id"))
        return &tip.ID;
    return nullptr;
}

// Why a value text is no number of the file: "nan", "inf", "Infinity" and numbers beyond the
// double range are numbers that are not finite; "1,5" is written with a decimal comma; anything
// else is no number at all.
QString conversionRefusal(const QByteArray& text)
{
    const std::string_view bytes(text.constData(), static_cast<size_t>(text.size()));
    if (textparser::NumeralOutOfRange(bytes, std::numeric_limits<double>::max()))
        return QStringLiteral("is not a finite number");
    if (textparser::WrittenWithDecimalComma(bytes))
        return QStringLiteral("is written with a decimal comma (numbers are written with \".\")");
    QByteArray word = text.trimmed().toLower();
    if (word.startsWith('-') || word.startsWith('+'))
        word.remove(0, 1);
    const bool notFinite = word == "nan" || word == "inf" || word == "infinity";
    return notFinite ? QStringLiteral("is not a finite number") : QStringLiteral("is not a number");
}

// General form, at most 15 significant digits, "." whatever the locale.
QByteArray probeNumberText(double v) { return QByteArray::number(v, 'g', 15); }

} // namespace

clsPRBCFG::clsPRBCFG() = default;

const clsPRBTIP& clsPRBCFG::Tip(int i) const
{
    if (i < 1 || i > CountTips())
        throw std::out_of_range("probe tip position");
    return tips_[static_cast<size_t>(i - 1)];
}

clsPRBTIP& clsPRBCFG::tipAt(int i) { return const_cast<clsPRBTIP&>(static_cast<const clsPRBCFG&>(*this).Tip(i)); }

QVariant clsPRBCFG::GetTipPropByN(int i, const QString& Prop) const
{
    const clsPRBTIP& t = Tip(i);
    const QString key = Prop.toLower();
    if (auto field = probeNumberField(key))
        return t.*field;
    if (const QString* text = probeTextField(const_cast<clsPRBTIP&>(t), key))
        return *text;
    return {};
}

QString clsPRBCFG::TipValueProblem(const QString& Prop, double v)
{
    // "nan" and "inf" convert, but no tip lies there; beyond the largest coordinate a distance
    // overflows; a negative diameter would move every correction to the wrong side (0 is a point
    // tip, as a simulated part is touched).
    if (!std::isfinite(v))
        return QStringLiteral("is not a finite number");
    if (!geom::IsUsableCoordinate(v))
        return QStringLiteral("is out of range");
    if (v < 0 && probeNumberField(Prop.toLower()) == &clsPRBTIP::d)
        return QStringLiteral("is a negative diameter");
    return {};
}

void clsPRBCFG::SetTipPropByN(int i, const QString& Prop, const QVariant& Val)
{
    clsPRBTIP& t = tipAt(i);
    const QString key = Prop.toLower();
    if (auto field = probeNumberField(key)) {
        bool ok = false;
        const double v = Val.toDouble(&ok);
        if (!ok || !TipValueProblem(key, v).isEmpty())
            throw std::invalid_argument("probe tip value is not a number the tip can take");
        t.*field = v;
    } else if (QString* text = probeTextField(t, key)) {
        *text = Val.toString();
    }
}

void clsPRBCFG::RotateAll(double Ang)
{
    for (clsPRBTIP& t : tips_) {
        double x = t.xc, y = t.yc, u = t.uc, v = t.vc;
        modMath::Rot2D(t.xc, t.yc, t.uc, t.vc, x, y, u, v, 0, 0, Ang);
        t.xc = x;
        t.yc = y;
        t.uc = u;
        t.vc = v;
    }
}

void clsPRBCFG::SetDiamAll(double Diam)
{
    for (clsPRBTIP& t : tips_)
        t.d = Diam;
}

void clsPRBCFG::AddTip(const QString& ID, double xc, double yc, double zc, double uc, double vc, double wc, double d,
                       double a, double b, const QString& snt)
{
    clsPRBTIP t;
    t.ID = ID;
    t.xc = xc;
    t.yc = yc;
    t.zc = zc;
    t.uc = uc;
    t.vc = vc;
    t.wc = wc;
    t.d = d;
    t.a = a;
    t.b = b;
    t.snt = snt;
    tips_.push_back(t);
}

void clsPRBCFG::DrawCFG(plotwerk::Draw2D& d, const QString& CfgName) const
{
    d.CLSDRAW();
    d.DrawProp();
    d.CharProp(QStringLiteral("Arial"), 8);
    if (CfgName.size() > 7)
        d.DRAWSTR(0, 99, CfgName.left(CfgName.size() - 7), QStringLiteral("center"), QStringLiteral("down"));
    d.DRAWAXIS(-10000, -10000, 10000, 10000);
    for (const clsPRBTIP& t : tips_) {
        d.DrawProp();
        d.DRAWLINE(0, 0, t.xc, t.yc, 0);
        // Three diameters in pixels, and no wider than a screen: a large diameter stays a dot.
        const int width = static_cast<int>(std::lround(std::clamp(3 * t.d, 1.0, 10000.0)));
        d.DrawProp(255, 0, width);
        d.DRAWLINE(t.xc, t.yc, t.xc, t.yc, 255);
    }
}

void clsPRBCFG::HighlightTip(int i, plotwerk::Draw2D& d) const
{
    const clsPRBTIP& t = Tip(i);
    d.DrawProp();
    d.DRAWPNT(t.xc, t.yc, QStringLiteral("+"), 0.05, 16711680);
}

void clsPRBCFG::ListTips(QListWidget& list) const
{
    list.clear();
    for (const clsPRBTIP& t : tips_)
        list.addItem(t.ID);
}

void clsPRBCFG::EditTip(int i)
{
    clsPRBTIP& t = tipAt(i);
    bool cancelled = false;
    // Kept as the file gives it back: the reader drops blanks around a value.
    const QString answer = platform::InputBox(QStringLiteral("New ID:"), QString(), t.ID, &cancelled).trimmed();
    if (cancelled || answer.isEmpty())
        return;
    for (int k = 1; k <= CountTips(); ++k) {
        if (k != i && Tip(k).ID == answer) {
            platform::MsgBox(QStringLiteral("The tip %1 is named \"%2\" already; each tip needs an ID of its own.")
                                 .arg(k)
                                 .arg(answer),
                             platform::vbExclamation);
            return;
        }
    }
    t.ID = answer;
}

QByteArray clsPRBCFG::FileText() const
{
    QByteArray out;
    const auto line = [&out](const char* key, const QByteArray& value) {
        out += key;
        out += value;
        out += "\r\n";
    };
    for (const clsPRBTIP& t : tips_) {
        out += "$TipStart\r\n";
        line("ID=", t.ID.toLatin1());
        line("D=", probeNumberText(t.d));
        line("X=", probeNumberText(t.xc));
        line("Y=", probeNumberText(t.yc));
        line("Z=", probeNumberText(t.zc));
        line("I=", probeNumberText(t.uc));
        line("J=", probeNumberText(t.vc));
        line("K=", probeNumberText(t.wc));
        line("A=", probeNumberText(t.a));
        line("B=", probeNumberText(t.b));
        line("SNT=", t.snt.toLatin1());
        out += "$TipEnd\r\n";
    }
    return out;
}

bool clsPRBCFG::Save(const QString& fn, QString* why) const
{
    QSaveFile file(fn);
    const QByteArray text = FileText();
    if (!savefile::Open(file) || !savefile::WriteAll(file, text) || !file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool clsPRBCFG::Load(const QString& fn, QString* why)
{
    tips_.clear();
    const auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    QFile file(fn);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(fn, file.errorString()));
    QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1: %2").arg(fn, file.errorString()));
    const std::string_view bytes(all.constData(), static_cast<size_t>(all.size()));
    // UTF-16, UTF-32 and binary content are named as such, not read as lines of odd letters;
    // a control character further on is named at its line below.
    if (const std::string unreadable = textparser::UnreadableTextReason(bytes); !unreadable.empty())
        return fail(QStringLiteral("%1: %2").arg(fn, QString::fromStdString(unreadable)));
    // The tips read whole stay when a later line is refused.
    const auto refuse = [&](long long number, const QString& what) {
        return fail(QStringLiteral("%1, line %2: %3").arg(fn).arg(number).arg(what));
    };
    // Lines end at CR LF, LF or a lone CR; an editor's byte-order mark is no part of the first.
    textparser::LineCursor lines(textparser::SkipByteOrderMark(bytes));
    clsPRBTIP current;
    long long startLine = 0;    // of the tip being read; 0 outside a tip
    long long idLine = 0;       // its ID line
    std::vector<QString> given; // its keys so far
    std::vector<long long> idLines; // the ID line of each tip read
    for (std::string_view rawLine; lines.next(rawLine);) {
        const long long number = lines.lineNumber();
        const QByteArray raw = QByteArray::fromRawData(rawLine.data(), static_cast<qsizetype>(rawLine.size()));
        if (std::any_of(raw.begin(), raw.end(), [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7f; }))
            return refuse(number, QStringLiteral("the file holds binary content, not the text of a probe configuration"));
        const QString line = QString::fromLatin1(raw);
        if (line.trimmed().isEmpty())
            continue;
        if (line == QLatin1String("$TipStart")) {
            if (startLine > 0)
                return refuse(number, QStringLiteral("$TipStart before the $TipEnd of the tip begun on line %1")
                                          .arg(startLine));
            current = clsPRBTIP();
            startLine = number;
            given.clear();
            continue;
        }
        if (line == QLatin1String("$TipEnd")) {
            if (startLine == 0)
                return refuse(number, QStringLiteral("$TipEnd without a $TipStart"));
            QStringList missing;
            for (const char* key : kProbeFileKeys)
                if (std::find(given.begin(), given.end(), QString::fromLatin1(key).toLower()) == given.end())
                    missing << QString::fromLatin1(key);
            if (!missing.isEmpty())
                return refuse(number, QStringLiteral("the tip begun on line %1 has no %2")
                                          .arg(startLine)
                                          .arg(missing.join(QStringLiteral(", "))));
            // The measuring software is sent a tip by its ID: a second tip of one ID would never
            // be measured with.
            for (size_t k = 0; k < tips_.size(); ++k)
                if (tips_[k].ID == current.ID)
                    return refuse(idLine, QStringLiteral("the ID \"%1\" is the ID of the tip on line %2 already; each "
                                                         "tip needs an ID of its own")
                                              .arg(textparser::QuotedHead(current.ID, 40))
                                              .arg(idLines[k]));
            tips_.push_back(current);
            idLines.push_back(idLine);
            startLine = 0;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            return refuse(number, QStringLiteral("\"%1\" is neither $TipStart, $TipEnd nor a line KEY=value")
                                      .arg(textparser::QuotedHead(line.trimmed(), 40)));
        const QString name = line.left(eq).trimmed();
        const QString key = name.toLower();
        const QString value = line.mid(eq + 1).trimmed();
        auto field = probeNumberField(key);
        QString* text = probeTextField(current, key);
        if (!field && !text)
            return refuse(number, QStringLiteral("the key \"%1\" is not one of %2")
                                      .arg(textparser::QuotedHead(name, 40), probeFileKeyList()));
        if (startLine == 0)
            return refuse(number, QStringLiteral("%1 lies outside a tip ($TipStart ... $TipEnd)").arg(name));
        if (std::find(given.begin(), given.end(), key) != given.end())
            return refuse(number, QStringLiteral("%1 is given a second time in the tip begun on line %2")
                                      .arg(name)
                                      .arg(startLine));
        given.push_back(key);
        if (text) {
            // A tip is named by its identifier in segment names and tip commands.
            if (key == QLatin1String("id") && value.isEmpty())
                return refuse(number, QStringLiteral("the tip begun on line %1 has an empty ID").arg(startLine));
            if (key == QLatin1String("id"))
                idLine = number;
            *text = value;
            continue;
        }
        // Written with "." whatever the locale, one number; one too small for a double (1e-400)
        // is finite and reads as 0.
        const QByteArray latin = value.toLatin1();
        double v = 0;
        const bool ok = textparser::ReadDecimal(std::string_view(latin.constData(), static_cast<size_t>(latin.size())), v) ==
                        textparser::DecimalRead::Ok;
        const QString refused = ok ? TipValueProblem(key, v) : conversionRefusal(latin);
        if (!refused.isEmpty())
            return refuse(number, QStringLiteral("the value \"%1\" of %2 %3")
                                      .arg(textparser::QuotedHead(value, 40), name, refused));
        current.*field = v;
    }
    if (startLine > 0)
        return refuse(startLine, QStringLiteral("the tip begun here has no $TipEnd"));
    return true;
}
