// The owner-drawn menu look rendered offscreen with a fixed palette: the outlined selection
// and its rounded corner, the disabled outline, two-tone separators, a picture's transparent
// colour, the palette's colours on request, and which widgets take the look.
#include "ZolvaneTest.h"

#include "Jorn_Special_menu.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

const QColor kLookOutline(200, 0, 0);
const QColor kLookOutlineDisabled(0, 150, 0);
const QColor kLookSeparator1(10, 20, 30);
const QColor kLookSeparator2(240, 230, 220);

QPalette fixedMenuPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    p.setColor(QPalette::Window, QColor(255, 255, 255));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 0, 210));
    return p;
}

class MenuLookTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        window.setPalette(fixedMenuPalette());
        file = window.menuBar()->addMenu(QStringLiteral("File"));
        file->setObjectName(QStringLiteral("mnuFile"));
        file->setPalette(fixedMenuPalette());
        open = file->addAction(QStringLiteral("Open..."));
        open->setObjectName(QStringLiteral("mnuFileOpen"));
        separator = file->addSeparator();
        closed = file->addAction(QStringLiteral("Disabled entry"));
        closed->setObjectName(QStringLiteral("mnuFileClosed"));
        closed->setEnabled(false);
        look = new menorvix::Jorn_Special_menu(&window);
        look->setBitmapSize(24);
        look->setColore_Contorno_Selezione(kLookOutline);
        look->setColore_Contorno_Selezione_disabilitati(kLookOutlineDisabled);
        look->setColore_Sfondo_2(QColor(255, 255, 255));   // a plain white background
        look->setColore_Separatore_1(kLookSeparator1);
        look->setColore_Separatore_2(kLookSeparator2);
        look->setArrotondamento(4);
    }

    // The menu as drawn with `active` under the mouse (nothing when null).
    QImage renderMenu(QAction* active)
    {
        file->setActiveAction(nullptr);
        file->popup(QPoint(0, 0));
        if (active)
            file->setActiveAction(active);
        QCoreApplication::processEvents();
        const QImage img = file->grab().toImage().convertToFormat(QImage::Format_RGB32);
        file->hide();
        return img;
    }

    QMainWindow window;
    QMenu* file = nullptr;
    QAction* open = nullptr;
    QAction* separator = nullptr;
    QAction* closed = nullptr;
    menorvix::Jorn_Special_menu* look = nullptr;
};

} // namespace

TEST_F(MenuLookTest, TheSelectionIsOutlinedWithRoundedCornersInTheColourOfItsState)
{
    look->Attach(&window);
    ASSERT_EQ(file->style(), look);
    const QImage plain = renderMenu(nullptr);
    struct Case {
        QAction* entry;
        QColor outline;
    } cases[] = {{open, kLookOutline}, {closed, kLookOutlineDisabled}};
    for (const Case& c : cases) {
        const QImage hovered = renderMenu(c.entry);
        const QRect item = file->actionGeometry(c.entry);
        const QRect sel = item.adjusted(1, 0, -1, 0);
        // The middle of the top and left edges carry the outline.
        EXPECT_EQ(hovered.pixelColor(sel.center().x(), sel.top()), c.outline) << c.entry->text().toStdString();
        EXPECT_EQ(hovered.pixelColor(sel.left(), sel.center().y()), c.outline) << c.entry->text().toStdString();
        // The corner lies outside the rounding: the background shows there.
        EXPECT_EQ(hovered.pixelColor(sel.topLeft()), plain.pixelColor(sel.topLeft()));
        EXPECT_EQ(hovered.pixelColor(sel.bottomRight()), plain.pixelColor(sel.bottomRight()));
        EXPECT_NE(plain.pixelColor(sel.center().x(), sel.top()), c.outline);
    }
}

TEST_F(MenuLookTest, SeparatorsAreTwoLinesInTheirTwoColours)
{
    look->Attach(&window);
    const QImage img = renderMenu(nullptr);
    const QRect r = file->actionGeometry(separator);
    const int x = r.center().x();
    int first = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (img.pixelColor(x, y) == kLookSeparator1) {
            first = y;
            break;
        }
    ASSERT_GE(first, 0) << "no row in the first separator colour";
    EXPECT_EQ(img.pixelColor(x, first + 1), kLookSeparator2);
}

TEST_F(MenuLookTest, ThePictureColumnLetTheTransparentColourThrough)
{
    QPixmap pic(24, 24);
    pic.fill(QColor(0, 0, 255));
    {
        QPainter g(&pic);
        g.fillRect(QRect(8, 8, 8, 8), QColor(255, 200, 0));
    }
    look->SetPicture(QStringLiteral("#mnuFileOpen"), pic, QColor(0, 0, 255));
    EXPECT_TRUE(look->HasPicture(menorvix::Jorn_Special_menu::PictureKey(open)));
    look->Attach(&window);
    const QImage img = renderMenu(nullptr);
    const QRect item = file->actionGeometry(open);
    const QPoint cell(item.left() + 4, item.top() + (item.height() - 24) / 2);
    EXPECT_EQ(img.pixelColor(cell + QPoint(12, 12)), QColor(255, 200, 0)) << "the inner pixels are drawn";
    EXPECT_EQ(img.pixelColor(cell + QPoint(2, 2)), QColor(255, 255, 255)) << "the blue background is see-through";
    // Without a transparent colour the blue stays.
    look->SetPicture(QStringLiteral("#mnuFileOpen"), pic);
    EXPECT_EQ(renderMenu(nullptr).pixelColor(cell + QPoint(2, 2)), QColor(0, 0, 255));
}

TEST_F(MenuLookTest, SystemColoursTakeThePalettesHighlight)
{
    look->setUtilizza_Colori_Sistema(true);
    look->Attach(&window);
    const QImage img = renderMenu(open);
    const QRect sel = file->actionGeometry(open).adjusted(1, 0, -1, 0);
    EXPECT_EQ(img.pixelColor(sel.center().x(), sel.top()), QColor(0, 0, 210));
}

TEST_F(MenuLookTest, OnlyTheHostsMenusTakeTheLookAlsoMenusAddedLater)
{
    look->Attach(&window);
    QMenu* later = file->addMenu(QStringLiteral("Later"));
    QMenu* barLater = window.menuBar()->addMenu(QStringLiteral("Bar later"));
    QCoreApplication::processEvents();
    EXPECT_EQ(later->style(), look);
    EXPECT_EQ(barLater->style(), look);
    EXPECT_EQ(window.menuBar()->style(), look);
    // The look's font is the entries' font.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    look->setFont(f);
    EXPECT_EQ(later->font().pointSizeF(), 8.25);

    QDialog dialog(&window);
    QMenu outside;
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.style(), QApplication::style());
    EXPECT_EQ(outside.style(), QApplication::style());
    EXPECT_EQ(window.style(), QApplication::style());
    EXPECT_STREQ(menorvix::version(), "1.0.0");
}
