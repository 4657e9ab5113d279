#include "document/DxfReader.h"

#include "common/geometry/MeasuredTolerance.h"
#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/DxfEntities.h"
#include "document/DxfGeometry.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <algorithm>
#include <cmath>

namespace document {
namespace {

struct Skip {
    QString why;
};

// The groups of one entity as numbers. Each group of a single value is given once: a second one
// would replace the first without a word. The groups of a position's first two coordinates,
// a radius and an arc's angles are needed (need()); other missing groups take their defaults
// (a third coordinate 0, the extrusion +Z).
class Groups {
public:
    explicit Groups(const DxfEntity& e) : e_(e) {}
    double get(int code, double fallback = 0.0) const
    {
        double v = fallback;
        find(code, v);
        return v;
    }
    double need(int code) const
    {
        double v = 0;
        if (!find(code, v))
            throw Skip{QStringLiteral("group %1 is missing").arg(code)};
        return v;
    }
    Vec3 extrusion() const { return {get(210), get(220), get(230, 1.0)}; }

private:
    bool find(int code, double& v) const
    {
        bool found = false;
        for (const DxfGroup& g : e_.groups) {
            if (g.code != code)
                continue;
            if (found)
                throw Skip{QStringLiteral("group %1 is given twice").arg(code)};
            found = true;
            if (!dxfNumber(g, v))
                throw Skip{QStringLiteral("the value \"%1\" of group %2 is %3")
                               .arg(textparser::QuotedHead(trimmed(g.value)))
                               .arg(code)
                               .arg(refusalWords(g.value))};
        }
        return found;
    }

    const DxfEntity& e_;
};

// The entities the import does not take (ellipses, splines, texts, block references ...),
// counted by kind in the order first met.
class DxfLeftOut {
public:
    void add(std::string_view kind)
    {
        for (auto& [k, n] : kinds_)
            if (k == kind) {
                ++n;
                return;
            }
        kinds_.emplace_back(kind, 1);
    }
    bool isEmpty() const { return kinds_.empty(); }
    // "left out: 2 ELLIPSE, 1 SPLINE, 3 INSERT (block references: nothing of their blocks)".
    QString text() const
    {
        QStringList parts;
        for (const auto& [kind, n] : kinds_) {
            QString part = QStringLiteral("%1 %2").arg(n).arg(textparser::QuotedHead(kind, 40));
            if (kind == "INSERT")
                part += QStringLiteral(" (block references: nothing of their blocks)");
            parts << part;
        }
        return QStringLiteral("entities of kinds this import does not take were left out: ") +
               parts.join(QStringLiteral(", "));
    }

private:
    std::vector<std::pair<std::string_view, qint64>> kinds_;
};

// The angles of an arc as the format means them: each angle is the same modulo 360, the arc runs
// counter-clockwise from the start to the end, and equal angles (also 10 and 370, or 10 and
// -350) make a whole circle. `from` in [0, 360), `sweep` in (0, 360].
void arcAngles(double start, double end, double& from, double& sweep)
{
    const auto turn = [](double a) {
        const double r = std::fmod(a, 360.0);
        return r < 0 ? r + 360.0 : r;
    };
    from = turn(start);
    sweep = turn(end) - from;
    // Angles a rounding apart are equal: 360.1 and 0.1 are a whole turn, not a sliver.
    if (sweep <= 1e-9)
        sweep += 360.0;
}

class Importer {
public:
    // `counting`: a first pass that only adds up the points the entities would make (skipped
    // entities count nothing); the store is not touched.
    Importer(DxfImportResult& r, bool counting = false)
        : r_(r), d_(core::mainWindow()->Draw2D1()), counting_(counting)
    {
    }

    double points() const { return points_made_; }

