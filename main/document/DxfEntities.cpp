#include "document/DxfEntities.h"

#include "common/textparser/QuotedHead.h"

#include <charconv>

namespace document {
namespace {

bool groupCode(std::string_view line, int& code)
{
    line = trimmed(line);
    if (line.empty())
        return false;
    const auto res = std::from_chars(line.data(), line.data() + line.size(), code);
    return res.ec == std::errc() && res.ptr == line.data() + line.size();
}

} // namespace

bool dxfNumber(const DxfGroup& group, double& value) { return parseFiniteNumber(group.value, value); }

bool DxfEntities::read(const QString& path, QString* error)
{
    entities_.clear();
    note_.clear();
    if (!lines_.open(path, error))
        return false;
    std::string_view codeLine, value;
    int code = 0;
    auto nextPair = [&]() -> int {   // 1 a pair, 0 end of file, -1 a code that is no number
        if (!lines_.next(codeLine))
            return 0;
        if (!groupCode(codeLine, code))
            return -1;
        if (!lines_.next(value))
            return 0;
        return 1;
    };

    // Up to the section's name; pairs before it only lead to it.
    for (;;) {
        const int r = nextPair();
        if (r == 0) {
            if (error)
                *error = QStringLiteral("%1: the drawing has no ENTITIES section").arg(path);
            return false;
        }
        if (r == 1 && code == 2 && value == "ENTITIES")
            break;
    }
    DxfEntity* current = nullptr;
    // An entity is whole once the next group 0 follows it; one the file cuts off is dropped
    // and named, so no element is made from half of its groups.
    // A polyline is whole only with its SEQEND: its vertices before the cut go with it.
    const auto dropCutEntity = [&] {
        if (!current)
            return;
        size_t from = entities_.size() - 1;
        for (size_t i = from; i-- > 0 && entities_[i].name == "VERTEX";)
            if (i > 0 && entities_[i - 1].name == "POLYLINE")
                from = i - 1;
        if (entities_[from].name == "VERTEX" && from > 0 && entities_[from - 1].name == "POLYLINE")
            --from;
        const DxfEntity& cut = entities_[from];
        note_ += QStringLiteral("; the entity %1 of line %2 is cut off and was not imported")
                     .arg(textparser::QuotedHead(cut.name))
                     .arg(cut.line);
        entities_.resize(from);
    };
    for (;;) {
        const int r = nextPair();
        if (r == 0) {
            note_ = QStringLiteral("the file ends before the end of the ENTITIES section (ENDSEC)");
            dropCutEntity();
            return true;
        }
        if (r < 0) {
            note_ = QStringLiteral("line %1: a group code is expected; the rest of the drawing was not read")
                        .arg(lines_.lineNumber());
            dropCutEntity();
            return true;
        }
        if (code == 0) {
            if (value == "ENDSEC")
                return true;
            entities_.push_back(DxfEntity{value, lines_.lineNumber(), {}});
            current = &entities_.back();
        } else if (current) {
            current->groups.push_back(DxfGroup{code, value});
        }
    }
}

} // namespace document
