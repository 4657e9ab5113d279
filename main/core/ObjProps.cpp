#include "core/ObjProps.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace {

plotwerk::Draw2D* chooseElement(const QString& name)
{
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    if (!name.isEmpty() && !store.LoadPseqName(name))
        return nullptr;
    return &store;
}

} // namespace

void ObjProps::SaveProps(const QString& ObjName)
{
    if (plotwerk::Draw2D* store = chooseElement(ObjName))
        ReadFrom(*store);
}

void ObjProps::AssignSavedProps(const QString& ObjName) const
{
    if (plotwerk::Draw2D* store = chooseElement(ObjName))
        WriteTo(*store);
}

void ObjProps::ReadFrom(plotwerk::ElementStore& store)
{
    plotwerk::ElementStore* s = &store;
    mEleType = s->GetStringProp(QStringLiteral("EleType"));
    mRif = s->GetStringProp(QStringLiteral("Rif"));
    mRif1 = s->GetStringProp(QStringLiteral("Rif1"));
    mX = s->GetDoubleProp(QStringLiteral("X"));
    mY = s->GetDoubleProp(QStringLiteral("Y"));
    mZ = s->GetDoubleProp(QStringLiteral("Z"));
    mU = s->GetDoubleProp(QStringLiteral("U"));
    mV = s->GetDoubleProp(QStringLiteral("V"));
    mW = s->GetDoubleProp(QStringLiteral("W"));
    mL = s->GetDoubleProp(QStringLiteral("L"));
    mM = s->GetDoubleProp(QStringLiteral("M"));
    mn = s->GetDoubleProp(QStringLiteral("N"));
    mA = s->GetDoubleProp(QStringLiteral("A"));
    mB = s->GetDoubleProp(QStringLiteral("B"));
    mC = s->GetDoubleProp(QStringLiteral("C"));
    mD = s->GetDoubleProp(QStringLiteral("D"));
    mE1 = s->GetDoubleProp(QStringLiteral("E"));
    mF = s->GetDoubleProp(QStringLiteral("F"));
    mVisible = s->GetBoolProp(QStringLiteral("Visible")) ? -1 : 0;
    mShowPoints = s->GetBoolProp(QStringLiteral("ShowPoints"));
    mConnectPoints = s->GetBoolProp(QStringLiteral("ConnectPoints"));
    mShowVectors = s->GetBoolProp(QStringLiteral("ShowVectors"));
    mNumbering = s->GetBoolProp(QStringLiteral("Numbering"));
    mNumberingShowEach = s->GetIntProp(QStringLiteral("NumberingShowEach"));
    mClosed = s->GetBoolProp(QStringLiteral("Closed"));
    mAmp = s->GetDoubleProp(QStringLiteral("Amp"));
    mShowTols = s->GetBoolProp(QStringLiteral("ShowTols"));
    mUseGenTols = s->GetBoolProp(QStringLiteral("UseGenTols"));
    mUT = s->GetDoubleProp(QStringLiteral("UT"));
    mLT = s->GetDoubleProp(QStringLiteral("LT"));
    mShowDev = s->GetBoolProp(QStringLiteral("ShowDev"));
    mConnectDev = s->GetBoolProp(QStringLiteral("ConnectDev"));
    mHighlightOut = s->GetBoolProp(QStringLiteral("HighlightOut"));
}

void ObjProps::WriteTo(plotwerk::ElementStore& store) const
{
    plotwerk::ElementStore* s = &store;
    s->SetStringProp(QStringLiteral("EleType"), mEleType);
    s->SetStringProp(QStringLiteral("Rif"), mRif);
    s->SetStringProp(QStringLiteral("Rif1"), mRif1);
    s->SetDoubleProp(QStringLiteral("X"), mX);
    s->SetDoubleProp(QStringLiteral("Y"), mY);
    s->SetDoubleProp(QStringLiteral("Z"), mZ);
    s->SetDoubleProp(QStringLiteral("U"), mU);
    s->SetDoubleProp(QStringLiteral("V"), mV);
    s->SetDoubleProp(QStringLiteral("W"), mW);
    s->SetDoubleProp(QStringLiteral("L"), mL);
    s->SetDoubleProp(QStringLiteral("M"), mM);
    s->SetDoubleProp(QStringLiteral("N"), mn);
    s->SetDoubleProp(QStringLiteral("A"), mA);
    s->SetDoubleProp(QStringLiteral("B"), mB);
    s->SetDoubleProp(QStringLiteral("C"), mC);
    s->SetDoubleProp(QStringLiteral("D"), mD);
    s->SetDoubleProp(QStringLiteral("E"), mE1);
    s->SetDoubleProp(QStringLiteral("F"), mF);
    s->SetBoolProp(QStringLiteral("Visible"), mVisible != 0);
    s->SetBoolProp(QStringLiteral("ShowPoints"), mShowPoints);
    s->SetBoolProp(QStringLiteral("ConnectPoints"), mConnectPoints);
    s->SetBoolProp(QStringLiteral("ShowVectors"), mShowVectors);
    s->SetBoolProp(QStringLiteral("Numbering"), mNumbering);
    s->SetIntProp(QStringLiteral("NumberingShowEach"), mNumberingShowEach);
    s->SetBoolProp(QStringLiteral("Closed"), mClosed);
    s->SetDoubleProp(QStringLiteral("Amp"), mAmp);
    s->SetBoolProp(QStringLiteral("ShowTols"), mShowTols);
    s->SetBoolProp(QStringLiteral("UseGenTols"), mUseGenTols);
    s->SetDoubleProp(QStringLiteral("UT"), mUT);
    s->SetDoubleProp(QStringLiteral("LT"), mLT);
    s->SetBoolProp(QStringLiteral("ShowDev"), mShowDev);
    s->SetBoolProp(QStringLiteral("ConnectDev"), mConnectDev);
    s->SetBoolProp(QStringLiteral("HighlightOut"), mHighlightOut);
}
