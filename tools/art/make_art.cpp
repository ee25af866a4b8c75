// Draws the window's background picture and its icon, and the desktop icons in every size and
// as SVG. The results are committed under browser/resources and app/icons; run
// tools/art/make-art.sh after changing this file.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

void drawSkyAndSea(QPainter &painter, const QSize &size, int horizon)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(22, 34, 78));
    sky.setColorAt(0.55, QColor(92, 86, 140));
    sky.setColorAt(0.85, QColor(226, 142, 96));
    sky.setColorAt(1.0, QColor(250, 196, 120));
    painter.fillRect(0, 0, size.width(), horizon, sky);

    QRadialGradient sun(QPointF(size.width() * 0.72, horizon - 18), 160);
    sun.setColorAt(0.0, QColor(255, 240, 200, 255));
    sun.setColorAt(0.12, QColor(255, 214, 150, 220));
    sun.setColorAt(1.0, QColor(255, 180, 120, 0));
    painter.fillRect(0, 0, size.width(), horizon, sun);

    QLinearGradient sea(0, horizon, 0, size.height());
    sea.setColorAt(0.0, QColor(170, 120, 110));
    sea.setColorAt(0.25, QColor(40, 62, 104));
    sea.setColorAt(1.0, QColor(8, 18, 40));
    painter.fillRect(0, horizon, size.width(), size.height() - horizon, sea);

    // Glitter of the low sun on the water.
    QRandomGenerator random(1977);
    for (int i = 0; i < 900; ++i) {
        const double depth = random.generateDouble();
        const int y = horizon + int(depth * depth * (size.height() - horizon));
        const double spread = 20 + depth * 160;
        const int x = int(size.width() * 0.72 + (random.generateDouble() - 0.5) * spread * 2);
        const int length = 2 + int(depth * 18);
        painter.setPen(QColor(255, 210, 150, 40 + int(120 * (1 - depth))));
        painter.drawLine(x, y, x + length, y);
    }
}

void drawHill(QPainter &painter, const QSize &size, int horizon)
{
    QPainterPath hill;
    hill.moveTo(-10, size.height());
    hill.lineTo(-10, horizon - 40);
    hill.cubicTo(120, horizon - 95, 260, horizon - 110, 420, horizon - 70);
    hill.cubicTo(520, horizon - 45, 600, horizon + 30, 700, size.height());
    hill.closeSubpath();
    QLinearGradient earth(0, horizon - 110, 0, size.height());
    earth.setColorAt(0.0, QColor(88, 70, 58));
    earth.setColorAt(1.0, QColor(24, 20, 18));
    painter.fillPath(hill, earth);
}

void drawTemple(QPainter &painter, int horizon)
{
    const double base = horizon - 92;
    const double left = 110;
    const double width = 300;
    QLinearGradient marble(left, 0, left + width, 0);
    marble.setColorAt(0.0, QColor(150, 130, 120));
    marble.setColorAt(0.7, QColor(236, 206, 170));
    marble.setColorAt(1.0, QColor(250, 222, 184));

    // Steps, columns, architrave and pediment.
    painter.fillRect(QRectF(left - 14, base, width + 28, 10), marble);
    painter.fillRect(QRectF(left - 7, base - 8, width + 14, 9), marble);
    const int columns = 8;
    for (int i = 0; i < columns; ++i) {
        const double x = left + 6 + i * (width - 26) / (columns - 1);
        QLinearGradient shaft(x, 0, x + 14, 0);
        shaft.setColorAt(0.0, QColor(120, 100, 96));
        shaft.setColorAt(0.6, QColor(240, 214, 178));
        shaft.setColorAt(1.0, QColor(170, 146, 128));
        painter.fillRect(QRectF(x, base - 98, 14, 90), shaft);
        painter.fillRect(QRectF(x - 2, base - 102, 18, 5), marble);
    }
    painter.fillRect(QRectF(left - 4, base - 122, width + 8, 20), marble);
    QPainterPath pediment;
    pediment.moveTo(left - 8, base - 122);
    pediment.lineTo(left + width / 2, base - 160);
    pediment.lineTo(left + width + 8, base - 122);
    pediment.closeSubpath();
    painter.fillPath(pediment, marble);
}

void addGrainAndVignette(QImage &image)
{
    QRandomGenerator random(2024);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double reach = std::hypot(centre.x(), centre.y());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double distance = std::hypot(x - centre.x(), y - centre.y()) / reach;
            const double shade = 1.0 - 0.45 * distance * distance;
            const int grain = int(random.bounded(17)) - 8;
            auto channel = [&](int value) {
                return qBound(0, int(value * shade) + grain, 255);
            };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])),
                           channel(qBlue(line[x])));
        }
    }
}

