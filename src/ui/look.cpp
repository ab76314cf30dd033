#include "ui/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QTranslator>

namespace kovanta {
namespace {

const QColor accent(0x1f, 0x5f, 0xa8);

/// Fusion, a little denser: the order card has a hundred boxes and must fit a small screen.
class DenseStyle : public QProxyStyle
{
public:
    DenseStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing)
            return 6;
        return metric == PM_LayoutVerticalSpacing ? 4 : QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // A grid asks for a row's panel under every cell. Fusion paints it as the common style does, but only after
        // working out its whole set of colours each time.
        if (element == PE_PanelItemViewRow)
            return QCommonStyle::drawPrimitive(element, option, painter, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A password box shows "*" for each character, as the office has always seen it.
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// Every window's frame asks for the pictures of its title bar's buttons and its menu, which the style reads from
    /// their files each time. They are the same for every window.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(picture, option, widget);
        const auto known = m_pictures.constFind(picture);
        return known != m_pictures.constEnd() ? *known
                                              : *m_pictures.insert(picture, QProxyStyle::standardIcon(picture));
    }

private:
    mutable QHash<StandardPixmap, QIcon> m_pictures;
};

QPalette lightPalette()
{
    QPalette palette(QColor(0xf0, 0xf1, 0xf3));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xec, 0xed, 0xef));
    // A disabled box often shows a result, which must stay readable.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x54, 0x5a));
    return palette;
}

} // namespace

void applyLook()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setStyle(new DenseStyle);
    QApplication::setPalette(lightPalette());
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);

    QStringList themeFolders = QIcon::themeSearchPaths();
    themeFolders +=
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory);
    QIcon::setThemeSearchPaths(themeFolders);
    QIcon::setThemeName("breeze");
    QApplication::setWindowIcon(programIcon());
}

QIcon icon(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QIcon programIcon()
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(picture.rect(), 12, 12);
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(20, 15, 20, 49);
    painter.drawPolyline(QPolygon({{45, 15}, {29, 32}, {45, 49}}));
    return picture;
}

QColor colourOfNumber(qint64 number)
{
    return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff);
}

qint64 numberOfColour(const QColor& colour)
{
    return colour.red() + (colour.green() << 8) + (colour.blue() << 16);
}

} // namespace kovanta
