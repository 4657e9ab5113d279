// What the element editors may do to other elements: a new name renames the element (one
// element stays, under the new name), a name another element has is refused as a rename in
// the tree refuses it, a name that would not read back (a comma, a blank at either end) is
// refused as Rename refuses it; and an editor opened on a document that was replaced since writes nothing into
// the new one. Every refusal leaves the document as it was, field by field.
#include "EditorTest.h"
#include "ElementFields.h"

#include "editors/PointGridPanel.h"
#include "editors/frmEditCIR.h"
#include "editors/frmEditCRV.h"
#include "editors/frmEditLIN.h"
#include "editors/frmEditPNT.h"
#include "editors/frmEditTXT.h"
#include "editors/frmListCurves.h"

#include <QHash>
#include <QLineEdit>

#include <functional>
#include <memory>

namespace {

class EditorNameTest : public EditorTest {
protected:
    // The document of every case: a curve of n points (values differ by `shift`), another
    // curve, a point without points of its own, and a circle, line and text.
    void makeDocument(int n, double shift)
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        const auto curve = [this](const QString& name, int count, double s) {
            d.InitPSeq();
            for (int k = 1; k <= count; ++k)
                d.LoadLine(0.5 * k + s, -0.25 * k, 0.125, 0.6, 0.8, 0, 0.001 * k, 0.02, -0.02);
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            d.SetDoubleProp(QStringLiteral("L"), 3.5 + s);
            d.SetLongProp(QStringLiteral("Color"), 255);
            d.SavePseq(name);
        };
        curve(QStringLiteral("A"), n, shift);
        curve(QStringLiteral("B"), 3, shift);
        addEditorElement(QStringLiteral("P"), QStringLiteral("PNT"), 1 + shift, 2, 3, 0, 0, 1, 0, 65280);
        addEditorElement(QStringLiteral("CI"), QStringLiteral("CIR"), 4 + shift, 5, 0, 0, 0, 1, 6, 16711680);
        addEditorElement(QStringLiteral("LI"), QStringLiteral("LIN"), 7 + shift, 8, 0, 1, 0, 0, 0, 255);
        addEditorElement(QStringLiteral("TX"), QStringLiteral("TXT"), 9 + shift, 1, 0, 0, 0, 1, 2.5, 0,
                         QStringLiteral("label"));
        d.LoadPseqName(QStringLiteral("A"));
        main.active = QStringLiteral("A");
    }
    void activate(const QString& name)
    {
        d.LoadPseqName(name);
        main.active = name;
    }
};

TEST_F(EditorNameTest, ANewNameRenamesAndNeverReplacesAnotherElement)
{
    const QString nameTaken = QStringLiteral("An element named B already exists!");
    const QString unreadable = QStringLiteral("The name \"%1\" cannot be used: a name holds no comma, no line break or "
                                              "other control character, and no blank at its start or end.");
    const struct {
        const char* what;
        const char* element;     // edited
        bool list;               // the point-list editor, else the curve editor
        const char* name;        // typed
        const char* refusal;     // the message, empty when written
        QStringList after;       // the names afterwards
    } cases[] = {
        {"curve renamed", "A", false, "A2", "", {"B", "P", "CI", "LI", "TX", "A2"}},
        {"curve kept", "A", false, "A", "", {"B", "P", "CI", "LI", "TX", "A"}},
        {"curve onto another's name", "A", false, "B", "taken", {}},
        {"curve with a comma", "A", false, "B,2", "unreadable", {}},
        // "B " read back as B, and File > Open kept one of the two.
        {"curve onto another's name and a blank", "A", false, "B ", "unreadable", {}},
        {"curve with a blank before", "A", false, " A2", "unreadable", {}},
        {"curve in the list editor renamed", "A", true, "A2", "", {"B", "P", "CI", "LI", "TX", "A2"}},
        {"point without points renamed", "P", true, "P2", "", {"A", "B", "CI", "LI", "TX", "P2"}},
        {"point onto another's name", "P", true, "B", "taken", {}},
        {"point with a comma", "P", true, "P,2", "unreadable", {}},
        {"point onto another's name and a blank", "P", true, "CI ", "unreadable", {}},
        {"point with a tab", "P", true, "P\t2", "unreadable", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeDocument(40, 0);
        activate(QLatin1String(c.element));
        const QStringList before = DocumentFields(d);
        QHash<QString, QStringList> fieldsBefore;
        for (int i = 1; i <= d.CountPSeq(); ++i)
            fieldsBefore.insert(d.PeekPseq(i)->PSeqName, ElementFields(*d.PeekPseq(i)));
        const std::shared_ptr<const plotwerk::PSeq> edited = d.PeekPseqName(QLatin1String(c.element));
        const int points = edited->Count();
        std::unique_ptr<PointElementWindow> dlg;
        if (c.list)
            dlg = std::make_unique<frmListCurves>();
        else
            dlg = std::make_unique<frmEditCRV>();
        dlg->txtName->setText(QLatin1String(c.name));
        record();
        boxes.clear();
        const bool written = dlg->butOK_Click();
        const QString refusal = QLatin1String(c.refusal);
        EXPECT_EQ(written, refusal.isEmpty());
        if (!refusal.isEmpty()) {
            EXPECT_EQ(boxes.lastPrompt(), refusal == QLatin1String("taken")
                                              ? nameTaken
                                              : unreadable.arg(QString(QLatin1String(c.name)).replace('\t', "\\t")));
            EXPECT_EQ(DocumentFields(d), before) << "nothing changes";
            EXPECT_TRUE(main.macro->CmdBufr.isEmpty()) << "nothing is recorded";
            continue;
        }
        // One element under the new name, its values and points those of the edited one.
        EXPECT_EQ(main.elementNames(), c.after);
        const QString name = QLatin1String(c.name);
        ASSERT_TRUE(d.HasPseqName(name));
        const plotwerk::PSeq& now = *d.PeekPseqName(name);
        EXPECT_EQ(now.Count(), points);
        EXPECT_EQ(now.x, edited->x);
        EXPECT_EQ(now.L, edited->L);
        EXPECT_EQ(now.Color, edited->Color);
        EXPECT_EQ(main.active, name);
        // The other elements as they were.
        for (const QString& other : c.after) {
            if (other != name) {
                EXPECT_EQ(ElementFields(*d.PeekPseqName(other)), fieldsBefore.value(other));
            }
        }
        // Recorded on the name a replay finds, renamed by its "Others" line.
        const QStringList lines = main.macro->CmdBufr.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), QStringLiteral("ShowOptions,Start,") + QLatin1String(c.element));
        EXPECT_TRUE(lines.filter(QStringLiteral("ShowOptions,Others,")).value(0).endsWith(QLatin1Char(',') + name))
            << main.macro->CmdBufr.toStdString();
        EXPECT_EQ(main.updatedFlagsNames.value(main.updatedFlagsNames.size() - 1), QLatin1String(c.element));
    }
}