    void run(const std::vector<DxfEntity>& list)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            const DxfEntity& e = list[i];
            try {
                if (e.name == "POLYLINE")
                    i = polyline(list, i);
                else if (e.name == "LWPOLYLINE")
                    lwPolyline(e);
                else if (e.name == "LINE")
                    line(e);
                else if (e.name == "CIRCLE")
                    arc(e, true);
                else if (e.name == "ARC")
                    arc(e, false);
                else if (e.name == "POINT")
                    point(e);
                else if (!counting_)
                    leftOut_.add(e.name);
            } catch (const Skip& s) {
                // A polyline left out takes its vertices and its end with it.
                if (e.name == "POLYLINE") {
                    while (i + 1 < list.size() && list[i + 1].name == "VERTEX")
                        ++i;
                    if (i + 1 < list.size() && list[i + 1].name == "SEQEND")
                        ++i;
                }
                if (counting_)
                    continue;
                d_.InitPSeq();
                r_.notes << QStringLiteral("line %1, %2: %3").arg(e.line).arg(textparser::QuotedHead(e.name), s.why);
            }
        }
        if (counting_)
            return;
        if (!leftOut_.isEmpty())
            r_.notes << leftOut_.text();
        if (bulged_ > 0)
            r_.notes << bulgedText();
        if (inSpace_ > 0)
            r_.notes << inSpaceText();
    }

private:
    void start(const QString& type = QStringLiteral("CRV"))
    {
        d_.InitPSeq();
        SetImportAppearance(d_, type);
    }

    void save(const QString& name)
    {
        d_.SavePseq(name);
        core::mainWindow()->ActiveName() = name;
        ++r_.elements;
    }

