#include "document/DxfPointsReader.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/DxfEntities.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace document {
namespace {
const QString kName = QStringLiteral("DXF_PNTSEQ0");
}

qint64 LoadDXFPointsOnly(const QString& FName, double PDens, QString* error)
{
    DxfEntities file;
    if (!file.read(FName, error))
        return -1;
    plotwerk::PSeq curve;
    std::vector<plotwerk::Point>& kept = curve.points();
    bool first = true;
    double rx = 0, ry = 0, rz = 0;
    for (const DxfEntity& e : file.entities()) {
        if (e.name != "POINT")
            continue;
        // Each coordinate once (a second one would replace the first without a word); X and Y
        // needed, Z 0 when it is not given.
        double p[3] = {0, 0, 0};
        bool given[3] = {};
        const auto refuse = [&](const QString& why) {
            if (error)
                *error = QStringLiteral("%1, line %2: a point %3").arg(FName).arg(e.line).arg(why);
            return -1;
        };
        for (const DxfGroup& g : e.groups) {
            const int k = g.code == 10 ? 0 : g.code == 20 ? 1 : g.code == 30 ? 2 : -1;
            if (k >= 0 && given[k])
                return refuse(QStringLiteral("gives group %1 twice").arg(g.code));
            if (k >= 0)
                given[k] = true;
            if (k >= 0 && !dxfNumber(g, p[k])) {
                if (error)
                    *error = QStringLiteral("%1, line %2: the coordinate \"%3\" of group %4 of a point is %5")
                                 .arg(FName)
                                 .arg(e.line)
                                 .arg(textparser::QuotedHead(trimmed(g.value)))
                                 .arg(g.code)
                                 .arg(refusalWords(g.value));
                return -1;
            }
        }
        for (int k = 0; k < 2; ++k)
            if (!given[k])
                return refuse(QStringLiteral("has no group %1").arg(k == 0 ? 10 : 20));
        // The first point is measured against a reference far from it, so that it is kept
        // unless the distance asked for is larger still.
        if (first) {
            rx = p[0] + 1000;
            ry = p[1] + 1000;
            rz = p[2] + 1000;
            first = false;
        }
        const double dist = std::sqrt((p[0] - rx) * (p[0] - rx) + (p[1] - ry) * (p[1] - ry) + (p[2] - rz) * (p[2] - rz));
        if (dist > PDens) {
            plotwerk::Point& q = kept.emplace_back();
            q.x = rx = p[0];
            q.y = ry = p[1];
            q.z = rz = p[2];
        }
    }

    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const qint64 count = static_cast<qint64>(kept.size());
    if (count == 0) {
        d.DeletePseqName(kName);
        d.InitPSeq();
        main->ActiveName().clear();
        ShowNote(engine::KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found in the file!")),
                 platform::vbOKOnly);
        return 0;
    }
    d.AdoptPSeq(std::move(curve));
    SetImportAppearance(d);
    d.SavePseq(kName);
    main->ActiveName() = kName;
    main->List_UpDate();
    d.LoadPseqName(kName);
    if (DocumentHost* host = documentHost())
        host->AutoWorkPlane();
    // A file cut off inside its entities: the points after the cut are missing.
    if (!file.note().isEmpty())
        ShowNote(QStringLiteral("%1: %2").arg(FName, file.note()), platform::vbExclamation);
    return count;
}

void mnuImportSpecialDXF_Click()
{
    // The dialog offers the file chosen last.
    static QString lastChoice;
    DocumentHost* host = documentHost();
    CommonDialog cd;
    cd.FileName = lastChoice;
    cd.Filter = QStringLiteral("File DXF (*.DXF)|*.dxf|Tutti file (*.*)|*.*");
    if (!cd.ShowOpen(host ? host->DialogOwner() : nullptr))
        return;
    lastChoice = cd.FileName;
    const QString prompt = engine::KeyText(QStringLiteral("IDXF01"), QStringLiteral("Minimum distance between points"));
    const QString answer = platform::InputBox(prompt, prompt, numtext::FileToUser(QStringLiteral("0.02")));
    double PDens = 0.02;
    bool ok = false;
    const double v = numtext::ParseUserNumber(answer, &ok);
    if (ok)
        PDens = v;
    // Recorded with ".", as every number of a macro, so the block reads alike in every locale.
    engine::RecordMacro(QStringLiteral("ImportDXFPointsOnly"), QStringLiteral("Start"), cd.FileName,
                        numtext::NumberText(PDens));
    engine::RecordMacro(QStringLiteral("ImportDXFPointsOnly"), QStringLiteral("End"));
    QString error;
    if (LoadDXFPointsOnly(cd.FileName, PDens, &error) < 0)
        ReportFileFailure(error);
}

} // namespace document
