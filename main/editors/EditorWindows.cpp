#include "editors/EditorWindows.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "editors/frmEditCIR.h"
#include "editors/frmEditCRV.h"
#include "editors/frmEditLIN.h"
#include "editors/frmEditPNT.h"
#include "editors/frmEditTXT.h"
#include "editors/frmListCurves.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

#include <QPointer>

namespace editors {
namespace {

template <typename Window>
void showEditorOnce(QPointer<Window>& slot, QWidget* owner)
{
    if (!slot) {
        slot = new Window(owner);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

QPointer<frmEditTXT> g_editTXT;
QPointer<frmEditCIR> g_editCIR;
QPointer<frmEditLIN> g_editLIN;
QPointer<frmEditPNT> g_editPNT;
QPointer<frmEditCRV> g_editCRV;
QPointer<frmListCurves> g_listCurves;

// Makes the active element current; false (said when it is not in the store) otherwise.
bool loadActiveElement()
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (d.CountPSeq() == 0)
        return false;
    if (!d.LoadPseqName(main->ActiveName())) {
        engine::ReportFailure(engine::MissingElementText(main->ActiveName()));
        return false;
    }
    return true;
}

} // namespace

void OpenEditObject(QWidget* owner)
{
    if (!loadActiveElement())
        return;
    const QString type = core::mainWindow()->Draw2D1().GetStringProp(QStringLiteral("EleType"));
    if (type == QLatin1String("CRV"))
        showEditorOnce(g_editCRV, owner);
    else if (type == QLatin1String("TXT"))
        showEditorOnce(g_editTXT, owner);
    else if (type == QLatin1String("CIR"))
        showEditorOnce(g_editCIR, owner);
    else if (type == QLatin1String("LIN"))
        showEditorOnce(g_editLIN, owner);
    else if (type == QLatin1String("PNT"))
        showEditorOnce(g_editPNT, owner);
    else if (type == QLatin1String("DIM"))
        return; // the main window opens the dimension editor
    else
        OpenEditPoints(owner);
}

void OpenEditPoints(QWidget* owner)
{
    if (g_listCurves || loadActiveElement())
        showEditorOnce(g_listCurves, owner);
}

} // namespace editors
