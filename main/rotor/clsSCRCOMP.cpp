#include "rotor/clsSCRCOMP.h"

#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/DecimalNumber.h"
#include "common/textparser/LineCursor.h"
#include "common/textparser/NumberFields.h"
#include "common/textparser/QuotedHeadBytes.h"
#include "common/textparser/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>

namespace rotor {

namespace {

constexpr const char* kRotorCrLf = "\r\n";

std::string_view rotorTrim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Case mapping of single-byte (Latin-1) text: ASCII and the accented letters.
unsigned char rotorLowerByte(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

unsigned char rotorUpperByte(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

std::string rotorMapBytes(std::string_view s, unsigned char (*map)(unsigned char))
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return out;
}

// The record's UTF-8 texts to the file's single-byte code and back; characters the code
// cannot hold become "?".
std::string rotorUtf8ToLatin1(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { out += static_cast<char>(c); ++i; continue; }
        int len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
        if (len == 2 && i + 1 < s.size()) {
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            out += code < 0x100 ? static_cast<char>(code) : '?';
        } else {
            out += '?';
        }
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string rotorLatin1ToUtf8(std::string_view s)
{
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A number of a key line: "." or "," as decimal sign (the locale form of five keys carries the
// writer's separator), blanks around it allowed; one number, nothing else.
bool rotorParseNumber(std::string_view text, double* out)
{
    std::string s(rotorTrim(text));
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    if (textparser::ReadDecimal(s, v) != textparser::DecimalRead::Ok || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// A value of a point line: written with "." (the row's values are separated by commas).
bool rotorParsePointValue(std::string_view text, double* out)
{
    double v = 0;
    if (textparser::ReadDecimal(rotorTrim(text), v) != textparser::DecimalRead::Ok || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool rotorParseInteger(std::string_view text, int* out)
{
    double v = 0;
    if (!rotorParseNumber(text, &v)) return false;
    const double r = std::nearbyint(v);   // default rounding mode: a half goes to the even neighbour
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(r);
    return true;
}

void rotorSetError(std::string* error, const std::string& text)
{
    if (error) *error = text;
}

// Writes `bytes` through a temporary file beside `path` and a rename; false with the system's
// reason in *why ("No space left on device").
bool rotorWriteWhole(const std::string& path, const std::string& bytes, std::string* why)
{
    namespace fs = std::filesystem;
    const std::string temp = path + ".saving~";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) {
            *why = std::strerror(errno);
            return false;
        }
        errno = 0;
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) {
            *why = errno != 0 ? std::strerror(errno) : "the file could not be written";
            f.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        *why = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

enum class RotorForm { Fixed, General, Integer, Text };

struct RotorKey {
    const char* name;
    RotorForm form;
    double clsSCRCOMP::*real;
    int clsSCRCOMP::*whole;
    std::string clsSCRCOMP::*text;
};

constexpr RotorKey rotorReal(const char* n, double clsSCRCOMP::*m, RotorForm f = RotorForm::Fixed)
{
    return {n, f, m, nullptr, nullptr};
}
constexpr RotorKey rotorWhole(const char* n, int clsSCRCOMP::*m) { return {n, RotorForm::Integer, nullptr, m, nullptr}; }
constexpr RotorKey rotorText(const char* n, std::string clsSCRCOMP::*m) { return {n, RotorForm::Text, nullptr, nullptr, m}; }

// The key lines of the rotor file in their order.
const RotorKey kRotorKeys[] = {
    rotorText("ID", &clsSCRCOMP::ID),
    rotorWhole("LeadIsRight", &clsSCRCOMP::LeadIsLeft),
    rotorReal("Lead", &clsSCRCOMP::Lead),
    rotorReal("DInt", &clsSCRCOMP::DInt),
    rotorReal("DExt", &clsSCRCOMP::DExt),
    rotorReal("UpTol", &clsSCRCOMP::UpTol),
    rotorReal("LowTol", &clsSCRCOMP::LowTol),
    rotorReal("Cen1", &clsSCRCOMP::Cen1, RotorForm::General),
    rotorReal("Cen2", &clsSCRCOMP::Cen2, RotorForm::General),
    rotorWhole("MeaProfile", &clsSCRCOMP::MeaProfile),
    rotorReal("MeaLead", &clsSCRCOMP::MeaLead, RotorForm::General),
    rotorWhole("MeaModeLead", &clsSCRCOMP::MeaModeLead),
    rotorWhole("MeaModeProfile", &clsSCRCOMP::MeaModeProfile),
    rotorReal("DensProfile", &clsSCRCOMP::DensProfile),
    rotorReal("DensLead", &clsSCRCOMP::DensLead),
    rotorReal("VelLead", &clsSCRCOMP::VelLead),
    rotorReal("VelProfile", &clsSCRCOMP::VelProfile),
    rotorWhole("ProfileType", &clsSCRCOMP::ProfileType),
    rotorReal("Length", &clsSCRCOMP::Length),
    rotorText("LeadsToMeasure", &clsSCRCOMP::LeadsToMeasure),
    rotorReal("CenLead1", &clsSCRCOMP::CenLead1, RotorForm::General),
    rotorReal("CenLead2", &clsSCRCOMP::CenLead2, RotorForm::General),
    rotorReal("DiscardAreaLead", &clsSCRCOMP::DiscardAreaLead),
    rotorText("ProbeCFG", &clsSCRCOMP::ProbeCFG),
    rotorText("ProfilesToMeasure", &clsSCRCOMP::ProfilesToMeasure),
    rotorReal("ProfilesHeight", &clsSCRCOMP::ProfilesHeight),
    rotorWhole("ProfileRefIsMeasured", &clsSCRCOMP::ProfileRefIsMeasured),
    rotorWhole("LeadsNumber", &clsSCRCOMP::LeadsNumber),
    rotorWhole("MeaAlign", &clsSCRCOMP::MeaAlign),
    rotorWhole("AlignMode", &clsSCRCOMP::AlignMode),
    rotorReal("Clearance", &clsSCRCOMP::Clearance),
    rotorReal("ClearanceZ", &clsSCRCOMP::ClearanceZ),
    rotorReal("UpperDia", &clsSCRCOMP::UpperDia),
    rotorReal("UpperDiaZ", &clsSCRCOMP::UpperDiaZ),
    rotorReal("LowerDia", &clsSCRCOMP::LowerDia),
    rotorReal("LowerDiaZ", &clsSCRCOMP::LowerDiaZ),
    rotorWhole("MeaPitch", &clsSCRCOMP::MeaPitch),
    rotorReal("PitchTolFu", &clsSCRCOMP::PitchTolFU),
    rotorReal("PitchTolFp", &clsSCRCOMP::PitchTolFp),
    rotorReal("PitchTolCum", &clsSCRCOMP::PitchTolCum),
    rotorReal("AmpProf", &clsSCRCOMP::AmpProf),
    rotorReal("AmpHelixAngle", &clsSCRCOMP::AmpHelixAngle),
    rotorReal("AmpHelixForm", &clsSCRCOMP::AmpHelixForm),
    rotorReal("AmpPitch", &clsSCRCOMP::AmpPitch),
    rotorReal("Prehit_aln", &clsSCRCOMP::Prehit_aln),
    rotorReal("Prehit", &clsSCRCOMP::Prehit),
    rotorReal("TipChangeAccAngle", &clsSCRCOMP::TipChangeAccAngle),
    rotorReal("TipChangeAccAngle2", &clsSCRCOMP::TipChangeAccAngle2),
};

void rotorAppendPointLine(std::string& out, const core::Point& p)
{
    const double values[9] = {p.X, p.Y, p.Z, p.u, p.v, p.w, p.d, p.UT, p.LT};
    for (int i = 0; i < 9; ++i) {
        if (i) out += ", ";
        out += FormatCoord(values[i]);
    }
    out += kRotorCrLf;
}

} // namespace

std::string FormatCoord(double value, int width)
{
    std::string text;
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    } else {
        // The value to 15 significant digits, then rounded to 7 decimals half away from zero.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
        const bool negative = sci.front() == '-';
        if (negative) sci.remove_prefix(1);
        const size_t e = sci.find('e');
        std::string digits;
        for (char c : sci.substr(0, e))
            if (c != '.') digits += c;
        int exponent = 0;
        std::string expText(sci.substr(e + 1));
        if (!expText.empty() && expText.front() == '+') expText.erase(0, 1);
        std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
        long pointPos = exponent + 1;   // digits before the decimal point
        if (pointPos <= 0) {
            digits.insert(0, static_cast<size_t>(1 - pointPos), '0');
            pointPos = 1;
        }
        const size_t cut = static_cast<size_t>(pointPos) + 7;
        if (digits.size() < cut + 1) digits.append(cut + 1 - digits.size(), '0');
        const bool up = digits[cut] >= '5';
        digits.resize(cut);
        if (up) {
            long i = static_cast<long>(cut) - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                digits.insert(0, 1, '1');
                ++pointPos;
            }
        }
        std::string whole = digits.substr(0, static_cast<size_t>(pointPos));
        const size_t firstNonZero = whole.find_first_not_of('0');
        whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
        const std::string fraction = digits.substr(static_cast<size_t>(pointPos), 7);
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        text = (negative && !zero ? "-" : "") + whole + "." + fraction;
    }
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string GeneralNumber(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

void clsSCRCOMP::AddPoint(double x, double y, double z, double u, double v, double w, double UT, double LT, double d)
{
    core::Point p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.u = u;
    p.v = v;
    p.w = w;
    p.UT = UT;
    p.LT = LT;
    p.d = d;
    points_.push_back(p);
}

std::string clsSCRCOMP::PointLines() const
{
    std::string out;
    out.reserve(points_.size() * 130);
    for (const core::Point& p : points_) rotorAppendPointLine(out, p);
    return out;
}

std::string clsSCRCOMP::FileText() const
{
    std::string out = "ZL-SCRCOMP";
    out += kRotorCrLf;
    for (const RotorKey& k : kRotorKeys) {
        out += k.name;
        out += '=';
        switch (k.form) {
        case RotorForm::Fixed: out += FormatCoord(this->*k.real); break;
        case RotorForm::General: out += GeneralNumber(this->*k.real); break;
        case RotorForm::Integer: out += std::to_string(this->*k.whole); break;
        case RotorForm::Text: out += rotorUtf8ToLatin1(this->*k.text); break;
        }
        out += kRotorCrLf;
    }
    out += "$POINTS";
    out += kRotorCrLf;
    out += PointLines();
    out += "$ENDPOINTS";
    out += kRotorCrLf;
    return out;
}

bool clsSCRCOMP::ReadFileText(const std::string& bytes, std::string* error)
{
    // UTF-16, UTF-32 and binary content are named, not read as lines of odd letters.
    if (const std::string why = textparser::UnreadableTextReason(bytes); !why.empty()) {
        rotorSetError(error, "The file cannot be read: " + why + ".");
        return false;
    }
    // Read into a copy: a file refused part way changes nothing of this record.
    clsSCRCOMP read = *this;
    textparser::LineCursor lines(textparser::SkipByteOrderMark(bytes));
    const auto failAt = [&](const std::string& why) {
        rotorSetError(error, "Line " + std::to_string(lines.lineNumber()) + ": " + why);
        return false;
    };
    std::string_view raw;
    bool pointsBegun = false;
    while (lines.next(raw)) {
        const std::string line = rotorMapBytes(rotorTrim(raw), rotorLowerByte);
        if (line == "$points") {
            pointsBegun = true;
            break;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key(rotorTrim(std::string_view(line).substr(0, eq)));
        const std::string_view value = rotorTrim(std::string_view(line).substr(eq + 1));
        for (const RotorKey& k : kRotorKeys) {
            if (rotorMapBytes(k.name, rotorLowerByte) != key) continue;
            bool ok = true;
            switch (k.form) {
            case RotorForm::Fixed:
            case RotorForm::General: ok = rotorParseNumber(value, &(read.*k.real)); break;
            case RotorForm::Integer: {
                int whole = 0;
                ok = rotorParseInteger(value, &whole);
                if (ok && k.whole == &clsSCRCOMP::LeadsNumber && whole != 0 && !RotorLobeCountInRange(whole))
                    return failAt(std::to_string(whole) + " lobes for LeadsNumber: a rotor has " +
                                  std::to_string(kRotorFewestLobes) + " to " + std::to_string(kRotorMostLobes) + ".");
                if (ok) read.*k.whole = whole;
                break;
            }
            case RotorForm::Text:
                read.*k.text = rotorLatin1ToUtf8(key == "id" ? rotorMapBytes(value, rotorUpperByte) : std::string(value));
                break;
            }
            if (!ok)
                return failAt("\"" + textparser::QuotedHeadUtf8(value) + "\" is not a number for " + k.name + ".");
            break;
        }
    }
    // The profile lies between "$POINTS" and "$ENDPOINTS": a file that ends before either may
    // have lost points, which would make another nominal profile without a word.
    if (!pointsBegun) {
        rotorSetError(error, "The file ends before \"$POINTS\": it holds no profile (cut off?).");
        return false;
    }
    if (read.ClearanceZ == 0) read.ClearanceZ = 100;
    read.InitPoints();
    const std::string pointsLine = std::to_string(lines.lineNumber());
    bool ended = false;
    while (lines.next(raw)) {
        const std::string_view line = rotorTrim(raw);
        if (rotorMapBytes(line, rotorLowerByte) == "$endpoints") {
            ended = true;
            break;
        }
        if (line.empty()) return failAt("blank line among the points.");
        // Nine values a row, each one number: a value missing is not taken from its neighbour,
        // one more is not dropped, and "1,5" (a decimal comma) shows as a row of ten.
        if (textparser::MixedValueSeparators(line))
            return failAt("\"" + textparser::QuotedHeadUtf8(line) + "\" separates its values by \", \" and by \",\": a "
                          "number written with a decimal comma? Numbers are written with \".\".");
        const size_t values = 1 + static_cast<size_t>(std::count(line.begin(), line.end(), ','));
        if (values != 9)
            return failAt("\"" + textparser::QuotedHeadUtf8(line) + "\" holds " + std::to_string(values) +
                          " values; a point line holds nine (X, Y, Z, U, V, W, D, UT, LT) written with \".\" and "
                          "separated by \",\".");
        std::string_view fields[9];
        std::string_view rest = line;
        for (std::string_view& field : fields) {
            const size_t comma = rest.find(',');
            field = rest.substr(0, comma);
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
        double v[9];
        for (int i = 0; i < 9; ++i)
            if (!rotorParsePointValue(fields[i], &v[i]))
                return failAt("\"" + textparser::QuotedHeadUtf8(rotorTrim(fields[i])) + "\" is not a number.");
        read.AddPoint(v[0], v[1], v[2], v[3], v[4], v[5], v[7], v[8], v[6]);
    }
    if (!ended) {
        rotorSetError(error, "The file ends before \"$ENDPOINTS\" closes the points begun after line " + pointsLine +
                                 ": the profile may be cut off.");
        return false;
    }
    *this = std::move(read);
    return true;
}

bool clsSCRCOMP::SaveSCRCOMP(const std::string& path, std::string* error) const
{
    std::string why;
    if (rotorWriteWhole(path, FileText(), &why)) return true;
    rotorSetError(error, "Problems saving " + path + ". Please check! (" + why + ")");
    return false;
}

bool clsSCRCOMP::LoadSCRCOMP(const std::string& path, std::string* error)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        rotorSetError(error, "Cannot open " + path + ".");
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        rotorSetError(error, "Cannot read " + path + ".");
        return false;
    }
    if (!ReadFileText(bytes, error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool clsSCRCOMP::ExportFile(const std::string& path, std::string* error) const
{
    std::string why;
    if (rotorWriteWhole(path, PointLines(), &why)) return true;
    rotorSetError(error, "Problems saving " + path + ". Please check! (" + why + ")");
    return false;
}

} // namespace rotor