    // A closed entity makes a closed curve: the Closed flag set and no doubled closing point,
    // so a comparison sees no seam.
    void markClosed()
    {
        const int n = d_.CountLines();
        if (n > 2) {
            double a[9], b[9];
            d_.GetLine(1, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
            d_.GetLine(n, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
            // A closing vertex repeats the first as the drawing's decimals give it back (3 of
            // them and up: geom::kPointScatter), or to doubles' rounding of huge coordinates.
            const double size = std::max({std::fabs(a[0]), std::fabs(a[1]), std::fabs(a[2]), 1.0});
            if (std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) <= std::max(geom::kPointScatter, 1e-9 * size))
                d_.DeleteLine(n);
        }
        d_.SetBoolProp(QStringLiteral("Closed"), true);
    }

    // More points than the limit for one entity is a mistake in the drawing or the settings.
    static void checkCount(double points)
    {
        const double limit = modMath::MaxPointsPerElement();
        if (!std::isfinite(points) || points + 2 > limit)
            throw Skip{QStringLiteral("the settings' density gives %1 points, more than the limit of %2 for one "
                                      "element (setting MaxPointsPerElement)")
                           .arg(points + 2, 0, 'g', 6)
                           .arg(limit, 0, 'g', 12)};
    }

    size_t polyline(const std::vector<DxfEntity>& list, size_t at)
    {
        const QString name = QStringLiteral("DXF_PLIN_") + QString::number(++plines_);
        const Groups head(list[at]);
        const int flags = static_cast<int>(head.get(70));
        // 3D polylines and meshes are in world coordinates, the others in the entity's own.
        const bool world = (flags & (8 | 16 | 64)) != 0;
        const Ocs ocs(world ? Vec3{0, 0, 1} : head.extrusion());
        size_t i = at + 1;
        std::vector<Vec3> vertices;
        std::vector<bool> bulges;
        for (; i < list.size() && list[i].name == "VERTEX"; ++i) {
            const Groups v(list[i]);
            try {
                vertices.push_back(ocs.toWorld({v.need(10), v.need(20), v.get(30)}));
                bulges.push_back(v.get(42) != 0);
            } catch (const Skip& s) {
                throw Skip{QStringLiteral("its vertex of line %1: %2").arg(list[i].line).arg(s.why)};
            }
        }
        if (i < list.size() && list[i].name == "SEQEND")
            ++i;
        if (vertices.empty())
            throw Skip{QStringLiteral("it has no vertices")};
        if (counting_) {
            points_made_ += static_cast<double>(vertices.size());
            return i - 1;
        }
        start();
        for (const Vec3& p : vertices)
            d_.LoadLine(p.x, p.y, p.z, 0, 0, 0, 0, 0, 0);
        if (flags & 1)
            markClosed();
        noteBulges(name, bulges, (flags & 1) != 0);
        noteIfTilted(name, vertices);
        save(name);
        return i - 1;
    }

    void lwPolyline(const DxfEntity& e)
    {
        const QString name = QStringLiteral("DXF_PLIN_") + QString::number(++plines_);
        const Groups g(e);
        const Ocs ocs(g.extrusion());
        // The vertices lie at the entity's elevation along its extrusion direction.
        const double elevation = g.get(38);
        std::vector<Vec3> vertices;
        std::vector<bool> bulges;   // a bulge (group 42) belongs to the vertex before it
        // Each vertex is a group 10 followed by its group 20: a Y without its X would take the X
        // of the vertex before, an X without its Y would be lost.
        double x = 0;
        bool xGiven = false;
        for (const DxfGroup& grp : e.groups) {
            double v = 0;
            if ((grp.code == 10 || grp.code == 20 || grp.code == 42) && !dxfNumber(grp, v))
                throw Skip{(grp.code == 42 ? QStringLiteral("a bulge is ") : QStringLiteral("a vertex is ")) + refusalWords(grp.value)};
            if (grp.code == 10) {
                if (xGiven)
                    throw Skip{QStringLiteral("vertex %1 has no Y (group 20)").arg(vertices.size() + 1)};
                x = v;
                xGiven = true;
            } else if (grp.code == 20) {
                if (!xGiven)
                    throw Skip{QStringLiteral("vertex %1 has no X (group 10)").arg(vertices.size() + 1)};
                vertices.push_back(ocs.toWorld({x, v, elevation}));
                bulges.push_back(false);
                xGiven = false;
            } else if (grp.code == 42 && !bulges.empty()) {
                bulges.back() = v != 0;
            }
        }
        if (xGiven)
            throw Skip{QStringLiteral("vertex %1 has no Y (group 20)").arg(vertices.size() + 1)};
        if (vertices.empty())
            throw Skip{QStringLiteral("it has no vertices")};
        if (counting_) {
            points_made_ += static_cast<double>(vertices.size());
            return;
        }
        const bool closed = (static_cast<int>(g.get(70)) & 1) != 0;
        start();
        for (const Vec3& p : vertices)
            d_.LoadLine(p.x, p.y, p.z, 0, 0, 0, 0, 0, 0);
        if (closed)
            markClosed();
        noteBulges(name, bulges, closed);
        noteIfTilted(name, vertices);
        save(name);
    }

    // A line parallel to the work plane is laid into it (its distance from the plane dropped,
    // as for circles and arcs); any other keeps the positions the drawing gives it, as seen in
    // the plane it would be shorter. A line shorter than a point step still gives both ends.
    void line(const DxfEntity& e)
    {
        const QString name = QStringLiteral("DXF_LIN_") + QString::number(++lines_);
        const Groups g(e);
        const QString& plane = core::CurrentWorkPlane;
        const Vec3 a{g.need(10), g.need(20), g.get(30)}, b{g.need(11), g.need(21), g.get(31)};
        const double density = core::AppSettings.DXFLineDens;
        if (!(density > 0))
            throw Skip{QStringLiteral("the line density of the settings is not above 0")};
        if (std::hypot(b.x - a.x, b.y - a.y, b.z - a.z) == 0)
            throw Skip{QStringLiteral("its two ends are the same point (a line of no length)")};
        const bool flat = parallelToPlane(a, b, plane);
        const Vec2 pa = inPlane(a, plane), pb = inPlane(b, plane);
        const double length = flat ? std::hypot(pb.a - pa.a, pb.b - pa.b) : std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
        const double steps = std::nearbyint(length * density);
        checkCount(steps);
        if (counting_) {
            points_made_ += steps + 2;
            return;
        }
        start();
        if (flat) {
            modMath::GenerateLinePoints(pa.a, pa.b, pb.a, pb.b, density, 1, false, plane);
        } else {
            appendSegmentInSpace(d_, a, b, static_cast<qint64>(steps) + 1, plane);
            noteInSpace(name);
        }
        save(name);
    }

    double arcDensity(double radius) const
    {
        const core::AppSettingsRecord& s = core::AppSettings;
        if (s.DXFVariableArcDens != 0)
            return s.DXFArcDens;
        if (radius == 0)
            throw Skip{QStringLiteral("a radius of 0 has no point density")};
        const double d = s.DXFArcRad / radius * s.DXFArcDens;
        return d < s.DXFLineDens ? s.DXFLineDens : d;
    }

    // Circles and arcs lie in the plane of their own coordinate system. One whose extrusion is
    // the work plane's normal (either way round) is laid into the work plane, turned and, seen
    // from below, run the other way as its own axes lie there; one tilted against the work plane
    // keeps the positions the drawing gives it, as laid into the plane it would be bent.
    void arc(const DxfEntity& e, bool circle)
    {
        const QString name = circle ? QStringLiteral("DXF_CIR_") + QString::number(++circles_)
                                    : QStringLiteral("DXF_ARC_") + QString::number(++arcs_);
        const Groups g(e);
        const Ocs ocs(g.extrusion());
        const QString& plane = core::CurrentWorkPlane;
        const Vec3 centre{g.need(10), g.need(20), g.get(30)};
        const double r = g.need(40);
        const double density = std::fabs(arcDensity(r));
        double from = 0, sweep = 360;
        if (!circle)
            arcAngles(g.need(50), g.need(51), from, sweep);
        const double count = std::fabs(r * geom::kTwoPi * sweep / 360.0 * density);
        checkCount(count);
        if (counting_) {
            points_made_ += count + 2;
            return;
        }
        start();
        PlaneFrame frame;
        if (ocs.inPlane(plane, frame)) {
            const Vec2 c = inPlane(ocs.toWorld(centre), plane);
            const double first = frame.turn + frame.sense * from;
            if (circle)
                modMath::GenerateArcPoints(c.a, c.b, r, first, first + frame.sense * 360.0, density, 1, false, plane);
            else
                modMath::GenerateArcPointsWithSense(c.a, c.b, r, first, first + frame.sense * sweep, density, 1, false,
                                                    plane, frame.sense);
        } else {
            appendArcInSpace(d_, ocs, centre, r, from, sweep, static_cast<qint64>(std::nearbyint(count)) + 1);
            noteInSpace(name);
        }
        if (circle)
            markClosed();
        save(name);
    }

    void point(const DxfEntity& e)
    {
        const QString name = QStringLiteral("DXF_PNT_") + QString::number(++points_);
        const Groups g(e);
        const double x = g.need(10), y = g.need(20), z = g.get(30);
        if (counting_) {
            points_made_ += 1;
            return;
        }
        start(QStringLiteral("PNT"));
        d_.SetDoubleProp(QStringLiteral("X"), x);
        d_.SetDoubleProp(QStringLiteral("Y"), y);
        d_.SetDoubleProp(QStringLiteral("Z"), z);
        save(name);
    }

    // Segments of a polyline whose bulge (an arc) is taken as a straight segment: a bulge of a
    // vertex bends the segment to the next vertex, the last one's the closing segment.
    void noteBulges(const QString& name, const std::vector<bool>& bulges, bool closed)
    {
        qint64 n = 0;
        for (size_t k = 0; k < bulges.size(); ++k)
            if (bulges[k] && (k + 1 < bulges.size() || (closed && bulges.size() > 2)))
                ++n;
        if (n == 0)
            return;
        bulged_ += n;
        if (bulgedNames_.size() < kNamesListed)
            bulgedNames_ << QStringLiteral("%1 (%2)").arg(name).arg(n);
        else
            ++bulgedMore_;
    }

    // A polyline keeps its vertices where the drawing puts them; one whose segments do not all
    // lie parallel to the work plane is tilted against it, noted as lines and arcs are.
    void noteIfTilted(const QString& name, const std::vector<Vec3>& vertices)
    {
        for (size_t k = 1; k < vertices.size(); ++k)
            if (!parallelToPlane(vertices[k - 1], vertices[k], core::CurrentWorkPlane)) {
                noteInSpace(name);
                return;
            }
    }

    // Entities not parallel to the work plane, laid where the drawing puts them.
    void noteInSpace(const QString& name)
    {
        if (inSpaceNames_.size() < kNamesListed)
            inSpaceNames_ << name;
        ++inSpace_;
    }

    QString inSpaceText() const
    {
        QString t = QStringLiteral("%1 entities do not lie parallel to the work plane %2 and keep the 3D positions of "
                                   "the drawing (seen in the plane a tilted circle is an ellipse or a line): %3")
                        .arg(inSpace_)
                        .arg(core::CurrentWorkPlane)
                        .arg(inSpaceNames_.join(QStringLiteral(", ")));
        if (inSpace_ > inSpaceNames_.size())
            t += QStringLiteral(" and %1 more").arg(inSpace_ - inSpaceNames_.size());
        return t;
    }

    QString bulgedText() const
    {
        QString t = QStringLiteral("%1 polyline segments with a bulge (an arc) were imported as straight segments: %2")
                        .arg(bulged_)
                        .arg(bulgedNames_.join(QStringLiteral(", ")));
        if (bulgedMore_ > 0)
            t += QStringLiteral(" and %1 more polylines").arg(bulgedMore_);
        return t;
    }

    static constexpr qsizetype kNamesListed = 10;

    DxfImportResult& r_;
    plotwerk::Draw2D& d_;
    const bool counting_;
    DxfLeftOut leftOut_;
    qint64 bulged_ = 0;
    QStringList bulgedNames_;
    qint64 bulgedMore_ = 0;
    qint64 inSpace_ = 0;
    QStringList inSpaceNames_;
    double points_made_ = 0;
    qint64 plines_ = 0, lines_ = 0, circles_ = 0, arcs_ = 0, points_ = 0;
};

// Whether the whole import may make `points` (CheckImportPointCount). False with the reason in
// `r.error` (empty when the user said No).
bool acceptTotal(double points, DxfImportResult& r)
{
    const PointCountCheck c = CheckImportPointCount(points, kImportAskAbovePoints);
    r.declined = c.declined;
    if (!c.refusal.isEmpty())
        r.error = QStringLiteral("the drawing makes ") + c.refusal;
    return c.accepted;
}

} // namespace

