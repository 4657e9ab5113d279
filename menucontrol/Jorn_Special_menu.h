#pragma once
// The owner-drawn menu look: a style that draws the menu entries, separators and the frame of
// the menus of one host window itself (a picture column beside each entry, a rounded outlined
// selection, two-tone separators, a background gradient or picture) and hands everything else
// to the platform style. It is attached to one window only: its menu bar and every menu below
// it, also menus added later; dialogs, message boxes and toolbars keep the platform look.
//
//   auto* look = new menorvix::Jorn_Special_menu(window);
//   look->setBitmapSize(24);
//   look->SetPicture(QStringLiteral("#mnuFileNew"), pixmap);
//   look->SetPicture(QStringLiteral("#mnuScreenShAllele:0"), pixmap, QColor(Qt::white));
//   look->Attach(window);
#include "MenorvixVersion.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

class QMenu;

namespace menorvix {

class MENORVIX_EXPORT Jorn_Special_menu : public QProxyStyle {
    Q_OBJECT
    Q_PROPERTY(int BitmapSize READ BitmapSize WRITE setBitmapSize)
    Q_PROPERTY(bool Abilita_ombra_Menue READ Abilita_ombra_Menue WRITE setAbilita_ombra_Menue)
    Q_PROPERTY(bool Usa_Bitmap_Sfondo READ Usa_Bitmap_Sfondo WRITE setUsa_Bitmap_Sfondo)
    Q_PROPERTY(bool Gradiente_vertical READ Gradiente_vertical WRITE setGradiente_vertical)
    Q_PROPERTY(bool Utilizza_Colori_Sistema READ Utilizza_Colori_Sistema WRITE setUtilizza_Colori_Sistema)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QColor Colore_Contorno_Selezione READ Colore_Contorno_Selezione WRITE setColore_Contorno_Selezione)
    Q_PROPERTY(QColor Colore_Contorno_Selezione_disabilitati READ Colore_Contorno_Selezione_disabilitati WRITE
                   setColore_Contorno_Selezione_disabilitati)
    Q_PROPERTY(QColor Colore_Sfondo_2 READ Colore_Sfondo_2 WRITE setColore_Sfondo_2)
    Q_PROPERTY(int Arrotondamento READ Arrotondamento WRITE setArrotondamento)
    Q_PROPERTY(QColor Colore_Separatore_1 READ Colore_Separatore_1 WRITE setColore_Separatore_1)
    Q_PROPERTY(QColor Colore_Separatore_2 READ Colore_Separatore_2 WRITE setColore_Separatore_2)
    Q_PROPERTY(QPixmap Bitmap_Sfondo READ Bitmap_Sfondo WRITE setBitmap_Sfondo)

public:
    // The platform style is the base; `owner` (usually the host window) owns the style.
    explicit Jorn_Special_menu(QObject* owner = nullptr);
    ~Jorn_Special_menu() override;

    // Draws the host's menu bar and every menu below the host with this style, now and when
    // menus are added later. One host per style; a second call moves nothing already attached.
    void Attach(QWidget* host);

    // The picture of an entry, keyed "#" + the entry's name ("#" + name + ":" + index for a
    // member of an array; the name is the entry's object name). Pixels of the transparent
    // colour let the menu background show through. An empty picture removes the key.
    void SetPicture(const QString& key, const QPixmap& picture, std::optional<QColor> transparent = std::nullopt);
    // The picture as drawn (transparency applied), or a null picture.
    QPixmap Picture(const QString& key) const;
    bool HasPicture(const QString& key) const { return pictures_.contains(key); }
    // The key of an entry: "#" + its object name.
    static QString PictureKey(const QAction* entry);

    int BitmapSize() const { return bitmapSize_; }
    void setBitmapSize(int v);
    bool Abilita_ombra_Menue() const { return shadow_; }
    void setAbilita_ombra_Menue(bool v) { shadow_ = v; }
    bool Usa_Bitmap_Sfondo() const { return useBackgroundPicture_; }
    void setUsa_Bitmap_Sfondo(bool v) { useBackgroundPicture_ = v; }
    bool Gradiente_vertical() const { return verticalGradient_; }
    void setGradiente_vertical(bool v) { verticalGradient_ = v; }
    bool Utilizza_Colori_Sistema() const { return systemColours_; }
    void setUtilizza_Colori_Sistema(bool v) { systemColours_ = v; }
    QFont Font() const { return font_; }
    void setFont(const QFont& f);
    QColor Colore_Contorno_Selezione() const { return outline_; }
    void setColore_Contorno_Selezione(const QColor& c) { outline_ = c; }
    QColor Colore_Contorno_Selezione_disabilitati() const { return outlineDisabled_; }
    void setColore_Contorno_Selezione_disabilitati(const QColor& c) { outlineDisabled_ = c; }
    QColor Colore_Sfondo_2() const { return background2_; }
    void setColore_Sfondo_2(const QColor& c) { background2_ = c; }
    int Arrotondamento() const { return rounding_; }
    void setArrotondamento(int v) { rounding_ = v < 0 ? 0 : v; }
    QColor Colore_Separatore_1() const { return separator1_; }
    void setColore_Separatore_1(const QColor& c) { separator1_ = c; }
    QColor Colore_Separatore_2() const { return separator2_; }
    void setColore_Separatore_2(const QColor& c) { separator2_ = c; }
    QPixmap Bitmap_Sfondo() const { return backgroundPicture_; }
    void setBitmap_Sfondo(const QPixmap& p) { backgroundPicture_ = p; }

    // QStyle
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOurs(const QWidget* widget) const;
    void attachMenu(QMenu* menu);
    void attachBelow(QWidget* widget);
    void watchForMenus(QObject* object);
    // The colours in use: the properties, or the palette's when `Utilizza_Colori_Sistema` is on.
    QColor outlineColour(const QPalette& palette, bool enabled) const;
    QColor secondBackground(const QPalette& palette) const;
    QColor separatorColour(const QPalette& palette, int which) const;
    void paintBackground(QPainter* painter, const QRect& area, const QWidget* menu, const QPalette& palette) const;

    QPointer<QWidget> host_;
    QHash<QString, QPixmap> pictures_;
    int bitmapSize_ = 16;
    bool shadow_ = false;
    bool useBackgroundPicture_ = false;
    bool verticalGradient_ = false;
    bool systemColours_ = false;
    QFont font_;
    QColor outline_ = QColor(49, 106, 197);
    QColor outlineDisabled_ = QColor(128, 128, 128);
    QColor background2_ = QColor(212, 208, 200);
    int rounding_ = 0;
    QColor separator1_ = QColor(128, 128, 128);
    QColor separator2_ = QColor(255, 255, 255);
    QPixmap backgroundPicture_;
};

} // namespace menorvix
