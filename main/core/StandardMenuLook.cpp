#include "core/StandardMenuLook.h"

#include "Jorn_Special_menu.h"


namespace core {

menorvix::Jorn_Special_menu* AttachStandardMenuLook(QWidget* host)
{
    auto* look = new menorvix::Jorn_Special_menu(host);
    look->setObjectName(QStringLiteral("Jorn_Special_menu1"));
    const QPalette palette = host->palette();
    look->setBitmapSize(24);
    look->setAbilita_ombra_Menue(false);
    look->setUsa_Bitmap_Sfondo(false);
    look->setGradiente_vertical(false);
    look->setUtilizza_Colori_Sistema(false);
    QFont font(QStringLiteral("Liberation Sans"));   // metric stand-in of the design font
    font.setPointSizeF(8.25);
    look->setFont(font);
    // The active window border's colour has no palette role here: the highlight stands in.
    look->setColore_Contorno_Selezione(palette.color(QPalette::Active, QPalette::Highlight));
    look->setColore_Contorno_Selezione_disabilitati(palette.color(QPalette::Active, QPalette::Highlight));
    look->setColore_Sfondo_2(palette.color(QPalette::Window));
    look->setArrotondamento(2);
    look->setColore_Separatore_1(QColor(128, 128, 128));
    look->setColore_Separatore_2(QColor(128, 128, 128));
    look->Attach(host);
    return look;
}

} // namespace core