DxfImportResult LoadDXF(const QString& FName)
{
    DxfImportResult r;
    DxfEntities file;
    if (!file.read(FName, &r.error))
        return r;
    DxfImportResult counted;
    Importer counter(counted, true);
    counter.run(file.entities());
    if (!acceptTotal(counter.points(), r))
        return r;
    r.ok = true;
    Importer(r).run(file.entities());
    if (!file.note().isEmpty())
        r.notes << file.note();
    core::mainWindow()->List_UpDate();
    return r;
}

QString DxfNotesText(const QStringList& notes, int shown)
{
    QString text = engine::KeyText(QStringLiteral("IDXF02"),
                                   QStringLiteral("Some entities of the drawing were left out or changed, or lie outside the work plane:"));
    for (qsizetype i = 0; i < notes.size() && i < shown; ++i)
        text += QLatin1Char('\n') + notes.at(i);
    if (notes.size() > shown)
        text += QStringLiteral("\n... (%1 more)").arg(notes.size() - shown);
    return text;
}

void mnuImportDXF_Click()
{
    DocumentHost* host = documentHost();
    CommonDialog cd;
    cd.Filter = QStringLiteral("File DXF (*.DXF)|*.dxf|Tutti file (*.*)|*.*");
    if (!cd.ShowOpen(host ? host->DialogOwner() : nullptr))
        return;
    engine::RecordMacro(QStringLiteral("ImportDXF"), QStringLiteral("Start"), cd.FileName);
    engine::RecordMacro(QStringLiteral("ImportDXF"), QStringLiteral("End"));
    const DxfImportResult r = LoadDXF(cd.FileName);
    if (r.declined)
        return;
    if (!r.ok) {
        ReportFileFailure(r.error);
        return;
    }
    if (!r.notes.isEmpty())
        ShowNote(QStringLiteral("%1: %2").arg(cd.FileName, DxfNotesText(r.notes)), platform::vbExclamation);
    // A drawing of which nothing was imported says so, as any file without points.
    if (r.elements == 0)
        ReportNoPoints();
}

} // namespace document
