#include "backdrop.h"

#include <QPainter>

namespace taldoreth {

Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent), m_picture(QStringLiteral(":/taldoreth/background.jpg"))
{
}

void Backdrop::setColourNumber(int colourNumber)
{
    m_colourNumber = colourNumber;
    update();
}

QColor Backdrop::colour() const
{
    return QColor(m_colourNumber & 0xFF, (m_colourNumber >> 8) & 0xFF,
                  (m_colourNumber >> 16) & 0xFF);
}

void Backdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour());
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace taldoreth