QImage background()
{
    const QSize size(970, 513);
    const int horizon = 330;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSkyAndSea(painter, size, horizon);
    drawHill(painter, size, horizon);
    drawTemple(painter, horizon);
    painter.end();
    addGrainAndVignette(image);
    return image;
}

// The sixteen colours of the classic icon palette.
QList<QRgb> sixteenColours()
{
    return { qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
             qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
             qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
             qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255) };
}

// The icon's design on a 32-unit square: an open book seen from above, two pages bowed from
// the spine, lines of text, and a red bookmark. Every size and the SVG are drawn from it.
struct IconShape
{
    QPainterPath path;
    QColor outline;
    double outlineWidth;
    QColor fill; // invalid: not filled
};

QList<IconShape> iconDesign()
{
    QPainterPath leftPage;
    leftPage.moveTo(16, 9);
    leftPage.cubicTo(11, 6, 6, 6, 2, 8);
    leftPage.lineTo(2, 26);
    leftPage.cubicTo(6, 24, 11, 24, 16, 27);
    leftPage.closeSubpath();
    QPainterPath rightPage;
    rightPage.moveTo(16, 9);
    rightPage.cubicTo(21, 6, 26, 6, 30, 8);
    rightPage.lineTo(30, 26);
    rightPage.cubicTo(26, 24, 21, 24, 16, 27);
    rightPage.closeSubpath();

    QPainterPath lines;
    for (int line = 0; line < 4; ++line) {
        const double y = 12 + line * 3.5;
        lines.moveTo(5, y);
        lines.lineTo(13, y + 0.8);
        lines.moveTo(19, y + 0.8);
        lines.lineTo(27, y);
    }

    QPainterPath bookmark;
    bookmark.moveTo(20, 7);
    bookmark.lineTo(24, 6.5);
    bookmark.lineTo(24, 31);
    bookmark.lineTo(22, 28.5);
    bookmark.lineTo(20, 31);
    bookmark.closeSubpath();

    const QColor navy(0, 0, 128);
    return { { leftPage, navy, 1.2, Qt::white },
             { rightPage, navy, 1.2, Qt::white },
             { lines, QColor(128, 128, 128), 1, QColor() },
             { bookmark, QColor(128, 0, 0), 0.8, QColor(255, 0, 0) } };
}

QImage drawIcon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, side > 32);
    painter.scale(side / 32.0, side / 32.0);
    for (const IconShape &shape : iconDesign()) {
        painter.setPen(QPen(shape.outline, shape.outlineWidth));
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush());
        painter.drawPath(shape.path);
    }
    return image;
}

// The window's own icon: the classic sixteen colours, with a mask for the transparent corners.
QImage windowIcon(int side)
{
    const QImage image = drawIcon(side);
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, sixteenColours(),
                                           Qt::ThresholdDither | Qt::AvoidDither);
    QImage masked = indexed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                masked.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return masked;
}

QString svgPathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = QStringLiteral("%1 %2 ").arg(element.x).arg(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement: data += u'M' + point; break;
        case QPainterPath::LineToElement: data += u'L' + point; break;
        case QPainterPath::CurveToElement: data += u'C' + point; break;
        case QPainterPath::CurveToDataElement: data += point; break;
        }
    }
    return data.trimmed();
}

// The scalable icon for desktops that ask for one.
QByteArray iconSvg()
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                                 "height=\"256\" viewBox=\"0 0 32 32\">\n");
    for (const IconShape &shape : iconDesign()) {
        const bool closed = shape.fill.isValid();
        svg += QStringLiteral("  <path d=\"%1%2\" fill=\"%3\" stroke=\"%4\" "
                              "stroke-width=\"%5\"/>\n")
                       .arg(svgPathData(shape.path), closed ? QStringLiteral(" Z") : QString(),
                            closed ? shape.fill.name() : QStringLiteral("none"),
                            shape.outline.name())
                       .arg(shape.outlineWidth);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool saveText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_art RESOURCE_FOLDER DESKTOP_ICON_FOLDER\n");
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString icons = QString::fromLocal8Bit(argv[2]);
    bool saved = save(background(), resources + QStringLiteral("/background.jpg"), "JPEG", 88)
            && save(windowIcon(32), resources + QStringLiteral("/icon-32.png"), "PNG")
            && save(windowIcon(16), resources + QStringLiteral("/icon-16.png"), "PNG")
            && saveText(iconSvg(), icons + QStringLiteral("/taldoreth.svg"));
    for (int side : { 16, 24, 32, 48, 64, 128, 256 })
        saved = saved
                && save(drawIcon(side), icons + QStringLiteral("/taldoreth-%1.png").arg(side), "PNG");
    return saved ? 0 : 1;
}