// An editor left open while the document was replaced (File > Open, New, a macro's load) wrote
// its fields, and the curve editor its points, over the element of the same name in the new
// document.
TEST_F(EditorNameTest, AnEditorOfADocumentReplacedSinceWritesNothing)
{
    const struct {
        const char* what;
        const char* element;
        std::function<std::unique_ptr<QWidget>()> open;
        std::function<bool(QWidget&)> ok;
    } editors[] = {
        {"curve editor", "A", [] { return std::make_unique<frmEditCRV>(); },
         [](QWidget& w) { return static_cast<PointElementWindow&>(w).butOK_Click(); }},
        {"point-list editor", "A", [] { return std::make_unique<frmListCurves>(); },
         [](QWidget& w) { return static_cast<PointElementWindow&>(w).butOK_Click(); }},
        {"point-list editor, no points", "P", [] { return std::make_unique<frmListCurves>(); },
         [](QWidget& w) { return static_cast<PointElementWindow&>(w).butOK_Click(); }},
        {"circle editor", "CI", [] { return std::make_unique<frmEditCIR>(); },
         [](QWidget& w) { return static_cast<frmEditElement&>(w).ApplyElementFields(); }},
        {"line editor", "LI", [] { return std::make_unique<frmEditLIN>(); },
         [](QWidget& w) { return static_cast<frmEditElement&>(w).ApplyElementFields(); }},
        {"point editor", "P", [] { return std::make_unique<frmEditPNT>(); },
         [](QWidget& w) { return static_cast<frmEditElement&>(w).ApplyElementFields(); }},
        {"text editor", "TX", [] { return std::make_unique<frmEditTXT>(); },
         [](QWidget& w) { return static_cast<frmEditElement&>(w).ApplyElementFields(); }},
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.what);
        makeDocument(500, 0);
        activate(QLatin1String(e.element));
        const std::unique_ptr<QWidget> dlg = e.open();
        // Another document of the same names takes the store's place.
        makeDocument(10, 100);
        const QStringList second = DocumentFields(d);
        record();
        boxes.clear();
        EXPECT_FALSE(e.ok(*dlg));
        EXPECT_EQ(boxes.lastPrompt(),
                  QStringLiteral("The element %1 is not the one this editor was opened on any more (the document was "
                                 "replaced, or the element was made anew); nothing was written. Close the editor and "
                                 "open it again.")
                      .arg(QLatin1String(e.element)));
        EXPECT_EQ(DocumentFields(d), second);
        EXPECT_TRUE(main.macro->CmdBufr.isEmpty());
    }
}

} // namespace
