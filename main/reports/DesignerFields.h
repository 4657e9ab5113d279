#pragma once
// The field rules of the report template designer, apart from its window: the seven kinds with
// their name prefixes, the arguments each kind offers in its popup, the entry text a choice
// gives, renaming and the path of a chosen image.
#include <QString>
#include <QStringList>

namespace reports {

struct DesignerKind {
    const char* kind;      // the first three characters of a field name: "Gra", "Tab", ...
    const char* prefix;    // "Graph_", "Table_", ...
    const char* menuKey;   // caption key of the Field/New entry
    const char* caption;
    int button;            // toolbar button number
};
// In toolbar order: graphic view, dimension table, image, part data table, text, box, point table.
const DesignerKind* DesignerKinds();
constexpr int kDesignerKindCount = 7;
// The kind of a toolbar button (8 to 14); nullptr for other numbers.
const DesignerKind* DesignerKindOfButton(int button);

// The items after "Input..." that the popup of a field of that kind offers.
QStringList DesignerPopupItems(const QString& kind, const QStringList& viewIds, const QStringList& curveNames);
// The question "Input..." asks for the kind; empty where it asks none (image: a file dialog,
// box: nothing).
QString DesignerInputPrompt(const QString& kind);
// The entry after choosing popup item `index` (0 "Input..." with `answer`, else the item's
// caption `item`); for the text kind's "Resource string" the answer is the code.
QString DesignerChosenEntry(const QString& entry, const QString& kind, int index, const QString& item,
                            const QString& answer);
// The prompt of the text kind's "Resource string" item.
QString DesignerResourcePrompt();

// The number after the first "_" of a name part; 0 when there is none.
int DesignerFieldNumber(const QString& namePart);

// An image path with the program folder (without its closing separator) taken out.
QString DesignerImagePath(const QString& chosen, const QString& programFolder);

} // namespace reports
