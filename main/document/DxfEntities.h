#pragma once
// The ENTITIES section of an ASCII drawing file (DXF) as a list of entities, each its name
// (the value of its group 0) and its groups, read strictly in pairs: a group-code line, then
// a value line. So a layer called "LINE" or a colour of 10 is a value, never an entity or a
// coordinate. Lines may end with CR LF, CR or LF. Values are views into the file, which
// the object keeps mapped.
#include "document/TextLines.h"

#include <QString>

#include <string_view>
#include <vector>

namespace document {

struct DxfGroup {
    int code = 0;
    std::string_view value;
};

struct DxfEntity {
    std::string_view name;          // exactly as written
    qint64 line = 0;                // line of the name in the file
    std::vector<DxfGroup> groups;   // the groups after the name, up to the next group 0
};

class DxfEntities {
public:
    // Reads the ENTITIES section. False with the reason when the file cannot be read or has no
    // ENTITIES section. A file that ends inside the section, or a group code that is not a
    // whole number, ends the list there with a note; the entity it cuts off (with a polyline
    // its vertices belong to) is left out and named in the note.
    bool read(const QString& path, QString* error = nullptr);

    const std::vector<DxfEntity>& entities() const { return entities_; }
    const QString& note() const { return note_; }

private:
    TextLines lines_;
    std::vector<DxfEntity> entities_;
    QString note_;
};

// The value of a group converted to a number ("." as decimal sign); false when it is not one.
bool dxfNumber(const DxfGroup& group, double& value);

} // namespace document
